// How the wall dialogs look: the fan's captions read apart in every layout of the
// wall dialog, its rays and captions stand out in every colour scheme, and the
// parallel-wall dialog's drawing stays inside its frame's box, with the side
// that is down plain to see. PLANZOR_CAPTURAS, when set, names a folder that
// receives a picture of each dialog.
#include "walls/ui/Paralelas.h"
#include "walls/ui/ParedProp.h"

#include "Contraste.h"
#include "EntornoPrueba.h"
#include "PaletaOscura.h"
#include "ServiciosPrueba.h"
#include "platform/ui/SSRibbon.h"
#include "walls/KernelPared.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

class AspectoDialogosPared : public ::testing::Test {
protected:
    int16_t Pared(const char* tipo, int16_t angulo) {
        const int16_t n = d.NumPared++;
        ElementoPared& p = d.Pared.Cargar(n);
        p.Tipo = Codigo<TipoPared>::DeTexto(QString::fromUtf8(tipo));
        p.Angulo = angulo;
        p.InicialX = 3000;
        p.InicialY = 3000;
        p.Estado = EstadoElemento::Edicion;
        PintarPared(d, n, false);
        return n;
    }
    static void Capturar(QWidget& w, const QString& nombre) {
        if (const char* carpeta = std::getenv("PLANZOR_CAPTURAS"))
            w.grab().save(QString::fromLocal8Bit(carpeta) + QLatin1Char('/') + nombre + ".png");
    }

    Dibujo d;
    ServiciosPrueba s;
    EntornoPrueba e{d};
};

// The box a label's caption takes: its advance and line height, centred.
QRect Leyenda(const QLabel& l) {
    const QFontMetrics m(l.font());
    QRect r(0, 0, m.horizontalAdvance(l.text()), m.height());
    r.moveCenter(l.geometry().center());
    return r;
}

TEST_F(AspectoDialogosPared, LasLeyendasDelAbanicoSeLeenSeparadas) {
    for (const char* tipo : {"Muro", "Tabique", "Pilar"}) {
        SCOPED_TRACE(tipo);
        const int16_t n = Pared(tipo, 0);
        s.dialogos.push_back([&](QDialog& dlg) {
            Capturar(dlg, QStringLiteral("ParedProp-") + tipo);
            auto* marco = dlg.findChild<QGroupBox*>(QStringLiteral("Frame1"));
            ASSERT_NE(marco, nullptr);
            std::vector<QRect> leyendas;
            for (int i = 1; i <= 13; ++i) {
                auto* l = dlg.findChild<QLabel*>(QStringLiteral("EtiquetaAngulo(%1)").arg(i));
                ASSERT_NE(l, nullptr);
                const QRect r = Leyenda(*l);
                EXPECT_TRUE(marco->rect().contains(r)) << l->text().toStdString();
                // Clear of every ray, which runs from 330 to 930 twips out.
                for (int rayo = 1; rayo <= 13; ++rayo) {
                    const double a = ParedProp::AnguloRayo(rayo) * 3.14159265358979 / 180;
                    for (double t = 330; t <= 930; t += 7.5) {
                        const QPointF p(360 + t * std::cos(a), 1965 - t * std::sin(a));
                        EXPECT_FALSE(QRectF(r).contains(p / 15))
                            << l->text().toStdString() << " on ray " << rayo;
                    }
                }
                for (size_t j = 0; j < leyendas.size(); ++j)
                    EXPECT_FALSE(r.adjusted(-1, -1, 1, 1).intersects(leyendas[j]))
                        << l->text().toStdString() << " runs into label " << j + 1;
                leyendas.push_back(r);
            }
            dlg.reject();
        });
        MostrarParedProp(d, &e.principal, n);
    }
}

// The width box that is open is white, as the dialog was designed: on a dark
// colour scheme its text stands out on it all the same, for each type.
TEST_F(AspectoDialogosPared, LaCajaBlancaSeLeeEnUnEsquemaOscuro) {
    const PaletaGuardada guardada;
    QApplication::setPalette(PaletaOscura(kAzulOscuro));
    const int16_t n = Pared("Tabique", 0);
    int blancas = 0;
    s.dialogos.push_back([&](QDialog& dlg) {
        for (const char* tipo : {"Tipo(0)", "Tipo(1)"}) {
            QTest::mouseClick(dlg.findChild<QWidget*>(QString::fromLatin1(tipo)), Qt::LeftButton);
            for (auto* caja : dlg.findChildren<QLineEdit*>()) {
                if (!caja->isEnabled() || caja->palette().color(QPalette::Base) != Qt::white)
                    continue;
                ++blancas;
                caja->setText(QStringLiteral("0,25"));
                const QImage im = caja->grab().toImage();
                EXPECT_GE(MayorContraste(im, im.rect().adjusted(3, 3, -3, -3), Qt::white), 4.5)
                    << tipo << ": " << caja->objectName().toStdString();
            }
        }
        dlg.reject();
    });
    MostrarParedProp(d, &e.principal, n);
    EXPECT_EQ(blancas, 2);
}

// The fan's rays and captions that are not chosen, at the angle 0º chosen: the
// box around each ray's middle, and each caption's label, in device pixels.
struct PartesAbanico {
    std::vector<std::pair<int, QRect>> rayos;
    std::vector<QLabel*> leyendas;
};
PartesAbanico NoElegidas(QDialog& dlg, double escala) {
    PartesAbanico p;
    for (int i = 1; i <= 13; ++i) {
        if (ParedProp::AnguloRayo(i) == 0)
            continue;
        const double a = ParedProp::AnguloRayo(i) * 3.14159265358979 / 180;
        const QPointF medio = QPointF(360 + 630 * std::cos(a), 1965 - 630 * std::sin(a)) / 15;
        p.rayos.emplace_back(i, QRectF(medio * escala - QPointF(3, 3), QSizeF(6, 6)).toRect());
        p.leyendas.push_back(dlg.findChild<QLabel*>(QStringLiteral("EtiquetaAngulo(%1)").arg(i)));
    }
    return p;
}

class AbanicoOscuro : public AspectoDialogosPared,
                      public testing::WithParamInterface<EsquemaColores> {
protected:
    const PaletaGuardada paleta_;
};

// On a dark scheme the rays and captions not chosen stand out on the dialog's
// ground, which hides the navy they have on the light one.
TEST_P(AbanicoOscuro, LosRayosYLeyendasNoElegidosResaltanSobreElFondo) {
    QApplication::setPalette(GetParam().paleta());
    const int16_t n = Pared("Muro", 0);
    s.dialogos.push_back([&](QDialog& dlg) {
        Capturar(dlg, QStringLiteral("ParedProp-") + GetParam().nombre);
        auto* marco = dlg.findChild<QGroupBox*>(QStringLiteral("Frame1"));
        ASSERT_NE(marco, nullptr);
        const QColor fondo = marco->palette().color(QPalette::Window);
        const QImage im = marco->grab().toImage();
        const PartesAbanico partes = NoElegidas(dlg, im.devicePixelRatio());
        for (const auto& [i, caja] : partes.rayos)
            EXPECT_GE(MayorContraste(im, caja, fondo), 4.5) << "ray " << i;
        for (QLabel* l : partes.leyendas) {
            ASSERT_NE(l, nullptr);
            const QImage leyenda = l->grab().toImage();
            EXPECT_GE(MayorContraste(leyenda, leyenda.rect(), fondo), 4.5)
                << l->text().toStdString();
        }
        dlg.reject();
    });
    MostrarParedProp(d, &e.principal, n);
}

INSTANTIATE_TEST_SUITE_P(Esquemas, AbanicoOscuro, testing::ValuesIn(kEsquemasOscuros),
                         NombreEsquema);

// On the light scheme they keep the navy the dialog was designed with.
TEST_F(AspectoDialogosPared, EnElEsquemaClaroElAbanicoSigueAzulMarino) {
    const QColor marino(0, 0, 0x80);
    const int16_t n = Pared("Muro", 0);
    s.dialogos.push_back([&](QDialog& dlg) {
        auto* marco = dlg.findChild<QGroupBox*>(QStringLiteral("Frame1"));
        ASSERT_NE(marco, nullptr);
        const QColor fondo = marco->palette().color(QPalette::Window);
        const QImage im = marco->grab().toImage();
        const PartesAbanico partes = NoElegidas(dlg, im.devicePixelRatio());
        // The ray's pixel that stands out most is navy laid over the ground.
        for (const auto& [i, caja] : partes.rayos) {
            QColor mas = fondo;
            for (int y = caja.top(); y <= caja.bottom(); ++y)
                for (int x = caja.left(); x <= caja.right(); ++x)
                    if (ContrasteEntre(im.pixelColor(x, y), fondo) > ContrasteEntre(mas, fondo))
                        mas = im.pixelColor(x, y);
            EXPECT_TRUE(mas.red() == mas.green() && mas.blue() > mas.red() + 40)
                << "ray " << i << ": " << mas.name().toStdString();
        }
        for (QLabel* l : partes.leyendas) {
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->palette().color(QPalette::WindowText), marino) << l->text().toStdString();
        }
        dlg.reject();
    });
    MostrarParedProp(d, &e.principal, n);
}

// Pixels of the direction line, the runtime's red, as the widget's points.
std::vector<QPointF> Rojos(const QImage& imagen) {
    std::vector<QPointF> r;
    const double escala = imagen.devicePixelRatio();
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            if (c.red() > 160 && c.green() < 110 && c.blue() < 110)
                r.push_back(QPointF(x + 0.5, y + 0.5) / escala);
        }
    return r;
}

TEST_F(AspectoDialogosPared, LaLineaYLosLadosQuedanEnLaCajaDelMarco) {
    for (int16_t angulo : {90, -90, 0, 45, -60, 75, 37}) {
        SCOPED_TRACE(angulo);
        const int16_t n = Pared("Tabique", angulo);
        s.dialogos.push_back([&](QDialog& dlg) {
            Capturar(dlg, QStringLiteral("Paralelas%1").arg(angulo));
            auto* marco = dlg.findChild<MarcoDireccion*>(QStringLiteral("Frame1"));
            ASSERT_NE(marco, nullptr);
            QStyleOptionGroupBox opcion;
            opcion.initFrom(marco);
            opcion.text = marco->title();
            opcion.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect leyenda = marco->style()->subControlRect(QStyle::CC_GroupBox, &opcion,
                                                                 QStyle::SC_GroupBoxLabel, marco);
            const QRect caja = marco->contentsRect();
            ASSERT_GT(caja.top(), leyenda.bottom());
            const std::vector<QPointF> rojos = Rojos(marco->grab().toImage());
            ASSERT_GT(rojos.size(), 200u); // the line is drawn
            for (const QPointF& p : rojos) {
                EXPECT_TRUE(QRectF(caja).adjusted(1, 1, -1, -1).contains(p))
                    << p.x() << "," << p.y();
                if (HasFailure())
                    break;
            }
            // The side buttons in the box, each on its side of the line.
            const QLineF linea = marco->LineaDibujada();
            const double a = angulo * 3.14159265358979 / 180;
            for (const char* nombre : {"Punto1", "Punto2"}) {
                auto* punto = dlg.findChild<SSRibbon*>(QString::fromUtf8(nombre));
                ASSERT_NE(punto, nullptr);
                EXPECT_TRUE(caja.contains(punto->geometry())) << nombre;
                const double lado =
                    nombre[5] == '1' ? a - 3.14159265358979 / 2 : a + 3.14159265358979 / 2;
                const QPointF esperado =
                    linea.center() + QPointF(std::cos(lado), -std::sin(lado)) * 500 / 15;
                const QPointF c = QRectF(punto->geometry()).center();
                EXPECT_LT(std::hypot(c.x() - esperado.x(), c.y() - esperado.y()), 1.5) << nombre;
            }
            dlg.reject();
        });
        MostrarParalelas(d, e, n);
    }
}

// The share of pixels of two pictures of the same size that differ plainly.
double Distintos(const QImage& a, const QImage& b) {
    int distintos = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                          std::abs(p.blue() - q.blue())}) > 40)
                ++distintos;
        }
    return double(distintos) / (a.width() * a.height());
}

TEST_F(AspectoDialogosPared, ElLadoPulsadoSeDistingueDelOtro) {
    const int16_t n = Pared("Tabique", 0);
    s.dialogos.push_back([&](QDialog& dlg) {
        auto* punto1 = dlg.findChild<SSRibbon*>(QStringLiteral("Punto1"));
        auto* punto2 = dlg.findChild<SSRibbon*>(QStringLiteral("Punto2"));
        ASSERT_TRUE(punto1 && punto2);
        ASSERT_TRUE(punto1->Pulsado());
        ASSERT_FALSE(punto2->Pulsado());
        const QImage abajo = punto1->grab().toImage(), arriba = punto2->grab().toImage();
        ASSERT_EQ(abajo.size(), arriba.size());
        EXPECT_GT(Distintos(abajo, arriba), 0.4);
        dlg.reject();
    });
    MostrarParalelas(d, e, n);
}

} // namespace
