#include "sheet/TextoLibre.h"

#include "sheet/ElementosHoja.h"

namespace {

constexpr TipoElemento kTexto = TipoElemento::TextoLibre;

} // namespace

void TextoLibre_Change(Dibujo& d, EntornoElementos& e, int16_t Index) {
    ElementoTextoLibre& t = d.TextoLibre(Index);
    const MedidaTexto medida = e.TamanoTexto(t.Text + QStringLiteral("X"), t.FontSize);
    t.Width = medida.Ancho + 60;
    t.Height = medida.Alto;
    // Only the text that has the focus owns the frame.
    if (d.RectSel.Leer().Visible && e.TieneFoco(kTexto, Index)) {
        EnmarcarEn(d, t.Left, t.Top, t.Width, t.Height);
        e.AlFrente(kTexto, Index);
    }
}

void TextoLibre_GotFocus(Dibujo& d, EntornoElementos& e, int16_t Index) {
    const ElementoTextoLibre& t = d.TextoLibre.Leer(Index);
    SeleccionarConFoco(d, e, kTexto, Index, t.Left, t.Top, t.Width, t.Height);
}

void TextoLibre_LostFocus(Dibujo& d, EntornoElementos& e, int16_t Index) {
    d.RectSel().Visible = false;
    if (d.TextoLibre.Leer(Index).Text.isEmpty()) {
        d.TextoLibre(Index).Text = QStringLiteral("Texto Libre(%1)").arg(Index);
        TextoLibre_Change(d, e, Index);
    }
}

void TextoLibre_MouseDown(Dibujo& d, EntornoElementos& e, int16_t Index, int, int, float X,
                          float Y) {
    PulsarElemento(d, e, kTexto, Index, X, Y);
}

void TextoLibre_MouseMove(Dibujo& d, EntornoElementos& e, int16_t Index, int Button, int, float X,
                          float Y) {
    MoverElemento(d, e, kTexto, Index, Button, X, Y);
}
