// The ways text comes into a filtered one-line box other than one character a
// key: a paste (the paste keys, the box's menu, the middle button's selection),
// a drop, an input method's text, a key that brings several characters.
#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>
#include <QStringView>

#include <optional>

class FiltroCodificacion;
class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;

// Where the box's filter keeps only part of what comes in, that part goes in as
// the box would take it were it all that came: the same undo steps, the same
// place and cursor. Left to the box, the filter's text would replace the box's
// own and the box would forget what undo had. What the filter keeps nothing of
// changes nothing, not even a selection it would replace. Whatever comes in
// whole, or is refused whole where it replaces nothing, the box takes itself.
class EntradaFiltrada : public QObject {
    Q_OBJECT
public:
    // Installs itself on caja, whose validator is filtro, and lives as long as it.
    EntradaFiltrada(const FiltroCodificacion& filtro, QLineEdit* caja);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool Filtrar(QEvent* evento);
    bool Tecla(QKeyEvent* tecla);
    bool Pegar(QClipboard::Mode modo);
    bool Soltar(QDropEvent* suelta);
    bool Componer(QInputMethodEvent* metodo);
    // What the box keeps of texto put between delante and detras, when it keeps
    // only part of it; the beep, where something of it was refused, is given here.
    std::optional<QString> Parte(QStringView delante, const QString& texto,
                                 QStringView detras) const;
    // A paste's place in the undo steps: apart from what comes before and after.
    void Separar();

    const FiltroCodificacion& filtro_;
    QLineEdit* caja_;
    // Whether an input method is composing in the box, which then takes the rest
    // as it is: a paste moves no composition.
    bool componiendo_ = false;
};
