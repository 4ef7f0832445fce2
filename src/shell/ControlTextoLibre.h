// The text boxes of the free texts on the sheet: the box's look, and the control
// of one free text, which shows and edits its element's text at the element's
// font size and place and raises the text's events in twips inside itself.
#pragma once

#include "drawing/ControlMovible.h"
#include "drawing/Dibujo.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <cstdint>

class FiltroCodificacion;

// The most characters one label holds, as a one-line text box of the platform.
constexpr int kLargoTextoLibre = 32767;

// A one-line box as a free text shows: no frame, a pixel of air, a thin border.
class CajaTexto : public QLineEdit {
    Q_OBJECT
public:
    CajaTexto(const QFont& letra, QWidget* hoja);

    // Takes the font and size of t, and of its text what can be seen (TextoVisto)
    // up to alcance pixels from the box's left. A text longer than a user may type
    // is shown from its start.
    void Estampar(const ElementoTextoLibre& t, int alcance = kAnchoVisto);
    // Whether the box holds only the start of its element's text.
    bool Parte() const { return visto_.size() < dado_.size(); }

    // The largest sheet's side in pixels: a box of a cut text is that wide.
    static const int kAnchoVisto;
    // What of texto a box can show: all of it, unless it is longer than a user
    // may type and runs past alcance pixels, by default the largest sheet; then it
    // is cut some way past there, where nothing of it can be seen.
    static QString TextoVisto(const QFontMetrics& medida, const QString& texto,
                              int alcance = kAnchoVisto);

    // Where a text's box stands on the sheet, in pixels.
    static QRect CajaDe(const ElementoTextoLibre& t);
    // The height, in pixels, of the box that shows texto in letra with no pixel
    // of a glyph on its border or on the row just inside it.
    static int AltoCaja(const QFont& letra, const QString& texto);

protected:
    void paintEvent(QPaintEvent* e) override;
    // The box is about to show visto, of its element's text all or, with parte,
    // only the start.
    virtual void Tomar(const QString& visto, bool parte);

private:
    // The element's text last taken, and what of it the box shows, measured up
    // to alcance_: measuring and laying out a long one takes a while.
    QString dado_;
    QString visto_;
    int alcance_ = 0;
};

class ControlTextoLibre : public CajaTexto, public ControlMovible {
    Q_OBJECT
public:
    ControlTextoLibre(Dibujo& d, int16_t Index, const QFont& letra, QWidget* hoja);
    ~ControlTextoLibre() override;

    int16_t Index() const { return index_; }

    float Left() const override;
    float Top() const override;
    void Move(float Left, float Top) override;

    // Brings text, font, place, size and visibility in step with the element.
    void Sincronizar();

signals:
    // The user changed the text; the element already holds it.
    void Change(int16_t Index);
    void GotFocus(int16_t Index);
    void LostFocus(int16_t Index);
    void MouseDown(int16_t Index, int Button, int Shift, float X, float Y);
    void MouseMove(int16_t Index, int Button, int Shift, float X, float Y);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void Tomar(const QString& visto, bool parte) override;
    // A cut text shows as far as the viewport reaches: a scroll or a larger
    // viewport may show more of it.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // How far right of the box's left the sheet's viewport shows the sheet now.
    int Alcance(const ElementoTextoLibre& t) const;
    void AlEditar(const QString& texto);

    Dibujo& d_;
    int16_t index_;
    FiltroCodificacion* filtro_; // a child of the box
};
