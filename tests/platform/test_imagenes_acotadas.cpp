// The store of pictures kept within a bound in bytes: past the bound the one
// used least recently goes, held or not, and a picture handed out stays whole
// whatever the store does next.
#include "platform/ImagenesAcotadas.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

// A picture of lado × lado pixels of four bytes, filled with a colour of its own.
QImage Cuadro(int clave, int lado = 100) {
    QImage imagen(lado, lado, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(QColor::fromRgb(qRgb(clave, 255 - clave, 7)));
    return imagen;
}

// A store whose bound holds three and a half pictures of 100 × 100, and the
// count of pictures made for each key.
class Almacen : public ::testing::Test {
protected:
    static constexpr qint64 kCuadro = 100 * 100 * 4;
    ImagenesAcotadas<int> imagenes{kCuadro * 7 / 2};
    std::map<int, int> hechas;

    QImage De(int clave, int lado = 100) {
        return imagenes.De(clave, [&] {
            ++hechas[clave];
            return Cuadro(clave, lado);
        });
    }
    // Asks for each key in turn.
    void Pedir(const std::vector<int>& claves) {
        for (const int c : claves)
            De(c);
    }
};

TEST_F(Almacen, SeVaLaQueMenosRecientementeSeUso) {
    Pedir({1, 2, 3});
    Pedir({1}); // 2 is now the least recently used
    Pedir({4});
    hechas.clear();
    Pedir({1, 3, 4});
    EXPECT_TRUE(hechas.empty());
    Pedir({2});
    EXPECT_EQ(hechas[2], 1);
}

TEST_F(Almacen, UnaVueltaQueCabeNoHaceNadaDosVeces) {
    // Three zoom levels of the same pictures, round and round.
    for (int vuelta = 0; vuelta < 5; ++vuelta)
        Pedir({1, 2, 3});
    EXPECT_EQ(hechas, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}}));
}

TEST_F(Almacen, GuardaLoMasRecienteQueCabeEnLosBytes) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<int, int>> pedidas; // key and side, oldest first
        std::set<int> guardadas;
    };
    const std::vector<Caso> casos = {
        {"iguales", {{1, 100}, {2, 100}, {3, 100}, {4, 100}, {5, 100}}, {3, 4, 5}},
        {"una grande echa a dos", {{1, 100}, {2, 100}, {3, 100}, {4, 150}}, {3, 4}},
        {"pequeñas caben más",
         {{1, 100}, {2, 50}, {3, 50}, {4, 50}, {5, 50}, {6, 100}, {7, 100}},
         {2, 3, 4, 5, 6, 7}},
        // Handed out but not kept: it would overrun the bound alone.
        {"una sola mayor que el tope", {{1, 100}, {2, 200}}, {1}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ImagenesAcotadas<int> propias(kCuadro * 7 / 2);
        for (const auto& [clave, lado] : caso.pedidas) {
            const QImage dada = propias.De(clave, [c = clave, l = lado] { return Cuadro(c, l); });
            EXPECT_EQ(dada, Cuadro(clave, lado)) << clave;
            EXPECT_LE(propias.Bytes(), kCuadro * 7 / 2) << clave;
        }
        std::set<int> guardadas;
        for (const auto& pedida : caso.pedidas)
            if (propias.Guarda(pedida.first))
                guardadas.insert(pedida.first);
        EXPECT_EQ(guardadas, caso.guardadas);
    }
}

TEST_F(Almacen, LasQueAlguienTieneCuentanEnElTope) {
    std::vector<QImage> tenidas;
    for (int c = 1; c <= 20; ++c) {
        tenidas.push_back(De(c));
        EXPECT_LE(imagenes.Bytes(), kCuadro * 7 / 2) << c;
    }
    for (int c = 1; c <= 20; ++c)
        EXPECT_EQ(tenidas[size_t(c - 1)], Cuadro(c)) << c;
    hechas.clear();
    Pedir({18, 19, 20});
    EXPECT_TRUE(hechas.empty());
    Pedir({1});
    EXPECT_EQ(hechas[1], 1);
}

TEST_F(Almacen, LaImagenDevueltaSigueEnteraTrasVaciarse) {
    const auto& primera = imagenes.De(1, [] { return Cuadro(1); });
    imagenes.Vaciar();
    Pedir({2, 3, 4, 5, 6, 7, 8}); // the store's memory taken again
    ASSERT_EQ(primera.size(), QSize(100, 100));
    EXPECT_EQ(primera, Cuadro(1));
}

TEST_F(Almacen, VaciarLasHaceDeNuevo) {
    Pedir({1, 2});
    imagenes.Vaciar();
    EXPECT_EQ(imagenes.Bytes(), 0);
    Pedir({1, 2});
    EXPECT_EQ(hechas, (std::map<int, int>{{1, 2}, {2, 2}}));
}

} // namespace
