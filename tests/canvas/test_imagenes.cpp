// Golden pictures: every code of every kind at zoom 1 through the QPainter canvas,
// compared pixel for pixel with the checked-in PNGs. PLANZOR_REGENERAR_FIXTURES=1
// rewrites them, with a labelled contact sheet of all symbols to look at.
#include "AyudaSimbolos.h"
#include "canvas/LienzoQt.h"
#include "canvas/SimboloMueble.h"

#include <QDir>
#include <QPainter>

#include <algorithm>

namespace {
struct Muestra {
    TipoMueble tipo;
    const char* nombre;
    std::vector<const char*> codigos;
};

const std::vector<Muestra> kMuestras = {
    {TipoMueble::Mesa, "Mesa", {"0",      "1L",     "1R",     "1U",     "1D",      "2UD",
                                "2RL",    "2UU",    "2DD",    "2LL",    "2RR",     "3RUL",
                                "3ULD",   "3LDR",   "3DRU",   "4RLUD",  "4RRLL",   "4UUDD",
                                "5URRLL", "5DRRLL", "5LUUDD", "5RUUDD", "6URRLLD", "6LUUDDR"}},
    {TipoMueble::Silla, "Silla", {"Norte", "Sur", "Este", "Oeste"}},
    {TipoMueble::Cama90, "Cama90", {"NR", "NL", "SR", "SL", "EU", "ED", "WU", "WD"}},
    {TipoMueble::Cama130, "Cama130", {"N", "S", "E", "W"}},
    {TipoMueble::Armario, "Armario", {""}},
    {TipoMueble::Asiento, "Asiento", {"N", "S", "E", "W"}},
    {TipoMueble::Inodoro, "Inodoro", {"N", "S", "E", "W"}},
    {TipoMueble::Lavabo, "Lavabo", {"N", "S", "E", "W"}},
    {TipoMueble::Bidet, "Bidet", {"N", "S", "E", "W"}},
    {TipoMueble::Banera, "Banera", {"N", "S", "E", "W"}},
    {TipoMueble::Ducha, "Ducha", {"60", "65", "70"}},
    {TipoMueble::Urinario, "Urinario", {"N", "S", "E", "W"}},
    {TipoMueble::Cocina, "Cocina", {"50", "60"}},
    {TipoMueble::Nevera, "Nevera", {"NR", "NL", "SR", "SL", "EU", "ED", "WU", "WD"}},
    {TipoMueble::Fregadero, "Fregadero", {"NL", "NR", "SL", "SR", "EU", "ED", "WU", "WD"}},
    {TipoMueble::Lavadora, "Lavadora", {"50", "60"}},
    {TipoMueble::Lavadero, "Lavadero", {"N", "S", "E", "W"}},
    {TipoMueble::Vertedero, "Vertedero", {"N", "S", "E", "W"}},
};

constexpr int kMargen = 450, kColumnas = 6, kRotulo = 300;

struct Celda {
    ElementoMueble m;
    QString rotulo;
};

// Symbols in rows of kColumnas, each cell as wide as its symbol; returns the size.
QSizeF Disponer(const Muestra& s, float top, std::vector<Celda>& celdas, int rotulo) {
    float x = kMargen, y = top + kMargen, altoFila = 0, ancho = 0;
    int columna = 0;
    for (const char* codigo : s.codigos) {
        if (columna == kColumnas) {
            columna = 0;
            x = kMargen;
            y += altoFila + kMargen + rotulo;
            altoFila = 0;
        }
        ElementoMueble m = Amueblado(s.tipo, codigo, x, y);
        const MedidaSimbolo medida = MedirSimbolo(m);
        celdas.push_back(
            {m, QStringLiteral("%1 %2").arg(QLatin1String(s.nombre), QLatin1String(codigo))});
        x += medida.Ancho + kMargen;
        ancho = std::max(ancho, x);
        altoFila = std::max(altoFila, float(medida.Alto));
        ++columna;
    }
    return {ancho, y + altoFila + kMargen + rotulo};
}

QImage Tira(const Muestra& s) {
    std::vector<Celda> celdas;
    const QSizeF tamano = Disponer(s, 0, celdas, 0);
    QImage im = ImagenEnBlanco(tamano.width(), tamano.height());
    QPainter p(&im);
    LienzoQt lienzo(p);
    for (const Celda& c : celdas)
        EXPECT_TRUE(ExportarMueble(lienzo, c.m)) << c.rotulo.toStdString();
    return im;
}

QString Ruta(const QString& archivo) {
    return QStringLiteral(PLANZOR_FIXTURES "/") + archivo;
}

bool Regenerar() {
    return qEnvironmentVariableIsSet("PLANZOR_REGENERAR_FIXTURES");
}

// Every symbol with its kind and code written under it, for a person to look at.
void HojaDeContactos() {
    std::vector<Celda> celdas;
    QSizeF tamano;
    for (const Muestra& s : kMuestras) {
        const QSizeF t = Disponer(s, tamano.height(), celdas, kRotulo);
        tamano = {std::max(tamano.width(), t.width()), t.height()};
    }
    QImage im = ImagenEnBlanco(tamano.width(), tamano.height());
    QPainter p(&im);
    LienzoQt lienzo(p);
    for (const Celda& c : celdas) {
        ExportarMueble(lienzo, c.m);
        const MedidaSimbolo medida = MedirSimbolo(c.m);
        lienzo.Texto(7, c.m.Left, c.m.Top + medida.Alto + 30, c.rotulo);
    }
    p.end();
    ASSERT_TRUE(im.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)
                    .save(Ruta(QStringLiteral("simbolos.png"))));
}

void PrintTo(const Muestra& s, std::ostream* os) {
    *os << s.nombre;
}

class ImagenSimbolos : public ::testing::TestWithParam<Muestra> {};
} // namespace

TEST_P(ImagenSimbolos, CoincideConSuImagenDeReferencia) {
    const Muestra& s = GetParam();
    const QImage actual = Tira(s);
    const QString archivo = Ruta(QString::fromLatin1(s.nombre) + QStringLiteral(".png"));
    if (Regenerar()) {
        QDir().mkpath(Ruta(QString()));
        ASSERT_TRUE(actual.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither).save(archivo));
        return;
    }
    const QImage esperada = QImage(archivo).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(esperada.isNull())
        << archivo.toStdString() << " is missing: run with PLANZOR_REGENERAR_FIXTURES=1";
    ASSERT_EQ(actual.size(), esperada.size());
    int distintos = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            distintos += actual.pixel(x, y) != esperada.pixel(x, y);
    if (distintos)
        actual.save(QString::fromLatin1(s.nombre) + QStringLiteral("-actual.png"));
    EXPECT_EQ(distintos, 0) << "see " << s.nombre << "-actual.png in the test's folder";
}

INSTANTIATE_TEST_SUITE_P(Muebles, ImagenSimbolos, ::testing::ValuesIn(kMuestras),
                         [](const ::testing::TestParamInfo<Muestra>& info) {
                             return std::string(info.param.nombre);
                         });

TEST(ImagenSimbolos, HojaDeMuestrasAlRegenerar) {
    if (!Regenerar())
        GTEST_SKIP() << "only with PLANZOR_REGENERAR_FIXTURES=1";
    HojaDeContactos();
}
