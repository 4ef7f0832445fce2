// A dark colour scheme, as a user may choose one: dark blue windows and fields
// with light text. A test that sets it on the application puts the application's
// palette back afterwards, however the test ends.
#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <optional>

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
