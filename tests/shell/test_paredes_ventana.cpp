// Walls in the real main window: the sheet's handle events reach the wall
// handlers, so a wall is dragged and aligned by the mouse on its handles.
#include "VentanaPrueba.h"

#include "walls/KernelPared.h"

#include <cmath>

namespace {

class ParedesEnVentana : public Ventana {
protected:
    // A horizontal wall drawn at (1500, 1500) twips at zoom 0.5.
    int16_t NuevaPared() {
        const int16_t n = d.NumPared++;
        ElementoPared& p = d.Pared.Cargar(n);
        p.InicialX = 1500;
        p.InicialY = 1500;
        p.Estado = QStringLiteral("Edicion");
        PintarPared(d, n, false);
        w.AplicarVista();
        return n;
    }
    // The centre of a handle, in the sheet's pixels.
    static QPoint Centro(const Asa& a) {
        return QPoint(int((a.Left + a.Width / 2) / 15), int((a.Top + a.Height / 2) / 15));
    }
};

} // namespace

TEST_F(ParedesEnVentana, ArrastrarPorElAsaMueveLaPared) {
    const int16_t n = NuevaPared();
    Hoja* hoja = w.Picture1();
    const QPoint desde = Centro(d.ParedPick.Leer(n));
    QTest::mouseMove(hoja, desde);
    EXPECT_EQ(d.ModoActual, QStringLiteral("Flecha"));
    EXPECT_EQ(d.ParedPick.Leer(n).BackColor, kResaltado);

    QTest::mousePress(hoja, Qt::LeftButton, {}, desde);
    EXPECT_EQ(d.ParedPick.Leer(n).BackColor, kRojo);
    QTest::mouseMove(hoja, desde + QPoint(40, 20));
    QTest::mouseRelease(hoja, Qt::LeftButton, {}, desde + QPoint(40, 20));
    // 40 × 20 pixels are 600 × 300 twips: the whole wall followed its start handle.
    EXPECT_EQ(d.Pared.Leer(n).InicialX, 2100);
    EXPECT_EQ(d.Pared.Leer(n).InicialY, 1800);
    EXPECT_EQ(d.LineaPared.Leer(n, 3).X2, 4100);
}

TEST_F(ParedesEnVentana, UnaParedAgrupadaNoSeMueve) {
    const int16_t n = NuevaPared();
    d.Pared(n).NumeroGrupo = 1;
    Hoja* hoja = w.Picture1();
    const QPoint desde = Centro(d.ParedPick.Leer(n));
    QTest::mouseMove(hoja, desde);
    QTest::mousePress(hoja, Qt::LeftButton, {}, desde);
    QTest::mouseMove(hoja, desde + QPoint(40, 20));
    QTest::mouseRelease(hoja, Qt::LeftButton, {}, desde + QPoint(40, 20));
    EXPECT_EQ(d.Pared.Leer(n).InicialX, 1500);
    EXPECT_EQ(d.Pared.Leer(n).InicialY, 1500);
}

TEST_F(ParedesEnVentana, ConImanLaParedSeAlineaAlSoltar) {
    d.Iman = true; // grid of 100 mm: 50 twips at zoom 0.5
    const int16_t n = NuevaPared();
    Hoja* hoja = w.Picture1();
    const QPoint desde = Centro(d.ParedPick.Leer(n));
    QTest::mouseMove(hoja, desde);
    QTest::mousePress(hoja, Qt::LeftButton, {}, desde);
    QTest::mouseMove(hoja, desde + QPoint(3, 2));
    QTest::mouseRelease(hoja, Qt::LeftButton, {}, desde + QPoint(3, 2));
    const ElementoPared& p = d.Pared.Leer(n);
    EXPECT_EQ(std::fmod(p.InicialX, 50.0f), 0.0f);
    EXPECT_EQ(std::fmod(p.InicialY, 50.0f), 0.0f);
}
