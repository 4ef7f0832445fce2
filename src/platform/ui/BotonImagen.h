// The image button of the toolbars and palettes: a caption under a picture, a
// back colour, a raised border shown on demand, a pointer-over event and an
// action event that reports the button's index.
#pragma once

#include <QIcon>
#include <QWidget>

class BotonImagen : public QWidget {
    Q_OBJECT
public:
    explicit BotonImagen(int indice, QWidget* padre = nullptr);

    int Indice() const { return indice_; }
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setPicture(const QIcon& imagen);
    QColor BackColor() const { return fondo_; }
    bool BordeElevado() const { return bordeElevado_; }
    void setBordeElevado(bool elevado);

    QSize sizeHint() const override;

signals:
    void MouseOver(int indice);
    void Accion(int indice);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    int indice_;
    QString caption_;
    QIcon imagen_;
    QColor fondo_;
    bool bordeElevado_ = false;
    bool pulsado_ = false;
};
