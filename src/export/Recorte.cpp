#include "export/Recorte.h"

#include "platform/Redondeo.h"
#include "platform/Twips.h"

#include <cmath>

namespace {
constexpr float kTx = float(kTwipsPorPixel), kTy = float(kTwipsPorPixel);

// A crop edge pushed back inside the picture: from 0 when the frame sticks out
// before it, ending at the far edge when it sticks out past it.
double Origen(double sel, double tamanoPx, double extension) {
    if (sel <= 0)
        return 0;
    return sel < extension - tamanoPx ? sel : extension - tamanoPx;
}
} // namespace

void SeleccionRecorte::Pulsar(float X, float Y) {
    SelX = X;
    SelY = Y;
    const float derecha = Shape1.Left + SelAncho;
    const float abajo = Shape1.Top + float(SelAlto);
    if (X < Shape1.Left || X > derecha || Y < Shape1.Top || Y > abajo) {
        EstadoSeleccion = EstadoRecorte::Nuevo;
        Shape1.Width = 0;
        Shape1.Height = 0;
    } else {
        EstadoSeleccion = EstadoRecorte::Mover;
        PrimerMovimiento = true;
    }
    Shape1.Visible = true;
}

AvanceBarras SeleccionRecorte::Mover(int Button, float X, float Y, float laminaLeft,
                                     float laminaTop, float visorAncho, float visorAlto) {
    AvanceBarras avance;
    if (Button != 1)
        return avance;
    if (EstadoSeleccion == EstadoRecorte::Nuevo) {
        Shape1.Left = SelX;
        Shape1.Top = SelY;
        EstadoSeleccion = EstadoRecorte::Seguir;
    } else if (EstadoSeleccion == EstadoRecorte::Seguir) {
        // The frame only grows right and down from the press point.
        if (X > SelX && Y > SelY) {
            Shape1.Width = X - SelX;
            Shape1.Height = Y - SelY;
            avance.H = X + laminaLeft > visorAncho;
            avance.V = Y + laminaTop > visorAlto;
        }
    } else if (EstadoSeleccion == EstadoRecorte::Mover) {
        if (PrimerMovimiento) {
            DespX = X - Shape1.Left;
            DespY = RedondearLargo(double(Y) - Shape1.Top);
            PrimerMovimiento = false;
        } else {
            // Across in fractions of a twip, up and down in whole twips.
            const float T = Shape1.Top;
            Shape1.Left = X - DespX;
            Shape1.Top = float(T + float(RedondearLargo(double(Y) - T)) - float(DespY));
        }
    }
    return avance;
}

QRect SeleccionRecorte::Soltar(float W, float H) {
    EstadoSeleccion = EstadoRecorte::Terminado;
    SelX = Shape1.Left;
    SelY = Shape1.Top;
    SelAncho = Shape1.Width;
    SelAlto = RedondearLargo(Shape1.Height);
    AnchoPx = SelAncho / kTx;
    AltoPx = double(SelAlto) / kTy;
    OrigenXPx = float(Origen(SelX / kTx, AnchoPx, float(W / kTx)));
    OrigenYPx = RedondearLargo(Origen(SelY / kTy, AltoPx, float(H / kTy)));
    return Pixeles(int(std::ceil(W / kTwipsPorPixel)), int(std::ceil(H / kTwipsPorPixel)));
}

void SeleccionRecorte::Reiniciar(float W) {
    Shape1.Left = W + 1;
    Shape1.Visible = false;
}

QRect SeleccionRecorte::Pixeles(int ancho, int alto) const {
    // Every edge rounded on its own; a frame larger than the picture gives only
    // the picture, so no pixel outside it is read.
    const long x0 = std::lround(OrigenXPx), y0 = OrigenYPx;
    const long x1 = std::lround(double(OrigenXPx) + AnchoPx);
    const long y1 = std::lround(double(OrigenYPx) + AltoPx);
    const QRect dentro(0, 0, ancho, alto);
    return QRect(int(x0), int(y0), int(x1 - x0), int(y1 - y0)).intersected(dentro);
}
