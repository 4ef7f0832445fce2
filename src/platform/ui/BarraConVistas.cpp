#include "platform/ui/BarraConVistas.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Two for each zoom level and a few more.
constexpr size_t kVistasGuardadas = 8;

} // namespace

bool BarraConVistas::Aspecto::operator==(const Aspecto& o) const {
    const auto campos = [](const Aspecto& a) {
        return std::tie(a.estilo, a.tamano, a.escala, a.paleta, a.estado, a.orientacion,
                        a.direccion, a.minimo, a.maximo, a.posicion, a.valor, a.paso, a.pagina,
                        a.invertida);
    };
    return campos(*this) == campos(o);
}

BarraConVistas::BarraConVistas(Qt::Orientation orientacion, QWidget* padre)
    : QScrollBar(orientacion, padre) {}

void BarraConVistas::mousePressEvent(QMouseEvent* e) {
    pulsada_ = true;
    QScrollBar::mousePressEvent(e);
}

void BarraConVistas::changeEvent(QEvent* e) {
    // A new style may come to live where the old one was: its pictures are not ours.
    if (e->type() == QEvent::StyleChange)
        vistas_.clear();
    QScrollBar::changeEvent(e);
}

void BarraConVistas::mouseReleaseEvent(QMouseEvent* e) {
    QScrollBar::mouseReleaseEvent(e);
    pulsada_ = e->buttons() != Qt::NoButton;
}

void BarraConVistas::paintEvent(QPaintEvent* e) {
    QStyleOptionSlider opcion;
    initStyleOption(&opcion);
    opcion.subControls = QStyle::SC_All;
    // A release taken by someone else, a context menu's, never reached the bar.
    if (pulsada_ && QGuiApplication::mouseButtons() == Qt::NoButton)
        pulsada_ = false;
    // A transient bar fades in and out on its own clock. At a fractional pixel
    // ratio the style's edges fall between device pixels, and a picture of them
    // no longer matches what it draws in place.
    const qreal escala = devicePixelRatioF();
    if (pulsada_ || underMouse() || escala != std::floor(escala) ||
        style()->styleHint(QStyle::SH_ScrollBar_Transient, &opcion, this)) {
        QScrollBar::paintEvent(e);
        return;
    }
    QPainter g(this);
    g.drawImage(QPoint(0, 0), Imagen(opcion));
}

const QImage& BarraConVistas::Imagen(const QStyleOptionSlider& opcion) {
    Aspecto a;
    a.estilo = style();
    a.tamano = size();
    a.escala = devicePixelRatioF();
    a.paleta = opcion.palette.cacheKey();
    a.estado = opcion.state;
    a.orientacion = opcion.orientation;
    a.direccion = opcion.direction;
    a.minimo = opcion.minimum;
    a.maximo = opcion.maximum;
    a.posicion = opcion.sliderPosition;
    a.valor = opcion.sliderValue;
    a.paso = opcion.singleStep;
    a.pagina = opcion.pageStep;
    a.invertida = opcion.upsideDown;
    auto i = std::find_if(vistas_.begin(), vistas_.end(),
                          [&](const Vista& v) { return v.aspecto == a; });
    if (i == vistas_.end()) {
        // The style covers the whole bar with opaque paint, so a picture drawn
        // on nothing holds the very pixels it would leave on the window.
        QImage imagen(a.tamano * a.escala, QImage::Format_ARGB32_Premultiplied);
        imagen.setDevicePixelRatio(a.escala);
        imagen.fill(Qt::transparent);
        {
            QPainter g(&imagen);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &opcion, &g, this);
        }
        if (vistas_.size() >= kVistasGuardadas)
            vistas_.pop_back();
        vistas_.insert(vistas_.begin(), Vista{a, std::move(imagen)});
    } else if (i != vistas_.begin()) {
        std::rotate(vistas_.begin(), i, i + 1);
    }
    return vistas_.front().imagen;
}
