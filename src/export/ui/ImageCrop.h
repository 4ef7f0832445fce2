// The crop dialog "Exportación a BitMap": the export picture in a scrolling
// viewport, a frame drawn on it with the mouse, and the buttons that copy the
// framed area to the clipboard, save it as a one-bit bitmap, clear the frame or close.
#pragma once

#include "export/Recorte.h"

#include <QDialog>
#include <QImage>

class BotonImagen;
class QScrollBar;

class ImageCrop : public QDialog {
    Q_OBJECT
public:
    // The dialog's load: the picture (white, the sheet's size, W by H twips) in
    // the viewport's corner, the scroll bars at 0 and no frame.
    ImageCrop(QImage imagen, float W, float H, QWidget* padre = nullptr);
    ~ImageCrop() override;

    // The export picture, drawn into before the dialog is shown.
    QImage& Imagen() { return imagen_; }
    // The crop of the last release (Picture2): what the buttons copy and save.
    const QImage& Picture2() const { return picture2_; }
    const SeleccionRecorte& Seleccion() const { return sel_; }
    // The picture's place in the viewport, twips (0 or negative).
    float Picture1Left() const { return laminaLeft_; }
    float Picture1Top() const { return laminaTop_; }

    // Event procedures. Button is the runtime's bit set (1 left, 2 right, 4 middle);
    // X and Y are twips in the picture.
    void Picture1_MouseDown(int Button, int Shift, float X, float Y);
    void Picture1_MouseMove(int Button, int Shift, float X, float Y);
    void Picture1_MouseUp(int Button, int Shift, float X, float Y);
    void HScroll1_Change();
    void VScroll1_Change();
    // 1 "Clipboard", 2 "Guardar", 3 "Reiniciar".
    void BotonEdicion_Accion(int Index);
    void BttCancelar_Accion();

private:
    void Picture1_Resize();
    // True when there is a crop to use, after asking to take the whole picture
    // when nothing is framed; std::bad_alloc when memory runs short for it.
    bool AsegurarSeleccion();
    // The framed area copied again, where memory ran short for it before.
    void Recortar();
    void Guardar();

    QImage imagen_;
    QImage picture2_;
    bool recorteSinMemoria_ = false; // a frame whose crop memory ran short for
    float W_, H_;
    SeleccionRecorte sel_;
    float laminaLeft_ = 0, laminaTop_ = 0;
    QString archivo_; // the name chosen last, offered again while the dialog lives

    QWidget* ContImagen;
    QWidget* Picture1;
    QScrollBar* HScroll1;
    QScrollBar* VScroll1;
    QWidget* Picture3;
    BotonImagen* BotonEdicion[4] = {};
    BotonImagen* BttCancelar;
};
