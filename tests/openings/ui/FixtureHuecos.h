// A drawing with walls drawn through the wall kernel and windows and doors in
// them, as the placement leaves them, and the dialogs shown on a stand-in main
// window with scripted services.
#pragma once

#include "ControlesDialogo.h"
#include "HuecosPrueba.h"
#include "ParedPrueba.h"
#include "ServiciosPrueba.h"
#include "drawing/Dibujo.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// A control's caption: a button's text, a frame's title, a label's text, a text
// box's text. Any other control has none, and a test that asks fails.
inline QString Texto(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* c = qobject_cast<QLineEdit*>(w))
        return c->text();
    ADD_FAILURE() << "no caption: " << w->objectName().toStdString();
    return QString();
}

inline void Clic(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

inline void Escribir(QDialog& dlg, const char* caja, const QString& texto) {
    QLineEdit* c = Control<QLineEdit>(dlg, caja);
    c->setFocus();
    c->selectAll();
    QTest::keyClick(c, Qt::Key_Backspace);
    QTest::keyClicks(c, texto);
}

class DibujoHuecos : public ::testing::Test {
protected:
    DibujoHuecos() { principal.setGeometry(100, 80, 900, 600); }

    // A drawn wall at (1500, 1500) twips.
    int16_t Pared(const char* tipo, int16_t angulo, int16_t grupo = 0) {
        DatosPared w;
        w.x = w.y = 1500;
        w.tipo = tipo;
        w.angulo = angulo;
        w.grupo = grupo;
        return ParedDibujada(d, w);
    }
    // An opening from its template, placed into wall w as the placement does.
    int16_t Ventana(int16_t w) {
        const int16_t n = d.NumVentana;
        Pendiente(CargarVentana(d, n, w));
        return n;
    }
    int16_t Puerta(int16_t w) {
        const int16_t n = d.NumPuerta;
        Pendiente(CargarPuerta(d, n, w));
        return n;
    }
    // Placed, not yet applied: it keeps its wall's group.
    void Pendiente(ElementoHueco& e) {
        e.GrupoInicialPared = d.Pared.Leer(e.NumeroPared).NumeroGrupo;
        e.Estado = EstadoElemento::Nuevo;
    }

    void Responder(std::function<void(QDialog&)> accion) {
        s.dialogos.push_back(std::move(accion));
    }

    Dibujo d;
    ServiciosPrueba s;
    QWidget principal;
};
