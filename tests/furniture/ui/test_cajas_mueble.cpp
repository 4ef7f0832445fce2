// Every size box of the furniture dialogs fed bad and extreme text through the
// keyboard, then "Aplicar" clicked: a refusal (beep, the box focused with its text
// selected, the dialog open, the element untouched) or a sound length stored that
// the dialog shows and takes again, whose symbol the drawers can draw within the
// largest sheet whatever layout, orientation or seat count the dialog then gives.
#include "DialogosMueblePrueba.h"
#include "canvas/LienzoGrabador.h"
#include "canvas/SimbolosMueble.h"
#include "furniture/TablasDialogosMueble.h"

#include <QRadioButton>

#include <cmath>

namespace {

// Each box, with the largest length it takes while the element's other sizes are
// the template's: a larger one would carry the symbol past the largest sheet,
// 16.777.216 twips, at the largest zoom, 1,5 twips a millimetre, with the layout,
// orientation or seat count that makes it largest.
struct Caja {
    TipoMueble tipo;
    const char* nombre;
    double ElementoMueble::*miembro;
    const char* mayor;     // typed as it is: no thousands' points, which type commas
    const char* siguiente; // a hundredth of a metre more
};

const Caja kCajas[] = {
    {TipoMueble::Mesa, "TxtMesaX", &ElementoMueble::MesaDimX, "11183,93", "11183,94"},
    {TipoMueble::Mesa, "TxtMesaY", &ElementoMueble::MesaDimY, "11183,93", "11183,94"},
    {TipoMueble::Mesa, "TxtSillaX", &ElementoMueble::AnchoSilla, "11184,32", "11184,33"},
    {TipoMueble::Mesa, "TxtSillaY", &ElementoMueble::AltoSilla, "5591,91", "5591,92"},
    {TipoMueble::Silla, "TxtSilla", &ElementoMueble::AnchoSilla, "11184,81", "11184,82"},
    {TipoMueble::Asiento, "TxtAncho", &ElementoMueble::AnchoAsiento, "2796,10", "2796,11"},
    {TipoMueble::Asiento, "TxtFondo", &ElementoMueble::FondoAsiento, "11184,62", "11184,63"},
    {TipoMueble::Armario, "TxtDimX", &ElementoMueble::DimX, "11184,83", "11184,84"},
    {TipoMueble::Armario, "TxtDimY", &ElementoMueble::DimY, "11184,83", "11184,84"},
};

constexpr double kRechazo = -1;
constexpr double kSinCambio = -2;

// What is typed into the emptied box and what "Aplicar" makes of it: the
// millimetres stored, kSinCambio for a box left empty (its member keeps its
// length and the dialog closes), or kRechazo; the key filter swallows letters
// and signs with a beep each.
struct Entrada {
    const char* nombre;
    QString teclas;
    double milimetros;
    int pitidos;
};

double Metros(const char* texto) {
    return QString::fromUtf8(texto).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

std::vector<Entrada> Entradas(const Caja& c) {
    const QString mayor = QString::fromUtf8(c.mayor);
    return {
        {"vacía", QString(), kSinCambio, 0},
        {"letras", QStringLiteral("abc"), kSinCambio, 3}, // all swallowed
        {"coma sola", QStringLiteral(","), kRechazo, 1},
        {"dos comas", QStringLiteral("1,,2"), kRechazo, 1},
        {"1e309", QStringLiteral("1e309"), 1309000, 1}, // the "e" goes
        {"negativo", QStringLiteral("-1"), 1000, 1},    // the sign goes
        {"cero", QStringLiteral("0,00"), kRechazo, 1},
        {"la menor que se ve", QStringLiteral("0,005"), 5, 0},
        {"una que se vería cero", QStringLiteral("0,0049"), kRechazo, 1},
        {"cuatrocientas cifras", QStringLiteral("1") + QString(400, QLatin1Char('0')), kRechazo, 1},
        {"la mayor", mayor, std::round(Metros(c.mayor) * 1000), 0},
        {"la siguiente", QString::fromUtf8(c.siguiente), kRechazo, 1},
    };
}

// The codes and counts the dialog of the kind can give the element after its
// boxes were applied.
std::vector<ElementoMueble> Variantes(const ElementoMueble& m) {
    std::vector<ElementoMueble> variantes;
    switch (m.Tipo) {
    case TipoMueble::Mesa:
        for (int k = 0; k < kMarcosMesa; ++k)
            for (int b = 0; b < kBotonesMesa; ++b)
                if (!CodigoMesa(k, b).isEmpty()) {
                    variantes.push_back(m);
                    variantes.back().ColocacionSillas = CodigoMesa(k, b);
                }
        break;
    case TipoMueble::Silla:
        for (OrientacionMueble codigo : CodigosSilla()) {
            variantes.push_back(m);
            variantes.back().Orientacion = codigo;
        }
        break;
    case TipoMueble::Asiento:
        for (OrientacionMueble codigo : CodigosCompas())
            for (int n = 1; n <= 4; ++n) {
                variantes.push_back(m);
                variantes.back().Orientacion = codigo;
                variantes.back().NumeroAsientos = n;
            }
        break;
    default:
        variantes.push_back(m);
        break;
    }
    return variantes;
}

// Drawn at the largest zoom from the sheet's corner, every variant stays within
// the largest sheet and the drawer finishes it.
void CabeEnLaHojaMayor(const ElementoMueble& m) {
    for (ElementoMueble v : Variantes(m)) {
        v.Left = v.Top = 0;
        v.FactorZOOM = 1.5;
        LienzoGrabador lienzo(false);
        EXPECT_TRUE(ExportarMueble(lienzo, v)) << v.ColocacionSillas.toStdString();
        const ExtensionDibujo& e = lienzo.Extension();
        EXPECT_LE(e.maxX - std::min(0.0, e.minX), 16777216.0) << v.ColocacionSillas.toStdString();
        EXPECT_LE(e.maxY - std::min(0.0, e.minY), 16777216.0) << v.ColocacionSillas.toStdString();
    }
}

bool Iguales(const ElementoMueble& a, const ElementoMueble& b) {
    return a.Orientacion == b.Orientacion && a.ColocacionSillas == b.ColocacionSillas &&
           a.MesaDimX == b.MesaDimX && a.MesaDimY == b.MesaDimY && a.AnchoSilla == b.AnchoSilla &&
           a.AltoSilla == b.AltoSilla && a.DimX == b.DimX && a.DimY == b.DimY &&
           a.NumeroAsientos == b.NumeroAsientos && a.AnchoAsiento == b.AnchoAsiento &&
           a.FondoAsiento == b.FondoAsiento && a.Left == b.Left && a.Top == b.Top &&
           a.FactorZOOM == b.FactorZOOM;
}

class CajasMueble : public DialogosMueble {
protected:
    // The box emptied with the keyboard, then the keys typed one by one.
    static QLineEdit* Teclear(QDialog& dlg, const char* caja, const QString& teclas) {
        QLineEdit* c = Control<QLineEdit>(dlg, QString::fromUtf8(caja));
        Clic(c);
        c->selectAll();
        QTest::keyClick(c, Qt::Key_Backspace);
        QTest::keyClicks(c, teclas);
        return c;
    }
    static void Aplicar(QDialog& dlg) {
        Clic(Control<QPushButton>(dlg, QStringLiteral("Command1")));
    }
    const ElementoMueble& Leido(TipoMueble tipo, int16_t n) { return d.Mueble(tipo).Leer(n); }
};

TEST_F(CajasMueble, CadaCajaRechazaONoGuardaMasQueLoQueSeDibuja) {
    for (const Caja& c : kCajas) {
        for (const Entrada& e : Entradas(c)) {
            SCOPED_TRACE(std::string(c.nombre) + ", " + e.nombre);
            Nuevo(c.tipo);
            const auto n = int16_t(d.Num(ElementoDe(c.tipo)) - 1);
            const ElementoMueble antes = Leido(c.tipo, n);
            const int pitidos = s.pitidos;
            bool abierto = false;
            Abrir(c.tipo, n, [&](QDialog& dlg) {
                QLineEdit* caja = Teclear(dlg, c.nombre, e.teclas);
                Aplicar(dlg);
                abierto = dlg.isVisible();
                if (abierto) {
                    EXPECT_EQ(dlg.focusWidget(), caja);
                    EXPECT_EQ(caja->selectedText(), caja->text());
                    Clic(Control<QPushButton>(dlg, QStringLiteral("Command2")));
                }
            });
            EXPECT_EQ(s.pitidos - pitidos, e.pitidos);
            const ElementoMueble& m = Leido(c.tipo, n);
            if (e.milimetros == kRechazo) {
                EXPECT_TRUE(abierto);
                EXPECT_TRUE(Iguales(m, antes));
                EXPECT_EQ(tocados, 0); // the sheet was not redrawn
                continue;
            }
            EXPECT_FALSE(abierto);
            const double milimetros = e.milimetros == kSinCambio ? antes.*c.miembro : e.milimetros;
            EXPECT_EQ(m.*c.miembro, milimetros);
            ElementoMueble esperado = antes;
            esperado.*c.miembro = milimetros;
            EXPECT_TRUE(Iguales(m, esperado));
            CabeEnLaHojaMayor(m);
            // Shown again, the length is taken again as it is shown.
            QString mostrado;
            Abrir(c.tipo, n, [&](QDialog& dlg) {
                mostrado = Control<QLineEdit>(dlg, QString::fromUtf8(c.nombre))->text();
                Aplicar(dlg);
                EXPECT_FALSE(dlg.isVisible());
            });
            EXPECT_EQ(s.pitidos - pitidos, e.pitidos);
            EXPECT_EQ(Leido(c.tipo, n).*c.miembro,
                      std::round(mostrado.remove(QLatin1Char('.'))
                                     .replace(QLatin1Char(','), QLatin1Char('.'))
                                     .toDouble() *
                                 1000));
        }
    }
}

// An emptied box keeps its length while the dialog's other boxes are applied,
// by "Aplicar" and, in the table, by a layout click.
TEST_F(CajasMueble, UnaCajaVaciaGuardaSuMedidaYLasDemasSeAplican) {
    for (const bool porColocacion : {false, true})
        for (const Caja& vacia : kCajas) {
            if (porColocacion && vacia.tipo != TipoMueble::Mesa)
                continue;
            SCOPED_TRACE(std::string(vacia.nombre) + (porColocacion ? ", colocación" : ""));
            Nuevo(vacia.tipo);
            const auto n = int16_t(d.Num(ElementoDe(vacia.tipo)) - 1);
            const ElementoMueble antes = Leido(vacia.tipo, n);
            const int pitidos = s.pitidos;
            Abrir(vacia.tipo, n, [&](QDialog& dlg) {
                for (const Caja& otra : kCajas)
                    if (otra.tipo == vacia.tipo && otra.miembro != vacia.miembro)
                        Teclear(dlg, otra.nombre, QStringLiteral("0,5"));
                Teclear(dlg, vacia.nombre, QString());
                if (porColocacion) {
                    Clic(Boton(dlg, QStringLiteral("Dist4(0)")));
                    EXPECT_EQ(Control<QLineEdit>(dlg, QString::fromUtf8(vacia.nombre))->text(),
                              QString());
                    Clic(Control<QPushButton>(dlg, QStringLiteral("Command2")));
                    return;
                }
                Aplicar(dlg);
                EXPECT_FALSE(dlg.isVisible());
                if (dlg.isVisible())
                    Clic(Control<QPushButton>(dlg, QStringLiteral("Command2")));
            });
            EXPECT_EQ(s.pitidos, pitidos);
            const ElementoMueble& m = Leido(vacia.tipo, n);
            EXPECT_EQ(m.*vacia.miembro, antes.*vacia.miembro);
            for (const Caja& otra : kCajas) {
                if (otra.tipo == vacia.tipo && otra.miembro != vacia.miembro) {
                    EXPECT_EQ(m.*otra.miembro, 500) << otra.nombre;
                }
            }
        }
}

// The largest lengths the boxes take hold whatever is chosen after them.
TEST_F(CajasMueble, NiLaColocacionNiLaCuentaLlevanElSimboloFueraDeLaHoja) {
    ElementoMueble& mesa = Nuevo(TipoMueble::Mesa);
    mesa.ColocacionSillas = QStringLiteral("0");
    Abrir(TipoMueble::Mesa, 1, [&](QDialog& dlg) {
        Teclear(dlg, "TxtMesaX", QStringLiteral("11183,94"));
        Clic(Boton(dlg, QStringLiteral("Dist4(0)")));
        EXPECT_EQ(s.pitidos, 1);
        Teclear(dlg, "TxtMesaX", QStringLiteral("11183,93"));
        Clic(Boton(dlg, QStringLiteral("Dist4(0)")));
        Aplicar(dlg);
    });
    EXPECT_EQ(mesa.ColocacionSillas, QStringLiteral("4RLUD"));
    EXPECT_EQ(mesa.MesaDimX, 11183930);
    CabeEnLaHojaMayor(mesa);

    ElementoMueble& asiento = Nuevo(TipoMueble::Asiento);
    asiento.NumeroAsientos = 1;
    Abrir(TipoMueble::Asiento, 1, [&](QDialog& dlg) {
        Teclear(dlg, "TxtAncho", QStringLiteral("2796,10"));
        Clic(Control<QRadioButton>(dlg, QStringLiteral("Option1(4)")));
        Aplicar(dlg);
    });
    EXPECT_EQ(asiento.NumeroAsientos, 4);
    EXPECT_EQ(asiento.AnchoAsiento, 2796100);
    CabeEnLaHojaMayor(asiento);

    // A code of none of the buttons draws nothing, yet a button may give one.
    ElementoMueble& silla = Nuevo(TipoMueble::Silla);
    silla.Orientacion = Codigo<OrientacionMueble>::DeTexto(QStringLiteral("x"));
    Abrir(TipoMueble::Silla, 1, [&](QDialog& dlg) {
        Teclear(dlg, "TxtSilla", QStringLiteral("100000"));
        Clic(Boton(dlg, QStringLiteral("Dist(0)")));
        Aplicar(dlg);
        EXPECT_TRUE(dlg.isVisible());
        Clic(Control<QPushButton>(dlg, QStringLiteral("Command2")));
    });
    EXPECT_EQ(silla.Orientacion.Texto(), QStringLiteral("Norte"));
    EXPECT_EQ(silla.AnchoSilla, 450);
    CabeEnLaHojaMayor(silla);
}

} // namespace
