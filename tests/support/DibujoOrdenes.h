// A drawing for the tests of the zoom and of the selection commands: reset from
// a settings file that does not exist, a viewport of 7500 × 6000 twips, and
// walls, symbols and texts placed as opening a drawing places them. The symbols'
// and texts' controls are stood in for: texts measure 100 twips a character per
// 6 points, and the focus is wherever the test puts it.
#pragma once

#include "ElementosMostrados.h"
#include "ParedesPrueba.h"
#include "ServiciosPrueba.h"
#include "SinControles.h"
#include "commands/Reset.h"
#include "drawing/Dibujo.h"
#include "platform/ErrorEjecucion.h"
#include "sheet/TextoLibre.h"
#include "walls/KernelPared.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

// The focus is wherever the test puts it.
class ElementosPrueba : public SinControles {
public:
    std::optional<std::pair<TipoElemento, int16_t>> foco;

    void Enfocar(TipoElemento tipo, int16_t n) override { foco = {tipo, n}; }
    bool TieneFoco(TipoElemento tipo, int16_t n) const override {
        return foco && foco->first == tipo && foco->second == n;
    }
};

class DibujoOrdenes : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ServiciosPrueba servicios;
    Dibujo d;
    ElementosPrueba e;

    void SetUp() override {
        d.ContImagen() = Visor{7500, 6000};
        ResetearDibujo(d, dir.filePath(QStringLiteral("Plv.ini")));
    }

    int16_t Pared(float x, float y, int16_t angulo, double longitud,
                  const QString& tipo = QStringLiteral("Muro"), int16_t grupo = 0) {
        const int16_t n = d.NumPared++;
        CargarPared(d, n, tipo, angulo, longitud, x, y).NumeroGrupo = grupo;
        PintarPared(d, n, false);
        return n;
    }

    int16_t Mueble(TipoMueble tipo, float left, float top) {
        return MostrarMueble(d, tipo, left, top);
    }
    int16_t Texto(const QString& texto, float left, float top) {
        return MostrarTexto(d, e, texto, left, top);
    }
};
