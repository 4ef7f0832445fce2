// A latching picture button. Buttons of one group exclude each other: setting
// one down, by a click or through setPulsado, sets the others of the group up.
// A button that is down looks pressed in: sunken, darker, framed in the
// selection colour, its picture moved a pixel, so it tells itself from one up.
#pragma once

#include <QToolButton>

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

signals:
    void Click(int indice, bool pulsado);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void soltarOtros();
    int indice_;
    int grupo_ = 0;
};
