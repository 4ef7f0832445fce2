// A latching picture button. Buttons of one group exclude each other: setting
// one down, by a click or through setPulsado, sets the others of the group up.
// A button that is down looks pressed in: sunken, framed in the selection
// colour, its picture moved a pixel, on a face of its own, so it tells itself
// from one up.
#pragma once

#include <QImage>
#include <QToolButton>

#include <functional>
#include <vector>

class SSRibbon : public QToolButton {
    Q_OBJECT
public:
    explicit SSRibbon(int indice = 0, QWidget* padre = nullptr);

    int Indice() const { return indice_; }
    bool Pulsado() const { return isChecked(); }
    // Setting it from code raises no Click: callers that need its effect call it.
    void setPulsado(bool pulsado);
    // Joins this button to a group of buttons that exclude each other.
    void setGrupo(int grupo);
    int Grupo() const { return grupo_; }

    // The colour of the face the button shows now: one colour up, another down
    // (latched or pressed). What is drawn on it is chosen against this colour.
    QColor Cara() const;

    // A picture drawn for the face it lies on: tamano pixels (the icon size) at
    // the device's pixel ratio escala, in an ink that reads on cara, on a
    // transparent ground. It takes the icon's place, and is drawn again for each
    // face and ratio the button is shown with.
    using DibujoImagen = std::function<QImage(QSize tamano, qreal escala, const QColor& cara)>;
    void setImagen(DibujoImagen dibujo);
    bool TieneImagen() const { return bool(dibujo_); }

signals:
    void Click(int indice, bool pulsado);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    struct Dibujada {
        QSize tamano;
        qreal escala;
        QRgb cara;
        QImage imagen;
    };

    void soltarOtros();
    const QImage& Imagen(QSize tamano, qreal escala, const QColor& cara);
    void PintarImagen(QPainter& g, const QRect& caja, const QColor& cara);

    int indice_;
    int grupo_ = 0;
    DibujoImagen dibujo_;
    std::vector<Dibujada> dibujadas_; // the faces up and down, on the screens shown
};
