// The main window under test: it records the calls of the operations that other
// subsystems provide and does not end the test program when asked to quit.
#pragma once

#include "ControlesEnHoja.h"
#include "Esperas.h"
#include "ServiciosPrueba.h"
#include "shell/Hoja.h"
#include "shell/Planzor.h"
#include "walls/KernelPared.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

class PlanzorPrueba : public Planzor {
public:
    std::vector<QString> llamadas;

    void AbrirDibujo() override { llamadas.push_back(QStringLiteral("AbrirDibujo")); }
    void GuardarDibujo() override { llamadas.push_back(QStringLiteral("GuardarDibujo")); }
    void EnviarA() override { llamadas.push_back(QStringLiteral("EnviarA")); }
    void EjecutarZOOM() override { llamadas.push_back(QStringLiteral("EjecutarZOOM")); }
    void MostrarPropiedades() override { llamadas.push_back(QStringLiteral("MostrarPropiedades")); }
    void EliminarElemento(bool siempre) override {
        llamadas.push_back(QStringLiteral("EliminarElemento(%1)").arg(siempre));
    }
    void EliminarTodos() override { llamadas.push_back(QStringLiteral("EliminarTodos")); }
    void MostrarOpciones() override { llamadas.push_back(QStringLiteral("MostrarOpciones")); }
    void TerminarPrograma() override { llamadas.push_back(QStringLiteral("TerminarPrograma")); }
};

// A main window of type W shown, with the scripted services S that answer its
// dialogs and message boxes.
template <class W, class S = ServiciosPrueba> class VentanaMostrada : public ::testing::Test {
protected:
    S servicios;
    W w;
    Dibujo& d = w.dibujo();

    void SetUp() override {
        w.show();
        ASSERT_TRUE(VentanaExpuesta(&w));
        Quieto();
    }
    // The window made the active one, for keys and focus.
    void Activar() {
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(VentanaActiva(&w));
        Quieto();
    }
    // A click on the toolbar's button Index.
    void Orden(int Index) {
        QTest::mouseClick(w.BttPrincipal(Index), Qt::LeftButton);
        Quieto();
    }
    // A horizontal wall from the template, drawn straight through the wall kernel
    // at (x, y) twips in group grupo, of type tipo when one is given.
    int16_t NuevaPared(float x = 1500, float y = 1500, int16_t grupo = 0,
                       const char* tipo = nullptr) {
        const int16_t n = d.NumPared++;
        ElementoPared& p = d.Pared.Cargar(n);
        if (tipo)
            p.Tipo = Codigo<TipoPared>::DeTexto(QString::fromLatin1(tipo));
        p.InicialX = x;
        p.InicialY = y;
        p.NumeroGrupo = grupo;
        p.Estado = EstadoElemento::Edicion;
        PintarPared(d, n, false);
        w.AplicarVista();
        return n;
    }
    // The centre of a handle, in the sheet's pixels.
    static QPoint Centro(const Asa& a) {
        return QPoint(int((a.Left + a.Width / 2) / 15), int((a.Top + a.Height / 2) / 15));
    }
};

class Ventana : public VentanaMostrada<PlanzorPrueba> {
protected:
    // A point of the sheet, in twips, as a pixel of the sheet widget.
    static QPoint Px(int xTwips, int yTwips) { return QPoint(xTwips / 15, yTwips / 15); }
    QWindow* ventana() { return w.windowHandle(); }
    // The pointer, with no button, onto a point of a control. It first rests on the
    // palette panel, so that the move happens even if the pointer was already there.
    void Apuntar(QWidget* control, QPoint p) {
        QTest::mouseMove(&w, QPoint(w.width() - 5, w.height() - 5));
        QTest::mouseMove(control, p);
    }
    // A pixel of the sheet widget as a pixel of the window.
    QPoint EnVentana(QPoint p) { return w.Picture1()->mapTo(&w, p); }
};
