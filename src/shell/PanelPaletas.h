// The content of the palette panel SSPanel2: four tabs choosing one of four
// palettes of six buttons, the palette's title Letrero, and the four wall
// operation buttons. Its buttons run the palette procedures on the drawing.
#pragma once

#include "drawing/Dibujo.h"
#include "sheet/EntornoElementos.h"

#include <QWidget>

#include <array>
#include <functional>

class BotonImagen;
class QFrame;
class QLabel;

class PanelPaletas : public QWidget {
    Q_OBJECT
public:
    // Fills the panel, whose design size is 1485 × 5505 twips.
    PanelPaletas(Dibujo& d, EntornoElementos& e, QWidget* panel);

    // Controls, under their program names.
    BotonImagen* BttTipo(int Index) const { return bttTipo_.at(Index); }
    BotonImagen* BttMueble(int Index) const { return bttMueble_.at(Index); }
    BotonImagen* BttBano(int Index) const { return bttBano_.at(Index); }
    BotonImagen* BttCocina(int Index) const { return bttCocina_.at(Index); }
    BotonImagen* BttUsuario(int Index) const { return bttUsuario_.at(Index); }
    BotonImagen* BttOperacion(int Index) const { return bttOperacion_.at(Index); }
    QLabel* Letrero() const { return letrero_; }
    QLabel* Label1() const { return label1_; }
    QFrame* FrUsuario() const { return frUsuario_; }
    QFrame* FrMuebles() const { return frMuebles_; }
    QFrame* FrBano() const { return frBano_; }
    QFrame* FrCocina() const { return frCocina_; }

    // The event procedures of the panel's buttons.
    void BttTipo_Accion(int Index);
    void BttMueble_Accion(int Index);
    void BttBano_Accion(int Index);
    void BttCocina_Accion(int Index);
    void BttUsuario_Accion(int Index);
    void BttOperacion_Accion(int Index);

signals:
    // The pointer over a tab: the main toolbar's raised borders go.
    void BttTipo_MouseMove(int Index);

private:
    // A button's picture, made for its face, by the button's index.
    using Imagen = std::function<QIcon(int Index, const QColor& cara)>;

    BotonImagen* Boton(QWidget* padre, int Index, const QString& caption, const Imagen& imagen,
                       float Left, float Top);
    QFrame* Marco(const QString& nombre, float Alto);
    std::array<BotonImagen*, 6> Paleta(QFrame* marco, const QString& nombre,
                                       const std::array<QString, 6>& captions,
                                       const Imagen& imagen);

    Dibujo& d_;
    EntornoElementos& e_;
    std::array<BotonImagen*, 4> bttTipo_{};
    std::array<BotonImagen*, 6> bttMueble_{}, bttBano_{}, bttCocina_{}, bttUsuario_{};
    std::array<BotonImagen*, 4> bttOperacion_{};
    QLabel* letrero_ = nullptr;
    QLabel* label1_ = nullptr;
    QFrame* frUsuario_ = nullptr;
    QFrame* frMuebles_ = nullptr;
    QFrame* frBano_ = nullptr;
    QFrame* frCocina_ = nullptr;
};
