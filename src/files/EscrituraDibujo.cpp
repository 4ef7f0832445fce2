#include "files/EscrituraDibujo.h"

#include "files/FormatoDibujo.h"
#include "platform/EscrituraSegura.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace {

// "Clave=" as it goes into the file. The keys are short: a key is copied
// whole, a fixed size the compiler moves in a couple of instructions, and the
// end then set back to its length.
struct Clave {
    static constexpr int kLargo = 24;
    char texto[kLargo] = {};
    int largo = 0;

    Clave(QStringView clave, Codificacion c) {
        const QByteArray bytes = Codificar(clave, c);
        // A key that did not fit would be written past the end: a fault of the
        // key tables, caught by the first save.
        if (bytes.size() >= kLargo)
            qFatal("clave de dibujo demasiado larga: %s", qPrintable(clave.toString()));
        char* fin = std::copy(bytes.cbegin(), bytes.cend(), texto);
        *fin++ = '=';
        largo = int(fin - texto);
    }
};

// Each key of a kind's table, made once per file.
template <class E> struct Claves {
    const std::vector<Campo<E>>& campos;
    std::vector<Clave> claves;

    Claves(const std::vector<Campo<E>>& c, Codificacion codificacion) : campos(c) {
        for (const Campo<E>& campo : campos)
            claves.emplace_back(QStringView(campo.Clave), codificacion);
    }
};

// The file's bytes in the encoding c, built as they go to the disk.
class Escritor {
public:
    // Room for `secciones` sections at once: growing would copy the file so far.
    Escritor(qsizetype secciones, Codificacion c) : c_(c) {
        for (int t = 0; t < kTiposElemento; ++t)
            nombres_[t] = Codificar(NombreSeccion(TipoElemento(t)), c);
        Crecer(4096 + 512 * secciones); // a wall, the longest, is about 400
        const QByteArrayView marca = MarcaDe(c);
        Poner(marca.data(), marca.size());
    }
    void Seccion(const char* nombre) {
        Poner("[");
        Poner(nombre);
        Poner("]\r\n");
    }
    // "[Pared(3)]".
    void Seccion(TipoElemento tipo, int slot) {
        const QByteArray& nombre = nombres_[int(tipo)];
        char* p = Sitio(nombre.size() + kLargoNumero + 5);
        *p++ = '[';
        p = std::copy(nombre.cbegin(), nombre.cend(), p);
        *p++ = '(';
        p = EscribirNumero(p, slot);
        fin_ = std::copy_n(")]\r\n", 4, p);
    }
    template <class N> void Numero(const Clave& clave, N valor) {
        Poner(clave);
        Numero(valor);
        Fin();
    }
    template <class N> void Numero(QStringView clave, N valor) { Numero(Clave(clave, c_), valor); }
    void Booleano(QStringView clave, bool valor) {
        Poner(Clave(clave, c_));
        Booleano(valor);
        Fin();
    }
    // Each key of the kind and its value, a line each.
    template <class E> void Campos(const Claves<E>& claves, const E& e) {
        for (size_t k = 0; k < claves.campos.size(); ++k) {
            Poner(claves.claves[k]);
            EscribirCampo(*this, claves.campos[k], e);
            Fin();
        }
    }

    // The values, as EscribirCampo hands them.
    template <class N> void Numero(N valor) { fin_ = EscribirNumero(Sitio(kLargoNumero), valor); }
    void Booleano(bool valor) {
        if (valor)
            Poner("Verdadero", 9);
        else
            Poner("Falso", 5);
    }
    void EnUnaLinea(QStringView texto) {
        fin_ = EscribirEnUnaLinea(Sitio(BytesPorUnidad(c_) * texto.size()), texto, c_);
    }

    QByteArray Bytes() && {
        bytes_.resize(fin_ - bytes_.constData());
        return std::move(bytes_);
    }

private:
    // Room for n more bytes at the end; where they go.
    char* Sitio(qsizetype n) {
        if (limite_ - fin_ < n)
            Crecer(std::max(2 * bytes_.size(), (fin_ - bytes_.constData()) + n));
        return fin_;
    }
    void Crecer(qsizetype tamano) {
        const qsizetype usado = bytes_.isEmpty() ? 0 : fin_ - bytes_.constData();
        bytes_.resize(tamano);
        fin_ = bytes_.data() + usado;
        limite_ = bytes_.data() + bytes_.size();
    }
    void Poner(const char* texto, qsizetype n) { fin_ = std::copy_n(texto, n, Sitio(n)); }
    void Poner(const char* texto) { Poner(texto, qsizetype(std::strlen(texto))); }
    void Poner(const Clave& clave) {
        std::memcpy(Sitio(Clave::kLargo), clave.texto, Clave::kLargo);
        fin_ += clave.largo;
    }
    void Fin() { Poner("\r\n", 2); }

    Codificacion c_;
    QByteArray nombres_[kTiposElemento];
    QByteArray bytes_;
    // The end of the bytes so far, and of the room for them: bytes_ is
    // written through them, without its own checks at every key.
    char* fin_ = nullptr;
    char* limite_ = nullptr;
};

void Cabecera(Escritor& w, const Dibujo& d) {
    w.Seccion("Cabecera");
    w.Numero(u"FactorZoomActual", d.FactorZoomActual);
    w.Numero(u"AnchoAreaDibujo", d.Picture1.Leer().Width);
    w.Numero(u"AltoAreaDibujo", d.Picture1.Leer().Height);
    w.Booleano(u"NoDrag", d.NoDrag);
    w.Numero(u"Cuadricula", d.Cuadricula);
    w.Booleano(u"Iman", d.Iman);
    w.Booleano(u"VerCuadricula", d.VerCuadricula);
    w.Numero(u"TotalGrupos", int(d.TotalGrupos));
    w.Numero(u"DistParalela", d.DistParalela);
    for (const TipoElemento tipo : OrdenContadores())
        w.Numero(ClaveContador(tipo), int(d.Contadores[int(tipo)]));
}

// The slots from `desde` to the counter − 1 that hold an element, but those the
// writer is told to leave out.
template <class E, class F, class S>
void Secciones(Escritor& w, const ArregloElementos<E>& arreglo, TipoElemento tipo, int16_t contador,
               int desde, F&& claves, S&& fuera) {
    for (int i = desde; i < contador; ++i) {
        if (!arreglo.Existe(i) || fuera(i, arreglo.Leer(i)))
            continue;
        w.Seccion(tipo, i);
        claves(i, arreglo.Leer(i));
    }
}

template <class E, class F>
void Secciones(Escritor& w, const ArregloElementos<E>& arreglo, TipoElemento tipo, int16_t contador,
               int desde, F&& claves) {
    Secciones(w, arreglo, tipo, contador, desde, claves, [](int, const E&) { return false; });
}

// An element the palette loaded and the user never placed: it waits, undrawn,
// and is no part of the drawing.
template <class G> bool Pendiente(EstadoElemento Estado, const G& lineas, int n) {
    return Estado == EstadoElemento::Nuevo && !lineas.Existe(n, 1);
}

// The face lines as they stand on the sheet, trimmed or lengthened by joins.
void Caras(Escritor& w, const Dibujo& d, int n) {
    // ASCII: the same bytes in every encoding.
    constexpr Codificacion c = Codificacion::Ansi;
    static const Clave claves[2][4] = {{Clave(u"Linea1X1", c), Clave(u"Linea1Y1", c),
                                        Clave(u"Linea1X2", c), Clave(u"Linea1Y2", c)},
                                       {Clave(u"Linea3X1", c), Clave(u"Linea3Y1", c),
                                        Clave(u"Linea3X2", c), Clave(u"Linea3Y2", c)}};
    for (const int k : {1, 3}) {
        if (!d.LineaPared.Existe(n, k))
            continue;
        const Segmento& s = d.LineaPared.Leer(n, k);
        const auto& c = claves[k / 2];
        w.Numero(c[0], s.X1);
        w.Numero(c[1], s.Y1);
        w.Numero(c[2], s.X2);
        w.Numero(c[3], s.Y2);
    }
}

} // namespace

QByteArray BytesDibujo(const Dibujo& d) {
    qsizetype secciones = 0;
    for (const int16_t contador : d.Contadores)
        secciones += std::max<int16_t>(contador, 0);
    const Codificacion c = d.CodificacionArchivo;
    Escritor w(std::min<qsizetype>(secciones, 20000), c);
    Cabecera(w, d);
    for (int k = 0; k < kTiposMueble; ++k) {
        const auto tipo = TipoMueble(k);
        const Claves<ElementoMueble> campos(CamposMueble(tipo), c);
        // A hidden slot that reads back the same without its section is left
        // out: files with high counters hold few sections, and stay small.
        std::optional<ElementoMueble> sinSeccion;
        if (d.Muebles[k].Existe(0))
            sinSeccion = MuebleSinSeccion(tipo, d.Muebles[k].Leer(0), d.FactorZoomActual);
        Secciones(
            w, d.Muebles[k], TipoElemento(k), d.Contadores[k], 0,
            [&](int, const ElementoMueble& m) { w.Campos(campos, m); },
            [&](int i, const ElementoMueble& m) {
                return i > 0 && !m.Visible && sinSeccion && MismosValores(tipo, m, *sinSeccion);
            });
    }
    const Claves<ElementoPared> pared(CamposPared(), c), extremos(CamposExtremosPared(), c);
    Secciones(
        w, d.Pared, TipoElemento::Pared, d.NumPared, 0,
        [&](int n, const ElementoPared& p) {
            w.Campos(pared, p);
            Caras(w, d, n);
            w.Campos(extremos, p);
        },
        [&](int n, const ElementoPared& p) {
            return n > 0 && Pendiente(p.Estado, d.LineaPared, n);
        });
    // The window and door templates stay out of the file.
    const Claves<ElementoVentana> ventana(CamposVentana(), c);
    Secciones(
        w, d.Ventana, TipoElemento::Ventana, d.NumVentana, 1,
        [&](int, const ElementoVentana& v) { w.Campos(ventana, v); },
        [&](int n, const ElementoVentana& v) { return Pendiente(v.Estado, d.LineaVentana, n); });
    const Claves<ElementoPuerta> puerta(CamposPuerta(), c);
    Secciones(
        w, d.Puerta, TipoElemento::Puerta, d.NumPuerta, 1,
        [&](int, const ElementoPuerta& p) { w.Campos(puerta, p); },
        [&](int n, const ElementoPuerta& p) { return Pendiente(p.Estado, d.LineaPuerta, n); });
    const Claves<ElementoTextoLibre> texto(CamposTextoLibre(), c);
    Secciones(w, d.TextoLibre, TipoElemento::TextoLibre, d.NumTexto, 0,
              [&](int, const ElementoTextoLibre& t) { w.Campos(texto, t); });
    return std::move(w).Bytes();
}

bool EscribirDibujo(const Dibujo& d, const QString& ruta) {
    return ReemplazarArchivo(ruta, BytesDibujo(d));
}
