#include "files/LecturaDibujo.h"

#include "commands/Reset.h"
#include "commands/Seleccion.h"
#include "files/FormatoDibujo.h"
#include "openings/DesmarcarHuecos.h"
#include "openings/KernelPuerta.h"
#include "openings/KernelVentana.h"
#include "platform/Codificacion.h"
#include "platform/ErrorEjecucion.h"
#include "platform/Paso.h"
#include "sheet/Cuadricula.h"
#include "sheet/Desplazamiento.h"
#include "sheet/LimitesHoja.h"
#include "sheet/TextoLibre.h"
#include "walls/KernelPared.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

namespace {

const QString kCabecera = QStringLiteral("Cabecera");

// Header values where the file's cannot be used.
constexpr double kZoom = 0.5;
constexpr float kLadoHoja = 10000;
constexpr double kCuadricula = 100;
constexpr double kDistParalela = 1;

// "Pared(3)", built in place: opening a drawing looks up thousands of slots.
class NombreRanura {
public:
    NombreRanura(TipoElemento tipo, int slot) {
        for (const char16_t* c = kTipos[int(tipo)].seccion; *c && largo_ < kPrefijo; ++c)
            texto_[largo_++] = *c;
        texto_[largo_++] = u'(';
        if (slot < 0)
            texto_[largo_++] = u'-';
        char16_t cifras[10];
        int n = 0;
        for (unsigned v = slot < 0 ? 0u - unsigned(slot) : unsigned(slot); n == 0 || v > 0; v /= 10)
            cifras[n++] = char16_t(u'0' + v % 10);
        while (n > 0)
            texto_[largo_++] = cifras[--n];
        texto_[largo_++] = u')';
    }
    QStringView Vista() const { return QStringView(texto_, largo_); }

private:
    static constexpr qsizetype kPrefijo = 32;
    char16_t texto_[kPrefijo + 13];
    qsizetype largo_ = 0;
};

class Lector {
public:
    explicit Lector(const DocumentoIni& doc) : doc_(doc) {}

    // A section is found once for all its keys: -1 when the document has none.
    int Seccion(QStringView nombre) const { return doc_.BuscarSeccion(nombre); }
    int Seccion(TipoElemento tipo, int slot) const {
        return Seccion(NombreRanura(tipo, slot).Vista());
    }

    // The key's text; nothing when the key is missing or its value is empty.
    std::optional<QStringView> Valor(int seccion, QStringView clave) const {
        auto v = doc_.Vista(seccion, clave);
        if (!v || v->isEmpty())
            return std::nullopt;
        return v;
    }
    std::optional<QStringView> Valor(QStringView seccion, QStringView clave) const {
        return Valor(Seccion(seccion), clave);
    }

    // A number that the drawing cannot draw leaves the value as it was.
    template <class E>
    void Campos(const std::vector<Campo<E>>& campos, int seccion, E& e, const Dibujo& d) const {
        QString defectoZoom;
        for (const Campo<E>& c : campos) {
            auto v = Valor(seccion, c.Clave);
            if (!v && c.DefectoZoom) {
                defectoZoom = TextoNumero(d.FactorZoomActual);
                v = defectoZoom;
            } else if (!v && c.PorDefecto) {
                v = QStringView(c.PorDefecto);
            }
            if (v)
                LeerCampo(c, e, *v, &d);
        }
    }

    // Whether a wall, window, door or text slot is stored: its probe key holds
    // anything but the number -1000, even a text that is no number.
    bool Presente(int seccion, const char16_t* clave) const {
        const auto v = Valor(seccion, clave);
        if (!v)
            return false;
        const auto n = DobleDeTexto(*v);
        return !(n && *n == -1000);
    }

    // A wall, window or door that an earlier save wrote while it still waited to be
    // placed: it was never drawn, so it stays out of the sketch.
    bool Pendiente(int seccion) const {
        const auto estado = Valor(seccion, u"Estado");
        return estado && Codigo<EstadoElemento>::DeTexto(*estado) == EstadoElemento::Nuevo;
    }

    std::optional<double> Doble(const char16_t* clave) const {
        const auto v = Valor(kCabecera, clave);
        return v ? DobleDeTexto(*v) : std::nullopt;
    }
    std::optional<int16_t> Entero(QStringView clave) const {
        const auto v = Valor(kCabecera, clave);
        return v ? EnteroDeTexto(*v) : std::nullopt;
    }
    // A flag that is on unless the file says otherwise.
    bool Bandera(const char16_t* clave) const {
        const auto v = Valor(kCabecera, clave);
        return v ? LeerBooleano(*v) : true;
    }

private:
    const DocumentoIni& doc_;
};

template <class T, class F> T Valido(std::optional<T> v, T porDefecto, F&& valido) {
    return v && valido(*v) ? *v : porDefecto;
}

// Header values the program cannot hold read as their defaults.
void LeerCabecera(Dibujo& d, const Lector& l) {
    // Any zoom within the levels' range can be shown and stepped from; the
    // stored positions are at its scale, so it is kept as it is.
    d.FactorZoomActual = Valido(l.Doble(u"FactorZoomActual"), kZoom, [&](double z) {
        return z >= std::min({d.NivelZoom1, d.NivelZoom2, d.NivelZoom3}) &&
               z <= std::max({d.NivelZoom1, d.NivelZoom2, d.NivelZoom3});
    });
    const auto lado = [&](const char16_t* clave) {
        return float(Valido(l.Doble(clave), double(kLadoHoja),
                            [](double v) { return v > 0 && v <= kLadoMaximoHoja; }));
    };
    const float ancho = lado(u"AnchoAreaDibujo");
    const float alto = lado(u"AltoAreaDibujo");
    d.NoDrag = l.Bandera(u"NoDrag");
    d.Cuadricula = Valido(l.Doble(u"Cuadricula"), kCuadricula, [&](double c) {
        return c > 0 && c * d.FactorZoomActual <= kLadoMaximoHoja;
    });
    d.Iman = l.Bandera(u"Iman");
    d.VerCuadricula = l.Bandera(u"VerCuadricula");
    d.TotalGrupos = Valido(l.Entero(QStringLiteral("TotalGrupos")), int16_t(0),
                           [](int16_t g) { return g >= 0; });
    d.DistParalela = Valido(l.Doble(u"DistParalela"), kDistParalela, [](double) { return true; });
    for (const TipoElemento tipo : OrdenContadores())
        d.Num(tipo) =
            Valido(l.Entero(ClaveContador(tipo)), int16_t(1), [](int16_t n) { return n >= 1; });
    FijarAnchoHoja(d, ancho);
    FijarAltoHoja(d, alto);
}

// For each furniture kind, the slots whose section the document may hold: at
// least every slot that it holds. A counter can stand far above the sections, and
// asking for every slot's section by name would cost more than all the rest.
std::array<std::set<int>, kTiposMueble> SlotsConSeccion(const DocumentoIni& doc) {
    QHash<QString, int> tipos;
    // Each kind's name, and "Bañera" as the file reads it where an editor wrote
    // it in the file's other encoding.
    std::vector<std::pair<QString, int>> nombres;
    for (int k = 0; k < kTiposMueble; ++k) {
        const QString nombre = NombreSeccion(TipoElemento(k));
        for (const QString& n : {nombre, OtraGrafia(nombre, doc.CodificacionArchivo())}) {
            if (n.isNull())
                continue;
            nombres.emplace_back(n, k);
            tipos.insert(n.toLower(), k);
        }
    }
    std::array<std::set<int>, kTiposMueble> ranuras;
    const auto anotar = [&](int tipo, QStringView n, qsizetype abre) {
        bool esNumero = false;
        const int slot = n.mid(abre + 1, n.size() - abre - 2).toInt(&esNumero);
        if (n.endsWith(QLatin1Char(')')) && esNumero)
            ranuras[tipo].insert(slot);
    };
    for (const QStringView nombre : doc.VistasSecciones()) {
        const bool latin1 =
            std::all_of(nombre.begin(), nombre.end(), [](QChar c) { return c.unicode() <= 0xFF; });
        if (!latin1) {
            const QString n = nombre.toString().toLower();
            const qsizetype abre = n.indexOf(QLatin1Char('('));
            const auto tipo = abre < 0 ? tipos.constEnd() : tipos.constFind(n.left(abre).trimmed());
            if (tipo != tipos.constEnd())
                anotar(*tipo, n, abre);
            continue;
        }
        // Most names are a wall's, a window's or a door's: told apart without
        // building the lower-case form of each.
        const qsizetype abre = nombre.indexOf(QLatin1Char('('));
        if (abre < 0)
            continue;
        const QStringView tipo = nombre.left(abre).trimmed();
        for (const auto& [n, k] : nombres) {
            if (tipo.compare(n, Qt::CaseInsensitive) == 0) {
                anotar(k, nombre, abre);
                break;
            }
        }
    }
    return ranuras;
}

void LeerMuebles(Dibujo& d, const Lector& l, const DocumentoIni& doc) {
    const auto conSeccion = SlotsConSeccion(doc);
    for (int k = 0; k < kTiposMueble; ++k) {
        const auto tipo = TipoMueble(k);
        ArregloElementos<ElementoMueble>& arreglo = d.Muebles[k];
        std::optional<ElementoMueble> sinSeccion;
        // Every slot below the counter is loaded, with a section or without.
        for (int i = 0; i < d.Contadores[k]; ++i) {
            if (i > 0)
                Paso([&] { arreglo.Cargar(i); });
            if (!arreglo.Existe(i))
                continue;
            const bool quizas = i == 0 || conSeccion[k].count(i) > 0;
            const int seccion = quizas ? l.Seccion(TipoElemento(k), i) : -1;
            if (i > 0 && seccion < 0) {
                // Every slot without a section is the same copy, made once.
                if (!sinSeccion)
                    sinSeccion = MuebleSinSeccion(tipo, arreglo.Leer(0), d.FactorZoomActual);
                arreglo(i) = *sinSeccion;
                continue;
            }
            ElementoMueble& m = arreglo(i);
            l.Campos(CamposMueble(tipo), seccion, m, d);
            if (i == 0)
                m.Visible = false; // a template is never shown
        }
    }
}

// A wall, window or door read from a file is part of the drawing, even where the
// file left its state to the template's "Nuevo".
template <class E> void Colocado(E& e) {
    if (e.Estado == EstadoElemento::Nuevo)
        e.Estado = EstadoElemento::Edicion;
}

// The slot loaded, from the template, unless it is the template itself.
template <class E> bool Cargar(ArregloElementos<E>& arreglo, int i) {
    if (i > 0)
        Paso([&] { arreglo.Cargar(i); });
    return arreglo.Existe(i);
}

// The stored face lines replace the ones the kernel computed, keeping a computed
// end where the file has none.
void LeerCaras(Dibujo& d, const Lector& l, int seccion, int16_t n) {
    float Segmento::*const extremos[] = {&Segmento::X1, &Segmento::Y1, &Segmento::X2,
                                         &Segmento::Y2};
    const char16_t* const claves[2][4] = {{u"Linea1X1", u"Linea1Y1", u"Linea1X2", u"Linea1Y2"},
                                          {u"Linea3X1", u"Linea3Y1", u"Linea3X2", u"Linea3Y2"}};
    for (const int k : {1, 3}) {
        if (!d.LineaPared.Existe(n, k))
            continue;
        Segmento& s = d.LineaPared(n, k);
        for (int j = 0; j < 4; ++j) {
            const auto v = l.Valor(seccion, claves[k / 2][j]);
            const auto x = v ? SimpleDeTexto(*v) : std::nullopt;
            if (x && ValorAdmitido(Limite::Posicion, d, *x))
                s.*extremos[j] = *x;
        }
    }
}

// A wall that the kernel could not draw within the largest sheet takes the
// template's start, and if that is not enough its measures too, as it would
// for keys the file lacks.
void AjustarALaHoja(Dibujo& d, int16_t n) {
    ElementoPared& p = d.Pared(n);
    if (ParedAdmitida(d, p) || !d.Pared.Existe(0))
        return;
    const ElementoPared& plantilla = d.Pared.Leer(0);
    p.InicialX = plantilla.InicialX;
    p.InicialY = plantilla.InicialY;
    if (ParedAdmitida(d, p))
        return;
    p.AnchoMuro = plantilla.AnchoMuro;
    p.AnchoTabique = plantilla.AnchoTabique;
    p.Angulo = plantilla.Angulo;
    p.Longitud = plantilla.Longitud;
}

int16_t LeerParedes(Dibujo& d, const Lector& l) {
    int16_t grupoMaximo = 0;
    for (int i = 0; i < d.NumPared; ++i) {
        const auto n = int16_t(i);
        const int seccion = l.Seccion(TipoElemento::Pared, i);
        if (!l.Presente(seccion, u"AnchoMuro") || (i > 0 && l.Pendiente(seccion)) ||
            !Cargar(d.Pared, i))
            continue;
        l.Campos(CamposPared(), seccion, d.Pared(n), d);
        grupoMaximo = std::max(grupoMaximo, d.Pared.Leer(n).NumeroGrupo);
        if (i == 0)
            continue; // the template is never drawn
        Colocado(d.Pared(n));
        AjustarALaHoja(d, n);
        PintarPared(d, n, true);
        DesmarcarPared(d, n);
        LeerCaras(d, l, seccion, n);
        l.Campos(CamposExtremosPared(), seccion, d.Pared(n), d);
        Paso([&] { RehacerExtremosPared(d, n); });
    }
    return grupoMaximo;
}

// Windows and doors are drawn in their host walls, so after every wall.
// An opening that would reach beyond the largest sheet from its wall takes the
// template's measures; one that still would is left undrawn, like one without
// its wall.
template <class E>
bool AjustarALaHoja(const Dibujo& d, E& e, const E& plantilla,
                    bool (*admitido)(const Dibujo&, const E&)) {
    if (admitido(d, e))
        return true;
    e.AnchoMuro = plantilla.AnchoMuro;
    e.AnchoTabique = plantilla.AnchoTabique;
    e.Distancia = plantilla.Distancia;
    e.Longitud = plantilla.Longitud;
    return admitido(d, e);
}

template <class E>
int16_t LeerHuecos(Dibujo& d, const Lector& l, ArregloElementos<E>& arreglo, TipoElemento tipo,
                   const std::vector<Campo<E>>& campos, bool (*admitido)(const Dibujo&, const E&),
                   void (*pintar)(Dibujo&, int16_t), void (*desmarcar)(Dibujo&, int16_t)) {
    int16_t grupoMaximo = 0;
    for (int i = 0; i < d.Num(tipo); ++i) {
        const int seccion = l.Seccion(tipo, i);
        if (!l.Presente(seccion, u"AnchoMuro") || (i > 0 && l.Pendiente(seccion)) ||
            !Cargar(arreglo, i))
            continue;
        l.Campos(campos, seccion, arreglo(i), d);
        grupoMaximo = std::max(grupoMaximo, arreglo.Leer(i).GrupoInicialPared);
        if (i == 0)
            continue;
        Colocado(arreglo(i));
        if (!arreglo.Existe(0) || !AjustarALaHoja(d, arreglo(i), arreglo.Leer(0), admitido))
            continue;
        Paso([&] { pintar(d, int16_t(i)); });
        Paso([&] { desmarcar(d, int16_t(i)); });
    }
    return grupoMaximo;
}

// What a drawing built off the sheet asks of the sheet: the measure of its
// texts. None of its elements has a control, the focus or a place to be
// raised or dragged to.
class EntornoAparte : public EntornoElementos {
public:
    explicit EntornoAparte(EntornoElementos& hoja) : hoja_(hoja) {}
    ControlMovible& Control(TipoElemento, int16_t) override {
        throw ErrorEjecucion(ErrElementoNoExiste);
    }
    void AlFrente(TipoElemento, int16_t) override {}
    void Arrastrar(TipoElemento, int16_t) override {}
    void Enfocar(TipoElemento, int16_t) override { throw ErrorEjecucion(ErrElementoNoExiste); }
    bool TieneFoco(TipoElemento, int16_t) const override { return false; }
    MedidaTexto TamanoTexto(const QString& texto, double puntos) override {
        return hoja_.TamanoTexto(texto, puntos);
    }
    void ActivarTimer2() override {}
    void MostrarDialogoMueble(TipoMueble, int16_t) override {}

private:
    EntornoElementos& hoja_;
};

void LeerTextos(Dibujo& d, EntornoElementos& e, const Lector& l) {
    for (int i = 0; i < d.NumTexto; ++i) {
        const auto n = int16_t(i);
        const int seccion = l.Seccion(TipoElemento::TextoLibre, i);
        if (!l.Presente(seccion, u"Left") || !Cargar(d.TextoLibre, i))
            continue;
        ElementoTextoLibre& t = d.TextoLibre(n);
        t.FontSize = 12 * d.FactorZoomActual;
        l.Campos(CamposTextoLibre(), seccion, t, d);
        t.Visible = i != 0;
        Paso([&] { TextoLibre_Change(d, e, n); });
    }
}

} // namespace

void CargarDibujo(Dibujo& d, EntornoElementos& e, const DocumentoIni& doc,
                  const QString& rutaConfiguracion) {
    Paso([&] { EliminarTodos(d); });
    Paso([&] { ResetearDibujo(d, rutaConfiguracion); });
    d.CodificacionArchivo = doc.CodificacionArchivo();
    const Lector l(doc);
    LeerCabecera(d, l);
    // A grid that the reset drew goes when the drawing has none.
    if (d.VerCuadricula)
        DibujarCuadricula(d);
    else
        BorrarImagenHoja(d);
    LeerMuebles(d, l, doc);
    int16_t grupoMaximo = LeerParedes(d, l);
    grupoMaximo =
        std::max(grupoMaximo, LeerHuecos(d, l, d.Ventana, TipoElemento::Ventana, CamposVentana(),
                                         VentanaAdmitida, PintarVentana, DesmarcarVentana));
    grupoMaximo =
        std::max(grupoMaximo, LeerHuecos(d, l, d.Puerta, TipoElemento::Puerta, CamposPuerta(),
                                         PuertaAdmitida, PintarPuerta, DesmarcarPuerta));
    LeerTextos(d, e, l);
    // A new group must never merge with a stored one.
    d.TotalGrupos = std::max(d.TotalGrupos, grupoMaximo);
    d.Regla().FactorZOOM = d.FactorZoomActual;
    d.ElementoActivo = Activo::Ninguno();
    d.IndiceActivo = 0;
    d.RectSel().Visible = false;
}

std::unique_ptr<Dibujo> CargarDibujoAparte(const Dibujo& d, EntornoElementos& e,
                                           const DocumentoIni& doc,
                                           const QString& rutaConfiguracion) {
    auto aparte = std::make_unique<Dibujo>();
    PrepararAparte(d, *aparte);
    EntornoAparte entorno(e);
    CargarDibujo(*aparte, entorno, doc, rutaConfiguracion);
    return aparte;
}
