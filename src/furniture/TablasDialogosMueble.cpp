#include "furniture/TablasDialogosMueble.h"

#include <array>

namespace {

using Lugares = std::array<LugarDiseno, 4>;

// The four buttons around the frame: top, right, bottom, left.
constexpr Lugares kCuatroEstrechos = {
    {{930, 210, 540, 750}, {1470, 960, 750, 540}, {930, 1500, 540, 750}, {180, 960, 750, 540}}};
constexpr Lugares kCuatroLavabo = {
    {{810, 210, 780, 630}, {1590, 840, 630, 780}, {810, 1620, 780, 630}, {180, 840, 630, 780}}};
constexpr Lugares kCuatroUrinario = {
    {{870, 270, 645, 645}, {1530, 900, 645, 645}, {870, 1560, 645, 645}, {210, 900, 645, 645}}};
constexpr Lugares kCuatroLavadero = {
    {{930, 150, 540, 810}, {1470, 960, 810, 540}, {930, 1500, 540, 810}, {120, 960, 810, 540}}};

std::vector<BotonCodigo> Botones(const std::vector<OrientacionMueble>& codigos,
                                 const std::vector<LugarDiseno>& lugares) {
    std::vector<BotonCodigo> botones;
    for (size_t i = 0; i < codigos.size(); ++i)
        botones.push_back({codigos[i], lugares[i]});
    return botones;
}

std::vector<BotonCodigo> Cuatro(const std::vector<OrientacionMueble>& codigos,
                                const Lugares& lugares) {
    return Botones(codigos, {lugares.begin(), lugares.end()});
}

// The frame centred near the top, the check box and the command buttons under it,
// "Cancelar" on the left and "Aplicar" on the right.
DisenoOrientacion Dialogo(TipoMueble tipo, const char* nombre, const char* caption, int ancho,
                          int alto, int anchoMarco, int altoMarco,
                          std::vector<BotonCodigo> botones) {
    DisenoOrientacion d{tipo,
                        QString::fromUtf8(nombre),
                        QString::fromUtf8(caption),
                        ancho,
                        alto,
                        {},
                        std::move(botones),
                        {},
                        {},
                        {},
                        {},
                        {}};
    d.Marco = {(ancho - anchoMarco) / 2 / 15 * 15, 30, anchoMarco, altoMarco};
    const int botonesTop = alto - 375;
    d.Check1 = {240, botonesTop - 450, 1965, 285};
    d.Command2 = {150, botonesTop, 1065, 315};
    d.Command1 = {ancho - 150 - 1065, botonesTop, 1065, 315};
    return d;
}

// The size labels above the buttons, in metres.
void Etiquetas(DisenoOrientacion& d, std::vector<QString> textos, const std::vector<int>& lefts,
               int top) {
    d.Etiquetas = std::move(textos);
    for (int left : lefts)
        d.LugaresEtiquetas.push_back({left, top, 405, 225});
}

std::vector<DisenoOrientacion> Disenos() {
    using O = OrientacionMueble;
    const std::vector<O> nesw = CodigosCompas();
    const std::vector<O> cama130 = {O::S, O::W, O::N, O::E};
    const std::vector<O> pares = CodigosFregadero();
    // Upright 420 by 750 and flat 750 by 360 buttons, the pairs opposite the first letter.
    const std::vector<LugarDiseno> cama90 = {{1350, 1710, 420, 750}, {900, 1710, 420, 750},
                                             {1800, 960, 750, 360},  {1800, 1350, 750, 360},
                                             {1350, 210, 420, 750},  {900, 210, 420, 750},
                                             {120, 960, 750, 360},   {120, 1350, 750, 360}};
    // The pairs on the side of the first letter.
    const std::vector<LugarDiseno> nevera = {{1230, 300, 480, 480},  {720, 300, 480, 480},
                                             {240, 780, 480, 480},   {240, 1290, 480, 480},
                                             {1230, 1770, 480, 480}, {720, 1770, 480, 480},
                                             {1710, 780, 480, 480},  {1710, 1290, 480, 480}};

    std::vector<DisenoOrientacion> d;
    d.push_back(Dialogo(TipoMueble::Cama90, "Cama90Prop", "Propiedades de cama", 2895, 3795, 2655,
                        2565, Botones(pares, cama90)));
    d.push_back(Dialogo(TipoMueble::Cama130, "Cama130Prop", "Propiedades de Cama", 2520, 3390, 2385,
                        2385, Cuatro(cama130, kCuatroEstrechos)));
    d.push_back(Dialogo(TipoMueble::Inodoro, "InodoroProp", "Propiedades de Inodoro", 2565, 3375,
                        2385, 2385, Cuatro(nesw, kCuatroEstrechos)));
    d.push_back(Dialogo(TipoMueble::Lavabo, "LavaboProp", "Propiedades de Lavabo", 2640, 3405, 2385,
                        2385, Cuatro(nesw, kCuatroLavabo)));
    d.push_back(Dialogo(TipoMueble::Bidet, "BidetProp", "Propiedades de Bidet", 2580, 3420, 2385,
                        2385, Cuatro(nesw, kCuatroEstrechos)));
    DisenoOrientacion ducha =
        Dialogo(TipoMueble::Ducha, "DuchaProp", "Propiedades de Ducha", 3075, 2730, 2895, 1605,
                Botones({O::Ancho60, O::Ancho65, O::Ancho70},
                        {{120, 390, 720, 720}, {870, 390, 810, 840}, {1710, 390, 1020, 1050}}));
    Etiquetas(ducha, {QStringLiteral("0,60"), QStringLiteral("0,65"), QStringLiteral("0,70")},
              {330, 1080, 2040}, 150);
    d.push_back(ducha);
    d.push_back(Dialogo(TipoMueble::Urinario, "UrinarioProp", "Propiedades de Urinario", 2565, 3375,
                        2385, 2385, Cuatro(nesw, kCuatroUrinario)));
    const std::vector<BotonCodigo> dosTamanos =
        Botones({O::Ancho50, O::Ancho60}, {{240, 480, 720, 720}, {1200, 480, 810, 840}});
    const auto tamanos = [&](TipoMueble tipo, const char* nombre, const char* caption, int ancho) {
        DisenoOrientacion t = Dialogo(tipo, nombre, caption, ancho, 2745, 2325, 1605, dosTamanos);
        Etiquetas(t, {QStringLiteral("0,50"), QStringLiteral("0,60")}, {450, 1410}, 240);
        return t;
    };
    d.push_back(tamanos(TipoMueble::Cocina, "CocinaProp", "Propiedades de Cocina", 2520));
    d.push_back(Dialogo(TipoMueble::Nevera, "NeveraProp", "Propiedades de Nevera", 2580, 3615, 2385,
                        2445, Botones(pares, nevera)));
    d.push_back(tamanos(TipoMueble::Lavadora, "LavadoraProp", "Propiedades de Lavadora", 2505));
    d.push_back(Dialogo(TipoMueble::Lavadero, "LavaderoProp", "Propiedades de Lavadero", 2595, 3375,
                        2385, 2385, Cuatro(nesw, kCuatroLavadero)));
    d.push_back(Dialogo(TipoMueble::Vertedero, "VertederoProp", "Propiedades de Vertedero", 2565,
                        3420, 2385, 2385, Cuatro(nesw, kCuatroEstrechos)));
    return d;
}

// Button b of frame k: its layout code; "" for the picture-less buttons.
const std::array<std::array<const char*, kBotonesMesa>, kMarcosMesa> kCodigosMesa = {{
    {"0", "0", "0", "0", "0", "0"},
    {"1L", "1R", "1D", "1U", "", ""},
    {"2UD", "2RL", "2DD", "2RR", "2UU", "2LL"},
    {"3RUL", "3ULD", "3LDR", "3DRU", "", ""},
    {"4RLUD", "4RRLL", "4UUDD", "", "", ""},
    {"5URRLL", "5DRRLL", "5LUUDD", "5RUUDD", "", ""},
    {"6URRLLD", "6LUUDDR", "", "", "", ""},
}};

} // namespace

const std::vector<DisenoOrientacion>& DisenosOrientacion() {
    static const std::vector<DisenoOrientacion> disenos = Disenos();
    return disenos;
}

const DisenoOrientacion& DisenoDe(TipoMueble tipo) {
    for (const DisenoOrientacion& d : DisenosOrientacion())
        if (d.Tipo == tipo)
            return d;
    return DisenosOrientacion().front();
}

std::vector<OrientacionMueble> CodigosDe(const DisenoOrientacion& diseno) {
    std::vector<OrientacionMueble> codigos;
    for (const BotonCodigo& b : diseno.Botones)
        codigos.push_back(b.Codigo);
    return codigos;
}

QString CodigoMesa(int k, int b) {
    if (k < 0 || k >= kMarcosMesa || b < 0 || b >= kBotonesMesa)
        return {};
    return QString::fromLatin1(kCodigosMesa[k][b]);
}

std::optional<BotonMesa> BotonDeColocacion(const QString& codigo) {
    if (codigo.isEmpty())
        return std::nullopt;
    for (int k = 0; k < kMarcosMesa; ++k)
        for (int b = 0; b < kBotonesMesa; ++b)
            if (codigo == QLatin1String(kCodigosMesa[k][b]))
                return BotonMesa{k, b};
    return std::nullopt;
}

std::vector<BotonCodigo> BotonesSilla() {
    return Botones(
        CodigosSilla(),
        {{90, 180, 645, 615}, {750, 180, 645, 615}, {90, 810, 645, 615}, {750, 810, 645, 615}});
}

std::vector<BotonCodigo> BotonesAsiento() {
    return Botones(CodigosCompas(), {{750, 480, 540, 540},
                                     {1290, 1020, 540, 540},
                                     {750, 1560, 540, 540},
                                     {210, 1020, 540, 540}});
}

std::vector<BotonCodigo> BotonesBanera() {
    return Botones(CodigosCompas(), {{1110, 270, 570, 930},
                                     {1680, 1200, 930, 570},
                                     {1110, 1770, 570, 930},
                                     {180, 1200, 930, 570}});
}

std::vector<BotonCodigo> BotonesFregadero() {
    return Botones(CodigosFregadero(), {{1230, 210, 420, 630},
                                        {780, 210, 420, 630},
                                        {120, 870, 660, 420},
                                        {120, 1320, 660, 420},
                                        {1230, 1770, 420, 630},
                                        {780, 1770, 420, 630},
                                        {1650, 870, 660, 420},
                                        {1650, 1320, 660, 420}});
}

const std::vector<OrientacionMueble>& CodigosSilla() {
    using O = OrientacionMueble;
    static const std::vector<O> c = {O::Norte, O::Este, O::Oeste, O::Sur};
    return c;
}

const std::vector<OrientacionMueble>& CodigosCompas() {
    using O = OrientacionMueble;
    static const std::vector<O> c = {O::N, O::E, O::S, O::W};
    return c;
}

const std::vector<OrientacionMueble>& CodigosFregadero() {
    using O = OrientacionMueble;
    static const std::vector<O> c = {O::NR, O::NL, O::WU, O::WD, O::SR, O::SL, O::EU, O::ED};
    return c;
}
