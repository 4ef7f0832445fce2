// The furniture dialogs' picture buttons on a dark and on a black colour scheme:
// every symbol stands out on the button's face, up and down alike.
#include "Contraste.h"
#include "DialogosMueblePrueba.h"
#include "PaletaOscura.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>

namespace {

class ImagenesEsquema : public DialogosMueble, public testing::WithParamInterface<EsquemaColores> {
protected:
    const PaletaGuardada paleta_;
};

// The picture laid on a face of the colour, as the button lays it.
QImage SobreCara(const QIcon& icono, QSize lado, const QColor& cara) {
    QImage im(lado, QImage::Format_RGB32);
    im.fill(cara);
    QPainter g(&im);
    icono.paint(&g, im.rect());
    return im;
}

TEST_P(ImagenesEsquema, CadaSimboloResaltaSobreLaCaraDeSuBoton) {
    QApplication::setPalette(GetParam().paleta());
    int imagenes = 0;
    for (int t = 0; t < kTiposMueble; ++t) {
        const TipoMueble tipo = TipoMueble(t);
        Nuevo(tipo);
        Abrir(tipo, int16_t(d.Num(ElementoDe(tipo)) - 1), [&](QDialog& dlg) {
            SCOPED_TRACE(dlg.objectName().toStdString());
            for (SSRibbon* b : dlg.findChildren<SSRibbon*>()) {
                if (b->icon().isNull())
                    continue;
                ++imagenes;
                // A button up shows its picture on the face, one down on the mid tone.
                for (const auto rol : {QPalette::Button, QPalette::Mid}) {
                    const QColor cara = b->palette().color(rol);
                    const QImage im = SobreCara(b->icon(), b->iconSize(), cara);
                    EXPECT_GE(MayorContraste(im, im.rect(), cara), 4.5)
                        << b->objectName().toStdString() << " on " << cara.name().toStdString();
                }
            }
            dlg.close();
        });
    }
    EXPECT_GT(imagenes, 30);
}

INSTANTIATE_TEST_SUITE_P(Esquemas, ImagenesEsquema, testing::ValuesIn(kEsquemasOscuros),
                         NombreEsquema);

} // namespace
