#include "shell/EnlaceParedes.h"

#include "openings/DesmarcarHuecos.h"
#include "platform/LimiteEventos.h"
#include "sheet/PunteroHoja.h"
#include "shell/Hoja.h"
#include "shell/Planzor.h"
#include "walls/EliminarPared.h"

#include <QDrag>
#include <QMimeData>

namespace {

void ArrastrarAsaPared(int16_t n, QObject* padre) {
    auto* fuente = new ArrastrePared(n, padre);
    auto* arrastre = new QDrag(fuente);
    auto* datos = new QMimeData;
    datos->setData(Hoja::kFormatoArrastre, QByteArray::number(n));
    arrastre->setMimeData(datos);
    arrastre->exec(Qt::MoveAction);
    fuente->deleteLater();
}

} // namespace

EnlaceParedes::EnlaceParedes(Planzor& principal, Hoja& hoja)
    : QObject(&principal), principal_(principal), hoja_(hoja), d_(principal.dibujo()),
      paredes_(d_, *this), huecos_(d_, *this) {
    ArrastrarAsa = [this](int16_t n) { ArrastrarAsaPared(n, this); };
    // Each receiver of a handle event is an event procedure of its own: a failure
    // here must not keep the event from the others.
    ConectarEvento(&hoja_, &Hoja::EventoAsa, this,
                   [this](EventoRaton ev, AsaEnPunto a, int B, int S, float X, float Y) {
                       EventoAsa(int(ev), int(a.Tipo), a.Index, B, S, X, Y);
                   });
    ConectarEvento(&hoja_, &Hoja::DragDrop, this, [this](QObject* fuente, float X, float Y) {
        if (auto* arrastre = qobject_cast<ArrastrePared*>(fuente))
            paredes_.ParedPick_DragDrop(arrastre->Pared, X, Y);
        principal_.AplicarVista();
    });
}

void EnlaceParedes::EventoAsa(int evento, int tipo, int16_t Index, int Button, int Shift, float X,
                              float Y) {
    if (TipoAsa(tipo) == TipoAsa::VentanaPick || TipoAsa(tipo) == TipoAsa::PuertaPick) {
        EventoHueco(EventoRaton(evento),
                    TipoAsa(tipo) == TipoAsa::PuertaPick ? TipoHueco::Puerta : TipoHueco::Ventana,
                    Index);
        return;
    }
    AsaPared asa;
    switch (TipoAsa(tipo)) {
    case TipoAsa::ParedPick:
        asa = AsaPared::Inicio;
        break;
    case TipoAsa::ParedPickBIS:
        asa = AsaPared::Fin;
        break;
    case TipoAsa::ParedPickCentro:
        asa = AsaPared::Centro;
        break;
    default:
        return;
    }
    switch (EventoRaton(evento)) {
    case EventoRaton::MouseDown:
        paredes_.MouseDown(asa, Index, Button, Shift, X, Y);
        break;
    case EventoRaton::MouseMove:
        paredes_.MouseMove(asa, Index, Button, Shift, X, Y);
        break;
    case EventoRaton::MouseUp:
        paredes_.ParedPick_MouseUp(Index, Button, Shift, X, Y);
        break;
    case EventoRaton::DblClick:
        paredes_.DblClick(asa, Index);
        break;
    }
    principal_.AplicarVista();
}

// A release over a window or door handle is not one of its events.
void EnlaceParedes::EventoHueco(EventoRaton evento, TipoHueco tipo, int16_t Index) {
    switch (evento) {
    case EventoRaton::MouseDown:
        huecos_.MouseDown(tipo, Index);
        break;
    case EventoRaton::MouseMove:
        huecos_.MouseMove(tipo, Index);
        break;
    case EventoRaton::DblClick:
        huecos_.DblClick(tipo, Index);
        break;
    case EventoRaton::MouseUp:
        return;
    }
    principal_.AplicarVista();
}

void EnlaceParedes::Movimiento(Asa& ObjetoMovido, float X, float Y) {
    movida_ = AsaMovible(ObjetoMovido);
    d_.ObjetoMovido = &movida_;
    ::Movimiento(d_, X, Y);
}

void EnlaceParedes::IniciarArrastre(int16_t n) {
    hoja_.ArrastrarAlMover([this, n] { ArrastrarAsa(n); });
}

void EnlaceParedes::EnfocarHoja() {
    hoja_.setFocus();
}

void EnlaceParedes::PunteroFlecha() {
    if (d_.Picture1.Leer().MousePointer != kPunteroPredeterminado)
        d_.Picture1().MousePointer = kPunteroPredeterminado;
    principal_.AplicarVista();
}

void EnlaceParedes::PunteroCruz() {
    FijarPunteroHoja(d_, Puntero::Cruz);
    principal_.AplicarVista();
}

QWidget* EnlaceParedes::VentanaPrincipal() {
    return &principal_;
}

void EnlaceParedes::DesmarcarVentana(int16_t n) {
    ::DesmarcarVentana(d_, n);
}

void EnlaceParedes::DesmarcarPuerta(int16_t n) {
    ::DesmarcarPuerta(d_, n);
}

void EnlaceParedes::EliminarHuecosPared(int16_t n) {
    ::EliminarHuecosPared(d_, n);
}
