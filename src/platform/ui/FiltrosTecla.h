// Key filters of the numeric text boxes: which typed characters may make up a
// number, and the hook that puts a filter on a dialog's text box.
#pragma once

#include <QObject>

class QLineEdit;
class QPoint;

#include <cstdint>

// The code to type for the typed code TeclaPulsada (the code page's), or 0 when
// the key is refused: whole numbers take digits and Backspace only.
int16_t FiltrarTeclaEntero(int16_t TeclaPulsada);
// Decimal numbers also take a point and a comma, a point becoming a comma.
int16_t FiltrarTeclaDecimal(int16_t TeclaPulsada);

enum class ClaseFiltro { Entero, Decimal };

// Put on a text box, it passes every typed character through the filter: a
// refused key is swallowed with a beep, a changed one is typed in its place.
// Keys without a character (arrows, Delete) and those the dialog answers
// (Tab, Enter, Escape) are left alone. Text that does not come as key presses
// is typed through the filter too (a paste, an input method's text) or refused
// (a drop), so nothing reaches the box around it.
class FiltroTecla : public QObject {
    Q_OBJECT
public:
    // Installs itself on caja and lives as long as it.
    FiltroTecla(ClaseFiltro clase, QObject* caja);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool Filtrar(QObject* objeto, QEvent* evento);
    static void Teclear(QObject* caja, const QString& texto);
    static void MenuContextual(QLineEdit* caja, const QPoint& donde);
    static bool OtraEntrada(QObject* objeto, QEvent* evento);

    ClaseFiltro clase_;
};
