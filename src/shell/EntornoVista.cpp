#include "shell/EntornoVista.h"

#include "furniture/ui/ControlMueble.h"
#include "platform/ErrorEjecucion.h"
#include "platform/Twips.h"
#include "sheet/TextoLibre.h"
#include "shell/ControlTextoLibre.h"
#include "shell/VistaElementos.h"

#include <QFontMetrics>
#include <QWidget>

// The place of an element that has no control: moving it writes the element,
// and the sheet follows.
class EntornoVista::SinControl : public ControlMovible {
public:
    SinControl(Dibujo& d, TipoElemento tipo, int16_t n) : d_(d), tipo_(tipo), n_(n) {}
    float Left() const override {
        return tipo_ == TipoElemento::TextoLibre ? d_.TextoLibre.Leer(n_).Left
                                                 : Mueble().Leer(n_).Left;
    }
    float Top() const override {
        return tipo_ == TipoElemento::TextoLibre ? d_.TextoLibre.Leer(n_).Top
                                                 : Mueble().Leer(n_).Top;
    }
    void Move(float Left, float Top) override {
        if (tipo_ == TipoElemento::TextoLibre) {
            ElementoTextoLibre& t = d_.TextoLibre(n_);
            t.Left = Left;
            t.Top = Top;
        } else {
            ElementoMueble& m = Mueble()(n_);
            m.Left = Left;
            m.Top = Top;
        }
    }

private:
    ArregloElementos<ElementoMueble>& Mueble() const { return d_.Mueble(TipoMueble(int(tipo_))); }

    Dibujo& d_;
    TipoElemento tipo_;
    int16_t n_;
};

EntornoVista::EntornoVista(Dibujo& d, VistaElementos& vista, const QFont& letra, QWidget* hoja)
    : d_(d), vista_(vista), letra_(letra), hoja_(hoja) {}

EntornoVista::~EntornoVista() = default;

ControlMovible& EntornoVista::Control(TipoElemento tipo, int16_t n) {
    if (QWidget* w = vista_.Prestados().De(tipo, n)) {
        if (tipo == TipoElemento::TextoLibre)
            return *static_cast<ControlTextoLibre*>(w);
        return *static_cast<ControlMueble*>(w);
    }
    if (!vista_.Cargado(tipo, n, false))
        throw ErrorEjecucion(ErrElementoNoExiste);
    std::unique_ptr<SinControl>& c = sinControl_[{tipo, n}];
    if (!c)
        c = std::make_unique<SinControl>(d_, tipo, n);
    return *c;
}

void EntornoVista::Olvidar(TipoElemento tipo, int16_t n) {
    const auto s = sinControl_.find({tipo, n});
    if (s == sinControl_.end())
        return;
    if (d_.ObjetoMovido == s->second.get())
        d_.ObjetoMovido = nullptr;
    sinControl_.erase(s);
}

void EntornoVista::AlFrente(TipoElemento tipo, int16_t n) {
    vista_.AlFrente(tipo, n);
}

void EntornoVista::Arrastrar(TipoElemento tipo, int16_t n) {
    vista_.Prestados().Arrastrar(tipo, n);
}

void EntornoVista::Enfocar(TipoElemento tipo, int16_t n) {
    vista_.Sincronizar(); // a control that is still hidden would not take the focus
    QWidget* w = vista_.Prestados().Materializar(tipo, n);
    if (!w)
        throw ErrorEjecucion(ErrElementoNoExiste);
    w->setFocus(Qt::OtherFocusReason);
}

bool EntornoVista::TieneFoco(TipoElemento tipo, int16_t n) const {
    const QWidget* w = vista_.Prestados().De(tipo, n);
    return w && w->hasFocus();
}

MedidaTexto EntornoVista::TamanoTexto(const QString& texto, double puntos) {
    const QPair<QString, double> clave(texto, puntos);
    if (const auto i = medidas_.constFind(clave); i != medidas_.constEnd())
        return *i;
    // Each text is kept under its sizes of the zoom levels; a bound keeps typing
    // and many texts from growing it without end.
    constexpr qsizetype kMedidasGuardadas = 50000;
    if (medidas_.size() >= kMedidasGuardadas)
        medidas_.clear();
    QFont letra = letra_;
    if (puntos > 0)
        letra.setPointSizeF(puntos);
    const QFontMetrics medida(letra, hoja_);
    const QString visto = CajaTexto::TextoVisto(medida, texto);
    // A cut text runs past the largest sheet: its box reaches the sheet's edge.
    const int ancho =
        visto.size() < texto.size() ? CajaTexto::kAnchoVisto : medida.horizontalAdvance(visto);
    const MedidaTexto m{Twips(ancho), Twips(CajaTexto::AltoCaja(letra, visto))};
    medidas_.insert(clave, m);
    return m;
}

void EntornoVista::ActivarTimer2() {
    emit Timer2Pedido();
}

void EntornoVista::MostrarDialogoMueble(TipoMueble tipo, int16_t Numero) {
    emit DialogoMueblePedido(tipo, Numero);
}
