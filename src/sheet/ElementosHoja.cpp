#include "sheet/ElementosHoja.h"

#include "openings/DesmarcarHuecos.h"
#include "platform/EventosVB.h"
#include "platform/Paso.h"
#include "platform/Redondeo.h"
#include "sheet/Movimiento.h"
#include "sheet/PunteroHoja.h"
#include "walls/KernelPared.h"

void DesmarcarSeleccion(Dibujo& d) {
    const Activo activo = d.ElementoActivo;
    if (activo == TipoElemento::Pared)
        DesmarcarPared(d, d.IndiceActivo);
    else if (activo == TipoElemento::Ventana)
        DesmarcarVentana(d, d.IndiceActivo);
    else if (activo == TipoElemento::Puerta)
        DesmarcarPuerta(d, d.IndiceActivo);
}

bool EsSeleccion(const Dibujo& d, TipoElemento tipo, int16_t n) {
    return d.ElementoActivo == tipo && d.IndiceActivo == n;
}

void EnmarcarEn(Dibujo& d, float Left, float Top, float Width, float Height) {
    Marco& m = d.RectSel();
    m.Left = Left - 15;
    m.Top = Top - 15;
    m.Width = Width + 30;
    m.Height = Height + 30;
}

void SeleccionarConFoco(Dibujo& d, EntornoElementos& e, TipoElemento tipo, int16_t n, float Left,
                        float Top, float Width, float Height) {
    DesmarcarSeleccion(d);
    d.ElementoActivo = tipo;
    d.IndiceActivo = n;
    EnmarcarEn(d, Left, Top, Width, Height);
    e.AlFrente(tipo, n);
    d.RectSel().Visible = true;
}

void PulsarElemento(Dibujo& d, EntornoElementos& e, TipoElemento tipo, int16_t n, float X,
                    float Y) {
    d.AgarreX = RedondearLargo(X);
    d.AgarreY = RedondearLargo(Y);
    if (!d.NoDrag)
        e.Arrastrar(tipo, n);
    FijarPunteroHoja(d, Puntero::Palma);
}

void MoverElemento(Dibujo& d, EntornoElementos& e, TipoElemento tipo, int16_t n, int Button,
                   float X, float Y) {
    if (Button == vbLeftButton) {
        Paso([&] {
            d.ObjetoMovido = &e.Control(tipo, n);
            Movimiento(d, X, Y);
        });
    } else if (EsSeleccion(d, tipo, n) && d.Iman) {
        Paso([&] { AjustarACuadricula(d, e.Control(tipo, n)); });
    }
    if (EsSeleccion(d, tipo, n)) {
        Paso([&] {
            const ControlMovible& c = e.Control(tipo, n);
            const float left = c.Left() - 15;
            const float top = c.Top() - 15;
            const Marco& m = d.RectSel.Leer();
            if (m.Left != left || m.Top != top) {
                d.RectSel().Left = left;
                d.RectSel().Top = top;
            }
        });
    }
}
