// The bathtub and kitchen sink dialogs: orientations both ways, the bathtub's six
// lengths, the sink's bowl count in and out of range and its drainer, each written
// at once, and the template copy of "Aplicar".
#include "DialogosMueblePrueba.h"
#include "furniture/ui/DialogosBano.h"

#include <QRadioButton>

namespace {

using Bano = DialogosMueble;

QString Nombre(const char* base, int i) {
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(base)).arg(i);
}

TEST_F(Bano, BaneraOrientacionesYLongitudes) {
    const struct {
        const char* codigo;
        double longitud;
        const char* boton;
        int opcion; // -1 none
    } casos[] = {{"N", 1000, "Dist(0)", 0}, {"E", 1200, "Dist(1)", 1},
                 {"S", 1600, "Dist(2)", 3}, {"W", 2000, "Dist(3)", 5},
                 {"s", 1700, "", -1},       {"N", 1200.5, "Dist(0)", -1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        ElementoMueble& m = Nuevo(TipoMueble::Banera);
        const int16_t n = int16_t(d.Num(ElementoDe(TipoMueble::Banera)) - 1);
        m.Orientacion = Codigo<OrientacionMueble>::DeTexto(QString::fromUtf8(c.codigo));
        m.Longitud = c.longitud;
        Abrir(TipoMueble::Banera, n, [&](QDialog& dlg) {
            EXPECT_EQ(dlg.objectName(), QStringLiteral("BañeraProp"));
            EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Propiedades de Bañera"));
            const std::vector<QString> esperados =
                *c.boton ? std::vector<QString>{QString::fromUtf8(c.boton)}
                         : std::vector<QString>{};
            EXPECT_EQ(Pulsados(dlg), esperados);
            for (int k = 0; k < kOpcionesLongitud; ++k)
                EXPECT_EQ(Control<QRadioButton>(dlg, Nombre("Longitud", k))->isChecked(),
                          k == c.opcion);
            EXPECT_EQ(tocados, 0);
            dlg.close();
        });
    }
    ElementoMueble& m = d.Mueble(TipoMueble::Banera)(1);
    Abrir(TipoMueble::Banera, 1, [&](QDialog& dlg) {
        EXPECT_EQ(Control<QRadioButton>(dlg, Nombre("Longitud", 4))->text(),
                  QStringLiteral("1,80"));
        Clic(Control<QRadioButton>(dlg, Nombre("Longitud", 4)));
        EXPECT_EQ(m.Longitud, 1800);
        Clic(Boton(dlg, QStringLiteral("Dist(2)")));
        EXPECT_EQ(m.Orientacion.Texto(), QStringLiteral("S"));
        Clic(Control<QPushButton>(dlg, QStringLiteral("Command2")));
    });
    EXPECT_EQ(m.Longitud, 1800);
    EXPECT_EQ(d.Mueble(TipoMueble::Banera).Leer(0).Longitud, 1600);
    Abrir(TipoMueble::Banera, 1, [&](QDialog& dlg) {
        Clic(Control<QCheckBox>(dlg, QStringLiteral("Check1")));
        Clic(Control<QPushButton>(dlg, QStringLiteral("Command1")));
    });
    EXPECT_EQ(d.Mueble(TipoMueble::Banera).Leer(0).Longitud, 1800);
    EXPECT_EQ(d.Mueble(TipoMueble::Banera).Leer(0).Orientacion.Texto(), QStringLiteral("S"));
}

TEST_F(Bano, FregaderoCadaOrientacionEnAmbosSentidos) {
    const std::vector<OrientacionMueble>& codigos = CodigosFregadero();
    for (size_t k = 0; k < codigos.size(); ++k) {
        ElementoMueble& m = Nuevo(TipoMueble::Fregadero);
        const int16_t n = int16_t(d.Num(ElementoDe(TipoMueble::Fregadero)) - 1);
        m.Orientacion = codigos[k];
        const size_t otro = (k + 3) % codigos.size();
        Abrir(TipoMueble::Fregadero, n, [&](QDialog& dlg) {
            EXPECT_EQ(Pulsados(dlg), std::vector<QString>{Nombre("Dist", int(k))});
            Clic(Boton(dlg, Nombre("Dist", int(otro))));
            dlg.close();
        });
        EXPECT_EQ(m.Orientacion, codigos[otro]);
    }
}

TEST_F(Bano, FregaderoSenosYEscurridor) {
    const struct {
        double senos, escurridor;
        int opcion; // 0 none
        bool marcado;
    } casos[] = {{1, 1, 1, true}, {2.5, 0, 2, false}, {3, 0.5, 3, false},
                 {0, 1, 0, true}, {4, 1, 0, true},    {3.5, 1, 0, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.senos);
        ElementoMueble& m = Nuevo(TipoMueble::Fregadero);
        const int16_t n = int16_t(d.Num(ElementoDe(TipoMueble::Fregadero)) - 1);
        m.NumeroSenos = c.senos;
        m.Escurridor = c.escurridor;
        Abrir(TipoMueble::Fregadero, n, [&](QDialog& dlg) {
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(Control<QRadioButton>(dlg, Nombre("OptNumSenos", k))->isChecked(),
                          k == c.opcion);
            EXPECT_EQ(Control<QCheckBox>(dlg, QStringLiteral("ChkEscurridor"))->isChecked(),
                      c.marcado);
            dlg.close();
        });
        EXPECT_EQ(m.NumeroSenos, c.senos); // kept until an option is chosen
        EXPECT_EQ(m.Escurridor, c.escurridor);
    }
    ElementoMueble& m = d.Mueble(TipoMueble::Fregadero)(3); // 0.5: unticked
    Abrir(TipoMueble::Fregadero, 3, [&](QDialog& dlg) {
        QCheckBox* escurridor = Control<QCheckBox>(dlg, QStringLiteral("ChkEscurridor"));
        Clic(escurridor);
        EXPECT_EQ(m.Escurridor, 1);
        Clic(escurridor);
        EXPECT_EQ(m.Escurridor, 0);
        Clic(Control<QRadioButton>(dlg, Nombre("OptNumSenos", 1)));
        EXPECT_EQ(m.NumeroSenos, 1);
        Clic(Control<QPushButton>(dlg, QStringLiteral("Command2")));
    });
    EXPECT_EQ(m.NumeroSenos, 1);
    Abrir(TipoMueble::Fregadero, 3, [&](QDialog& dlg) {
        Clic(Boton(dlg, QStringLiteral("Dist(7)")));
        Clic(Control<QCheckBox>(dlg, QStringLiteral("Check1")));
        Clic(Control<QPushButton>(dlg, QStringLiteral("Command1")));
    });
    const ElementoMueble& modelo = d.Mueble(TipoMueble::Fregadero).Leer(0);
    EXPECT_EQ(modelo.Orientacion.Texto(), QStringLiteral("ED"));
    EXPECT_EQ(modelo.NumeroSenos, 1);
    EXPECT_EQ(modelo.Escurridor, 0);
}

} // namespace
