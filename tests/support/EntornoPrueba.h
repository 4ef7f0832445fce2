// A main window stand-in for the wall interaction tests: the drag step as the
// shell performs it, and a record of every other call.
#pragma once

#include "ParedPrueba.h"
#include "drawing/Dibujo.h"
#include "platform/Redondeo.h"
#include "walls/EntornoParedes.h"
#include "walls/KernelPared.h"

#include <QWidget>

#include <vector>

class EntornoPrueba : public EntornoParedes {
public:
    explicit EntornoPrueba(Dibujo& d) : d_(d) { principal.setGeometry(100, 80, 900, 600); }

    // The drag step: the grab point comes to rest under the pointer.
    void Movimiento(Asa& ObjetoMovido, float X, float Y) override {
        ++movimientos;
        const double left = double(ObjetoMovido.Left) + RedondearLargo(X) - d_.AgarreX;
        const double top = double(ObjetoMovido.Top) + RedondearLargo(Y) - d_.AgarreY;
        ObjetoMovido.Left = float(left);
        ObjetoMovido.Top = float(top);
    }
    void IniciarArrastre(int16_t n) override { arrastres.push_back(n); }
    void EnfocarHoja() override { ++enfoques; }
    void PunteroFlecha() override { punteros.push_back('F'); }
    void PunteroCruz() override { punteros.push_back('C'); }
    QWidget* VentanaPrincipal() override { return &principal; }
    void DesmarcarVentana(int16_t n) override { ventanas.push_back(n); }
    void DesmarcarPuerta(int16_t n) override { puertas.push_back(n); }
    void EliminarHuecosPared(int16_t n) override { huecos.push_back(n); }

    QWidget principal;
    int movimientos = 0;
    int enfoques = 0;
    std::vector<int16_t> arrastres, ventanas, puertas, huecos;
    std::vector<char> punteros;

private:
    Dibujo& d_;
};
