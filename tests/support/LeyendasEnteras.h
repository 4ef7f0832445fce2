// Whether a control shows its whole caption: the pixels of the caption's width
// and height that do not fit the room the control's own style (a style sheet
// included) gives its text. Text boxes have no caption to cut.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

struct Corte {
    int ancho = 0, alto = 0; // pixels cut off, 0 when whole
    bool Entera() const { return ancho == 0 && alto == 0; }
};

// The room a button's style leaves its text, inside the button.
inline QRect SitioLeyenda(QAbstractButton& b) {
    QStyleOptionButton o;
    o.initFrom(&b);
    o.text = b.text();
    o.icon = b.icon();
    o.iconSize = b.iconSize();
    QStyle::SubElement e = QStyle::SE_PushButtonContents;
    if (qobject_cast<QRadioButton*>(&b))
        e = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<QCheckBox*>(&b))
        e = QStyle::SE_CheckBoxContents;
    return b.style()->subElementRect(e, &o, &b).intersected(b.rect());
}

// What of the caption of a button or label is cut; nothing for other controls.
inline Corte CorteLeyenda(QWidget& w) {
    QRect sitio;
    QString texto;
    if (auto* b = qobject_cast<QAbstractButton*>(&w)) {
        sitio = SitioLeyenda(*b);
        texto = b->text();
    } else if (auto* l = qobject_cast<QLabel*>(&w)) {
        sitio = l->contentsRect();
        texto = l->text();
    } else {
        return {};
    }
    if (texto.isEmpty())
        return {};
    texto.remove(QLatin1Char('&'));
    const QFontMetrics medida(w.font());
    QSize ocupa(medida.horizontalAdvance(texto), medida.height());
    // A label that wraps its words takes lines of its width; a word longer than
    // that still runs past it.
    auto* l = qobject_cast<QLabel*>(&w);
    if (l && l->wordWrap())
        ocupa = medida.boundingRect(QRect(0, 0, sitio.width(), 1 << 16), Qt::TextWordWrap, texto)
                    .size();
    return {std::max(0, ocupa.width() - sitio.width()),
            std::max(0, ocupa.height() - sitio.height())};
}
