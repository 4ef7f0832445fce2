// What the free texts' handlers need of the sheet's controls, for benchmarks
// that run without them: texts measured in the default font, nothing else.
#pragma once

#include "hoja/EntornoElementos.h"
#include "platform/ErrorEjecucion.h"

#include <QFontMetricsF>

// The text measure of the sheet's text boxes, without their controls.
class MedidaSinControles : public EntornoElementos {
public:
    ControlMovible& Control(TipoElemento, int16_t) override {
        throw ErrorEjecucion(ErrElementoNoExiste);
    }
    void AlFrente(TipoElemento, int16_t) override {}
    void Arrastrar(TipoElemento, int16_t) override {}
    void Enfocar(TipoElemento, int16_t) override {}
    bool TieneFoco(TipoElemento, int16_t) const override { return false; }
    MedidaTexto TamanoTexto(const QString& texto, double puntos) override {
        QFont letra;
        letra.setPointSizeF(puntos);
        const QFontMetricsF m(letra);
        return {float(m.horizontalAdvance(texto) * 15), float(m.height() * 15)};
    }
    void ActivarTimer2() override {}
    void MostrarDialogoMueble(TipoMueble, int16_t) override {}
};
