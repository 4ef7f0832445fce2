// The drawing file's keys: for every kind of element, which of its values are
// written, in which order and in which text form, and how a text turns back into
// a value.
#pragma once

#include "drawing/Dibujo.h"
#include "platform/Codificacion.h"
#include "platform/Numeros.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

// What a number read into an element must be for the kernels and drawers to draw
// it within the largest sheet; a drawing the program wrote always holds such values.
enum class Limite {
    Ninguno,
    Posicion, // twips on the sheet, within its largest side either way
    Medida,   // millimetres, within the largest sheet at the largest zoom either way
    Grueso,   // a wall thickness: a measure whose double fits a door's 16-bit frame
    Angulo,   // whole degrees the kernels can turn
    Zoom,     // a symbol's own zoom factor: above 0, not above the largest zoom
};

// Whether v keeps within the limit for the drawing d (its zoom levels).
bool ValorAdmitido(Limite limite, const Dibujo& d, double v);

// One key of an element's section and the element's value it holds.
template <class T> struct Campo {
    const char16_t* Clave;
    std::variant<int16_t T::*, float T::*, double T::*, bool T::*, QString T::*,
                 Codigo<TipoPared> T::*, Codigo<EstadoElemento> T::*, Codigo<AlineacionHueco> T::*,
                 Codigo<OrientacionHueco> T::*, Codigo<LadoPuerta> T::*,
                 Codigo<OrientacionMueble> T::*>
        Miembro;
    // The value read when the key is missing or empty; nothing keeps the current one.
    const char16_t* PorDefecto = nullptr;
    // A number stored as a flag: "Verdadero" only for exactly 1, read back as 1 or 0.
    bool UnoCero = false;
    // The default is the drawing's zoom factor.
    bool DefectoZoom = false;
    // A number beyond it cannot be used, as if it were no number.
    Limite Admite = Limite::Ninguno;
};

const std::vector<Campo<ElementoMueble>>& CamposMueble(TipoMueble tipo);
// The wall's keys before its face lines, and its two cap flags after them.
const std::vector<Campo<ElementoPared>>& CamposPared();
const std::vector<Campo<ElementoPared>>& CamposExtremosPared();
const std::vector<Campo<ElementoVentana>>& CamposVentana();
const std::vector<Campo<ElementoPuerta>>& CamposPuerta();
const std::vector<Campo<ElementoTextoLibre>>& CamposTextoLibre();

// What a furniture slot above 0 holds when the file has no section for it: a
// hidden copy of the template, with the kind's own defaults where it has them.
ElementoMueble MuebleSinSeccion(TipoMueble tipo, const ElementoMueble& plantilla, double zoom);
// Whether every value that the kind writes is the same in both.
bool MismosValores(TipoMueble tipo, const ElementoMueble& a, const ElementoMueble& b);

// The counters as the header lists them: the kind order, but Bidet before Lavabo.
const std::vector<TipoElemento>& OrdenContadores();
// "NumMesa" ... "NumTexto".
QString ClaveContador(TipoElemento tipo);
// "Pared(3)".
QString NombreSeccion(TipoElemento tipo, int slot);

// A text on one line: line breaks become blanks, so that no value can start a
// line or a section of its own.
QString TextoEnUnaLinea(QString texto);
// The same text written in c at `destino`, which has room for
// BytesPorUnidad(c) * texto.size(); returns its end.
char* EscribirEnUnaLinea(char* destino, QStringView texto, Codificacion c);

// Numbers from the file, written with a decimal comma or point; nothing when
// the text is no number or the value does not fit the type.
std::optional<double> DobleDeTexto(QStringView texto);
std::optional<float> SimpleDeTexto(QStringView texto);
// Rounded half to even.
std::optional<int16_t> EnteroDeTexto(QStringView texto);

namespace detalle {

template <class T, class D> struct EscrituraDe {
    D& destino;
    const Campo<T>& c;
    const T& e;
    void operator()(int16_t T::*m) const { destino.Numero(int(e.*m)); }
    void operator()(float T::*m) const { destino.Numero(e.*m); }
    void operator()(double T::*m) const {
        if (c.UnoCero)
            destino.Booleano(e.*m == 1);
        else
            destino.Numero(e.*m);
    }
    void operator()(bool T::*m) const { destino.Booleano(e.*m); }
    void operator()(QString T::*m) const { destino.EnUnaLinea(e.*m); }
    template <class E> void operator()(Codigo<E> T::*m) const {
        destino.EnUnaLinea((e.*m).Vista());
    }
};

template <class T> struct LecturaDe {
    const Campo<T>& c;
    T& e;
    QStringView texto;
    const Dibujo* d;
    bool Admitido(double v) const { return !d || ValorAdmitido(c.Admite, *d, v); }
    void operator()(int16_t T::*m) const {
        if (const auto v = EnteroDeTexto(texto); v && Admitido(*v))
            e.*m = *v;
    }
    void operator()(float T::*m) const {
        if (const auto v = SimpleDeTexto(texto); v && Admitido(*v))
            e.*m = *v;
    }
    void operator()(double T::*m) const {
        if (c.UnoCero)
            e.*m = LeerBooleano(texto) ? 1 : 0;
        else if (const auto v = DobleDeTexto(texto); v && Admitido(*v))
            e.*m = *v;
    }
    void operator()(bool T::*m) const { e.*m = LeerBooleano(texto); }
    void operator()(QString T::*m) const { e.*m = texto.toString(); }
    template <class E> void operator()(Codigo<E> T::*m) const { e.*m = Codigo<E>::DeTexto(texto); }
};

} // namespace detalle

// Writes the value's text through `destino`, which takes a number
// (Numero(int), Numero(float), Numero(double)), a flag (Booleano(bool)) and a
// text to write on one line (EnUnaLinea(QStringView)).
template <class T, class D> void EscribirCampo(D& destino, const Campo<T>& c, const T& e) {
    std::visit(detalle::EscrituraDe<T, D>{destino, c, e}, c.Miembro);
}

// Sets the element's value from the text; a text that cannot be converted, or
// with a drawing given a number beyond the key's limit for it, leaves it as it was.
template <class T>
void LeerCampo(const Campo<T>& c, T& e, QStringView texto, const Dibujo* d = nullptr) {
    std::visit(detalle::LecturaDe<T>{c, e, texto, d}, c.Miembro);
}
