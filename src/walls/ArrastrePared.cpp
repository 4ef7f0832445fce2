#include "walls/ArrastrePared.h"

#include "drawing/Coordenadas.h"
#include "drawing/Modos.h"
#include "platform/Paso.h"
#include "platform/Redondeo.h"
#include "walls/KernelPared.h"

#include <utility>

namespace {

int32_t Desfase(float desde, float hasta) {
    return RedondearLargo(double(desde) - double(hasta));
}

float Menos(float valor, int32_t desfase) {
    return ASimple(double(valor) - double(desfase));
}

float Mas(float valor, int32_t desfase) {
    return ASimple(double(valor) + double(desfase));
}

} // namespace

void RegistrarDesfases(const Dibujo& d, DesfasesPared& f, int16_t Index) {
    const Asa& inicio = d.ParedPick(Index);
    const Segmento& cara1 = d.LineaPared(Index, kCara1);
    const Segmento& cara3 = d.LineaPared(Index, kCara3);
    f.DesfaseL1X1 = Desfase(inicio.Left, cara1.X1);
    f.DesfaseL1Y1 = Desfase(inicio.Top, cara1.Y1);
    f.DesfaseL1X2 = Desfase(inicio.Left, cara1.X2);
    f.DesfaseL1Y2 = Desfase(inicio.Top, cara1.Y2);
    f.DesfaseL3X1 = Desfase(inicio.Left, cara3.X1);
    f.DesfaseL3Y1 = Desfase(inicio.Top, cara3.Y1);
    f.DesfaseL3X2 = Desfase(inicio.Left, cara3.X2);
    f.DesfaseL3Y2 = Desfase(inicio.Top, cara3.Y2);
    const Asa& fin = d.ParedPickBIS(Index);
    f.DesfaseBisX = Desfase(inicio.Left, fin.Left);
    f.DesfaseBisY = Desfase(inicio.Top, fin.Top);
    const Asa& centro = d.ParedPickCentro(Index);
    f.DesfaseCentroX = Desfase(inicio.Left, centro.Left);
    f.DesfaseCentroY = Desfase(inicio.Top, centro.Top);
}

void PinchoPared(Dibujo& d, DesfasesPared& f, EntornoParedes& e, int16_t Index, int, int, float,
                 float) {
    // The wall, window and door that share the selected slot number all go back
    // to white, whatever kind is selected.
    DesmarcarPared(d, d.IndiceActivo);
    e.DesmarcarVentana(d.IndiceActivo);
    e.DesmarcarPuerta(d.IndiceActivo);
    d.ElementoActivo = TipoElemento::Pared;
    d.IndiceActivo = Index;
    d.ParedPick(Index).BackColor = kRojo;
    d.ParedPickBIS(Index).BackColor = kRojo;
    d.ParedPickCentro(Index).BackColor = kRojo;
    d.ParedPick(Index).OrdenZ = d.Orden.AlFrente();
    d.ParedPickBIS(Index).OrdenZ = d.Orden.AlFrente();
    d.ParedPickCentro(Index).OrdenZ = d.Orden.AlFrente();
    RegistrarDesfases(d, f, Index);
    // The platform's drag would take the release that a pending operation or
    // placement waits for.
    if (!d.NoDrag && !EsModoOperacion(d.ModoActual))
        e.IniciarArrastre(Index); // the start handle, whichever one was pressed
    e.EnfocarHoja();
}

void MoverPared(Dibujo& d, const DesfasesPared& f, int16_t Index) {
    const Asa& inicio = std::as_const(d.ParedPick)(Index);
    const float left = inicio.Left;
    const float top = inicio.Top;

    Segmento& cara1 = d.LineaPared(Index, kCara1);
    cara1.X1 = Menos(left, f.DesfaseL1X1);
    cara1.Y1 = Menos(top, f.DesfaseL1Y1);
    cara1.X2 = Menos(left, f.DesfaseL1X2);
    cara1.Y2 = Menos(top, f.DesfaseL1Y2);

    Segmento& cara3 = d.LineaPared(Index, kCara3);
    cara3.X1 = Menos(left, f.DesfaseL3X1);
    cara3.Y1 = Menos(top, f.DesfaseL3Y1);
    cara3.X2 = Menos(left, f.DesfaseL3X2);
    cara3.Y2 = Menos(top, f.DesfaseL3Y2);

    Segmento& extremo1 = d.LineaPared(Index, kExtremo1);
    extremo1.X1 = cara1.X1;
    extremo1.Y1 = cara1.Y1;
    extremo1.X2 = cara3.X1;
    extremo1.Y2 = cara3.Y1;

    Segmento& extremo2 = d.LineaPared(Index, kExtremo2);
    extremo2.X1 = cara1.X2;
    extremo2.Y1 = cara1.Y2;
    extremo2.X2 = cara3.X2;
    extremo2.Y2 = cara3.Y2;

    GuardarCoordenadasPared(d, Index);
}

void SeguirAsaInicio(Dibujo& d, const DesfasesPared& f, int16_t Index) {
    const Asa inicio = std::as_const(d.ParedPick)(Index);
    Asa& fin = d.ParedPickBIS(Index);
    fin.Left = Menos(inicio.Left, f.DesfaseBisX);
    fin.Top = Menos(inicio.Top, f.DesfaseBisY);
    Asa& centro = d.ParedPickCentro(Index);
    centro.Left = Menos(inicio.Left, f.DesfaseCentroX);
    centro.Top = Menos(inicio.Top, f.DesfaseCentroY);
}

void AlinearPared(Dibujo& d, DesfasesPared& f, int16_t Index) {
    RegistrarDesfases(d, f, Index);
    const double paso = d.FactorZoomActual * d.Cuadricula;
    // Under one twip the grid cannot be snapped to (a zero step would divide by
    // zero): the wall stays where it is.
    if (!(paso >= 1))
        return;
    Segmento& cara1 = d.LineaPared(Index, kCara1);
    const float x1 = ASimple(Truncar(double(cara1.X1) / paso) * paso);
    const float y1 = ASimple(Truncar(double(cara1.Y1) / paso) * paso);
    cara1.X1 = x1;
    cara1.Y1 = y1;
    Asa& inicio = d.ParedPick(Index);
    inicio.Left = Mas(x1, f.DesfaseL1X1);
    inicio.Top = Mas(y1, f.DesfaseL1Y1);
    SeguirAsaInicio(d, f, Index);
    MoverPared(d, f, Index);
}
