// A drawing with walls drawn through the wall kernel and windows and doors in
// them, as the placement leaves them, and the dialogs shown on a stand-in main
// window with scripted services.
#pragma once

#include "ServiciosPrueba.h"
#include "dibujo/Dibujo.h"
#include "walls/KernelPared.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

template <class T> T* Control(QDialog& dlg, const char* nombre) {
    T* c = dlg.findChild<T*>(QString::fromUtf8(nombre));
    EXPECT_NE(c, nullptr) << nombre;
    return c;
}

// A control's caption: a button's text, a frame's title, a label's text.
inline QString Texto(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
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
        const int16_t n = d.NumPared++;
        ElementoPared& p = d.Pared.Cargar(n);
        p.Tipo = QString::fromLatin1(tipo);
        p.Angulo = angulo;
        p.InicialX = 1500;
        p.InicialY = 1500;
        p.NumeroGrupo = grupo;
        p.Estado = QStringLiteral("Edicion");
        PintarPared(d, n, false);
        return n;
    }
    // An opening from its template, placed into wall w as the placement does.
    template <class E> int16_t Hueco(ArregloElementos<E>& arreglo, int16_t& contador, int16_t w) {
        const int16_t n = contador++;
        E& e = arreglo.Cargar(n);
        const ElementoPared& p = d.Pared.Leer(w);
        e.AnchoMuro = p.AnchoMuro;
        e.AnchoTabique = p.AnchoTabique;
        e.Angulo = p.Angulo;
        e.GrupoInicialPared = p.NumeroGrupo;
        e.NumeroPared = w;
        e.Estado = QStringLiteral("Nuevo");
        return n;
    }
    int16_t Ventana(int16_t w) {
        const int16_t n = Hueco(d.Ventana, d.NumVentana, w);
        d.Ventana(n).Tipo = d.Pared.Leer(w).Tipo;
        return n;
    }
    int16_t Puerta(int16_t w) { return Hueco(d.Puerta, d.NumPuerta, w); }

    void Responder(std::function<void(QDialog&)> accion) {
        s.dialogos.push_back(std::move(accion));
    }

    Dibujo d;
    ServiciosPrueba s;
    QWidget principal;
};
