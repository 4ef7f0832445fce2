#include "sheet/Disposicion.h"

#include "sheet/Desplazamiento.h"

#include <algorithm>

const std::array<BotonBarra, 10> kBttPrincipal{{
    {u"Nuevo", 60, 795},
    {u"Abrir", 870, 735},
    {u"Guardar", 1620, 795},
    {u"Ayuda", 6870, 855},
    {u"Zoom", 3360, 915},
    {u"Definir", 4290, 825},
    {u"Opciones", 5940, 885},
    {u"Eliminar", 5130, 795},
    {u"Bitmap", 2490, 855},
    {u"Salir", 0, 855},
}};

Disposicion CalcularDisposicion(float AnchoCliente, float AltoCliente) {
    const float W = AnchoCliente + kMarcoAncho;
    const float H = AltoCliente + kMarcoAlto;
    Disposicion disp;
    disp.SSPanel1 = {0, 0, AnchoCliente, kAltoSSPanel1};
    disp.SSPanel2 = {AnchoCliente - kAnchoSSPanel2, kAltoSSPanel1, kAnchoSSPanel2,
                     std::max(0.f, AltoCliente - kAltoSSPanel1)};
    disp.Salir = {W - 1000, kTopBoton, kBttPrincipal[kBotonSalir].Width, kAltoBoton};
    disp.ContImagen = {0, 840, std::max(0.f, W - 1860), std::max(0.f, H - 1600)};
    const RectTwips& c = disp.ContImagen;
    disp.VScroll1 = {c.Width, c.Top, kGruesoBarra, c.Height};
    disp.HScroll1 = {0, c.Top + c.Height, c.Width, kGruesoBarra};
    return disp;
}

void AplicarDisposicion(Dibujo& d, const Disposicion& disp) {
    Visor& v = d.ContImagen();
    v.Width = disp.ContImagen.Width;
    v.Height = disp.ContImagen.Height;
    ActualizarBarras(d);
    AcoplarRegla(d);
}

void AcoplarRegla(Dibujo& d) {
    EstadoRegla& r = d.Regla();
    r.Visible = true;
    r.Orientacion = OrientacionRegla::VAB;
    r.Left = d.ContImagen.Leer().Width - kReglaDesdeDerecha;
    r.Top = 0;
}

void AlternarRegla(Dibujo& d) {
    const Visor& v = d.ContImagen.Leer();
    EstadoRegla& r = d.Regla();
    r.Visible = false;
    if (r.Orientacion == OrientacionRegla::VAB && r.Left == v.Width - kReglaDesdeDerecha &&
        r.Top == 0) {
        r.Orientacion = OrientacionRegla::HID;
        r.Left = (v.Width - r.Width()) / 2;
        r.Top = (v.Height - r.Height()) / 2;
    } else {
        r.Orientacion = OrientacionRegla::VAB;
        r.Left = v.Width - kReglaDesdeDerecha;
        r.Top = 0;
    }
    r.Visible = true;
}
