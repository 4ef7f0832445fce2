#include "platform/ArregloElementos.h"
#include "platform/Graficos.h"

#include <QString>

#include <gtest/gtest.h>

#include <utility>

namespace {

struct Cosa {
    double ancho = 200;
    QString tipo = "Tabique";
};

int numeroError(const std::function<void()>& f) {
    try {
        f();
    } catch (const ErrorEjecucion& e) {
        return e.numero();
    }
    return 0;
}

} // namespace

TEST(ArregloElementos, PlantillaPresenteYCopiadaAlCargar) {
    ArregloElementos<Cosa> a;
    EXPECT_TRUE(a.Existe(0));
    EXPECT_FALSE(a.Existe(1));
    EXPECT_EQ(a.UBound(), 0);

    a(0).ancho = 300;
    a.Cargar(1);
    EXPECT_EQ(a(1).ancho, 300);
    // Later template changes do not reach loaded elements.
    a(0).ancho = 450;
    a(0).tipo = "Muro";
    EXPECT_EQ(a(1).ancho, 300);
    EXPECT_EQ(a(1).tipo, "Tabique");
    a.Cargar(5);
    EXPECT_EQ(a(5).ancho, 450);
    EXPECT_EQ(a(5).tipo, "Muro");
    EXPECT_EQ(a.UBound(), 5);
}

TEST(ArregloElementos, ErroresDeSlot) {
    ArregloElementos<Cosa> a;
    a.Cargar(2);
    EXPECT_EQ(numeroError([&] { a(1); }), ErrElementoNoExiste);
    EXPECT_EQ(numeroError([&] { a(-1); }), ErrElementoNoExiste);
    EXPECT_EQ(numeroError([&] { a.Cargar(2); }), ErrElementoYaCargado);
    EXPECT_EQ(numeroError([&] { a.Descargar(1); }), ErrElementoNoExiste);
    EXPECT_EQ(numeroError([&] { a.Descargar(0); }), ErrNoSePuedeDescargar);
    EXPECT_EQ(numeroError([&] { a.Cargar(32768); }), ErrElementoNoExiste);
    a.Descargar(2);
    EXPECT_FALSE(a.Existe(2));
    EXPECT_EQ(a.UBound(), 0);
    EXPECT_EQ(numeroError([&] { a(2).ancho = 1; }), ErrElementoNoExiste);
}

TEST(ArregloElementos, ReferenciasEstablesAlCrecer) {
    ArregloElementos<Cosa> a;
    Cosa& primera = a.Cargar(1);
    a.Cargar(30000);
    primera.ancho = 7;
    EXPECT_EQ(a(1).ancho, 7);
}

TEST(ArregloElementos, RecorridoYAvisos) {
    ArregloElementos<Cosa> a;
    std::vector<int> cargados, descargados;
    a.alCargar = [&](int n) { cargados.push_back(n); };
    a.alDescargar = [&](int n) { descargados.push_back(n); };
    for (int n : {3, 1, 7})
        a.Cargar(n);
    a.Descargar(3);
    std::vector<int> vistos;
    a.ParaCadaElemento([&](int16_t n, Cosa&) { vistos.push_back(n); });
    EXPECT_EQ(vistos, (std::vector<int>{1, 7}));
    EXPECT_EQ(cargados, (std::vector<int>{3, 1, 7}));
    EXPECT_EQ(descargados, (std::vector<int>{3}));
}

TEST(ArregloGrafico, ClavePorElementoYPosicion) {
    Avisador aviso;
    int avisos = 0;
    aviso.Conectar([&] { ++avisos; });
    ArregloGrafico<Segmento, 4> lineas(&aviso);
    // Walls far above slot 3276 are keyed like any other.
    lineas.Cargar(5000, 4).X2 = 12.5f;
    EXPECT_TRUE(lineas.Existe(5000, 4));
    EXPECT_FALSE(lineas.Existe(5000, 3));
    // Buscar finds what Existe finds, and nothing where it is not, with no error.
    ASSERT_NE(lineas.Buscar(5000, 4), nullptr);
    EXPECT_EQ(lineas.Buscar(5000, 4), &lineas.Leer(5000, 4));
    for (auto [s, p] : {std::pair{5000, 3}, {5001, 4}, {-1, 1}, {32768, 1}, {5000, 5}, {1, 0}})
        EXPECT_EQ(lineas.Buscar(s, p), nullptr) << s << ' ' << p;
    EXPECT_EQ(lineas(5000, 4).X2, 12.5f);
    EXPECT_EQ(avisos, 1); // once until the view caught up
    aviso.Atendido();
    lineas(5000, 4).Visible = true;
    EXPECT_EQ(avisos, 2);
    EXPECT_EQ(numeroError([&] { lineas.Cargar(5000, 4); }), ErrElementoYaCargado);
    EXPECT_EQ(numeroError([&] { lineas.Cargar(1, 5); }), ErrElementoNoExiste);
    EXPECT_EQ(numeroError([&] { lineas(7, 1); }), ErrElementoNoExiste);
    int cuenta = 0;
    lineas.ParaCada([&](int s, int p, const Segmento&) {
        EXPECT_EQ(s, 5000);
        EXPECT_EQ(p, 4);
        ++cuenta;
    });
    EXPECT_EQ(cuenta, 1);
    lineas.Descargar(5000, 4);
    EXPECT_FALSE(lineas.Existe(5000, 4));
}

TEST(OrdenZ, FrenteYFondo) {
    OrdenZ orden;
    const auto a = orden.AlFrente(), b = orden.AlFrente(), c = orden.AlFondo();
    EXPECT_LT(a, b);
    EXPECT_LT(c, a);
    EXPECT_LT(orden.AlFondo(), c);
}
