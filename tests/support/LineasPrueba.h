// The ends a drawn segment should have, compared to the bit: the kernels'
// singles are what the joins compare.
#pragma once

#include "platform/Graficos.h"

#include <gtest/gtest.h>

struct Linea {
    float X1, Y1, X2, Y2;
};

inline void EsperarLinea(const Segmento& s, const Linea& l) {
    EXPECT_EQ(s.X1, l.X1);
    EXPECT_EQ(s.Y1, l.Y1);
    EXPECT_EQ(s.X2, l.X2);
    EXPECT_EQ(s.Y2, l.Y2);
}
