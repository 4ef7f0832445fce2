// The drawing file's keys: for every kind of element, which of its values are
// written, in which order and in which text form, and how a text turns back into
// a value.
#pragma once

#include "drawing/Dibujo.h"
#include "platform/Numeros.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

// One key of an element's section and the element's value it holds.
template <class T> struct Campo {
    const char16_t* Clave;
    std::variant<int16_t T::*, float T::*, double T::*, bool T::*, QString T::*,
                 Codigo<TipoPared> T::*, Codigo<EstadoElemento> T::*, Codigo<AlineacionHueco> T::*,
                 Codigo<OrientacionHueco> T::*, Codigo<LadoPuerta> T::*>
        Miembro;
    // The value read when the key is missing or empty; nothing keeps the current one.
    const char16_t* PorDefecto = nullptr;
    // A number stored as a flag: "Verdadero" only for exactly 1, read back as 1 or 0.
    bool UnoCero = false;
    // The default is the drawing's zoom factor.
    bool DefectoZoom = false;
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

// Numbers from the file, written with a decimal comma or point; nothing when
// the text is no number or the value does not fit the type.
std::optional<double> DobleDeTexto(QStringView texto);
std::optional<float> SimpleDeTexto(QStringView texto);
// Rounded half to even.
std::optional<int16_t> EnteroDeTexto(QStringView texto);

namespace detalle {

template <class T> struct TextoDe {
    const Campo<T>& c;
    const T& e;
    QString operator()(int16_t T::*m) const { return TextoNumero(int(e.*m)); }
    QString operator()(float T::*m) const { return TextoNumero(e.*m); }
    QString operator()(double T::*m) const {
        return c.UnoCero ? TextoBooleano(e.*m == 1) : TextoNumero(e.*m);
    }
    QString operator()(bool T::*m) const { return TextoBooleano(e.*m); }
    QString operator()(QString T::*m) const { return TextoEnUnaLinea(e.*m); }
    template <class E> QString operator()(Codigo<E> T::*m) const {
        return TextoEnUnaLinea((e.*m).Texto());
    }
};

template <class T> struct LecturaDe {
    const Campo<T>& c;
    T& e;
    QStringView texto;
    void operator()(int16_t T::*m) const {
        if (const auto v = EnteroDeTexto(texto))
            e.*m = *v;
    }
    void operator()(float T::*m) const {
        if (const auto v = SimpleDeTexto(texto))
            e.*m = *v;
    }
    void operator()(double T::*m) const {
        if (c.UnoCero)
            e.*m = LeerBooleano(texto) ? 1 : 0;
        else if (const auto v = DobleDeTexto(texto))
            e.*m = *v;
    }
    void operator()(bool T::*m) const { e.*m = LeerBooleano(texto); }
    void operator()(QString T::*m) const { e.*m = texto.toString(); }
    template <class E> void operator()(Codigo<E> T::*m) const { e.*m = Codigo<E>::DeTexto(texto); }
};

} // namespace detalle

template <class T> QString TextoCampo(const Campo<T>& c, const T& e) {
    return std::visit(detalle::TextoDe<T>{c, e}, c.Miembro);
}

// Sets the element's value from the text; a text that cannot be converted
// leaves it as it was.
template <class T> void LeerCampo(const Campo<T>& c, T& e, QStringView texto) {
    std::visit(detalle::LecturaDe<T>{c, e, texto}, c.Miembro);
}
