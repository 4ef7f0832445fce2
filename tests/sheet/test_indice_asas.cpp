// The handle under the pointer through the buckets, checked against a scan of
// every handle while handles are loaded, moved, resized, hidden, raised,
// unloaded and cleared at random.
#include "sheet/PintarHoja.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

namespace {

// Every handle in turn: the one in front, the later kind and slot on equal orders.
std::optional<AsaEnPunto> Recorrido(const Dibujo& d, float X, float Y) {
    std::optional<AsaEnPunto> mejor;
    int64_t orden = 0;
    const ArregloGrafico<Asa, 1>* const arreglos[] = {
        &d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro, &d.VentanaPick, &d.PuertaPick};
    for (int t = 0; t < kTiposAsa; ++t)
        arreglos[t]->ParaCada([&](int slot, int, const Asa& a) {
            if (!a.Visible || X < a.Left || Y < a.Top || X >= a.Left + a.Width ||
                Y >= a.Top + a.Height)
                return;
            if (!mejor || a.OrdenZ >= orden) {
                mejor = AsaEnPunto{TipoAsa(t), int16_t(slot)};
                orden = a.OrdenZ;
            }
        });
    return mejor;
}

} // namespace

TEST(IndiceAsas, ContestaComoUnRecorridoDeTodas) {
    Dibujo d;
    ArregloGrafico<Asa, 1>* const arreglos[] = {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro,
                                                &d.VentanaPick, &d.PuertaPick};
    std::mt19937 azar(12345);
    const auto entero = [&](int tope) { return int(azar() % uint32_t(tope)); };
    for (int paso = 0; paso < 20000; ++paso) {
        auto& asas = *arreglos[entero(kTiposAsa)];
        const int slot = entero(60);
        switch (entero(9)) {
        case 0:
            if (!asas.Existe(slot))
                asas.Cargar(slot);
            break;
        case 1:
            if (asas.Existe(slot))
                asas.Descargar(slot);
            break;
        case 2:
            if (entero(200) == 0)
                asas.Vaciar();
            break;
        default:
            if (!asas.Existe(slot))
                break;
            Asa& a = asas(slot);
            a.Left = float(entero(6000) - 500);
            a.Top = float(entero(6000) - 500);
            // Mostly handle-sized, now and then huge or empty.
            const int lado = entero(50) == 0 ? 40000 : entero(50) == 0 ? 0 : 90 + entero(211);
            a.Width = a.Height = float(lado);
            a.Visible = entero(10) != 0;
            a.OrdenZ = entero(2) ? d.Orden.AlFrente() : entero(3) ? d.Orden.AlFondo() : a.OrdenZ;
        }
        for (int q = 0; q < 3; ++q) {
            const float X = float(entero(6400) - 700), Y = float(entero(6400) - 700);
            const auto esperada = Recorrido(d, X, Y);
            const auto hallada = AsaEn(d, X, Y);
            ASSERT_EQ(esperada.has_value(), hallada.has_value()) << paso;
            if (esperada) {
                ASSERT_EQ(*esperada, *hallada) << paso << " " << X << " " << Y;
            }
        }
    }
}

// As a zoom step leaves them: most handles moved at once, a few hidden, then
// asked for; and again.
TEST(IndiceAsas, TrasMoverseCasiTodasContestaComoUnRecorrido) {
    Dibujo d;
    ArregloGrafico<Asa, 1>* const arreglos[] = {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro,
                                                &d.VentanaPick, &d.PuertaPick};
    std::mt19937 azar(99);
    const auto entero = [&](int tope) { return int(azar() % uint32_t(tope)); };
    for (auto* asas : arreglos)
        for (int slot = 1; slot <= 200; ++slot) {
            Asa& a = asas->Cargar(slot);
            a.Left = float(entero(20000));
            a.Top = float(entero(20000));
            a.Width = a.Height = float(90 + entero(211));
            a.Visible = entero(8) != 0;
        }
    const auto preguntar = [&](const char* cuando) {
        for (int q = 0; q < 2000; ++q) {
            const float X = float(entero(61000) - 500), Y = float(entero(61000) - 500);
            const auto esperada = Recorrido(d, X, Y);
            const auto hallada = AsaEn(d, X, Y);
            ASSERT_EQ(esperada.has_value(), hallada.has_value()) << cuando << " " << q;
            if (esperada) {
                ASSERT_EQ(*esperada, *hallada) << cuando << " " << X << " " << Y;
            }
        }
    };
    preguntar("al cargar");
    for (const float relacion : {1.5f, 2.f, 1.f / 3}) {
        for (auto* asas : arreglos)
            asas->ParaCada([&](int slot, int, const Asa&) {
                if (slot % 9 == 0)
                    return;
                Asa& a = (*asas)(slot);
                a.Left *= relacion;
                a.Top *= relacion;
                if (slot % 11 == 0)
                    a.Visible = !a.Visible;
            });
        preguntar("tras escalar");
    }
}
