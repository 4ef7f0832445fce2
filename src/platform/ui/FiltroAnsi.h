// The filter of a one-line text box whose text is kept in a Windows-1252 file:
// the box holds only what the file gives back.
#pragma once

#include <QValidator>

// Put on a text box, every change to its text passes here, typed, pasted or set:
// a line break, tab or other control character becomes a blank; a character the
// code page lacks, and what goes past the largest length, are refused with a
// beep, the rest staying in.
class FiltroAnsi : public QValidator {
    Q_OBJECT
public:
    FiltroAnsi(int largoMaximo, QObject* padre);

    State validate(QString& texto, int& cursor) const override;

private:
    int largoMaximo_;
};
