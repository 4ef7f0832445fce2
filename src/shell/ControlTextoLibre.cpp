#include "shell/ControlTextoLibre.h"

#include "platform/EventosVB.h"
#include "platform/Twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

ControlTextoLibre::ControlTextoLibre(Dibujo& d, int16_t Index, const QFont& letra, QWidget* hoja)
    : QLineEdit(hoja), d_(d), index_(Index) {
    setObjectName(QStringLiteral("TextoLibre(%1)").arg(Index));
    setFrame(false);
    setFont(letra);
    setMouseTracking(true);
    hide();
    connect(this, &QLineEdit::textChanged, this, &ControlTextoLibre::AlEditar);
    Sincronizar();
}

ControlTextoLibre::~ControlTextoLibre() {
    if (d_.ObjetoMovido == this)
        d_.ObjetoMovido = nullptr;
}

float ControlTextoLibre::Left() const {
    return d_.TextoLibre.Leer(index_).Left;
}

float ControlTextoLibre::Top() const {
    return d_.TextoLibre.Leer(index_).Top;
}

void ControlTextoLibre::Move(float Left, float Top) {
    ElementoTextoLibre& t = d_.TextoLibre(index_);
    t.Left = Left;
    t.Top = Top;
    Sincronizar();
}

void ControlTextoLibre::AlEditar(const QString& texto) {
    if (!d_.TextoLibre.Existe(index_) || d_.TextoLibre.Leer(index_).Text == texto)
        return;
    d_.TextoLibre(index_).Text = texto;
    emit Change(index_);
}

void ControlTextoLibre::Sincronizar() {
    if (!d_.TextoLibre.Existe(index_))
        return;
    const ElementoTextoLibre& t = d_.TextoLibre.Leer(index_);
    if (t.FontSize > 0 && font().pointSizeF() != t.FontSize) {
        QFont letra = font();
        letra.setPointSizeF(t.FontSize);
        setFont(letra);
    }
    if (text() != t.Text)
        setText(t.Text);
    const QRect r(
        int(std::lround(t.Left / kTwipsPorPixel)), int(std::lround(t.Top / kTwipsPorPixel)),
        int(std::lround(t.Width / kTwipsPorPixel)), int(std::lround(t.Height / kTwipsPorPixel)));
    if (geometry() != r)
        setGeometry(r);
    if (isVisibleTo(parentWidget()) != t.Visible)
        setVisible(t.Visible);
}

void ControlTextoLibre::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    QPainter g(this);
    g.setPen(palette().color(QPalette::Mid));
    g.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ControlTextoLibre::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    emit GotFocus(index_);
}

void ControlTextoLibre::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    emit LostFocus(index_);
}

void ControlTextoLibre::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    emit MouseDown(index_, BotonVB(e->button()), ShiftVB(e->modifiers()), Twips(e->position().x()),
                   Twips(e->position().y()));
}

void ControlTextoLibre::mouseMoveEvent(QMouseEvent* e) {
    QLineEdit::mouseMoveEvent(e);
    emit MouseMove(index_, BotonVB(e->buttons()), ShiftVB(e->modifiers()), Twips(e->position().x()),
                   Twips(e->position().y()));
}
