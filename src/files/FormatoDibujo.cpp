#include "files/FormatoDibujo.h"

#include "drawing/MedidasAdmitidas.h"
#include "platform/ErrorEjecucion.h"
#include "platform/Redondeo.h"

#include <QHash>

#include <cfloat>
#include <cmath>

namespace {

using M = ElementoMueble;
using P = ElementoPared;
using V = ElementoVentana;
using Q = ElementoPuerta;
using T = ElementoTextoLibre;

// Each key's limit, the same for every kind that has the key.
Limite LimiteDe(QStringView clave) {
    static const QHash<QString, Limite> limites = {
        {QStringLiteral("Left"), Limite::Posicion},
        {QStringLiteral("Top"), Limite::Posicion},
        {QStringLiteral("InicialX"), Limite::Posicion},
        {QStringLiteral("InicialY"), Limite::Posicion},
        {QStringLiteral("FactorZOOM"), Limite::Zoom},
        {QStringLiteral("AnchoMuro"), Limite::Grueso},
        {QStringLiteral("AnchoTabique"), Limite::Grueso},
        {QStringLiteral("Angulo"), Limite::Angulo},
        {QStringLiteral("Longitud"), Limite::Medida},
        {QStringLiteral("Distancia"), Limite::Medida},
        {QStringLiteral("AltoSilla"), Limite::Medida},
        {QStringLiteral("AnchoSilla"), Limite::Medida},
        {QStringLiteral("MesaDimX"), Limite::Medida},
        {QStringLiteral("MesaDimY"), Limite::Medida},
        {QStringLiteral("DimX"), Limite::Medida},
        {QStringLiteral("DimY"), Limite::Medida},
        {QStringLiteral("AnchoAsiento"), Limite::Medida},
        {QStringLiteral("FondoAsiento"), Limite::Medida},
    };
    return limites.value(clave.toString(), Limite::Ninguno);
}

template <class E> std::vector<Campo<E>> Limitados(std::vector<Campo<E>> campos) {
    for (Campo<E>& c : campos)
        c.Admite = LimiteDe(QStringView(c.Clave));
    return campos;
}

std::vector<Campo<M>> Basicos() {
    return {{u"Left", &M::Left},
            {u"Top", &M::Top},
            {u"FactorZOOM", &M::FactorZOOM},
            {u"Orientacion", &M::Orientacion},
            {u"Visible", &M::Visible}};
}

std::vector<std::vector<Campo<M>>> TablasMuebles() {
    std::vector<std::vector<Campo<M>>> t(kTiposMueble, Basicos());
    // The table alone falls back on sizes of its own where a key is missing.
    t[int(TipoMueble::Mesa)] = {{u"Left", &M::Left, u"0"},
                                {u"Top", &M::Top, u"0"},
                                {u"AltoSilla", &M::AltoSilla, u"300"},
                                {u"AnchoSilla", &M::AnchoSilla, u"400"},
                                {u"ColocacionSillas", &M::ColocacionSillas, u"4RLUD"},
                                {u"FactorZOOM", &M::FactorZOOM, nullptr, false, true},
                                {u"MesaDimX", &M::MesaDimX, u"1000"},
                                {u"MesaDimY", &M::MesaDimY, u"1000"},
                                {u"Visible", &M::Visible}};
    t[int(TipoMueble::Silla)] = {{u"Left", &M::Left},
                                 {u"Top", &M::Top},
                                 {u"AnchoSilla", &M::AnchoSilla},
                                 {u"FactorZOOM", &M::FactorZOOM},
                                 {u"Orientacion", &M::Orientacion},
                                 {u"Visible", &M::Visible}};
    t[int(TipoMueble::Armario)] = {
        {u"Left", &M::Left}, {u"Top", &M::Top},   {u"FactorZOOM", &M::FactorZOOM},
        {u"DimX", &M::DimX}, {u"DimY", &M::DimY}, {u"Visible", &M::Visible}};
    t[int(TipoMueble::Asiento)] = {{u"Left", &M::Left},
                                   {u"Top", &M::Top},
                                   {u"FactorZOOM", &M::FactorZOOM},
                                   {u"AnchoAsiento", &M::AnchoAsiento},
                                   {u"FondoAsiento", &M::FondoAsiento},
                                   {u"NumeroAsientos", &M::NumeroAsientos},
                                   {u"Orientacion", &M::Orientacion},
                                   {u"Visible", &M::Visible}};
    t[int(TipoMueble::Banera)] = {{u"Left", &M::Left},
                                  {u"Top", &M::Top},
                                  {u"FactorZOOM", &M::FactorZOOM},
                                  {u"Longitud", &M::Longitud},
                                  {u"Orientacion", &M::Orientacion},
                                  {u"Visible", &M::Visible}};
    t[int(TipoMueble::Fregadero)] = {{u"Left", &M::Left},
                                     {u"Top", &M::Top},
                                     {u"FactorZOOM", &M::FactorZOOM},
                                     {u"Orientacion", &M::Orientacion},
                                     {u"Escurridor", &M::Escurridor, u"Verdadero", true},
                                     {u"NumeroSenos", &M::NumeroSenos},
                                     {u"Visible", &M::Visible}};
    for (auto& campos : t)
        campos = Limitados(std::move(campos));
    return t;
}

// The window and door keys, the last one apart.
template <class H> std::vector<Campo<H>> CamposHueco(Campo<H> ultimo) {
    using E = ElementoHueco;
    return Limitados<H>(
        {{u"Alineacion", static_cast<Codigo<AlineacionHueco> H::*>(&E::Alineacion)},
         {u"AnchoMuro", static_cast<double H::*>(&E::AnchoMuro)},
         {u"AnchoTabique", static_cast<double H::*>(&E::AnchoTabique)},
         {u"Angulo", static_cast<int16_t H::*>(&E::Angulo)},
         {u"Distancia", static_cast<double H::*>(&E::Distancia)},
         {u"Estado", static_cast<Codigo<EstadoElemento> H::*>(&E::Estado)},
         {u"GrupoInicialPared", static_cast<int16_t H::*>(&E::GrupoInicialPared)},
         {u"Longitud", static_cast<double H::*>(&E::Longitud)},
         {u"NumeroPared", static_cast<int16_t H::*>(&E::NumeroPared)},
         {u"Orientacion", static_cast<Codigo<OrientacionHueco> H::*>(&E::Orientacion)},
         ultimo});
}

} // namespace

const std::vector<Campo<ElementoMueble>>& CamposMueble(TipoMueble tipo) {
    static const std::vector<std::vector<Campo<M>>> tablas = TablasMuebles();
    return tablas[int(tipo)];
}

ElementoMueble MuebleSinSeccion(TipoMueble tipo, const ElementoMueble& plantilla, double zoom) {
    ElementoMueble m = plantilla;
    m.Visible = false;
    for (const Campo<M>& c : CamposMueble(tipo)) {
        if (c.DefectoZoom)
            LeerCampo(c, m, TextoNumero(zoom));
        else if (c.PorDefecto)
            LeerCampo(c, m, QString::fromUtf16(c.PorDefecto));
    }
    return m;
}

bool MismosValores(TipoMueble tipo, const ElementoMueble& a, const ElementoMueble& b) {
    for (const Campo<M>& c : CamposMueble(tipo)) {
        const bool igual =
            std::visit([&](auto miembro) { return a.*miembro == b.*miembro; }, c.Miembro);
        if (!igual)
            return false;
    }
    return true;
}

const std::vector<Campo<ElementoPared>>& CamposPared() {
    static const std::vector<Campo<P>> campos = Limitados<P>({{u"AnchoMuro", &P::AnchoMuro},
                                                              {u"AnchoTabique", &P::AnchoTabique},
                                                              {u"Angulo", &P::Angulo},
                                                              {u"InicialX", &P::InicialX},
                                                              {u"InicialY", &P::InicialY},
                                                              {u"Longitud", &P::Longitud},
                                                              {u"NumeroGrupo", &P::NumeroGrupo},
                                                              {u"Tipo", &P::Tipo},
                                                              {u"Estado", &P::Estado}});
    return campos;
}

const std::vector<Campo<ElementoPared>>& CamposExtremosPared() {
    static const std::vector<Campo<P>> campos = {{u"Visible1", &P::Visible1, u"Verdadero"},
                                                 {u"Visible2", &P::Visible2, u"Verdadero"}};
    return campos;
}

const std::vector<Campo<ElementoVentana>>& CamposVentana() {
    static const std::vector<Campo<V>> campos = CamposHueco<V>({u"Tipo", &V::Tipo});
    return campos;
}

const std::vector<Campo<ElementoPuerta>>& CamposPuerta() {
    static const std::vector<Campo<Q>> campos =
        CamposHueco<Q>({u"OrientacionLateral", &Q::OrientacionLateral});
    return campos;
}

const std::vector<Campo<ElementoTextoLibre>>& CamposTextoLibre() {
    static const std::vector<Campo<T>> campos =
        Limitados<T>({{u"Left", &T::Left}, {u"Top", &T::Top}, {u"Text", &T::Text}});
    return campos;
}

bool ValorAdmitido(Limite limite, const Dibujo& d, double v) {
    // Magnitudes only: a join can leave a wall's length negative.
    switch (limite) {
    case Limite::Ninguno:
        return true;
    case Limite::Posicion:
        return std::fabs(v) <= kLadoMaximoHoja;
    case Limite::Medida:
        return MedidaAdmitida(d, std::fabs(v));
    case Limite::Grueso:
        return GruesoAdmitido(d, std::fabs(v));
    case Limite::Angulo:
        return AnguloAdmitido(int(v));
    case Limite::Zoom:
        return v > 0 && v <= ZoomMayor(d);
    }
    return true;
}

const std::vector<TipoElemento>& OrdenContadores() {
    static const std::vector<TipoElemento> orden = [] {
        std::vector<TipoElemento> o;
        for (const DescripcionTipo& t : kTipos)
            o.push_back(t.tipo);
        std::swap(o[int(TipoElemento::MblLavabo)], o[int(TipoElemento::MblBidet)]);
        return o;
    }();
    return orden;
}

QString ClaveContador(TipoElemento tipo) {
    return tipo == TipoElemento::TextoLibre ? QStringLiteral("NumTexto")
                                            : QStringLiteral("Num") + NombreSeccion(tipo);
}

QString NombreSeccion(TipoElemento tipo, int slot) {
    return NombreSeccion(tipo) + QLatin1Char('(') + QString::number(slot) + QLatin1Char(')');
}

QString TextoEnUnaLinea(QString texto) {
    for (QChar& c : texto)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return texto;
}

char* EscribirEnUnaLinea(char* destino, QStringView texto, Codificacion c) {
    char* fin = EscribirCodificado(destino, texto, c);
    // Both are their own byte in either encoding, and no other character becomes either.
    for (char* b = destino; b != fin; ++b)
        if (*b == '\r' || *b == '\n')
            *b = ' ';
    return fin;
}

std::optional<double> DobleDeTexto(QStringView texto) {
    bool ok = false;
    const double v = LeerNumero(texto, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<float> SimpleDeTexto(QStringView texto) {
    const auto v = DobleDeTexto(texto);
    if (!v || std::fabs(*v) > double(FLT_MAX))
        return std::nullopt;
    return float(*v);
}

std::optional<int16_t> EnteroDeTexto(QStringView texto) {
    const auto v = DobleDeTexto(texto);
    if (!v)
        return std::nullopt;
    try {
        return RedondearEntero(*v);
    } catch (const ErrorEjecucion&) {
        return std::nullopt;
    }
}
