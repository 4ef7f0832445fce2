// The closed sets of a wall's, window's, door's and furniture element's values,
// with the text a drawing file holds for each. A file may hold a text the program does not know:
// the record keeps it as Otro with that text, so that it is written back as read
// and matches none of the known values.
#pragma once

#include <QString>
#include <QStringView>

#include <iterator>

enum class TipoPared { Muro, Tabique, Pilar, Otro };
enum class EstadoElemento { Nuevo, Edicion, Otro };
enum class AlineacionHueco { Centro, Izquierda, Derecha, Otro };
enum class OrientacionHueco { Arriba, Abajo, Otro };
// A door's leaves: one hinged on the left or on the right, or two. The door
// dialog leaves UnaHoja where one leaf is chosen and no side yet.
enum class LadoPuerta { Izquierda, Derecha, Doble, UnaHoja, Otro };
// A furniture element's Orientacion: a compass side (the chair spells it out), a
// side and the end along it (beds, fridge, kitchen sink), or the side of a square
// fixture in centimetres. Ninguna is the empty code of the kinds without one.
enum class OrientacionMueble {
    Ninguna,
    N,
    S,
    E,
    W,
    Norte,
    Sur,
    Este,
    Oeste,
    NR,
    NL,
    SR,
    SL,
    EU,
    ED,
    WU,
    WD,
    Ancho50,
    Ancho60,
    Ancho65,
    Ancho70,
    Otro
};

// Each set's texts, in the order of its values.
template <class E> struct TextosCodigo;
template <> struct TextosCodigo<TipoPared> {
    static constexpr QStringView lista[] = {u"Muro", u"Tabique", u"Pilar"};
};
template <> struct TextosCodigo<EstadoElemento> {
    static constexpr QStringView lista[] = {u"Nuevo", u"Edicion"};
};
template <> struct TextosCodigo<AlineacionHueco> {
    static constexpr QStringView lista[] = {u"Centro", u"Izquierda", u"Derecha"};
};
template <> struct TextosCodigo<OrientacionHueco> {
    static constexpr QStringView lista[] = {u"Arriba", u"Abajo"};
};
template <> struct TextosCodigo<LadoPuerta> {
    static constexpr QStringView lista[] = {u"Izquierda", u"Derecha", u"Doble", u"UnaHoja"};
};
template <> struct TextosCodigo<OrientacionMueble> {
    static constexpr QStringView lista[] = {
        u"",   u"N",  u"S",  u"E",  u"W",  u"Norte", u"Sur", u"Este", u"Oeste", u"NR", u"NL",
        u"SR", u"SL", u"EU", u"ED", u"WU", u"WD",    u"50",  u"60",   u"65",    u"70"};
};

// A value of set E as a record holds it: compared and switched on as E; an
// unknown text read from a file is kept beside Otro.
template <class E> class Codigo {
public:
    static_assert(std::size(TextosCodigo<E>::lista) == std::size_t(E::Otro));

    Codigo(E valor = E{}) : valor_(valor) {}
    operator E() const { return valor_; }

    static Codigo DeTexto(QStringView texto) {
        const auto& lista = TextosCodigo<E>::lista;
        for (std::size_t i = 0; i < std::size(lista); ++i)
            if (texto == lista[i])
                return Codigo(E(i));
        Codigo c(E::Otro);
        c.otro_ = texto.toString();
        return c;
    }
    QString Texto() const { return Vista().toString(); }
    // The same text without a copy, valid while the value lives.
    QStringView Vista() const {
        if (valor_ == E::Otro)
            return otro_;
        return TextosCodigo<E>::lista[int(valor_)];
    }

    // Two unknown texts are the same value only when they are the same text, so
    // that neither is taken for the other where a record is compared whole.
    friend bool operator==(const Codigo& a, const Codigo& b) {
        return a.valor_ == b.valor_ && (a.valor_ != E::Otro || a.otro_ == b.otro_);
    }
    friend bool operator!=(const Codigo& a, const Codigo& b) { return !(a == b); }
    friend bool operator==(const Codigo& a, E b) { return a.valor_ == b; }
    friend bool operator!=(const Codigo& a, E b) { return a.valor_ != b; }
    friend bool operator==(E a, const Codigo& b) { return a == b.valor_; }
    friend bool operator!=(E a, const Codigo& b) { return a != b.valor_; }

private:
    E valor_;
    QString otro_;
};
