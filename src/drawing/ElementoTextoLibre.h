// A free text label's record; its widget on the sheet shows and edits it.
#pragma once

#include <QString>

struct ElementoTextoLibre {
    float Left = 0, Top = 0, Width = 0, Height = 0; // twips
    QString Text;
    double FontSize = 12 * 0.5;
    bool Visible = false;
};
