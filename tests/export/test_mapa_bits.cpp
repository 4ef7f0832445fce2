// The exported bitmap: black and white by a threshold, the Windows bitmap file of
// one bit per pixel byte by byte, and a small flat exported and compared with a
// golden file. PLANZOR_REGENERAR_FIXTURES=1 rewrites the golden file.
#include "ArchivosPrueba.h"
#include "DibujoExportacion.h"
#include "DiscoPequeno.h"
#include "canvas/LienzoQt.h"
#include "export/MapaBits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <set>

namespace {

uint32_t Leer32(const QByteArray& b, int desde) {
    return qFromLittleEndian<uint32_t>(b.constData() + desde);
}
uint16_t Leer16(const QByteArray& b, int desde) {
    return qFromLittleEndian<uint16_t>(b.constData() + desde);
}

// Pixel (x, y) of a one-bit file: rows bottom-up, the most significant bit first,
// palette index 0 black.
bool NegroEnArchivo(const QByteArray& b, int x, int y) {
    const int ancho = int(Leer32(b, 18)), alto = int(Leer32(b, 22));
    const int fila = (ancho + 31) / 32 * 4;
    const uchar byte = uchar(b[int(Leer32(b, 10)) + (alto - 1 - y) * fila + x / 8]);
    return !(byte & (0x80 >> (x % 8)));
}

using Pixel = std::pair<int, int>;

// Lines of whole pixels, across or down; both ends are drawn.
struct Tramo {
    int x1, y1, x2, y2;
};
Linea EnTwips(const Tramo& t) {
    return {t.x1 * 15.f, t.y1 * 15.f, t.x2 * 15.f, t.y2 * 15.f};
}
void Marcar(std::set<Pixel>& negros, const Tramo& t) {
    for (int x = std::min(t.x1, t.x2); x <= std::max(t.x1, t.x2); ++x)
        for (int y = std::min(t.y1, t.y2); y <= std::max(t.y1, t.y2); ++y)
            negros.insert({x, y});
}
Lineas EnTwips(const std::vector<Tramo>& ts) {
    Lineas ls;
    for (const Tramo& t : ts)
        ls.push_back(EnTwips(t));
    return ls;
}

// A room of 200 by 150 pixels: two walls, a partition, a window with its hidden
// eighth segment, a door whose swing line runs 70 pixels (dashes of 10 pixels).
// The pixels that must come out black are gathered as the lines are laid.
struct Piso {
    Dibujo d;
    std::set<Pixel> negros;

    Piso() {
        d.Picture1().Width = 3000;
        d.Picture1().Height = 2250;
        const std::vector<Tramo> arriba = {
            {10, 10, 190, 10}, {10, 10, 10, 20}, {10, 20, 190, 20}, {190, 10, 190, 20}};
        Pared(d, 1, EnTwips(arriba));
        for (const Tramo& t : arriba)
            Marcar(negros, t);
        // Its start cap is hidden: only three segments.
        const std::vector<Tramo> abajo = {
            {10, 130, 190, 130}, {10, 130, 10, 140}, {10, 140, 190, 140}, {190, 130, 190, 140}};
        Pared(d, 2, EnTwips(abajo)).Visible1 = false;
        for (int k : {0, 2, 3})
            Marcar(negros, abajo[k]);
        const std::vector<Tramo> tabique = {
            {10, 20, 10, 130}, {10, 20, 16, 20}, {16, 20, 16, 130}, {10, 130, 16, 130}};
        Pared(d, 3, EnTwips(tabique));
        for (const Tramo& t : tabique)
            Marcar(negros, t);

        const std::vector<Tramo> ventana = {
            {60, 10, 60, 20}, {100, 10, 100, 20}, {60, 12, 100, 12}, {60, 18, 100, 18},
            {80, 12, 80, 18}, {61, 14, 79, 14},   {81, 16, 99, 16},  {62, 21, 98, 21}};
        Ventana(d, 1, EnTwips(ventana));
        d.LineaVentana(1, 8).Visible = false; // a partition's window: exported all the same
        for (const Tramo& t : ventana)
            Marcar(negros, t);

        const std::vector<Tramo> puerta = {
            {100, 130, 100, 140}, {170, 130, 170, 140}, {100, 128, 170, 128}, {100, 142, 170, 142},
            {100, 80, 100, 128},  {101, 80, 101, 128},  {40, 60, 40, 70},     {100, 80, 170, 80}};
        Puerta(d, 1, "Izquierda", EnTwips(puerta));
        for (int k = 0; k < 7; ++k)
            Marcar(negros, puerta[k]);
        for (int desde : {100, 120, 140, 160})
            Marcar(negros, {desde, 80, desde + 10, 80});
    }

    QImage Imagen() const {
        QImage imagen = ImagenEnBlanco(d.Picture1.Leer().Width, d.Picture1.Leer().Height);
        QPainter g(&imagen);
        LienzoQt lienzo(g);
        ExportarDibujo(d, lienzo);
        return imagen;
    }
};

QString Ruta(const char* archivo) {
    return QStringLiteral(PLANZOR_FIXTURES "/") + QLatin1String(archivo);
}

} // namespace

TEST(MapaBits, UmbralEnGrisMedioSinTramado) {
    QImage im(16, 2, QImage::Format_RGB32);
    for (int x = 0; x < 16; ++x) {
        im.setPixel(x, 0, qRgb(128, 128, 128)); // a mid-grey row stays all white
        im.setPixel(x, 1, qRgb(127, 127, 127)); // just darker: all black
    }
    im.setPixel(3, 0, qRgb(255, 0, 0)); // red is dark enough to be black
    im.setPixel(4, 0, qRgb(255, 255, 0));
    const QImage mono = ImagenUnBit(im);
    EXPECT_EQ(mono.format(), QImage::Format_Mono);
    EXPECT_EQ(mono.colorTable(), (QVector<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(mono.pixelIndex(x, 0), x == 3 ? 0 : 1) << x;
        EXPECT_EQ(mono.pixelIndex(x, 1), 0) << x;
    }
}

// Bit x of row y of a one-bit picture, the most significant bit first.
int Bit(const QImage& mono, int x, int y) {
    return (mono.constScanLine(y)[x / 8] >> (7 - x % 8)) & 1;
}

TEST(MapaBits, CadaColorYCadaAnchoDanElBitDeSuGris) {
    // Every colour once: white exactly when its grey is 128 or more.
    QImage todos(4096, 4096, QImage::Format_RGB32);
    for (int y = 0; y < 4096; ++y) {
        auto* fila = reinterpret_cast<QRgb*>(todos.scanLine(y));
        for (int x = 0; x < 4096; ++x)
            fila[x] = 0xFF000000u | uint32_t(y) << 12 | uint32_t(x);
    }
    const QImage mono = ImagenUnBit(todos);
    int distintos = 0;
    for (int y = 0; y < 4096; ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(todos.constScanLine(y));
        for (int x = 0; x < 4096; ++x)
            distintos += Bit(mono, x, y) != int(qGray(fila[x]) >= 128);
    }
    EXPECT_EQ(distintos, 0);

    // Rows of every length around the whole bytes and beyond: each pixel its own
    // bit, the bits past the row's end 0.
    uint32_t azar = 12345;
    for (int ancho = 1; ancho <= 200; ++ancho) {
        SCOPED_TRACE(ancho);
        QImage im(ancho, 2, QImage::Format_RGB32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < ancho; ++x) {
                azar = azar * 1664525u + 1013904223u;
                im.setPixel(x, y,
                            qRgb(int(azar >> 24), int(azar >> 16) & 0xFF, int(azar >> 8) & 0xFF));
            }
        const QImage m = ImagenUnBit(im);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < ancho; ++x)
                ASSERT_EQ(Bit(m, x, y), int(qGray(im.pixel(x, y)) >= 128)) << x << "," << y;
            for (int x = ancho; x % 8; ++x)
                ASSERT_EQ(Bit(m, x, y), 0) << x << "," << y;
        }
    }
}

TEST(MapaBits, ArchivoDeUnBitSinComprimirConTablaDeDosColores) {
    QImage im(37, 3, QImage::Format_RGB32);
    im.fill(Qt::white);
    im.setPixel(0, 0, qRgb(0, 0, 0));
    im.setPixel(36, 2, qRgb(0, 0, 0));
    const QByteArray b = CodificarBmpUnBit(im);
    const int fila = 8; // 37 bits in two 32-bit words
    struct Campo {
        const char* nombre;
        int desde, bytes;
        uint32_t valor;
    } const campos[] = {
        {"tamaño del archivo", 2, 4, uint32_t(62 + fila * 3)},
        {"comienzo de los pixeles", 10, 4, 62},
        {"cabecera de información", 14, 4, 40},
        {"ancho", 18, 4, 37},
        {"alto, filas de abajo arriba", 22, 4, 3},
        {"planos", 26, 2, 1},
        {"bits por pixel", 28, 2, 1},
        {"sin compresión", 30, 4, 0},
        {"tamaño de la imagen", 34, 4, uint32_t(fila * 3)},
        {"colores usados", 46, 4, 2},
        {"negro", 54, 4, 0x00000000},
        {"blanco", 58, 4, 0x00FFFFFF},
    };
    ASSERT_EQ(b.size(), 62 + fila * 3);
    EXPECT_EQ(b.left(2), QByteArray("BM"));
    for (const Campo& c : campos)
        EXPECT_EQ(c.bytes == 2 ? Leer16(b, c.desde) : Leer32(b, c.desde), c.valor) << c.nombre;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 37; ++x)
            EXPECT_EQ(NegroEnArchivo(b, x, y), (x == 0 && y == 0) || (x == 36 && y == 2))
                << x << "," << y;
    // The padding past the last pixel is zero in every row.
    for (int y = 0; y < 3; ++y) {
        const int fin = 62 + y * fila;
        EXPECT_EQ(uchar(b[fin + 4]) & 0x07, 0);
        EXPECT_EQ(b.mid(fin + 5, 3), QByteArray(3, '\0'));
    }
    // Qt reads it back as the same picture.
    const QImage leida = QImage::fromData(b, "BMP");
    EXPECT_EQ(leida.size(), QSize(37, 3));
    EXPECT_EQ(qGray(leida.pixel(36, 2)), 0);
    EXPECT_EQ(qGray(leida.pixel(35, 2)), 255);
}

TEST(MapaBits, UnPisoPequenoEsNegroJustoEnSusSegmentosYCoincideConSuArchivoDeReferencia) {
    const Piso piso;
    const QByteArray b = CodificarBmpUnBit(piso.Imagen());
    ASSERT_EQ(Leer32(b, 18), 200u);
    ASSERT_EQ(Leer32(b, 22), 150u);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(NegroEnArchivo(b, x, y), piso.negros.count({x, y}) == 1)
                << "pixel " << x << "," << y;

    const QString ruta = Ruta("piso.bmp");
    if (qEnvironmentVariableIsSet("PLANZOR_REGENERAR_FIXTURES")) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    EXPECT_EQ(f.readAll(), b);
}

TEST(MapaBits, SeGuardaDeUnaVezYUnFalloDejaElArchivoAnterior) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("plano.bmp"));
    QImage im(8, 8, QImage::Format_RGB32);
    im.fill(Qt::black);
    ASSERT_TRUE(GuardarBmpUnBit(im, ruta));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), CodificarBmpUnBit(im));
    f.close();

    EXPECT_FALSE(GuardarBmpUnBit(im, carpeta.filePath(QStringLiteral("no/existe.bmp"))));
    // A file marked read-only is refused, whoever runs the program, and stays as it was.
    const QByteArray viejo = CodificarBmpUnBit(im);
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QImage blanca(40, 16, QImage::Format_RGB32);
    blanca.fill(Qt::white);
    EXPECT_FALSE(GuardarBmpUnBit(blanca, ruta));
    EXPECT_EQ(LeerArchivo(ruta), viejo);
    // A folder in the way of the name cannot be replaced: it stays as it was.
    const QString ocupado = carpeta.filePath(QStringLiteral("ocupado.bmp"));
    ASSERT_TRUE(QDir().mkdir(ocupado));
    EXPECT_FALSE(GuardarBmpUnBit(im, ocupado));
    EXPECT_TRUE(QFileInfo(ocupado).isDir());
}

// The disk full, or with room for part of the picture: the old bitmap stays whole.
TEST(MapaBits, EnUnDiscoLlenoElMapaDeBitsAnteriorQueda) {
    QImage vieja(8, 8, QImage::Format_RGB32);
    vieja.fill(Qt::black);
    QImage nueva(400, 300, QImage::Format_RGB32); // some 15 KB
    nueva.fill(Qt::white);
    EnDiscoLleno(QStringLiteral("plano.bmp"), CodificarBmpUnBit(vieja),
                 [&](const QString& ruta) { EXPECT_FALSE(GuardarBmpUnBit(nueva, ruta)); });
}
