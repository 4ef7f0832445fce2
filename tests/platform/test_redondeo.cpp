#include "platform/ErrorEjecucion.h"
#include "platform/Redondeo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Redondeo, MitadAlPar) {
    const struct {
        double valor;
        int esperado;
    } casos[] = {
        {0.5, 0},   {1.5, 2},         {2.5, 2},           {3.5, 4},         {-0.5, 0},
        {-1.5, -2}, {-2.5, -2},       {2.4999, 2},        {2.5001, 3},      {7.0, 7},
        {-7.6, -8}, {32767.4, 32767}, {-32768.4, -32768}, {32766.5, 32766}, {-32767.5, -32768},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(RedondearEntero(c.valor), c.esperado) << c.valor;
        EXPECT_EQ(RedondearLargo(c.valor), c.esperado) << c.valor;
    }
}

TEST(Redondeo, DesbordamientoEsError) {
    for (double v : {32767.5, 32768.0, -32768.6, 1e9, std::nan("")}) {
        try {
            RedondearEntero(v);
            ADD_FAILURE() << v;
        } catch (const ErrorEjecucion& e) {
            EXPECT_EQ(e.numero(), ErrDesbordamiento);
        }
    }
    EXPECT_EQ(RedondearLargo(32768.0), 32768);
    EXPECT_EQ(RedondearLargo(2147483646.5), 2147483646);
    EXPECT_THROW(RedondearLargo(2147483647.5), ErrorEjecucion);
    EXPECT_THROW(RedondearLargo(std::numeric_limits<double>::infinity()), ErrorEjecucion);
}

TEST(Redondeo, TruncarHaciaCero) {
    EXPECT_EQ(Truncar(2.9), 2.0);
    EXPECT_EQ(Truncar(-2.9), -2.0);
    EXPECT_EQ(Truncar(149.99), 149.0);
    EXPECT_EQ(Truncar(-0.5), 0.0);
}
