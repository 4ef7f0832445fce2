// A symbol taken from a palette and grabbed by the pointer in the main window:
// a press anywhere inside its outline drags it, whether the symbol has its
// control or is painted by the sheet; a press in its box outside the outline
// is the sheet's.
#include "ControlesEnHoja.h"
#include "ElementosMostrados.h"
#include "Esperas.h"
#include "VentanaPrueba.h"
#include "canvas/SimboloMueble.h"
#include "furniture/ui/ControlMueble.h"
#include "platform/ui/BotonImagen.h"
#include "shell/PanelPaletas.h"
#include "shell/VistaElementos.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

namespace {

struct Agarre {
    const char* nombre;
    int pestana;
    int boton;
    TipoMueble tipo;
};

std::ostream& operator<<(std::ostream& os, const Agarre& a) {
    return os << a.nombre;
}

class AgarrarSimbolo : public Ventana, public ::testing::WithParamInterface<Agarre> {
protected:
    void SetUp() override {
        Ventana::SetUp();
        Activar();
    }
    void Pulsar(BotonImagen* b) { QTest::mouseClick(b, Qt::LeftButton); }
    BotonImagen* BotonDePaleta(const Agarre& a) {
        PanelPaletas* p = w.Paletas();
        return a.pestana == 0 ? p->BttMueble(a.boton) : p->BttBano(a.boton);
    }
    // A press on a pixel of the sheet, a drag of 8 × 6 pixels and the release.
    void Arrastrar(QPoint enHoja) {
        QTest::mousePress(ventana(), Qt::LeftButton, {}, EnVentana(enHoja));
        QTest::mouseMove(ventana(), EnVentana(enHoja + QPoint(8, 6)));
        QTest::mouseRelease(ventana(), Qt::LeftButton, {}, EnVentana(enHoja + QPoint(8, 6)));
        Quieto();
    }
};

// Whether the symbol paints a pixel within r pixels of p, p from its box's corner.
bool CercaDeUnTrazo(const ElementoMueble& m, QSize tamano, QPoint p, int r) {
    QImage pintura(tamano, QImage::Format_ARGB32_Premultiplied);
    pintura.fill(Qt::transparent);
    {
        QPainter g(&pintura);
        PintarSimbolo(g, m);
    }
    for (int y = p.y() - r; y <= p.y() + r; ++y)
        for (int x = p.x() - r; x <= p.x() + r; ++x)
            if (pintura.rect().contains(x, y) && qAlpha(pintura.pixel(x, y)) != 0)
                return true;
    return false;
}

// The middle of the symbol, well away from its lines: taken by one just made
// from its palette, which has its control and the focus, and by one shown as
// opening a drawing shows it, which the sheet paints.
TEST_P(AgarrarSimbolo, PorElMedioSeArrastra) {
    const Agarre& a = GetParam();
    Pulsar(w.Paletas()->BttTipo(a.pestana));
    Pulsar(BotonDePaleta(a));
    ASSERT_TRUE(d.Mueble(a.tipo).Existe(1));
    const int16_t pintado = MostrarMueble(d, a.tipo, 4500, 3000);
    w.Elementos()->Sincronizar();
    QSignalSpy pulsacionesHoja(w.Picture1(), &Hoja::MouseDown);

    for (const int16_t n : {int16_t(1), pintado}) {
        SCOPED_TRACE(n == 1 ? "de la paleta" : "pintado por la hoja");
        const ElementoMueble& m = d.Mueble(a.tipo).Leer(n);
        const QRect caja = CajaMueble(m);
        ASSERT_FALSE(CercaDeUnTrazo(m, caja.size(), caja.center() - caja.topLeft(), 3));
        EXPECT_EQ(w.Picture1()->childAt(caja.center()) != nullptr, n == 1);
        const Lamina hojaAntes = d.Picture1.Leer();
        const float left = m.Left, top = m.Top;

        Arrastrar(caja.center());
        EXPECT_EQ(m.Left, left + 120);
        EXPECT_EQ(m.Top, top + 90);
        EXPECT_EQ(d.ElementoActivo, ElementoDe(a.tipo));
        EXPECT_EQ(d.IndiceActivo, n);
        EXPECT_EQ(pulsacionesHoja.count(), 0);
        EXPECT_EQ(d.Picture1.Leer().Left, hojaAntes.Left);
        EXPECT_EQ(d.Picture1.Leer().Top, hojaAntes.Top);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabla, AgarrarSimbolo,
                         ::testing::Values(Agarre{"Mesa", 0, 0, TipoMueble::Mesa},
                                           Agarre{"Cama90", 0, 2, TipoMueble::Cama90},
                                           Agarre{"Cama130", 0, 3, TipoMueble::Cama130},
                                           Agarre{"Asiento", 0, 5, TipoMueble::Asiento},
                                           Agarre{"Banera", 1, 3, TipoMueble::Banera}),
                         [](const ::testing::TestParamInfo<Agarre>& i) {
                             return std::string(i.param.nombre);
                         });

// The table's box beyond its outline, between the chairs, is the sheet's: a
// press there and a drag pan the sheet and leave the table where it is.
TEST_F(Ventana, LaEsquinaVaciaDeLaMesaEsDeLaHoja) {
    Activar();
    QTest::mouseClick(w.Paletas()->BttTipo(0), Qt::LeftButton);
    QTest::mouseClick(w.Paletas()->BttMueble(0), Qt::LeftButton);
    const ElementoMueble& mesa = d.Mueble(TipoMueble::Mesa).Leer(1);
    // The new table has its control and the focus from the palette.
    ControlMueble* control = Prestado(*w.Picture1(), TipoMueble::Mesa, 1);
    ASSERT_NE(control, nullptr);
    control->Move(3000, 3000);
    const QRect caja = CajaMueble(mesa);
    const QPoint esquina(2, 2);
    ASSERT_FALSE(CercaDeUnTrazo(mesa, caja.size(), esquina, 3));
    QSignalSpy pulsacionesHoja(w.Picture1(), &Hoja::MouseDown);
    const float hojaLeft = d.Picture1.Leer().Left;

    const QPoint p = caja.topLeft() + esquina;
    QTest::mousePress(ventana(), Qt::LeftButton, {}, EnVentana(p));
    QTest::mouseMove(ventana(), EnVentana(p + QPoint(-40, 0)));
    QTest::mouseRelease(ventana(), Qt::LeftButton, {}, EnVentana(p + QPoint(-40, 0)));
    Quieto();
    EXPECT_EQ(pulsacionesHoja.count(), 1);
    EXPECT_EQ(mesa.Left, 3000);
    EXPECT_EQ(mesa.Top, 3000);
    EXPECT_NE(d.Picture1.Leer().Left, hojaLeft);
}

} // namespace
