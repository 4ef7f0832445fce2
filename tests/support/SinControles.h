// The sheet's symbol and text controls stood in for where a test needs none: no
// control exists, the focus is nowhere, and texts measure 100 twips a character
// per 6 points.
#pragma once

#include "platform/ErrorEjecucion.h"
#include "sheet/EntornoElementos.h"

class SinControles : public EntornoElementos {
public:
    ControlMovible& Control(TipoElemento, int16_t) override {
        throw ErrorEjecucion(ErrElementoNoExiste);
    }
    void AlFrente(TipoElemento, int16_t) override {}
    void Arrastrar(TipoElemento, int16_t) override {}
    void Enfocar(TipoElemento, int16_t) override {}
    bool TieneFoco(TipoElemento, int16_t) const override { return false; }
    MedidaTexto TamanoTexto(const QString& texto, double puntos) override {
        return {float(texto.size() * 100 * puntos / 6), float(40 * puntos)};
    }
    void ActivarTimer2() override {}
    void MostrarDialogoMueble(TipoMueble, int16_t) override {}
};
