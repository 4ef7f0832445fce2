// The furniture dialogs opened from the real main window: a double-click on a
// symbol (the table, chair and seating through Timer2), "Definir" in either drag
// setting; each opens exactly once, and its buttons redraw the symbol at once.
#include "VentanaPrueba.h"
#include "furniture/ui/ControlMueble.h"
#include "furniture/ui/DialogoMueble.h"
#include "platform/ui/BotonImagen.h"
#include "platform/ui/SSRibbon.h"
#include "shell/Planzor.h"
#include "shell/VistaElementos.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class VentanaMuebles : public VentanaMostrada<Planzor> {
protected:
    struct Visto {
        int veces = 0;
        QString nombre;
        QWidget* dueno = nullptr;
        int16_t numero = -1;
    };

    void SetUp() override {
        VentanaMostrada::SetUp();
        w.Elementos()->IniciarArrastre = [](QWidget&) {};
        Quieto();
    }

    // A symbol of the kind shown on the sheet, near its top-left corner: its slot.
    int16_t Colocar(TipoMueble tipo) {
        Activar();
        const int16_t n = d.Num(ElementoDe(tipo))++;
        ElementoMueble& m = d.Mueble(tipo).Cargar(n);
        m.Visible = true;
        m.Left = 450;
        m.Top = 450;
        w.Elementos()->Sincronizar();
        Quieto();
        return n;
    }
    // The pointer onto the symbol: the control the sheet lends it.
    ControlMueble* Apuntado(TipoMueble tipo, int16_t n) {
        return SobreMueble(*w.Picture1(), d, tipo, n);
    }

    // The next dialog is recorded and closed with "Cancelar".
    void Esperar(Visto& visto, std::function<void(QDialog&)> mas = {}) {
        servicios.dialogos.push_back([&visto, mas](QDialog& dlg) {
            ++visto.veces;
            visto.nombre = dlg.objectName();
            visto.dueno = dlg.parentWidget();
            visto.numero = static_cast<DialogoMueble&>(dlg).Numero;
            if (mas)
                mas(dlg);
            dlg.close();
        });
    }

    static bool PorTimer2(TipoMueble tipo) {
        return tipo == TipoMueble::Mesa || tipo == TipoMueble::Silla || tipo == TipoMueble::Asiento;
    }
};

TEST_F(VentanaMuebles, ElDobleClicAbreElDialogoDeCadaTipoUnaVez) {
    for (int i = 0; i < kTiposMueble; ++i) {
        const auto tipo = TipoMueble(i);
        SCOPED_TRACE(i);
        const int16_t n = Colocar(tipo);
        ControlMueble* c = Apuntado(tipo, n);
        ASSERT_NE(c, nullptr);
        Visto visto;
        Esperar(visto);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseDClick(c, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(3, 3));
        if (PorTimer2(tipo)) {
            // Not inside the double-click: at Timer2's tick.
            EXPECT_EQ(visto.veces, 0);
            EXPECT_TRUE(w.Timer2().isActive());
            ASSERT_TRUE(Llega([&] { return visto.veces > 0; }));
        }
        // Stopped, Timer2 can open nothing more.
        EXPECT_FALSE(w.Timer2().isActive());
        Quieto();
        EXPECT_EQ(visto.veces, 1);
        EXPECT_TRUE(visto.nombre.endsWith(QStringLiteral("Prop")));
        EXPECT_EQ(visto.dueno, &w);
        EXPECT_EQ(visto.numero, n);
        d.Mueble(tipo).Descargar(n);
        Quieto();
    }
}

TEST_F(VentanaMuebles, SinArrastreInmediatoElDobleClicNoAbreNadaPeroDefinirSi) {
    for (TipoMueble tipo : {TipoMueble::Mesa, TipoMueble::Inodoro}) {
        for (bool NoDrag : {false, true}) {
            SCOPED_TRACE(NoDrag);
            const int16_t n = Colocar(tipo);
            ControlMueble* c = Apuntado(tipo, n);
            ASSERT_NE(c, nullptr);
            d.NoDrag = NoDrag;
            Visto visto;
            if (NoDrag)
                Esperar(visto); // the double-click's
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(3, 3));
            QTest::mouseDClick(c, Qt::LeftButton, {}, QPoint(3, 3));
            QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(3, 3));
            if (NoDrag) {
                EXPECT_TRUE(Llega([&] { return visto.veces > 0; }));
            }
            // Stopped, Timer2 can open nothing more.
            EXPECT_FALSE(w.Timer2().isActive());
            Quieto();
            EXPECT_EQ(visto.veces, NoDrag ? 1 : 0);
            Activar();
            Visto definir;
            Esperar(definir);
            QTest::mouseClick(w.BttPrincipal(5), Qt::LeftButton);
            Quieto();
            EXPECT_EQ(definir.veces, 1);
            EXPECT_EQ(definir.dueno, nullptr); // "Definir" shows it without an owner
            EXPECT_EQ(definir.numero, n);
            d.Mueble(tipo).Descargar(n);
            Quieto();
        }
    }
}

TEST_F(VentanaMuebles, CadaBotonRedibujaElSimboloAlMomento) {
    ControlMueble* c = Apuntado(TipoMueble::Inodoro, Colocar(TipoMueble::Inodoro)); // "N": upright
    ASSERT_NE(c, nullptr);
    const QSize antes = c->size();
    QSize durante;
    Visto visto;
    // The symbol's control keeps the focus of its window while the dialog is open.
    Esperar(visto, [&](QDialog& dlg) {
        QTest::mouseClick(dlg.findChild<SSRibbon*>(QStringLiteral("Dist(1)")), Qt::LeftButton);
        Llega([&] { return c->size() != antes; });
        durante = c->size();
    });
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseDClick(c, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(visto.veces, 1);
    // Lying on its side while the dialog is still open.
    EXPECT_GT(antes.height(), antes.width());
    EXPECT_GT(durante.width(), durante.height());
}

} // namespace
