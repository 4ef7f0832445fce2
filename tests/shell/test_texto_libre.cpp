// Free text labels on the sheet, driven by the pointer and the keyboard: sizing,
// default caption, selection frame, drag and snap.
#include "HojaElementos.h"
#include "platform/ui/BotonImagen.h"
#include "sheet/TextoLibre.h"

namespace {

class TextosLibres : public HojaElementos {
protected:
    // A new text from the divisions palette, as the user makes one: its control
    // has the focus.
    ControlTextoLibre* Nuevo() {
        const int16_t n = d.NumTexto;
        QTest::mouseClick(paletas->BttUsuario(3), Qt::LeftButton);
        return PrestadoTexto(*hoja, n);
    }
    float AnchoDe(const QString& texto, double puntos) {
        return vista->Entorno().TamanoTexto(texto + QStringLiteral("X"), puntos).Ancho + 60;
    }
    const ElementoTextoLibre& T(int n) { return d.TextoLibre.Leer(n); }
};

class TextoNuevo : public TextosLibres, public ::testing::WithParamInterface<double> {};

TEST_P(TextoNuevo, VacioDelTamanoDeUnaXConLaLetraDelZoomYEnmarcado) {
    d.FactorZoomActual = GetParam();
    ControlTextoLibre* t = Nuevo();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(d.NumTexto, 2);
    const ElementoTextoLibre& e = T(1);
    EXPECT_EQ(e.Text, QString());
    EXPECT_EQ(e.FontSize, 12 * GetParam());
    EXPECT_EQ(t->font().pointSizeF(), 12 * GetParam());
    const MedidaTexto x = vista->Entorno().TamanoTexto(QStringLiteral("X"), e.FontSize);
    EXPECT_GT(x.Ancho, 0);
    EXPECT_EQ(e.Width, x.Ancho + 60);
    EXPECT_EQ(e.Height, x.Alto);
    EXPECT_TRUE(t->isVisible());
    EXPECT_TRUE(t->hasFocus());
    EXPECT_EQ(t->geometry(), QRect(0, 0, int(e.Width / 15), int(e.Height / 15)));
    EXPECT_EQ(d.ElementoActivo, TipoElemento::TextoLibre);
    EXPECT_EQ(d.IndiceActivo, 1);
    const Marco& r = d.RectSel.Leer();
    EXPECT_TRUE(r.Visible);
    EXPECT_EQ(r.Left, -15);
    EXPECT_EQ(r.Top, -15);
    EXPECT_EQ(r.Width, e.Width + 30);
    EXPECT_EQ(r.Height, e.Height + 30);
    EXPECT_EQ(d.ModoActual, Modo::Aspa);
}

INSTANTIATE_TEST_SUITE_P(Zoom, TextoNuevo, ::testing::Values(0.5, 1.0, 1.5));

TEST_F(TextosLibres, CreceYMenguaAlEscribir) {
    ControlTextoLibre* t = Nuevo();
    ASSERT_NE(t, nullptr);
    QTest::keyClicks(t, QStringLiteral("Sal"));
    QTest::sendKeyEvent(QTest::Click, t, Qt::Key_Oacute, QStringLiteral("ó"), Qt::NoModifier);
    QTest::keyClicks(t, QStringLiteral("n"));
    EXPECT_EQ(T(1).Text, QStringLiteral("Salón"));
    EXPECT_EQ(T(1).Width, AnchoDe(QStringLiteral("Salón"), 6));
    EXPECT_GT(T(1).Width, AnchoDe(QString(), 6));
    EXPECT_EQ(d.RectSel.Leer().Width, T(1).Width + 30);
    EXPECT_EQ(t->width(), int(T(1).Width / 15));
    QTest::keyClick(t, Qt::Key_Backspace);
    QTest::keyClick(t, Qt::Key_Backspace);
    EXPECT_EQ(T(1).Text, QStringLiteral("Sal"));
    EXPECT_EQ(T(1).Width, AnchoDe(QStringLiteral("Sal"), 6));
    EXPECT_EQ(d.RectSel.Leer().Width, T(1).Width + 30);
}

TEST_F(TextosLibres, VacioAlPerderElFocoTomaElTextoPorDefecto) {
    for (int i = 0; i < 3; ++i)
        Nuevo();
    ControlTextoLibre* cuarto = Nuevo();
    ASSERT_NE(cuarto, nullptr);
    ASSERT_EQ(cuarto->Index(), 4);
    hoja->setFocus();
    EXPECT_EQ(T(4).Text, QStringLiteral("Texto Libre(4)"));
    EXPECT_EQ(cuarto->text(), QStringLiteral("Texto Libre(4)"));
    EXPECT_EQ(T(4).Width, AnchoDe(QStringLiteral("Texto Libre(4)"), 6));
    EXPECT_EQ(cuarto->width(), int(T(4).Width / 15));
    EXPECT_FALSE(d.RectSel.Leer().Visible);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::TextoLibre);
    EXPECT_EQ(d.IndiceActivo, 4);
    // The texts left earlier got theirs as the next one took the focus.
    EXPECT_EQ(T(1).Text, QStringLiteral("Texto Libre(1)"));

    // A text of blanks is not empty.
    ControlTextoLibre* blancos = Nuevo();
    ASSERT_NE(blancos, nullptr);
    QTest::keyClicks(blancos, QStringLiteral("   "));
    hoja->setFocus();
    EXPECT_EQ(T(5).Text, QStringLiteral("   "));
}

TEST_F(TextosLibres, ElMarcoSoloVaConElQueTieneElFoco) {
    ControlTextoLibre* otro = Texto(QStringLiteral("Cocina"), 3000, 3000);
    ASSERT_NE(otro, nullptr);
    // Once it had the focus, it keeps its control.
    QTest::mouseClick(otro, Qt::LeftButton, {}, QPoint(3, 3));
    ControlTextoLibre* t = Nuevo();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->hasFocus());
    const Marco antes = d.RectSel.Leer();
    // Another text changes size while this one has the focus (zoom, opening a drawing).
    d.TextoLibre(otro->Index()).Text = QStringLiteral("Cocina grande");
    TextoLibre_Change(d, vista->Entorno(), otro->Index());
    const Marco& r = d.RectSel.Leer();
    EXPECT_EQ(r.Left, antes.Left);
    EXPECT_EQ(r.Width, antes.Width);
    EXPECT_TRUE(r.Visible);
    EXPECT_TRUE(Llega([&] { return otro->text() == QStringLiteral("Cocina grande"); }));
    EXPECT_EQ(otro->width(), int(T(otro->Index()).Width / 15));
}

TEST_F(TextosLibres, SeArrastraYSeAjustaALaCuadricula) {
    const int16_t bano = TextoMostrado(QStringLiteral("Baño"), 1500, 1500);
    const int16_t pasillo = TextoMostrado(QStringLiteral("Pasillo"), 137, 260);
    ControlTextoLibre* t = SobreTexto(*hoja, d, bano);
    ASSERT_NE(t, nullptr);
    QTest::mousePress(t, Qt::LeftButton, {}, QPoint(6, 4));
    EXPECT_TRUE(t->hasFocus());
    EXPECT_EQ(d.AgarreX, 90);
    EXPECT_EQ(d.AgarreY, 60);
    EXPECT_EQ(d.Picture1.Leer().MouseIcon, Puntero::Palma);
    QTest::mouseMove(t, QPoint(16, -2));
    QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(16, -2));
    EXPECT_EQ(T(1).Left, 1650);
    EXPECT_EQ(T(1).Top, 1410);
    EXPECT_EQ(t->pos(), QPoint(110, 94));
    EXPECT_EQ(d.RectSel.Leer().Left, 1635);
    EXPECT_EQ(d.RectSel.Leer().Top, 1395);

    d.Iman = true;
    d.TextoLibre(1).Left = 137;
    d.TextoLibre(1).Top = -30;
    vista->Sincronizar();
    // Over a text that is not the selection: nothing snaps.
    ASSERT_NE(SobreTexto(*hoja, d, pasillo), nullptr);
    EXPECT_EQ(T(2).Left, 137);
    Sobrevolar(t, QPoint(3, 3));
    EXPECT_EQ(T(1).Left, 100);
    EXPECT_EQ(T(1).Top, 0);
    EXPECT_EQ(d.RectSel.Leer().Left, 85);
    EXPECT_EQ(d.RectSel.Leer().Top, -15);
}

TEST_F(TextosLibres, ConElFocoDespuesDeUnaParedSusAsasVuelvenABlanco) {
    d.ParedPick.Cargar(3).BackColor = kRojo;
    d.ElementoActivo = TipoElemento::Pared;
    d.IndiceActivo = 3;
    ControlTextoLibre* t = Texto(QStringLiteral("Terraza"), 600, 600);
    ASSERT_NE(t, nullptr);
    QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(std::as_const(d.ParedPick)(3).BackColor, kBlanco);
    EXPECT_EQ(d.ElementoActivo, TipoElemento::TextoLibre);
}

TEST_F(TextosLibres, SinArrastreInmediatoSoloSeMueveAlSoltarlo) {
    d.NoDrag = false;
    ControlTextoLibre* t = Texto(QStringLiteral("Entrada"), 1500, 1500);
    ASSERT_NE(t, nullptr);
    QTest::mousePress(t, Qt::LeftButton, {}, QPoint(6, 4));
    QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(6, 4));
    ASSERT_EQ(arrastres.size(), 1u);
    EXPECT_EQ(arrastres[0], t);
    EXPECT_EQ(T(1).Left, 1500);
    SoltarEnHoja(d, *t, 3000, 3000);
    EXPECT_EQ(T(1).Left, 2910);
    EXPECT_EQ(T(1).Top, 2940);
    EXPECT_EQ(t->pos(), QPoint(194, 196));
}

} // namespace
