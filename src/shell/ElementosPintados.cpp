#include "shell/ElementosPintados.h"

#include <algorithm>

const QRegion& ElementosPintados::Zona(Entrada& e) {
    if (!e.zona)
        e.zona = HacerZona ? HacerZona(e) : QRegion();
    return *e.zona;
}

bool ElementosPintados::Toma(Entrada& e, QPoint p) {
    if (!e.caja.contains(p))
        return false;
    const QRegion& zona = Zona(e);
    return zona.isEmpty() || zona.contains(p - e.caja.topLeft());
}

ElementosPintados::Entrada* ElementosPintados::Buscar(TipoElemento tipo, int16_t n) {
    const auto i = entradas_.find(Clave(tipo, n));
    return i == entradas_.end() ? nullptr : &i->second;
}

ElementosPintados::Entrada& ElementosPintados::Poner(TipoElemento tipo, int16_t n,
                                                     const QRect& caja) {
    const uint32_t clave = Clave(tipo, n);
    auto [i, nueva] = entradas_.try_emplace(clave);
    Entrada& e = i->second;
    if (nueva) {
        e.tipo = tipo;
        e.n = n;
        AlFrente(e);
        e.orden = e.z;
    } else if (e.caja != caja) {
        Desarchivar(e.caja, clave);
    }
    if (nueva || e.caja != caja)
        Archivar(caja, clave);
    e.caja = caja;
    e.zona.reset();
    return e;
}

void ElementosPintados::Quitar(TipoElemento tipo, int16_t n) {
    const auto i = entradas_.find(Clave(tipo, n));
    if (i == entradas_.end())
        return;
    FijarControl(i->second, nullptr);
    Desarchivar(i->second.caja, i->first);
    entradas_.erase(i);
}

void ElementosPintados::Archivar(const QRect& caja, uint32_t clave) {
    const Rejilla::Celdas celdas = Celdas(caja);
    if (celdas.Cuantas() > kCeldasMaximas)
        grandes_.push_back(clave);
    else
        rejilla_.Poner(celdas, clave);
}

void ElementosPintados::Desarchivar(const QRect& caja, uint32_t clave) {
    const Rejilla::Celdas celdas = Celdas(caja);
    if (celdas.Cuantas() > kCeldasMaximas)
        Rejilla::QuitarDe(grandes_, clave);
    else
        rejilla_.Quitar(celdas, clave);
}

std::vector<ElementosPintados::Entrada*> ElementosPintados::EnRegion(const QRegion& region) {
    claves_.clear();
    for (const QRect& r : region)
        rejilla_.Juntar(Celdas(r), claves_);
    claves_.insert(claves_.end(), grandes_.begin(), grandes_.end());
    std::sort(claves_.begin(), claves_.end());
    claves_.erase(std::unique(claves_.begin(), claves_.end()), claves_.end());
    std::vector<Entrada*> hay;
    for (const uint32_t clave : claves_) {
        Entrada& e = entradas_.at(clave);
        if (region.intersects(e.caja))
            hay.push_back(&e);
    }
    std::sort(hay.begin(), hay.end(),
              [](const Entrada* a, const Entrada* b) { return a->z < b->z; });
    return hay;
}

ElementosPintados::Entrada* ElementosPintados::EnPunto(QPoint p) {
    Entrada* arriba = nullptr;
    const auto mirar = [&](const std::vector<uint32_t>& claves) {
        for (const uint32_t clave : claves) {
            Entrada& e = entradas_.at(clave);
            if ((!arriba || e.z > arriba->z) && Toma(e, p))
                arriba = &e;
        }
    };
    if (const std::vector<uint32_t>* cubo = rejilla_.Cubo(p.x(), p.y()))
        mirar(*cubo);
    mirar(grandes_);
    return arriba;
}

ElementosPintados::Entrada* ElementosPintados::Vecina(const Entrada& e, bool siguiente) {
    Entrada* vecina = nullptr;
    for (auto& [clave, o] : entradas_) {
        const bool lado = siguiente ? o.orden > e.orden : o.orden < e.orden;
        if (lado && (!vecina || (siguiente ? o.orden < vecina->orden : o.orden > vecina->orden)))
            vecina = &o;
    }
    return vecina;
}

void ElementosPintados::FijarControl(Entrada& e, QWidget* control) {
    if (e.control == control)
        return;
    if (e.control)
        conControl_.erase(std::find(conControl_.begin(), conControl_.end(), &e));
    e.control = control;
    if (control)
        conControl_.push_back(&e);
}

std::vector<ElementosPintados::Entrada*> ElementosPintados::ConControl() const {
    std::vector<Entrada*> hay = conControl_;
    std::sort(hay.begin(), hay.end(),
              [](const Entrada* a, const Entrada* b) { return a->z < b->z; });
    return hay;
}
