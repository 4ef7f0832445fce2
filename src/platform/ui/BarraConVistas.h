// A scroll bar that keeps the pictures of its last few looks. The style draws a
// bar's gradients in pieces that Qt hands to its thread pool, half a millisecond
// a bar; a zoom step brings the bars back to a look they had at that level, and
// a page step to and fro alternates two.
#pragma once

#include <QImage>
#include <QScrollBar>
#include <QStyle>

#include <vector>

class BarraConVistas : public QScrollBar {
public:
    explicit BarraConVistas(Qt::Orientation orientacion, QWidget* padre = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // All the style is told to draw a bar with.
    struct Aspecto {
        const QStyle* estilo = nullptr;
        QSize tamano;
        qreal escala = 1;
        qint64 paleta = 0;
        QStyle::State estado;
        Qt::Orientation orientacion = Qt::Horizontal;
        Qt::LayoutDirection direccion = Qt::LeftToRight;
        int minimo = 0, maximo = 0, posicion = 0, valor = 0, paso = 0, pagina = 0;
        bool invertida = false;
        bool operator==(const Aspecto& o) const;
    };
    struct Vista {
        Aspecto aspecto;
        QImage imagen;
    };

    const QImage& Imagen(const QStyleOptionSlider& opcion);

    // Pressed or under the pointer, the bar lights the part concerned, which
    // only the base class knows: it paints itself then.
    bool pulsada_ = false;
    std::vector<Vista> vistas_; // the most recent first
};
