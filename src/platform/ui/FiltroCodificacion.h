// The filter of a one-line text box whose text is kept in a file of a given
// encoding: what is typed into the box is what the file gives back.
#pragma once

#include "platform/Codificacion.h"

#include <QSet>
#include <QString>
#include <QStringView>
#include <QValidator>

#include <algorithm>

class QLineEdit;

// Put on a text box, every change to its text passes here, typed, pasted or
// undone. Only what the change brings in is weighed: a line break, tab or other
// control character becomes a blank; a character the file's encoding lacks, and
// what goes past the largest length, are refused with a beep, the rest staying
// in. What the box was given (Tomar) stays as it is; a box given only part of
// its text refuses every change with a beep.
class FiltroCodificacion : public QValidator {
    Q_OBJECT
public:
    // The encoding is read at each change: the file's may change under the box.
    FiltroCodificacion(int largoMaximo, const Codificacion& codificacion, QObject* padre);

    // Makes the filter caja's validator, and brings what the filter keeps only
    // part of into caja as caja's own edit (EntradaFiltrada), so that undo keeps
    // its steps.
    void Poner(QLineEdit* caja);

    // The box is about to show texto, its own, whatever it holds and however long;
    // with parte, texto is only the start of a text that the box may not change.
    void Tomar(const QString& texto, bool parte = false);

    State validate(QString& texto, int& cursor) const override;

    // The change that leaves texto in the box, the cursor at cursor, as the filter
    // keeps it, with no beep: true when texto or cursor changed. rechazado tells
    // whether something was refused, which beeps.
    bool Pesar(QString& texto, int& cursor, bool& rechazado) const;
    // Whether traido, brought in beside quedan characters that stay, passes whole.
    bool Pasa(QStringView traido, qsizetype quedan) const;

private:
    // Whether c, brought in, stays as it is.
    bool Admitido(QChar c) const;
    // The most characters the box may hold.
    qsizetype Largo() const { return std::max<qsizetype>(largoMaximo_, largoDado_); }

    int largoMaximo_;
    const Codificacion& codificacion_;
    // The text before the change, against which the change is found.
    mutable QString anterior_;
    // The longest text the box was given, and what it held that typing could not
    // bring in: undo may give those back.
    qsizetype largoDado_ = 0;
    QSet<char16_t> propios_;
    bool parte_ = false;
};
