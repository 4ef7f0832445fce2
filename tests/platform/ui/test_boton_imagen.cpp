// An image button's caption can be read on its face in any colour scheme, the
// face keeping the colour it was made with; on the light scheme the caption
// keeps the scheme's own colour.
#include "Contraste.h"
#include "Esperas.h"
#include "PaletaOscura.h"
#include "platform/ui/BotonImagen.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A dark scheme whose buttons' faces are dark too.
QPalette OscuraConCaras() {
    return PaletaOscura(kAzulOscuro.lighter(140));
}

struct Esquema {
    const char* nombre;
    std::function<void()> antes;               // making the button
    std::function<void(BotonImagen&)> despues; // making it
};

void PrintTo(const Esquema& e, std::ostream* os) {
    *os << e.nombre;
}

class LeyendaBoton : public testing::TestWithParam<Esquema> {
protected:
    const PaletaGuardada paleta_;
};

TEST_P(LeyendaBoton, SeLeeSobreSuCara) {
    GetParam().antes();
    QWidget panel;
    BotonImagen& boton = *new BotonImagen(0, &panel);
    boton.setCaption(QStringLiteral("Guardar"));
    boton.resize(56, 52);
    GetParam().despues(boton);
    const QImage im = boton.grab().toImage();
    const QRect leyenda(0, boton.height() - 18, boton.width(), 16);
    EXPECT_GE(MayorContraste(im, leyenda, boton.BackColor()), 4.5);
}

const Esquema kEsquemas[] = {
    {"claro", [] {}, [](BotonImagen&) {}},
    // The scheme's text is light, its buttons' faces are not.
    {"oscuro_de_caras_claras", [] { QApplication::setPalette(PaletaOscura()); },
     [](BotonImagen&) {}},
    // Changed while the program runs: the face stays as it was made.
    {"oscuro_despues", [] {},
     [](BotonImagen& b) {
         QApplication::setPalette(OscuraConCaras());
         EXPECT_TRUE(Llega([&] { return b.palette().color(QPalette::ButtonText) == kTextoClaro; }));
     }},
    {"oscuro_en_el_boton", [] {}, [](BotonImagen& b) { b.setPalette(OscuraConCaras()); }},
};

INSTANTIATE_TEST_SUITE_P(Esquemas, LeyendaBoton, testing::ValuesIn(kEsquemas),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

// On the light scheme nothing changes: the caption is in the scheme's button text.
TEST(LeyendaBotonClara, TieneElColorDelTextoDeLosBotones) {
    BotonImagen boton(0);
    boton.setCaption(QStringLiteral("Guardar"));
    boton.resize(56, 52);
    const QImage im = boton.grab().toImage();
    const QColor texto = boton.palette().color(QPalette::ButtonText);
    bool hallado = false;
    for (int y = boton.height() - 18; y < boton.height() - 2 && !hallado; ++y)
        for (int x = 0; x < im.width() && !hallado; ++x)
            hallado = im.pixelColor(x, y) == texto;
    EXPECT_TRUE(hallado);
}

} // namespace
