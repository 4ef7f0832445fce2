#include "sheet/Desplazamiento.h"

#include "platform/Paso.h"
#include "platform/Redondeo.h"

#include <cmath>

namespace {

// One axis of the sheet in the viewport, so that both axes share the arithmetic.
struct Eje {
    float Lamina::*posicion;
    float Lamina::*tamano;
    float Visor::*visor;
    GraficoUnico<BarraDesplazamiento> Dibujo::*barra;
    void (*cambio)(Dibujo&, int16_t);
};

const Eje kAcross{&Lamina::Left, &Lamina::Width, &Visor::Width, &Dibujo::HScroll1, HScroll1_Change};
const Eje kDown{&Lamina::Top, &Lamina::Height, &Visor::Height, &Dibujo::VScroll1, VScroll1_Change};

void FijarValor(Dibujo& d, const Eje& e, int16_t valor) {
    if ((d.*e.barra).Leer().Value != valor)
        e.cambio(d, valor);
}

void ActualizarBarra(Dibujo& d, const Eje& e) {
    const float hoja = d.Picture1.Leer().*e.tamano;
    const float visor = d.ContImagen.Leer().*e.visor;
    const float posicion = d.Picture1.Leer().*e.posicion;
    const double sobrante = double(hoja) - double(visor);
    if (hoja > visor && sobrante >= std::fabs(posicion)) {
        (d.*e.barra)().Enabled = true;
        FijarValor(d, e, RedondearEntero(std::fabs(posicion) * 100.0 / sobrante));
        return;
    }
    d.Picture1().*e.posicion = 0;
    // A sheet that still overhangs keeps its bar; either way the bar shows the
    // origin the sheet now shows.
    (d.*e.barra)().Enabled = hoja > visor;
    if (hoja > visor)
        FijarValor(d, e, 0);
    else
        (d.*e.barra)().Value = 0;
}

void Cambio(Dibujo& d, const Eje& e, int16_t valor) {
    (d.*e.barra)().Value = valor;
    const double sobrante =
        double(d.Picture1.Leer().*e.tamano) - double(d.ContImagen.Leer().*e.visor);
    d.Picture1().*e.posicion = float(-sobrante * valor / 100.0);
}

} // namespace

void ActualizarBarras(Dibujo& d) {
    ActualizarBarra(d, kAcross);
    ActualizarBarra(d, kDown);
}

void HScroll1_Change(Dibujo& d, int16_t Value) {
    Cambio(d, kAcross, Value);
}
void VScroll1_Change(Dibujo& d, int16_t Value) {
    Cambio(d, kDown, Value);
}

void Picture1_Resize(Dibujo& d) {
    ActualizarBarras(d);
}

void ColocarHoja(Dibujo& d, float Left, float Top, float Width, float Height) {
    const Lamina antes = d.Picture1.Leer();
    Lamina& p = d.Picture1();
    p.Left = Left;
    p.Top = Top;
    p.Width = Width;
    p.Height = Height;
    if (antes.Width != Width || antes.Height != Height)
        Picture1_Resize(d);
}

void FijarAnchoHoja(Dibujo& d, float Width) {
    const Lamina& p = d.Picture1.Leer();
    ColocarHoja(d, p.Left, p.Top, Width, p.Height);
}

void FijarAltoHoja(Dibujo& d, float Height) {
    const Lamina& p = d.Picture1.Leer();
    ColocarHoja(d, p.Left, p.Top, p.Width, Height);
}

double DesplazamientoLimitado(double Posicion, int32_t Paso, double Visor, double Hoja) {
    const double nueva = Posicion + Paso;
    if (nueva > 0)
        return 0;
    if (Visor - Hoja > nueva)
        return Visor - Hoja;
    return nueva;
}

void EmpezarArrastreHoja(Dibujo& d, float X, float Y) {
    Banda& v = d.Vector();
    v.X1 = v.X2 = X;
    v.Y1 = v.Y2 = Y;
    v.Visible = true;
}

void SeguirArrastreHoja(Dibujo& d, float X, float Y) {
    Banda& v = d.Vector();
    v.X2 = X;
    v.Y2 = Y;
}

void TerminarArrastreHoja(Dibujo& d) {
    // The band is shown from a press on the bare sheet in "Aspa" to its release:
    // any other release finds an old band, which must not move the sheet again.
    if (!d.Vector.Leer().Visible)
        return;
    d.Vector().Visible = false;
    const Banda& v = d.Vector.Leer();
    Paso([&] { d.IncrementoX = RedondearLargo(v.X2 - v.X1); });
    Paso([&] { d.IncrementoY = RedondearLargo(v.Y2 - v.Y1); });
    const Lamina& p = d.Picture1.Leer();
    const Visor& visor = d.ContImagen.Leer();
    const float left = float(DesplazamientoLimitado(p.Left, d.IncrementoX, visor.Width, p.Width));
    const float top = float(DesplazamientoLimitado(p.Top, d.IncrementoY, visor.Height, p.Height));
    d.Picture1().Left = left;
    d.Picture1().Top = top;
    ActualizarBarras(d);
}

void SoltarEnHoja(Dibujo& d, ControlMovible& Source, float X, float Y) {
    Source.Move(float(double(X) - d.AgarreX), float(double(Y) - d.AgarreY));
}
