// Two drawings trading their contents, as "Abrir" puts a drawing built beside
// the sheet in its place: each keeps its indexes and views, which answer for
// the contents it took, and a drawing prepared beside another starts from its
// state and templates with no element.
#include "drawing/Dibujo.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

// A window hosted by wall `pared`, and a shown handle and segment at (x, y).
void Hueco(Dibujo& d, int16_t n, int16_t pared, float x, float y) {
    d.Ventana.Cargar(n).NumeroPared = pared;
    Asa& a = d.VentanaPick.Cargar(n);
    a = Asa{x, y, 100, 100, kBlanco, true, 0};
    Segmento& s = d.LineaVentana.Cargar(n, 1);
    s = Segmento{x, y, x + 100, y, true};
}

std::set<int> AsasEn(Dibujo& d, float x, float y) {
    std::set<int> vistos;
    d.IndiceDeAsas.Candidatas(x, y, [&](TipoAsa, int slot, const Asa&) { vistos.insert(slot); });
    return vistos;
}

std::set<int> SegmentosEn(Dibujo& d, const QRectF& zona) {
    std::vector<uint32_t> claves;
    EXPECT_TRUE(d.IndiceDeSegmentos.EnZona(zona, claves));
    std::set<int> vistos;
    for (uint32_t c : claves)
        vistos.insert(IndiceSegmentos::SlotDe(c));
    return vistos;
}

} // namespace

TEST(Intercambiar, CadaDibujoContestaPorLoQueTomo) {
    Dibujo a, b;
    for (int16_t n = 1; n <= 3; ++n)
        Hueco(a, n, 1, 100, 100);
    Hueco(b, 2, 2, 5000, 5000);
    Hueco(b, 40, 2, 5000, 5000);
    a.FactorZoomActual = 1.5;
    a.RectSel().Visible = true;
    b.TextoLibre.Cargar(7).Text = QStringLiteral("Salón");
    // The indexes are up to date before the trade.
    ASSERT_EQ(a.VentanasPorPared.De(1).size(), 3u);
    ASSERT_EQ(AsasEn(a, 150, 150), (std::set<int>{1, 2, 3}));
    ASSERT_EQ(SegmentosEn(b, QRectF(4900, 4900, 300, 300)), (std::set<int>{2, 40}));

    std::vector<std::pair<char, int>> avisos;
    a.TextoLibre.alDescargar = [&](int n) { avisos.push_back({'-', n}); };
    a.TextoLibre.alCargar = [&](int n) { avisos.push_back({'+', n}); };
    a.TextoLibre.Cargar(3);
    avisos.clear();
    Intercambiar(a, b);

    EXPECT_EQ(avisos, (std::vector<std::pair<char, int>>{{'-', 3}, {'+', 7}}));
    EXPECT_EQ(a.TextoLibre.Leer(7).Text, QStringLiteral("Salón"));
    EXPECT_TRUE(b.TextoLibre.Existe(3));
    EXPECT_EQ(a.FactorZoomActual, 0.5);
    EXPECT_EQ(b.FactorZoomActual, 1.5);
    EXPECT_FALSE(a.RectSel.Leer().Visible);
    EXPECT_TRUE(b.RectSel.Leer().Visible);
    EXPECT_TRUE(a.VentanasPorPared.De(1).empty());
    EXPECT_EQ(a.VentanasPorPared.De(2), (std::set<int16_t>{2, 40}));
    EXPECT_EQ(b.VentanasPorPared.De(1), (std::set<int16_t>{1, 2, 3}));
    EXPECT_TRUE(AsasEn(a, 150, 150).empty());
    EXPECT_EQ(AsasEn(a, 5050, 5050), (std::set<int>{2, 40}));
    EXPECT_EQ(AsasEn(b, 150, 150), (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(SegmentosEn(b, QRectF(4900, 4900, 300, 300)).empty());
    EXPECT_EQ(SegmentosEn(a, QRectF(4900, 4900, 300, 300)), (std::set<int>{2, 40}));
}

TEST(Intercambiar, AparteEmpiezaSinElementosDesdeElEstadoYLasPlantillas) {
    Dibujo d;
    Hueco(d, 1, 1, 100, 100);
    d.Pared.Cargar(1);
    d.Pared(0).AnchoMuro = 250;
    d.Mueble(TipoMueble::Mesa)(0).MesaDimX = 1200;
    d.Mueble(TipoMueble::Mesa).Cargar(4);
    d.NumPared = 9;
    d.FactorZoomActual = 1.5;
    d.ContImagen() = Visor{7500, 6000};
    Dibujo aparte;
    PrepararAparte(d, aparte);
    EXPECT_EQ(aparte.Pared.Leer(0).AnchoMuro, 250);
    EXPECT_EQ(aparte.Mueble(TipoMueble::Mesa).Leer(0).MesaDimX, 1200);
    EXPECT_EQ(aparte.NumPared, 9);
    EXPECT_EQ(aparte.FactorZoomActual, 1.5);
    EXPECT_EQ(aparte.ContImagen.Leer().Width, 7500);
    EXPECT_EQ(aparte.Pared.UBound(), 0);
    EXPECT_EQ(aparte.Ventana.UBound(), 0);
    EXPECT_EQ(aparte.Mueble(TipoMueble::Mesa).UBound(), 0);
    EXPECT_FALSE(aparte.VentanaPick.Existe(1));
    EXPECT_FALSE(aparte.LineaVentana.Existe(1, 1));
    // The drawing it was prepared from is as it was.
    EXPECT_TRUE(d.Ventana.Existe(1));
    EXPECT_TRUE(d.Mueble(TipoMueble::Mesa).Existe(4));
}
