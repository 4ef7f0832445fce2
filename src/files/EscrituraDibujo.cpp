#include "files/EscrituraDibujo.h"

#include "files/FormatoDibujo.h"
#include "platform/Ansi.h"
#include "platform/EscrituraSegura.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace {

// "Clave=" in bytes; the keys are ASCII.
QByteArray ClaveIgual(const char16_t* clave) {
    QByteArray b;
    for (; *clave; ++clave)
        b.append(char(*clave));
    b.append('=');
    return b;
}

QByteArray ClaveIgual(const QString& clave) {
    return HaciaAnsi(clave) + '=';
}

// The file's bytes, built as they go to the disk.
class Escritor {
public:
    // Room for `secciones` sections at once: growing would copy the file so far.
    explicit Escritor(qsizetype secciones) {
        for (int t = 0; t < kTiposElemento; ++t)
            nombres_[t] = HaciaAnsi(NombreSeccion(TipoElemento(t)));
        bytes_.resize(4096 + 512 * secciones); // a wall, the longest, is about 400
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
        usado_ = std::copy_n(")]\r\n", 4, p) - bytes_.data();
    }
    template <class N> void Numero(const QByteArray& claveIgual, N valor) {
        Poner(claveIgual);
        Numero(valor);
        Fin();
    }
    template <class C, class N> void Numero(const C& clave, N valor) {
        Poner(ClaveIgual(clave));
        Numero(valor);
        Fin();
    }
    template <class C> void Booleano(const C& clave, bool valor) {
        Poner(ClaveIgual(clave));
        Booleano(valor);
        Fin();
    }
    // Each key of the kind and its value, a line each.
    template <class E> void Campos(const std::vector<Campo<E>>& campos, const E& e) {
        std::vector<QByteArray>& claves = claves_[&campos];
        if (claves.empty())
            for (const Campo<E>& c : campos)
                claves.push_back(ClaveIgual(c.Clave));
        for (size_t k = 0; k < campos.size(); ++k) {
            Poner(claves[k]);
            EscribirCampo(*this, campos[k], e);
            Fin();
        }
    }

    // The values, as EscribirCampo hands them.
    template <class N> void Numero(N valor) {
        usado_ = EscribirNumero(Sitio(kLargoNumero), valor) - bytes_.data();
    }
    void Booleano(bool valor) { Poner(valor ? "Verdadero" : "Falso"); }
    void EnUnaLinea(QStringView texto) {
        usado_ = EscribirEnUnaLinea(Sitio(texto.size()), texto) - bytes_.data();
    }

    QByteArray Bytes() && {
        bytes_.resize(usado_);
        return std::move(bytes_);
    }

private:
    // Room for n more bytes at the end; where they go.
    char* Sitio(qsizetype n) {
        if (usado_ + n > bytes_.size())
            bytes_.resize(std::max(2 * bytes_.size(), usado_ + n));
        return bytes_.data() + usado_;
    }
    void Poner(const char* texto, qsizetype n) {
        std::copy_n(texto, n, Sitio(n));
        usado_ += n;
    }
    void Poner(const char* texto) { Poner(texto, qsizetype(std::strlen(texto))); }
    void Poner(const QByteArray& texto) { Poner(texto.constData(), texto.size()); }
    void Fin() { Poner("\r\n", 2); }

    QByteArray nombres_[kTiposElemento];
    std::map<const void*, std::vector<QByteArray>> claves_;
    QByteArray bytes_;
    qsizetype usado_ = 0;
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
    static const QByteArray claves[2][4] = {{ClaveIgual(u"Linea1X1"), ClaveIgual(u"Linea1Y1"),
                                             ClaveIgual(u"Linea1X2"), ClaveIgual(u"Linea1Y2")},
                                            {ClaveIgual(u"Linea3X1"), ClaveIgual(u"Linea3Y1"),
                                             ClaveIgual(u"Linea3X2"), ClaveIgual(u"Linea3Y2")}};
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
    Escritor w(std::min<qsizetype>(secciones, 20000));
    Cabecera(w, d);
    for (int k = 0; k < kTiposMueble; ++k) {
        const auto tipo = TipoMueble(k);
        const auto& campos = CamposMueble(tipo);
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
    Secciones(
        w, d.Pared, TipoElemento::Pared, d.NumPared, 0,
        [&](int n, const ElementoPared& p) {
            w.Campos(CamposPared(), p);
            Caras(w, d, n);
            w.Campos(CamposExtremosPared(), p);
        },
        [&](int n, const ElementoPared& p) {
            return n > 0 && Pendiente(p.Estado, d.LineaPared, n);
        });
    // The window and door templates stay out of the file.
    Secciones(
        w, d.Ventana, TipoElemento::Ventana, d.NumVentana, 1,
        [&](int, const ElementoVentana& v) { w.Campos(CamposVentana(), v); },
        [&](int n, const ElementoVentana& v) { return Pendiente(v.Estado, d.LineaVentana, n); });
    Secciones(
        w, d.Puerta, TipoElemento::Puerta, d.NumPuerta, 1,
        [&](int, const ElementoPuerta& p) { w.Campos(CamposPuerta(), p); },
        [&](int n, const ElementoPuerta& p) { return Pendiente(p.Estado, d.LineaPuerta, n); });
    Secciones(w, d.TextoLibre, TipoElemento::TextoLibre, d.NumTexto, 0,
              [&](int, const ElementoTextoLibre& t) { w.Campos(CamposTextoLibre(), t); });
    return std::move(w).Bytes();
}

bool EscribirDibujo(const Dibujo& d, const QString& ruta) {
    return ReemplazarArchivo(ruta, BytesDibujo(d));
}
