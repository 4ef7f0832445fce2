// A dark colour scheme, as a user may choose one: dark blue windows and fields
// with light text; and a high-contrast black one. A test that sets one on the
// application puts the application's palette back afterwards, however the test
// ends.
#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

inline const QColor kAzulOscuro(0x10, 0x1c, 0x48);
inline const QColor kTextoClaro(0xf0, 0xf0, 0xf0);

// The application's palette with dark windows and fields and light text; the
// buttons' faces `caras` where given, else as they were.
inline QPalette PaletaOscura(std::optional<QColor> caras = std::nullopt) {
    QPalette p = QApplication::palette();
    for (const auto rol : {QPalette::Window, QPalette::Base})
        p.setColor(rol, kAzulOscuro);
    if (caras)
        p.setColor(QPalette::Button, *caras);
    for (const auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(rol, kTextoClaro);
    return p;
}

// A scheme made whole from its ground and its text: windows, fields and
// buttons of the ground, and the buttons' bevels worked out from that face.
inline QPalette EsquemaEntero(const QColor& suelo, const QColor& texto) {
    QPalette p(suelo, suelo);
    p.setColor(QPalette::Base, suelo);
    for (const auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(rol, texto);
    return p;
}

// A high-contrast black scheme: black everywhere, white text.
inline QPalette PaletaNegra() {
    return EsquemaEntero(Qt::black, Qt::white);
}

// A scheme that a test runs on, named for its cases.
struct EsquemaColores {
    const char* nombre;
    QPalette (*paleta)();
};

inline void PrintTo(const EsquemaColores& e, std::ostream* os) {
    *os << e.nombre;
}

inline std::string NombreEsquema(const testing::TestParamInfo<EsquemaColores>& caso) {
    return caso.param.nombre;
}

// A high-contrast black scheme as such systems set it: black grounds and faces,
// white text, and every shade a style draws bevels, frames and pressed faces in
// white, so that they show on the black; a bright cyan selection.
inline QPalette PaletaContrasteNegro() {
    QPalette p = PaletaNegra();
    for (const auto rol :
         {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
        p.setColor(rol, Qt::white);
    p.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// The dark scheme made whole, its buttons dark too, and the black one.
inline const EsquemaColores kEsquemasOscuros[] = {
    {"oscuro", [] { return EsquemaEntero(kAzulOscuro, kTextoClaro); }},
    {"negro", PaletaNegra},
};

// The application's palette as it was when this was made, put back when it goes.
class PaletaGuardada {
public:
    PaletaGuardada() : antes_(QApplication::palette()) {}
    ~PaletaGuardada() { QApplication::setPalette(antes_); }
    PaletaGuardada(const PaletaGuardada&) = delete;
    PaletaGuardada& operator=(const PaletaGuardada&) = delete;

private:
    const QPalette antes_;
};
