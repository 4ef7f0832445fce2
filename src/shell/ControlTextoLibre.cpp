#include "shell/ControlTextoLibre.h"

#include "drawing/MedidasAdmitidas.h"
#include "platform/EventosVB.h"
#include "platform/LimiteEventos.h"
#include "platform/Twips.h"
#include "platform/ui/FiltroCodificacion.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

CajaTexto::CajaTexto(const QFont& letra, QWidget* hoja) : QLineEdit(hoja) {
    setFrame(false);
    setTextMargins(1, 0, 0, 0); // a pixel of air after the border
    setFont(letra);
    // The filter, not the box, cuts a text too long, so that the cut is heard.
    setMaxLength(std::numeric_limits<int>::max());
    hide();
}

ControlTextoLibre::ControlTextoLibre(Dibujo& d, int16_t Index, const QFont& letra, QWidget* hoja)
    : CajaTexto(letra, hoja), d_(d), index_(Index),
      filtro_(new FiltroCodificacion(kLargoTextoLibre, d.CodificacionArchivo, this)) {
    setObjectName(QStringLiteral("TextoLibre(%1)").arg(Index));
    setMouseTracking(true);
    filtro_->Poner(this);
    ConectarEvento(this, &QLineEdit::textChanged, this, &ControlTextoLibre::AlEditar);
    hoja->installEventFilter(this);
    if (QWidget* visor = hoja->parentWidget())
        visor->installEventFilter(this);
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
    if (Parte() || !d_.TextoLibre.Existe(index_) || d_.TextoLibre.Leer(index_).Text == texto)
        return;
    d_.TextoLibre(index_).Text = texto;
    emit Change(index_);
}

void ControlTextoLibre::Sincronizar() {
    if (!d_.TextoLibre.Existe(index_))
        return;
    const ElementoTextoLibre& t = d_.TextoLibre.Leer(index_);
    Estampar(t, Alcance(t));
    const QRect r = CajaDe(t);
    if (pos() != r.topLeft())
        move(r.topLeft());
    if (isVisibleTo(parentWidget()) != t.Visible)
        setVisible(t.Visible);
}

int ControlTextoLibre::Alcance(const ElementoTextoLibre& t) const {
    const QWidget* hoja = parentWidget();
    const QWidget* visor = hoja->parentWidget();
    if (!visor)
        return kAnchoVisto;
    const int derecha = hoja->mapFrom(visor, QPoint(visor->width(), 0)).x();
    return std::clamp(derecha - CajaDe(t).left(), 0, kAnchoVisto);
}

bool ControlTextoLibre::eventFilter(QObject* objeto, QEvent* evento) {
    if (Parte() && (evento->type() == QEvent::Move || evento->type() == QEvent::Resize))
        ProtegerEvento([this] { Sincronizar(); });
    return CajaTexto::eventFilter(objeto, evento);
}

void CajaTexto::Estampar(const ElementoTextoLibre& t, int alcance) {
    bool otraLetra = false;
    if (t.FontSize > 0 && font().pointSizeF() != t.FontSize) {
        QFont letra = font();
        letra.setPointSizeF(t.FontSize);
        setFont(letra);
        otraLetra = true;
    }
    // A text changed in the element is a new string: the one kept holds the old.
    // What the box shows of a cut text only grows, so a scroll back costs nothing.
    if (otraLetra || t.Text.constData() != dado_.constData() || t.Text.size() != dado_.size() ||
        (Parte() && alcance > alcance_)) {
        dado_ = t.Text;
        visto_ = TextoVisto(fontMetrics(), t.Text, alcance);
        alcance_ = alcance;
    }
    Tomar(visto_, Parte());
    if (text() != visto_) {
        setText(visto_);
        // Such a text may run past the box, which would show it up to the cursor.
        if (t.Text.size() > kLargoTextoLibre)
            home(false);
    }
    const QSize tamano = CajaDe(t).size();
    if (size() != tamano)
        resize(tamano);
}

QRect CajaTexto::CajaDe(const ElementoTextoLibre& t) {
    return QRect(
        int(std::lround(t.Left / kTwipsPorPixel)), int(std::lround(t.Top / kTwipsPorPixel)),
        int(std::lround(t.Width / kTwipsPorPixel)), int(std::lround(t.Height / kTwipsPorPixel)));
}

const int CajaTexto::kAnchoVisto = int(kLadoMaximoHoja / kTwipsPorPixel);

QString CajaTexto::TextoVisto(const QFontMetrics& medida, const QString& texto, int alcance) {
    if (texto.size() <= kLargoTextoLibre + 1) // with the "X" that sizes a box
        return texto;
    // Piece by piece, up to alcance and a piece beyond: what joins two pieces
    // (kerning) is not in their sum.
    constexpr qsizetype kTrozo = 1024;
    qint64 ancho = 0;
    qsizetype visto = 0;
    for (int mas = 2; visto < texto.size() && mas > 0; mas -= ancho > alcance) {
        qsizetype fin = std::min(texto.size(), visto + kTrozo);
        if (texto[fin - 1].isHighSurrogate() && fin < texto.size())
            ++fin;
        ancho += medida.horizontalAdvance(texto.mid(visto, fin - visto));
        visto = fin;
    }
    return texto.left(visto);
}

int CajaTexto::AltoCaja(const QFont& letra, const QString& texto) {
    const QFontMetrics medida(letra);
    // The line edit centres the text's bounding box but draws the line from its
    // top, so glyphs above the ascent (accents on capitals) shift the text up.
    const int linea = std::max(medida.boundingRect(texto).height(), medida.height());
    const QRect tinta = medida.tightBoundingRect(texto).adjusted(0, -1, 0, 1); // antialiasing
    const int borde = 2; // the border and a row of air
    int alto = medida.height() + 2 * borde;
    for (; alto < 4 * medida.height() + 2 * borde; ++alto) {
        const int arriba = (alto - linea + 1) / 2 + medida.ascent();
        if (arriba + tinta.top() >= borde && arriba + tinta.bottom() < alto - borde)
            break;
    }
    return alto;
}

void CajaTexto::Tomar(const QString&, bool) {}

void ControlTextoLibre::Tomar(const QString& visto, bool parte) {
    filtro_->Tomar(visto, parte);
}

void CajaTexto::paintEvent(QPaintEvent* e) {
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
    // With the left button alone the text follows the pointer: no selection.
    if (e->buttons() != Qt::LeftButton)
        QLineEdit::mouseMoveEvent(e);
    emit MouseMove(index_, BotonVB(e->buttons()), ShiftVB(e->modifiers()), Twips(e->position().x()),
                   Twips(e->position().y()));
}
