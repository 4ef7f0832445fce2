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
        QCoreApplication::processEvents();
    }

    // A symbol of the kind shown on the sheet, near its top-left corner.
    ControlMueble* Colocar(TipoMueble tipo) {
        Activar();
        const int16_t n = d.Num(ElementoDe(tipo))++;
        ElementoMueble& m = d.Mueble(tipo).Cargar(n);
        m.Visible = true;
        m.Left = 450;
        m.Top = 450;
        w.Elementos()->Sincronizar();
        QCoreApplication::processEvents();
        return w.Elementos()->Mueble(tipo, n);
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
        ControlMueble* c = Colocar(tipo);
        ASSERT_NE(c, nullptr);
        Visto visto;
        Esperar(visto);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseDClick(c, Qt::LeftButton, {}, QPoint(3, 3));
        if (PorTimer2(tipo)) {
            // Not inside the double-click: at Timer2's tick.
            EXPECT_EQ(visto.veces, 0);
            EXPECT_TRUE(w.Timer2().isActive());
            ASSERT_TRUE(QTest::qWaitFor([&] { return visto.veces > 0; }, 5000));
        }
        QTest::qWait(10);
        EXPECT_EQ(visto.veces, 1);
        EXPECT_FALSE(w.Timer2().isActive());
        EXPECT_TRUE(visto.nombre.endsWith(QStringLiteral("Prop")));
        EXPECT_EQ(visto.dueno, &w);
        EXPECT_EQ(visto.numero, c->Index());
        d.Mueble(tipo).Descargar(c->Index());
        QCoreApplication::processEvents();
    }
}

TEST_F(VentanaMuebles, SinArrastreInmediatoElDobleClicNoAbreNadaPeroDefinirSi) {
    for (TipoMueble tipo : {TipoMueble::Mesa, TipoMueble::Inodoro}) {
        for (bool NoDrag : {false, true}) {
            SCOPED_TRACE(NoDrag);
            ControlMueble* c = Colocar(tipo);
            d.NoDrag = NoDrag;
            Visto visto;
            if (NoDrag)
                Esperar(visto); // the double-click's
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(3, 3));
            QTest::mouseDClick(c, Qt::LeftButton, {}, QPoint(3, 3));
            if (NoDrag) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return visto.veces > 0; }, 5000));
            }
            QTest::qWait(20);
            EXPECT_FALSE(w.Timer2().isActive());
            EXPECT_EQ(visto.veces, NoDrag ? 1 : 0);
            Activar();
            Visto definir;
            Esperar(definir);
            QTest::mouseClick(w.BttPrincipal(5), Qt::LeftButton);
            QTest::qWait(20);
            EXPECT_EQ(definir.veces, 1);
            EXPECT_EQ(definir.dueno, nullptr); // "Definir" shows it without an owner
            EXPECT_EQ(definir.numero, c->Index());
            d.Mueble(tipo).Descargar(c->Index());
            QCoreApplication::processEvents();
        }
    }
}

TEST_F(VentanaMuebles, CadaBotonRedibujaElSimboloAlMomento) {
    ControlMueble* c = Colocar(TipoMueble::Inodoro); // "N": upright
    const QSize antes = c->size();
    QSize durante;
    Visto visto;
    Esperar(visto, [&](QDialog& dlg) {
        QTest::mouseClick(dlg.findChild<SSRibbon*>(QStringLiteral("Dist(1)")), Qt::LeftButton);
        QCoreApplication::processEvents();
        durante = c->size();
    });
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseDClick(c, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(visto.veces, 1);
    // Lying on its side while the dialog is still open.
    EXPECT_GT(antes.height(), antes.width());
    EXPECT_GT(durante.width(), durante.height());
}

} // namespace
