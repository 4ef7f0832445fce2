// What the furniture dialog tests share: a drawing with a main window to dock on,
// the dialogs opened through the scripted services, their controls found by their
// program names, and real clicks on them.
#pragma once

#include "ControlesDialogo.h"
#include "ServiciosPrueba.h"
#include "furniture/ui/AbrirDialogoMueble.h"
#include "furniture/ui/DialogoMueble.h"
#include "platform/ui/SSRibbon.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

inline void Clic(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

inline SSRibbon* Boton(QDialog& dlg, const QString& nombre) {
    return Control<SSRibbon>(dlg, nombre);
}

// The names of the buttons down among those given.
inline std::vector<QString> Pulsados(QDialog& dlg) {
    std::vector<QString> nombres;
    for (SSRibbon* b : dlg.findChildren<SSRibbon*>())
        if (b->Pulsado())
            nombres.push_back(b->objectName());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

inline void Escribir(QDialog& dlg, const QString& caja, const QString& texto) {
    QLineEdit* c = Control<QLineEdit>(dlg, caja);
    c->setFocus();
    c->selectAll();
    if (texto.isEmpty())
        QTest::keyClick(c, Qt::Key_Backspace);
    else
        QTest::keyClicks(c, texto);
}

class DialogosMueble : public ::testing::Test {
protected:
    DialogosMueble() {
        principal.setGeometry(100, 80, 900, 600);
        for (auto& arreglo : d.Muebles)
            arreglo.alTocar = [this](int) { ++tocados; };
    }
    ~DialogosMueble() override {
        for (auto& arreglo : d.Muebles)
            arreglo.alTocar = nullptr;
    }

    // A symbol of the kind in slot 1, from the template, with its code.
    ElementoMueble& Nuevo(TipoMueble tipo) {
        ElementoMueble& m = d.Mueble(tipo).Cargar(d.Num(ElementoDe(tipo))++);
        tocados = 0;
        return m;
    }
    static TipoElemento ElementoDe(TipoMueble tipo) { return TipoElemento(int(tipo)); }

    // Opens the kind's dialog on slot n and runs accion in it.
    void Abrir(TipoMueble tipo, int16_t n, std::function<void(QDialog&)> accion,
               bool conDueno = true) {
        s.dialogos.push_back(std::move(accion));
        AbrirDialogoMueble(d, &principal, tipo, n, conDueno);
    }

    Dibujo d;
    ServiciosPrueba s;
    QWidget principal;
    int tocados = 0; // writes that the sheet is told of
};
