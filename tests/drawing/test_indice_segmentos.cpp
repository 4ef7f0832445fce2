// The segment index answers a zone with exactly the shown segments whose bounds
// meet it, in the order the arrays are walked, however the segments were written.
#include "drawing/Dibujo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

bool Corta(const Segmento& s, const QRectF& z) {
    return std::max(s.X1, s.X2) >= z.left() && std::min(s.X1, s.X2) <= z.right() &&
           std::max(s.Y1, s.Y2) >= z.top() && std::min(s.Y1, s.Y2) <= z.bottom();
}

// What walking the arrays finds in the zone.
std::vector<uint32_t> Recorrido(const Dibujo& d, const QRectF& z) {
    std::vector<uint32_t> claves;
    const auto juntar = [&](TipoSegmento tipo, const auto& arreglo) {
        arreglo.ParaCada([&](int slot, int pos, const Segmento& s) {
            if (s.Visible && Corta(s, z))
                claves.push_back(IndiceSegmentos::Clave(int(tipo), slot, pos));
        });
    };
    juntar(TipoSegmento::Pared, d.LineaPared);
    juntar(TipoSegmento::Ventana, d.LineaVentana);
    juntar(TipoSegmento::Puerta, d.LineaPuerta);
    return claves;
}

// What the index finds, kept to the segments that really meet the zone.
std::vector<uint32_t> DelIndice(const Dibujo& d, const QRectF& z) {
    std::vector<uint32_t> claves, cortan;
    EXPECT_TRUE(d.IndiceDeSegmentos.EnZona(z, claves));
    for (uint32_t c : claves) {
        const int slot = IndiceSegmentos::SlotDe(c), pos = IndiceSegmentos::PosicionDe(c);
        const Segmento& s =
            IndiceSegmentos::TipoDe(c) == TipoSegmento::Pared     ? d.LineaPared.Leer(slot, pos)
            : IndiceSegmentos::TipoDe(c) == TipoSegmento::Ventana ? d.LineaVentana.Leer(slot, pos)
                                                                  : d.LineaPuerta.Leer(slot, pos);
        if (s.Visible && Corta(s, z))
            cortan.push_back(c);
    }
    return cortan;
}

void Poner(Segmento& s, float x1, float y1, float x2, float y2, bool visible = true) {
    s.X1 = x1;
    s.Y1 = y1;
    s.X2 = x2;
    s.Y2 = y2;
    s.Visible = visible;
}

// The shown dotted and dashed segments, walking the arrays.
std::vector<uint32_t> DiscontinuasRecorridas(const Dibujo& d) {
    std::vector<uint32_t> claves;
    const auto juntar = [&](TipoSegmento tipo, const auto& arreglo) {
        arreglo.ParaCada([&](int slot, int pos, const Segmento& s) {
            if (s.Visible && s.Estilo != EstiloLinea::Continua)
                claves.push_back(IndiceSegmentos::Clave(int(tipo), slot, pos));
        });
    };
    juntar(TipoSegmento::Pared, d.LineaPared);
    juntar(TipoSegmento::Ventana, d.LineaVentana);
    juntar(TipoSegmento::Puerta, d.LineaPuerta);
    return claves;
}

// The index's list of them, in walk order.
std::vector<uint32_t> DiscontinuasDelIndice(const Dibujo& d) {
    std::vector<uint32_t> claves = d.IndiceDeSegmentos.Discontinuas();
    std::sort(claves.begin(), claves.end());
    return claves;
}

TEST(IndiceSegmentos, ResponderComoElRecorridoTrasCargarMoverOcultarYDescargar) {
    Dibujo d;
    std::mt19937 azar(7);
    std::uniform_real_distribution<float> donde(-2000, 60000), largo(-6000, 6000);
    const auto al_azar = [&](Segmento& s) {
        const float x = donde(azar), y = donde(azar);
        // Mostly upright or across, as walls are; some slanting and some very long.
        const int forma = int(azar() % 4);
        Poner(s, x, y, x + (forma == 1 ? 0 : largo(azar)) * (forma == 3 ? 30 : 1),
              y + (forma == 0 ? 0 : largo(azar)), azar() % 8 != 0);
        s.Estilo = azar() % 3 ? EstiloLinea::Continua : EstiloLinea::Punteada;
    };
    for (int n = 1; n <= 300; ++n) {
        for (int k = 1; k <= 4; ++k)
            al_azar(d.LineaPared.Cargar(n, k));
        if (n % 3 == 0)
            for (int k = 1; k <= 8; ++k)
                al_azar(d.LineaVentana.Cargar(n, k));
        if (n % 5 == 0)
            for (int k = 1; k <= 12; ++k)
                al_azar(d.LineaPuerta.Cargar(n, k));
    }
    // Not numbers, and a point: walked like the rest.
    Poner(d.LineaPared(7, 2), std::numeric_limits<float>::quiet_NaN(), 100, 5000, 100);
    Poner(d.LineaPared(8, 2), 5000, std::numeric_limits<float>::infinity(), 5000, 100);
    Poner(d.LineaPared(9, 2), 3000, 3000, 3000, 3000);

    std::uniform_real_distribution<float> lado(1, 3000);
    for (int ronda = 0; ronda < 6; ++ronda) {
        for (int i = 0; i < 200; ++i) {
            const QRectF z(donde(azar), donde(azar), lado(azar), lado(azar));
            ASSERT_EQ(DelIndice(d, z), Recorrido(d, z)) << "ronda " << ronda << " zona " << i;
        }
        ASSERT_EQ(DiscontinuasDelIndice(d), DiscontinuasRecorridas(d)) << "ronda " << ronda;
        // Writes between questions: moved, hidden, shown, unloaded, loaded again.
        for (int i = 0; i < 150; ++i) {
            const int n = 1 + int(azar() % 300);
            switch (azar() % 4) {
            case 0:
                al_azar(d.LineaPared(n, 1 + int(azar() % 4)));
                break;
            case 1:
                if (d.LineaVentana.Existe(n, 3))
                    d.LineaVentana(n, 3).Visible = !d.LineaVentana.Leer(n, 3).Visible;
                break;
            case 2:
                if (d.LineaPuerta.Existe(n, 12))
                    d.LineaPuerta.Descargar(n, 12);
                break;
            default:
                if (!d.LineaPuerta.Existe(n, 12))
                    al_azar(d.LineaPuerta.Cargar(n, 12));
                break;
            }
        }
    }
    d.LineaVentana.Vaciar();
    const QRectF todo(-3000, -3000, 1000, 1000);
    EXPECT_EQ(DelIndice(d, todo), Recorrido(d, todo));
    EXPECT_EQ(DiscontinuasDelIndice(d), DiscontinuasRecorridas(d));
    for (int i = 0; i < 100; ++i) {
        const QRectF z(donde(azar), donde(azar), lado(azar), lado(azar));
        ASSERT_EQ(DelIndice(d, z), Recorrido(d, z));
    }
}

TEST(IndiceSegmentos, TrasMoverseCasiTodosLosSegmentosContestaComoElRecorrido) {
    Dibujo d;
    std::mt19937 azar(11);
    std::uniform_real_distribution<float> donde(0, 40000), largo(-5000, 5000);
    for (int n = 1; n <= 400; ++n)
        for (int k = 1; k <= 4; ++k) {
            const float x = donde(azar), y = donde(azar);
            Poner(d.LineaPared.Cargar(n, k), x, y, x + largo(azar), y + largo(azar),
                  azar() % 6 != 0);
        }
    std::uniform_real_distribution<float> lado(1, 3000);
    const auto preguntar = [&](const char* cuando) {
        for (int i = 0; i < 150; ++i) {
            const QRectF z(donde(azar), donde(azar), lado(azar), lado(azar));
            ASSERT_EQ(DelIndice(d, z), Recorrido(d, z)) << cuando << " zona " << i;
        }
    };
    preguntar("al cargar");
    // As a zoom step leaves them: every segment scaled, a few hidden or shown,
    // some left where they were; then a large zone painted before any small one.
    for (const double relacion : {1.5, 2.0, 1.0 / 3}) {
        d.LineaPared.ParaCada([&](int n, int k, const Segmento&) {
            if (n % 10 == 0)
                return;
            Segmento& s = d.LineaPared(n, k);
            Poner(s, float(s.X1 * relacion), float(s.Y1 * relacion), float(s.X2 * relacion),
                  float(s.Y2 * relacion), n % 7 == 0 ? !s.Visible : s.Visible);
        });
        std::vector<uint32_t> claves;
        if (!d.IndiceDeSegmentos.EnZona(QRectF(0, 0, 20000, 20000), claves)) {
            EXPECT_TRUE(claves.empty());
        }
        preguntar("tras escalar");
    }
}

TEST(IndiceSegmentos, UnaZonaDeMuchasCeldasSeRecorreEnLosArreglos) {
    Dibujo d;
    std::vector<uint32_t> claves{1, 2};
    EXPECT_FALSE(d.IndiceDeSegmentos.EnZona(QRectF(0, 0, 1e6, 1e6), claves));
    EXPECT_TRUE(claves.empty());
    EXPECT_FALSE(d.IndiceDeSegmentos.EnZona(
        QRectF(0, 0, std::numeric_limits<double>::quiet_NaN(), 10), claves));
}

} // namespace
