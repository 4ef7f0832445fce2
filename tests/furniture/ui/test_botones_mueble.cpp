// The furniture dialogs' picture buttons as the screen shows them, at the pixel
// ratio the test program runs at (1, and 1.5 and 2 where CMake runs it again on
// a scaled screen), on the light, dark, black and high-contrast black schemes:
// in every state a button can be in, its symbol stands out on the face it lies
// on, and the symbol's device pixels are those its drawer lays at that ratio.
#include "ContornoImagen.h"
#include "Contraste.h"
#include "DialogosMueblePrueba.h"
#include "PaletaOscura.h"
#include "canvas/SimboloMueble.h"
#include "furniture/TablasDialogosMueble.h"
#include "furniture/ui/ImagenesMueble.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRadioButton>

#include <cmath>

namespace {

// A picture button of a dialog: its name, and what it sets in the element its
// picture shows.
struct BotonConImagen {
    QString nombre;
    std::function<void(ElementoMueble&)> poner;
};

std::vector<BotonConImagen> FilaDe(const std::vector<BotonCodigo>& botones) {
    std::vector<BotonConImagen> fila;
    for (size_t i = 0; i < botones.size(); ++i) {
        const OrientacionMueble codigo = botones[i].Codigo;
        fila.push_back({QStringLiteral("Dist(%1)").arg(i),
                        [codigo](ElementoMueble& m) { m.Orientacion = codigo; }});
    }
    return fila;
}

// The picture buttons of the kind's dialog, from the dialogs' tables.
std::vector<BotonConImagen> BotonesDe(TipoMueble tipo) {
    switch (tipo) {
    case TipoMueble::Mesa: {
        std::vector<BotonConImagen> botones;
        for (int k = 0; k < kMarcosMesa; ++k)
            for (int b = 0; b < kBotonesMesa; ++b)
                if (const QString codigo = CodigoMesa(k, b); !codigo.isEmpty())
                    botones.push_back(
                        {QStringLiteral("Dist%1(%2)").arg(k).arg(b),
                         [codigo](ElementoMueble& m) { m.ColocacionSillas = codigo; }});
        return botones;
    }
    case TipoMueble::Silla:
        return FilaDe(BotonesSilla());
    case TipoMueble::Asiento:
        return FilaDe(BotonesAsiento());
    case TipoMueble::Banera:
        return FilaDe(BotonesBanera());
    case TipoMueble::Fregadero:
        return FilaDe(BotonesFregadero());
    case TipoMueble::Armario:
        return {};
    default:
        return FilaDe(DisenoDe(tipo).Botones);
    }
}

// The states a button is shown in, set with the events a user would cause.
enum class Estado { Arriba, Encima, Pulsado, Apretado, Desactivado, DesactivadoPulsado };
constexpr Estado kEstados[] = {Estado::Arriba,   Estado::Encima,      Estado::Pulsado,
                               Estado::Apretado, Estado::Desactivado, Estado::DesactivadoPulsado};
const char* NombreEstado(Estado e) {
    const char* nombres[] = {"up", "hovered", "down", "pressed", "disabled", "disabled down"};
    return nombres[int(e)];
}

QPoint Centro(QWidget* w) {
    return QPoint(w->width() / 2, w->height() / 2);
}

// Shows the button in the state; what undoes it once the button has been looked at.
std::function<void()> Poner(SSRibbon* b, Estado e) {
    b->setPulsado(e == Estado::Pulsado || e == Estado::DesactivadoPulsado);
    switch (e) {
    case Estado::Encima:
        QTest::mouseMove(b, Centro(b));
        return [b] { QTest::mouseMove(b->window(), QPoint(1, 1)); };
    case Estado::Apretado:
        QTest::mousePress(b, Qt::LeftButton, {}, Centro(b));
        // Let go off the button: no click, nothing written.
        return [b] { QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(-20, -20)); };
    case Estado::Desactivado:
    case Estado::DesactivadoPulsado:
        b->setEnabled(false);
        return [b] { b->setEnabled(true); };
    default:
        return [] {};
    }
}

// The device pixels of the grab that lie wholly inside a rectangle of the
// button's pixels: at a fractional ratio one at its edge is shared with what
// lies beside it.
QRect EnDispositivo(const QRect& r, qreal escala) {
    return QRect(QPoint(int(std::ceil(r.left() * escala)), int(std::ceil(r.top() * escala))),
                 QPoint(int(std::floor((r.right() + 1) * escala)) - 1,
                        int(std::floor((r.bottom() + 1) * escala)) - 1));
}

// How many pixels of each colour the zone holds.
QHash<QRgb, int> Colores(const QImage& im, const QRect& zona) {
    QHash<QRgb, int> cuenta;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            ++cuenta[im.pixel(x, y)];
    return cuenta;
}

// The colour most pixels of the zone have.
QColor MasComun(const QHash<QRgb, int>& colores) {
    QRgb comun = 0;
    int mas = -1;
    for (auto i = colores.cbegin(); i != colores.cend(); ++i)
        if (i.value() > mas) {
            mas = i.value();
            comun = i.key();
        }
    return QColor::fromRgba(comun);
}

// The symbol's pixels within its outline, as rows of marks.
std::vector<std::string> Trazo(const Contorno& c, const std::function<bool(int, int)>& pintado) {
    std::vector<std::string> filas;
    for (int y = c.arriba; y <= c.abajo; ++y) {
        std::string fila;
        for (int x = c.izquierda; x <= c.derecha; ++x)
            fila += pintado(x, y) ? '#' : '.';
        filas.push_back(fila);
    }
    return filas;
}

class BotonesMueble : public DialogosMueble, public testing::WithParamInterface<EsquemaColores> {
protected:
    void SetUp() override { QApplication::setPalette(GetParam().paleta()); }

    // Opens every dialog with picture buttons and runs mirar on each of those
    // buttons, with the element its picture shows.
    void CadaBoton(const std::function<void(SSRibbon*, const ElementoMueble&)>& mirar) {
        int botones = 0;
        for (int t = 0; t < kTiposMueble; ++t) {
            const TipoMueble tipo = TipoMueble(t);
            const std::vector<BotonConImagen> lista = BotonesDe(tipo);
            if (lista.empty())
                continue;
            Nuevo(tipo);
            const int16_t n = int16_t(d.Num(ElementoDe(tipo)) - 1);
            Abrir(tipo, n, [&](QDialog& dlg) {
                SCOPED_TRACE(dlg.objectName().toStdString());
                for (const BotonConImagen& boton : lista) {
                    SCOPED_TRACE(boton.nombre.toStdString());
                    SSRibbon* b = Boton(dlg, boton.nombre);
                    // The table's buttons are shown in the frame of their chair count.
                    b->parentWidget()->show();
                    ElementoMueble m = d.Mueble(tipo).Leer(n);
                    boton.poner(m);
                    mirar(b, m);
                    ++botones;
                }
                dlg.close();
            });
        }
        EXPECT_GE(botones, 100);
    }

    const PaletaGuardada paleta_;
};

// Inside the bevel the face, the frame a button down shows in the selection
// colour, and the symbol: the pixels of the symbol must stand out on the face.
// The ink is chosen as a caption's is, so it keeps the 4.5 that small text
// needs, beyond the 3 a picture needs.
TEST_P(BotonesMueble, ElSimboloSeLeeSobreLaCaraEnCadaEstado) {
    CadaBoton([&](SSRibbon* b, const ElementoMueble&) {
        for (const Estado e : kEstados) {
            SCOPED_TRACE(NombreEstado(e));
            const std::function<void()> deshacer = Poner(b, e);
            const QImage im = b->grab().toImage();
            const QRgb marco = b->palette().color(QPalette::Highlight).rgba();
            deshacer();
            QHash<QRgb, int> colores =
                Colores(im, EnDispositivo(b->rect().adjusted(2, 2, -3, -3), im.devicePixelRatio()));
            colores.remove(marco);
            const QColor cara = MasComun(colores);
            double mayor = 1;
            int leidos = 0;
            for (auto c = colores.cbegin(); c != colores.cend(); ++c) {
                const double contraste = ContrasteEntre(QColor::fromRgba(c.key()), cara);
                mayor = std::max(mayor, contraste);
                leidos += contraste >= 3 ? c.value() : 0;
            }
            EXPECT_GE(mayor, 4.5) << "face " << cara.name().toStdString();
            EXPECT_GE(leidos, 10) << "pixels that read at 3:1 on " << cara.name().toStdString();
        }
        b->setPulsado(false);
    });
}

// A picture of ratio 1 scaled to 1.5 makes its lines one and two device pixels
// wide, and to 2 all two: the symbol in the button, up, must be the pixels the
// drawer paints at the button's ratio and the zoom that fits it in the box.
TEST_P(BotonesMueble, ElSimboloSeDibujaEnLosPixelesDeLaPantalla) {
    CadaBoton([&](SSRibbon* b, const ElementoMueble& m) {
        b->setPulsado(false);
        const QImage im = b->grab().toImage();
        const qreal escala = im.devicePixelRatio();
        // Inside the bevel, whose lines take the two outermost pixels above and
        // left, and the second and third from the far edges.
        const QRect zona = EnDispositivo(b->rect().adjusted(2, 2, -3, -3), escala);
        const QRgb cara = MasComun(Colores(im, zona)).rgba();
        const auto enBoton = [&](int x, int y) { return im.pixel(x, y) != cara; };

        const std::optional<AjusteSimbolo> ajuste = AjustarSimbolo(m, b->iconSize());
        ASSERT_TRUE(ajuste);
        ElementoMueble suelto = m;
        suelto.Left = 0;
        suelto.Top = 0;
        suelto.FactorZOOM = ajuste->Zoom;
        // Painted in a box of the picture's, from the device pixel its corner
        // starts in: a line on the corner may reach the pixel before.
        const QSize lado = b->iconSize();
        QImage directo(int(std::ceil(lado.width() * escala)),
                       int(std::ceil(lado.height() * escala)), QImage::Format_ARGB32_Premultiplied);
        directo.setDevicePixelRatio(escala);
        directo.fill(Qt::transparent);
        {
            QPainter g(&directo);
            g.translate(std::floor(ajuste->Esquina.x() * escala) / escala,
                        std::floor(ajuste->Esquina.y() * escala) / escala);
            PintarSimbolo(g, suelto, Qt::black);
        }
        const auto dibujado = [&](int x, int y) { return qAlpha(directo.pixel(x, y)) != 0; };

        const Contorno esperado = ContornoDe(directo.rect(), dibujado);
        const Contorno visto = ContornoDe(zona, enBoton);
        ASSERT_GE(esperado.derecha, 0);
        ASSERT_GE(visto.derecha, 0);
        EXPECT_EQ(
            visto.Desplazado(esperado.izquierda - visto.izquierda, esperado.arriba - visto.arriba),
            esperado);
        EXPECT_EQ(Trazo(visto, enBoton), Trazo(esperado, dibujado));
    });
}

const EsquemaColores kEsquemas[] = {
    {"claro", [] { return QApplication::palette(); }},
    {"oscuro", [] { return EsquemaEntero(kAzulOscuro, kTextoClaro); }},
    {"negro", PaletaNegra},
    {"contraste_negro", PaletaContrasteNegro},
};

INSTANTIATE_TEST_SUITE_P(Esquemas, BotonesMueble, testing::ValuesIn(kEsquemas), NombreEsquema);

} // namespace
