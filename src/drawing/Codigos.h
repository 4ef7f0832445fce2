// The closed sets of a wall's, window's and door's values, with the text a
// drawing file holds for each. A file may hold a text the program does not know:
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

// Each set's texts, in the order of its values.
template <class E> struct TextosCodigo;
template <> struct TextosCodigo<TipoPared> {
    static constexpr const char16_t* lista[] = {u"Muro", u"Tabique", u"Pilar"};
};
template <> struct TextosCodigo<EstadoElemento> {
    static constexpr const char16_t* lista[] = {u"Nuevo", u"Edicion"};
};
template <> struct TextosCodigo<AlineacionHueco> {
    static constexpr const char16_t* lista[] = {u"Centro", u"Izquierda", u"Derecha"};
};
template <> struct TextosCodigo<OrientacionHueco> {
    static constexpr const char16_t* lista[] = {u"Arriba", u"Abajo"};
};
template <> struct TextosCodigo<LadoPuerta> {
    static constexpr const char16_t* lista[] = {u"Izquierda", u"Derecha", u"Doble", u"UnaHoja"};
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
            if (texto == QStringView(lista[i]))
                return Codigo(E(i));
        Codigo c(E::Otro);
        c.otro_ = texto.toString();
        return c;
    }
    QString Texto() const {
        if (valor_ == E::Otro)
            return otro_;
        return QString::fromUtf16(TextosCodigo<E>::lista[int(valor_)]);
    }

private:
    E valor_;
    QString otro_;
};
