// Thousands of random clicks, drags, double-clicks and keys on the real main
// window, every message box and dialog answered at random: no event may end
// the program, and the drawing state stays consistent.
#include "VentanaPrueba.h"
#include "platform/Servicios.h"
#include "platform/ui/BotonImagen.h"
#include "shell/Hoja.h"
#include "shell/Planzor.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <random>

namespace {

// Answers whatever comes up at random, as a careless user would; its draws also
// choose the events.
class ServiciosAlAzar : public Servicios {
public:
    std::mt19937 azar{20261217};

    ServiciosAlAzar() { InstalarServicios(this); }
    ~ServiciosAlAzar() override { InstalarServicios(nullptr); }

    int MsgBox(const QString&, int estilo, const QString&) override {
        switch (estilo & 7) {
        case vbYesNoCancel:
            return Elegir({vbYes, vbNo, vbCancel});
        case vbYesNo:
            return Elegir({vbYes, vbNo});
        default:
            return vbOK;
        }
    }
    void MostrarModal(QDialog& dialogo) override {
        dialogo.show();
        for (QLineEdit* caja : dialogo.findChildren<QLineEdit*>())
            if (caja->isEnabled() && azar() % 3 == 0)
                caja->setText(QString::number(int(azar() % 5000) - 100));
        const auto botones = dialogo.findChildren<QAbstractButton*>();
        for (int i = 0; i < 3 && dialogo.isVisible() && !botones.isEmpty(); ++i) {
            QAbstractButton* b = botones[int(azar() % botones.size())];
            if (b->isVisible() && b->isEnabled())
                QTest::mouseClick(b, Qt::LeftButton);
        }
        if (dialogo.isVisible())
            dialogo.close();
    }
    std::optional<QString> ElegirArchivo(const PeticionArchivo&) override { return {}; }
    void CopiarImagen(const QImage&) override {}
    void Pitido() override {}
    void AbrirAyuda(const QString&) override {}
    // "Predeterminar" writes its Plv.ini here.
    QString Carpeta() override { return carpeta_.path(); }

private:
    QTemporaryDir carpeta_;

    int Elegir(std::initializer_list<int> opciones) {
        return *(opciones.begin() + azar() % opciones.size());
    }
};

class VentanaSinSalida : public Planzor {
public:
    void TerminarPrograma() override {}
};

using AlAzar = VentanaMostrada<VentanaSinSalida, ServiciosAlAzar>;

} // namespace

TEST_F(AlAzar, NingunEventoTerminaElPrograma) {
    std::mt19937& azar = servicios.azar;
    const auto botones = w.findChildren<BotonImagen*>();
    ASSERT_FALSE(botones.isEmpty());
    const Qt::Key teclas[] = {Qt::Key_Delete,    Qt::Key_A,      Qt::Key_1,     Qt::Key_Comma,
                              Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Return};

    int masParedes = 0, masMuebles = 0;
    for (int paso = 0; paso < 4000; ++paso) {
        Hoja* hoja = w.Picture1();
        const QRect visible = hoja->visibleRegion().boundingRect();
        const auto punto = [&] {
            if (visible.isEmpty())
                return QPoint(1, 1);
            return QPoint(visible.left() + int(azar() % visible.width()),
                          visible.top() + int(azar() % visible.height()));
        };
        QWidget* objetivo = hoja->childAt(punto());
        if (!objetivo)
            objetivo = hoja;
        switch (azar() % 8) {
        case 0:
        case 1: {
            BotonImagen* b = botones[int(azar() % botones.size())];
            // "Nuevo" now and then only, or the drawing would rarely grow.
            const bool nuevo = b->Caption() == QStringLiteral("Nuevo");
            if (b->isVisible() && (!nuevo || azar() % 20 == 0))
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
            break;
        }
        case 2:
            QTest::mouseClick(hoja, Qt::LeftButton, {}, punto());
            break;
        case 3: {
            const QPoint desde = punto();
            QTest::mouseMove(hoja, desde);
            QTest::mousePress(hoja, Qt::LeftButton, {}, desde);
            const QPoint hasta = punto();
            QTest::mouseMove(hoja, hasta);
            QTest::mouseRelease(hoja, Qt::LeftButton, {}, hasta);
            break;
        }
        case 4:
            QTest::mouseMove(hoja, punto());
            break;
        case 5:
            QTest::mouseDClick(hoja, Qt::LeftButton, {}, punto());
            break;
        case 6:
            QTest::keyClick(objetivo, teclas[azar() % std::size(teclas)]);
            break;
        case 7:
            QTest::mouseClick(objetivo, Qt::LeftButton, {}, QPoint(2, 2));
            break;
        }
        Quieto();

        masParedes = std::max(masParedes, int(d.NumPared));
        for (int k = 0; k < kTiposMueble; ++k)
            masMuebles = std::max(masMuebles, int(d.Contadores[k]));
        // Every drawn wall keeps its whole outline and its record in step.
        for (int n = 1; n < d.NumPared; ++n) {
            if (!d.Pared.Existe(n) || d.Pared.Leer(n).Estado != EstadoElemento::Edicion)
                continue;
            ASSERT_TRUE(d.LineaPared.Existe(n, 1) && d.ParedPickCentro.Existe(n))
                << "pared " << n << " en el paso " << paso;
            EXPECT_EQ(d.Pared.Leer(n).InicialX, d.LineaPared.Leer(n, 1).X1) << n;
        }
    }
    // The run did build a drawing, so the events above reached real work.
    EXPECT_GT(masParedes, 5);
    EXPECT_GT(masMuebles, 3);
}
