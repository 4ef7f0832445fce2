#include "furniture/ui/ControlMueble.h"

#include "canvas/ImagenesSimbolo.h"
#include "canvas/LienzoGrabador.h"
#include "canvas/SimboloMueble.h"
#include "furniture/EventosMueble.h"
#include "platform/EventosVB.h"
#include "platform/LimiteEventos.h"
#include "platform/Twips.h"

#include <QByteArray>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The pointer's zone by size and primitives drawn: a drawing repeats its symbols,
// and a zoom step would otherwise paint each one again to find its zone.
class ZonasGuardadas {
public:
    QRegion Zona(const ElementoMueble& m, QSize tamano, const std::vector<Primitiva>& trazos,
                 int margen) {
        // The bytes themselves, each text after its length: a zoom step asks for
        // thousands of keys.
        QByteArray clave;
        qsizetype largo = 3 * qsizetype(sizeof(int));
        for (const Primitiva& p : trazos)
            largo += qsizetype(2 * sizeof(qsizetype) + sizeof p.v) + p.texto.size() * 2;
        clave.reserve(largo);
        const auto poner = [&clave](const void* datos, size_t n) {
            clave.append(static_cast<const char*>(datos), qsizetype(n));
        };
        const int cabecera[] = {tamano.width(), tamano.height(), margen};
        poner(cabecera, sizeof cabecera);
        for (const Primitiva& p : trazos) {
            const qsizetype datos[] = {qsizetype(p.tipo), p.texto.size()};
            poner(datos, sizeof datos);
            poner(p.texto.constData(), size_t(p.texto.size()) * sizeof(QChar));
            poner(p.v.data(), sizeof p.v);
        }
        if (const auto i = zonas_.constFind(clave); i != zonas_.constEnd())
            return *i;
        constexpr qsizetype kZonasGuardadas = 4096;
        if (zonas_.size() >= kZonasGuardadas)
            zonas_.clear();
        const QRegion zona = ZonaSimbolo(m, tamano, margen);
        zonas_.insert(clave, zona);
        return zona;
    }

private:
    QHash<QByteArray, QRegion> zonas_;
};

ZonasGuardadas& Zonas() {
    static ZonasGuardadas zonas;
    return zonas;
}

QRect CajaDe(const ElementoMueble& m, const MedidaSimbolo& medida) {
    const TamanoMueble tamano = TamanoControlMueble(medida);
    return QRect(int(std::lround(m.Left / kTwipsPorPixel)),
                 int(std::lround(m.Top / kTwipsPorPixel)),
                 int(std::lround(tamano.Width / kTwipsPorPixel)),
                 int(std::lround(tamano.Height / kTwipsPorPixel)));
}

} // namespace

FiguraMueble FiguraDe(const ElementoMueble& m) {
    TrazadoSimbolo trazado = TrazarSimbolo(m);
    return {CajaDe(m, trazado.Medida), std::move(trazado.Trazos)};
}

QRect CajaMueble(const ElementoMueble& m) {
    return CajaDe(m, MedirSimbolo(m));
}

QRegion ZonaDe(const ElementoMueble& m, QSize tamano, const std::vector<Primitiva>& trazos) {
    // Pixels either side of a drawn line that still count as on it.
    constexpr int kTolerancia = 2;
    return Zonas().Zona(m, tamano, trazos, kTolerancia);
}

ControlMueble::ControlMueble(Dibujo& d, TipoMueble tipo, int16_t Index, QWidget* hoja)
    : QWidget(hoja), d_(d), tipo_(tipo), index_(Index) {
    setObjectName(QStringLiteral("%1(%2)").arg(NombreArreglo(TipoElemento(int(tipo)))).arg(Index));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    hide();
    Sincronizar();
}

ControlMueble::~ControlMueble() {
    if (d_.ObjetoMovido == this)
        d_.ObjetoMovido = nullptr;
}

const ElementoMueble& ControlMueble::Elemento() const {
    return d_.Mueble(tipo_).Leer(index_);
}

float ControlMueble::Left() const {
    return Elemento().Left;
}

float ControlMueble::Top() const {
    return Elemento().Top;
}

void ControlMueble::Move(float Left, float Top) {
    ElementoMueble& m = d_.Mueble(tipo_)(index_);
    m.Left = Left;
    m.Top = Top;
    // The symbol is drawn from its own corner: a move changes neither its size
    // nor its zone, only where it stands.
    move(int(std::lround(Left / kTwipsPorPixel)), int(std::lround(Top / kTwipsPorPixel)));
}

float ControlMueble::Width() const {
    return Twips(width());
}

float ControlMueble::Height() const {
    return Twips(height());
}

void ControlMueble::Sincronizar() {
    if (!d_.Mueble(tipo_).Existe(index_))
        return;
    const ElementoMueble& m = Elemento();
    FiguraMueble figura = FiguraDe(m);
    if (geometry() != figura.caja)
        setGeometry(figura.caja);
    AjustarZona(std::move(figura.trazos));
    if (isVisibleTo(parentWidget()) != m.Visible)
        setVisible(m.Visible);
    update();
}

void ControlMueble::AjustarZona(std::vector<Primitiva> trazos) {
    if (size() == tamanoZona_ && trazos == trazosZona_)
        return;
    tamanoZona_ = size();
    trazosZona_ = std::move(trazos);
    const QRegion zona = ZonaDe(Elemento(), size(), trazosZona_);
    // A symbol that draws nothing keeps its small square, so that it can be picked.
    if (zona.isEmpty())
        clearMask();
    else
        setMask(zona);
}

void ControlMueble::paintEvent(QPaintEvent*) {
    if (!d_.Mueble(tipo_).Existe(index_))
        return;
    QPainter g(this);
    // The picture the sheet shows while the symbol has no control, in the text
    // colour the control has from the sheet: taking the control or giving it
    // back changes no pixel.
    ProtegerEvento(
        [&] { PintarSimboloEn(g, Elemento(), rect(), palette().color(QPalette::Text)); });
}

void ControlMueble::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    emit GotFocus(index_);
}

void ControlMueble::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    emit LostFocus(index_);
}

void ControlMueble::mousePressEvent(QMouseEvent* e) {
    emit MouseDown(index_, BotonVB(e->button()), ShiftVB(e->modifiers()), Twips(e->position().x()),
                   Twips(e->position().y()));
}

void ControlMueble::mouseMoveEvent(QMouseEvent* e) {
    emit MouseMove(index_, BotonVB(e->buttons()), ShiftVB(e->modifiers()), Twips(e->position().x()),
                   Twips(e->position().y()));
}

void ControlMueble::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
}

void ControlMueble::mouseDoubleClickEvent(QMouseEvent* e) {
    // A double-click comes instead of the second press of the left button.
    if (e->button() != Qt::LeftButton) {
        mousePressEvent(e);
        return;
    }
    emit DblClick(index_);
}
