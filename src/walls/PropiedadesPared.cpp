#include "walls/PropiedadesPared.h"

#include "drawing/MedidasAdmitidas.h"
#include "platform/Numeros.h"
#include "platform/Paso.h"
#include "platform/Servicios.h"
#include "walls/KernelPared.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

QString Metros(const Dibujo& d, double milimetros) {
    return FormatearNumero(milimetros / 1000, d.FormatoNumero);
}

// A field the dialog's texts give, and whether its box's own rule takes it.
struct Campo {
    bool admitido;
    std::function<void(ElementoPared&)> escribir;
};

// The fields in the dialog's order. A text that does not read gives none; an
// angle that does not read gives one that is not taken.
std::vector<Campo> Campos(const Dibujo& d, const EntradaParedProp& e) {
    std::vector<Campo> campos;
    double mm = 0;
    if (LeerMetros(e.AnchoMuro, mm))
        campos.push_back({GruesoAdmitido(d, mm), [mm, pilar = e.Pilar](ElementoPared& p) {
                              p.AnchoMuro = mm;
                              // A pillar is drawn with AnchoTabique: the width typed
                              // under "Anchura" goes into both thicknesses so that it
                              // is the one drawn.
                              if (pilar)
                                  p.AnchoTabique = mm;
                          }});
    if (!e.Pilar && LeerMetros(e.AnchoTabique, mm))
        campos.push_back({GruesoAdmitido(d, mm), [mm](ElementoPared& p) { p.AnchoTabique = mm; }});
    int16_t angulo = 0;
    const bool anguloBien = LeerAngulo(e.Angulo, angulo);
    campos.push_back({anguloBien, [angulo](ElementoPared& p) { p.Angulo = angulo; }});
    if (LeerMetros(e.Longitud, mm))
        campos.push_back({MedidaAdmitida(d, mm), [mm](ElementoPared& p) { p.Longitud = mm; }});
    return campos;
}

// One record written from the dialog's texts: every field its box's rule takes
// when the wall then fits the sheet (ParedAdmitida); otherwise each field on
// its own, in the dialog's order, where the wall still fits with it. False when
// a field was not taken.
bool Escribir(const Dibujo& d, ElementoPared& p, const EntradaParedProp& e) {
    const std::vector<Campo> campos = Campos(d, e);
    ElementoPared todo = p;
    bool tomado = true;
    for (const Campo& c : campos) {
        if (c.admitido)
            c.escribir(todo);
        tomado = tomado && c.admitido;
    }
    if (ParedAdmitida(d, todo)) {
        p = todo;
        return tomado;
    }
    tomado = true;
    for (const Campo& c : campos) {
        ElementoPared prueba = p;
        c.escribir(prueba);
        if (c.admitido && ParedAdmitida(d, prueba))
            p = prueba;
        else
            tomado = false;
    }
    return tomado;
}

} // namespace

bool LeerMetros(const QString& texto, double& milimetros) {
    bool bien = false;
    const double metros = LeerNumero(texto, &bien);
    if (!bien || !std::isfinite(metros * 1000))
        return false;
    milimetros = metros * 1000;
    return true;
}

bool LeerAngulo(const QString& texto, int16_t& angulo) {
    bool bien = false;
    const int valor = texto.trimmed().toInt(&bien);
    if (!bien || !AnguloAdmitido(valor))
        return false;
    angulo = int16_t(valor);
    return true;
}

TextosParedProp TextosDePared(const Dibujo& d, int16_t VarPared) {
    TextosParedProp t;
    if (!d.Pared.Existe(VarPared))
        return t;
    const ElementoPared& p = d.Pared.Leer(VarPared);
    t.Longitud = Metros(d, p.Longitud);
    t.Angulo = QString::number(p.Angulo);
    t.AnchoMuro = Metros(d, p.AnchoMuro);
    t.AnchoTabique = Metros(d, p.AnchoTabique);
    if (p.Tipo == TipoPared::Muro)
        t.Diseno = DisenoParedProp::Muro;
    else if (p.Tipo == TipoPared::Pilar)
        t.Diseno = DisenoParedProp::Pilar;
    else
        t.Diseno = DisenoParedProp::Tabique;
    // The start point in metres of the model, whatever the zoom.
    t.InicialX = Metros(d, double(p.InicialX) / d.FactorZoomActual);
    t.InicialY = Metros(d, double(p.InicialY) / d.FactorZoomActual);
    return t;
}

void AplicarParedProp(Dibujo& d, int16_t VarPared, const EntradaParedProp& e) {
    bool tomado = true;
    if (e.Predeterminar) {
        ElementoPared& plantilla = d.Pared(0);
        // The template is measured from the origin, where its start goes.
        plantilla.InicialX = 0;
        plantilla.InicialY = 0;
        tomado = Escribir(d, plantilla, e);
        plantilla.NumeroGrupo = 0;
        plantilla.Tipo = e.Opcion == OpcionTipo::Muro ? TipoPared::Muro : TipoPared::Tabique;
    }

    if (VarPared >= 1 && d.Pared.Existe(VarPared)) {
        ElementoPared& p = d.Pared(VarPared);
        tomado = Escribir(d, p, e) && tomado;
        p.NumeroGrupo = 0;
        if (e.Opcion == OpcionTipo::Muro)
            p.Tipo = TipoPared::Muro;
        else if (e.Opcion == OpcionTipo::Tabique)
            p.Tipo = TipoPared::Tabique;
    }
    if (!tomado)
        servicios().Pitido();
    if (VarPared < 1 || !d.Pared.Existe(VarPared))
        return;
    ElementoPared& p = d.Pared(VarPared);
    if (p.Estado == EstadoElemento::Nuevo) {
        PintarPared(d, VarPared, true);
        d.Pared(VarPared).Estado = EstadoElemento::Edicion;
    } else {
        // Redrawn from its record the wall is a plain rectangle: its flags say so,
        // or a later rebuild of the caps would open the ends a join had closed.
        p.Visible1 = true;
        p.Visible2 = true;
        RepintarPared(d, VarPared, true);
    }
}

void CancelarParedProp(Dibujo& d, int16_t VarPared) {
    if (VarPared >= 1 && d.Pared.Existe(VarPared) &&
        d.Pared.Leer(VarPared).Estado == EstadoElemento::Nuevo)
        d.Pared.Descargar(VarPared);
}
