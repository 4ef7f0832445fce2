// The kept pictures of texts' boxes: each shows the box as the box paints
// itself, and a colour scheme makes them no larger than the platform's grey.
#include "shell/ControlTextoLibre.h"
#include "shell/ImagenesTexto.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

class ImagenesDeTextos : public ::testing::Test {
protected:
    QWidget hoja;
    const QFont letra = QApplication::font();
    ImagenesTexto imagenes{letra, &hoja};

    // Notes of 60 characters at the three zoom levels' font sizes, sized as the
    // sheet sizes them.
    std::vector<ElementoTextoLibre> Notas() const {
        std::vector<ElementoTextoLibre> notas;
        for (int n = 0; n < 8; ++n)
            for (const double puntos : {6.0, 12.0, 18.0}) {
                ElementoTextoLibre t;
                t.Text =
                    QStringLiteral("Dormitorio %1 con armario empotrado, suelo de roble y vent")
                        .arg(n);
                t.FontSize = puntos;
                QFont propia = letra;
                propia.setPointSizeF(puntos);
                t.Width = float(15 * (QFontMetrics(propia).horizontalAdvance(t.Text) + 60 / 15));
                t.Height = float(15 * CajaTexto::AltoCaja(propia, t.Text));
                t.Visible = true;
                notas.push_back(t);
            }
        return notas;
    }
    // The box painting t itself.
    QImage Caja(const ElementoTextoLibre& t) {
        CajaTexto caja(letra, &hoja);
        caja.Estampar(t);
        return caja.grab().toImage();
    }
};

TEST_F(ImagenesDeTextos, LosColoresNoLasAgrandan) {
    QPalette colores = hoja.palette();
    colores.setColor(QPalette::Base, QColor(255, 251, 238));
    colores.setColor(QPalette::Text, QColor(24, 38, 104));
    const std::vector<ElementoTextoLibre> notas = Notas();
    qint64 pixeles = 0;
    for (const ElementoTextoLibre& t : notas)
        pixeles += qint64(CajaTexto::CajaDe(t).width()) * CajaTexto::CajaDe(t).height();
    struct Esquema {
        const char* nombre;
        QPalette paleta;
    };
    qint64 grises = 0;
    for (const Esquema& esquema : {Esquema{"gris", hoja.palette()}, Esquema{"color", colores}}) {
        SCOPED_TRACE(esquema.nombre);
        hoja.setPalette(esquema.paleta);
        ASSERT_EQ(imagenes.Bytes(), 0); // the change let the other scheme's go
        for (const ElementoTextoLibre& t : notas) {
            const QImage imagen = imagenes.De(t);
            const QImage caja = Caja(t);
            ASSERT_EQ(imagen.size(), caja.size()) << t.FontSize;
            EXPECT_EQ(imagen.convertToFormat(caja.format()), caja) << t.FontSize;
        }
        if (grises == 0)
            grises = imagenes.Bytes();
        EXPECT_LE(imagenes.Bytes(), grises * 11 / 10);
        EXPECT_LT(imagenes.Bytes(), pixeles); // under a byte a pixel
    }
}

} // namespace
