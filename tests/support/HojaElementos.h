// A sheet with its symbol and text controls and the palette panel, without the
// rest of the main window: a window that takes the focus, a viewport holding the
// sheet, and the drag-and-drop recorded instead of run.
#pragma once

#include "ControlesEnHoja.h"
#include "ElementosMostrados.h"
#include "Esperas.h"
#include "ServiciosPrueba.h"
#include "drawing/Dibujo.h"
#include "furniture/ui/ControlMueble.h"
#include "platform/Twips.h"
#include "sheet/Desplazamiento.h"
#include "sheet/TextoLibre.h"
#include "shell/ControlTextoLibre.h"
#include "shell/Hoja.h"
#include "shell/PanelPaletas.h"
#include "shell/VistaElementos.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

class HojaElementos : public ::testing::Test {
protected:
    ServiciosPrueba servicios;
    Dibujo d;
    QWidget ventana;
    QWidget* contImagen = nullptr;
    Hoja* hoja = nullptr;
    VistaElementos* vista = nullptr;
    QWidget* panel = nullptr;
    PanelPaletas* paletas = nullptr;
    std::vector<QWidget*> arrastres;

    void SetUp() override {
        ventana.resize(620, 420);
        contImagen = new QWidget(&ventana);
        contImagen->setGeometry(0, 0, 500, 400);
        hoja = new Hoja(d, contImagen);
        vista = new VistaElementos(d, hoja);
        vista->IniciarArrastre = [this](QWidget& w) { arrastres.push_back(&w); };
        panel = new QWidget(&ventana);
        panel->setGeometry(510, 0, 99, 367);
        paletas = new PanelPaletas(d, vista->Entorno(), panel);
        // A sheet of 10000 × 9000 twips in a viewport of 7500 × 6000.
        d.ContImagen() = Visor{7500, 6000};
        ColocarHoja(d, 0, 0, 10000, 9000);
        ColocarWidgetHoja();
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        ASSERT_TRUE(VentanaActiva(&ventana));
    }

    // The sheet widget where the drawing state puts it.
    void ColocarWidgetHoja() {
        const Lamina& p = d.Picture1.Leer();
        hoja->setGeometry(PixelesDe(p.Left, p.Top, p.Width, p.Height));
    }

    // A new element of a furniture kind, shown at a place at the zoom of the
    // sheet, as opening a drawing does: the sheet paints it.
    int16_t MuebleMostrado(TipoMueble tipo, float Left, float Top) {
        const int16_t n = MostrarMueble(d, tipo, Left, Top);
        vista->Sincronizar();
        return n;
    }
    // The same, and the pointer onto it: the control the sheet lends it for that.
    ControlMueble* Simbolo(TipoMueble tipo, float Left, float Top) {
        return SobreMueble(*hoja, d, tipo, MuebleMostrado(tipo, Left, Top));
    }

    // A new free text, shown and sized at a place, as opening a drawing does.
    int16_t TextoMostrado(const QString& texto, float Left, float Top) {
        const int16_t n = MostrarTexto(d, vista->Entorno(), texto, Left, Top);
        vista->Sincronizar();
        return n;
    }
    ControlTextoLibre* Texto(const QString& texto, float Left, float Top) {
        return SobreTexto(*hoja, d, TextoMostrado(texto, Left, Top));
    }

    // The pointer, with no button, onto a point of a control the sheet keeps while
    // the pointer is away (one with the focus). It first rests on the palette panel,
    // so that the move happens even if the pointer was already there.
    void Sobrevolar(QWidget* w, QPoint p) {
        QTest::mouseMove(panel, QPoint(95, 360));
        QTest::mouseMove(w, p);
    }

    // A point in twips inside a control, as the pixel the pointer is on.
    static QPoint Px(float xTwips, float yTwips) {
        return QPoint(int(xTwips / kTwipsPorPixel), int(yTwips / kTwipsPorPixel));
    }
};
