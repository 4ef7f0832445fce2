// The colour text takes on a face of a fixed colour, pinned by pairs whose
// contrast is known from the accessibility guidelines' own figures: a formula
// with a wrong coefficient or a wrong threshold moves one of them across 4.5.
#include "platform/ui/TextoLegible.h"

#include <QColor>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Par {
    const char* nombre;
    QColor cara, deseado, esperado;
};

void PrintTo(const Par& p, std::ostream* os) {
    *os << p.nombre;
}

const QColor kBlanco(Qt::white), kNegro(Qt::black), kAzulOscuro(0x10, 0x1c, 0x48);

const Par kPares[] = {
    // The lightest grey that small text may take on white, and the next one.
    {"gris_767676_en_blanco_4_54", kBlanco, QColor(0x76, 0x76, 0x76), QColor(0x76, 0x76, 0x76)},
    {"gris_777777_en_blanco_4_48", kBlanco, QColor(0x77, 0x77, 0x77), kNegro},
    // Pure colours weigh their channels apart: red 4.00 and blue 8.59 on white,
    // green #008000 5.14; red 5.25 and blue 2.44 on black.
    {"rojo_en_blanco_4_00", kBlanco, QColor(0xFF, 0, 0), kNegro},
    {"azul_en_blanco_8_59", kBlanco, QColor(0, 0, 0xFF), QColor(0, 0, 0xFF)},
    {"verde_008000_en_blanco_5_14", kBlanco, QColor(0, 0x80, 0), QColor(0, 0x80, 0)},
    {"rojo_en_negro_5_25", kNegro, QColor(0xFF, 0, 0), QColor(0xFF, 0, 0)},
    {"rojo_ee0000_en_negro_4_64", kNegro, QColor(0xEE, 0, 0), QColor(0xEE, 0, 0)},
    {"rojo_e00000_en_negro_4_17", kNegro, QColor(0xE0, 0, 0), kBlanco},
    {"azul_en_negro_2_44", kNegro, QColor(0, 0, 0xFF), kBlanco},
    // A dark ground: navy 1.02 and red 4.10 give way to white, 16.38.
    {"azul_marino_en_azul_oscuro_1_02", kAzulOscuro, QColor(0, 0, 0x80), kBlanco},
    {"rojo_en_azul_oscuro_4_10", kAzulOscuro, QColor(0xFF, 0, 0), kBlanco},
    {"blanco_en_azul_oscuro_16_38", kAzulOscuro, kBlanco, kBlanco},
    // A middle grey: white 4.61 beats black 4.56 on #757575, black 4.62 beats
    // white 4.54 on #767676.
    {"en_gris_757575_gana_el_blanco", QColor(0x75, 0x75, 0x75), QColor(0x80, 0x80, 0x80), kBlanco},
    {"en_gris_767676_gana_el_negro", QColor(0x76, 0x76, 0x76), QColor(0x80, 0x80, 0x80), kNegro},
};

class TextoLegibleConocido : public testing::TestWithParam<Par> {};

TEST_P(TextoLegibleConocido, DaElColorQueSeLee) {
    const Par& p = GetParam();
    EXPECT_EQ(TextoLegible(p.cara, p.deseado).name().toStdString(),
              p.esperado.name().toStdString());
}

INSTANTIATE_TEST_SUITE_P(Pares, TextoLegibleConocido, testing::ValuesIn(kPares),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

} // namespace
