// The zoom step's windows and doors: each of their segments written once a
// step, and every record they leave, bit for bit, as the fixture holds it.
#include "DibujoOrdenes.h"
#include "HuecosPrueba.h"
#include "commands/Zoom.h"
#include "openings/KernelPuerta.h"
#include "openings/KernelVentana.h"

#include <QFile>
#include <QTextStream>

#include <map>

namespace {

class ZoomHuecos : public DibujoOrdenes {
protected:
    // Walls at the angles and of the kinds the dialogs give, each with a window
    // and a door of every side, alignment and leaf, two that a file may hold
    // (an unknown side, a length no single can hold) and one drawn red.
    void SetUp() override {
        DibujoOrdenes::SetUp();
        const struct {
            int16_t angulo;
            const char* tipo;
        } paredes[] = {{0, "Muro"}, {-45, "Tabique"}, {90, "Muro"}, {135, "Pilar"}};
        const OrientacionHueco lados[] = {OrientacionHueco::Arriba, OrientacionHueco::Abajo,
                                          OrientacionHueco::Otro};
        const AlineacionHueco alineaciones[] = {AlineacionHueco::Centro, AlineacionHueco::Izquierda,
                                                AlineacionHueco::Derecha, AlineacionHueco::Otro};
        const LadoPuerta hojas[] = {LadoPuerta::Izquierda, LadoPuerta::Derecha, LadoPuerta::Doble,
                                    LadoPuerta::Otro};
        int16_t n = 1;
        for (const auto& p : paredes) {
            const int16_t m = Pared(1000.5f + 3000 * n, 2000.25f + 1700 * n, p.angulo,
                                    4000 + 333.3 * n, QString::fromLatin1(p.tipo));
            for (int i = 0; i < 3; ++i, ++n) {
                ElementoVentana& v = CargarVentana(d, n, m);
                v.Orientacion = lados[(n + i) % 3];
                v.Alineacion = alineaciones[n % 4];
                v.Distancia = 150.5 * i;
                v.Longitud = 700 + 111.1 * i;
                PintarVentana(d, n);
                ElementoPuerta& q = CargarPuerta(d, n, m);
                q.Orientacion = lados[n % 3];
                q.Alineacion = alineaciones[(n + i) % 4];
                q.OrientacionLateral = hojas[n % 4];
                q.Distancia = 222.2 * i;
                q.Longitud = 650 + 77.7 * i;
                PintarPuerta(d, n);
            }
        }
        d.Ventana(4).Longitud = 1e39;
        PintarVentana(d, 4);
        d.Puerta(5).Longitud = 1e39;
        PintarPuerta(d, 5);
        PintarVentana(d, 7);
    }

    // Every record the step draws for windows and doors, their walls' handles
    // and the selection, one line each, the numbers to the last bit.
    QString Registros() const {
        QString texto;
        QTextStream s(&texto);
        const auto bits = [&](float f) { s << ' ' << QString::number(double(f), 'g', 9); };
        const auto segmentos = [&](const char* nombre, const auto& lineas) {
            lineas.ParaCada([&](int n, int k, const Segmento& l) {
                s << nombre << ' ' << n << ' ' << k;
                for (float f : {l.X1, l.Y1, l.X2, l.Y2})
                    bits(f);
                s << ' ' << l.Visible << ' ' << int(l.Estilo) << ' ' << l.Color << '\n';
            });
        };
        const auto asas = [&](const char* nombre, const ArregloGrafico<Asa, 1>& a) {
            a.ParaCada([&](int n, int, const Asa& x) {
                s << nombre << ' ' << n;
                for (float f : {x.Left, x.Top, x.Width, x.Height})
                    bits(f);
                s << ' ' << x.BackColor << ' ' << x.Visible << ' ' << x.OrdenZ << '\n';
            });
        };
        segmentos("LineaVentana", d.LineaVentana);
        segmentos("LineaPuerta", d.LineaPuerta);
        asas("VentanaPick", d.VentanaPick);
        asas("PuertaPick", d.PuertaPick);
        asas("ParedPick", d.ParedPick);
        asas("ParedPickBIS", d.ParedPickBIS);
        asas("ParedPickCentro", d.ParedPickCentro);
        s << "Activo " << int(d.ElementoActivo.Tipo().value_or(TipoElemento(-1))) << ' '
          << d.IndiceActivo << '\n';
        s << "Resaltadas " << d.VentanaResaltada << ' ' << d.PuertaResaltada << '\n';
        return texto;
    }

    // The records' copies of their segments' ends, which the file stores.
    template <class E, int N>
    void CopiasIguales(const ArregloElementos<E>& huecos, const ArregloGrafico<Segmento, N>& l) {
        huecos.ParaCadaElemento([&](int16_t n, const E& h) {
            for (int k = 1; k <= N; ++k) {
                const Segmento& s = l.Leer(n, k);
                const CoordenadasLinea& c = h.CoordenadasLineas[size_t(k - 1)];
                EXPECT_TRUE(c.X1 == s.X1 && c.Y1 == s.Y1 && c.X2 == s.X2 && c.Y2 == s.Y2)
                    << n << ' ' << k;
            }
        });
    }
};

// Counts the writes to each slot of an outline array, still telling its index.
template <int N> class Escrituras {
public:
    explicit Escrituras(ArregloGrafico<Segmento, N>& a) : a_(a), antes_(a.alTocar) {
        a_.alTocar = [this](int slot) {
            ++porSlot[slot];
            antes_(slot);
        };
    }
    ~Escrituras() { a_.alTocar = antes_; }
    std::map<int, int> porSlot;

private:
    ArregloGrafico<Segmento, N>& a_;
    std::function<void(int)> antes_;
};

} // namespace

// Redrawn from the wall's new face, each segment is worked out whole and then
// written once, so that the sheet and its index hear of it once.
TEST_F(ZoomHuecos, CadaSegmentoSeEscribeUnaVezPorPaso) {
    Escrituras ventanas(d.LineaVentana);
    Escrituras puertas(d.LineaPuerta);
    EjecutarZOOM(d, e);
    ASSERT_EQ(ventanas.porSlot.size(), 12u);
    for (const auto& [n, veces] : ventanas.porSlot)
        EXPECT_EQ(veces, 8) << "window " << n;
    ASSERT_EQ(puertas.porSlot.size(), 12u);
    for (const auto& [n, veces] : puertas.porSlot)
        EXPECT_EQ(veces, 12) << "door " << n;
}

// The records after each step of a round, as the kernels have always left them.
TEST_F(ZoomHuecos, LosRegistrosDeCadaPasoNoCambian) {
    QString obtenido = Registros();
    for (int paso = 0; paso < 3; ++paso) {
        EjecutarZOOM(d, e);
        obtenido += QStringLiteral("paso %1\n").arg(paso + 1) + Registros();
        CopiasIguales(d.Ventana, d.LineaVentana);
        CopiasIguales(d.Puerta, d.LineaPuerta);
    }
    QFile f(QStringLiteral(PLANZOR_FIXTURES "/zoom/huecos.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString esperado = QString::fromUtf8(f.readAll());
    const QStringList a = obtenido.split('\n'), b = esperado.split('\n');
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i)
        ASSERT_EQ(a[i], b[i]) << "line " << i + 1;
}
