// Every caption of the eighteen furniture dialogs whole in its control, at the
// design's places, with the dialogs' 8-point face. PLANZOR_CAPTURAS, when set,
// names a folder that receives a picture of each dialog.
#include "DialogosMueblePrueba.h"
#include "LeyendasEnteras.h"

#include <QLabel>
#include <QRadioButton>

#include <cstdlib>

namespace {

using Leyendas = DialogosMueble;

TEST_F(Leyendas, CadaLeyendaSeLeeEnteraEnSuControl) {
    for (int t = 0; t < kTiposMueble; ++t) {
        const TipoMueble tipo = TipoMueble(t);
        Nuevo(tipo);
        Abrir(tipo, int16_t(d.Num(ElementoDe(tipo)) - 1), [&](QDialog& dlg) {
            SCOPED_TRACE(dlg.objectName().toStdString());
            if (const char* carpeta = std::getenv("PLANZOR_CAPTURAS"))
                dlg.grab().save(QString::fromLocal8Bit(carpeta) + QLatin1Char('/') +
                                dlg.objectName() + QStringLiteral(".png"));
            int leyendas = 0;
            for (QWidget* w : dlg.findChildren<QWidget*>()) {
                if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w))
                    continue;
                ++leyendas;
                const Corte c = CorteLeyenda(*w);
                EXPECT_TRUE(c.Entera()) << w->objectName().toStdString() << ": " << c.ancho
                                        << " by " << c.alto << " pixels cut";
            }
            EXPECT_GT(leyendas, 0);
            dlg.close();
        });
    }
}

// The six lengths at their design places, each caption whole beside its mark.
TEST_F(Leyendas, LasLongitudesDeLaBaneraEnterasEnSuSitio) {
    Nuevo(TipoMueble::Banera);
    Abrir(TipoMueble::Banera, 1, [&](QDialog& dlg) {
        const char* const textos[] = {"1,00", "1,20", "1,40", "1,60", "1,80", "2,00"};
        for (int k = 0; k < 6; ++k) {
            auto* b = Control<QRadioButton>(dlg, QStringLiteral("Longitud(%1)").arg(k));
            EXPECT_EQ(b->text(), QString::fromUtf8(textos[k]));
            EXPECT_EQ(b->geometry(), QRect(224 + 34 * (k % 3), 44 + 24 * (k / 3), 33, 23));
            const Corte c = CorteLeyenda(*b);
            EXPECT_TRUE(c.Entera()) << textos[k] << ": " << c.ancho << " pixels cut";
        }
        dlg.close();
    });
}

} // namespace
