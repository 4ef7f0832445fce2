// The same two walls joined in X or T whichever of them was picked first.
#include "joins/MensajesUnion.h"
#include "joins/UnionParedes.h"

#include "ParedesUnion.h"
#include "ServiciosPrueba.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const char* const kTramos[] = {"pasa", "antes", "después"};

// Every wall, its four outline segments and its group, and the messages shown.
std::string Estado(const Dibujo& d, const std::vector<ServiciosPrueba::Mensaje>& mensajes) {
    std::ostringstream os;
    os.precision(17);
    os << "paredes " << d.NumPared << ", grupos " << d.TotalGrupos << "\n";
    for (int16_t n = 1; n < d.NumPared; ++n) {
        const ElementoPared& w = d.Pared.Leer(n);
        os << n << ": ángulo " << w.Angulo << ", grupo " << w.NumeroGrupo << ", longitud "
           << w.Longitud << ", inicio (" << w.InicialX << ", " << w.InicialY << "), extremos "
           << w.Visible1 << w.Visible2 << ", estado " << int(EstadoElemento(w.Estado)) << "\n";
        for (int k = 1; k <= 4; ++k) {
            const Segmento& s = d.LineaPared(n, k);
            os << "   " << k << ": (" << s.X1 << ", " << s.Y1 << ")-(" << s.X2 << ", " << s.Y2
               << ") " << s.Visible << "\n";
        }
    }
    for (const ServiciosPrueba::Mensaje& m : mensajes)
        os << "mensaje: " << m.texto.toStdString() << "\n";
    return os.str();
}

// Two walls placed in slots 1 and 2.
struct Par {
    int16_t angulo1;
    Tramo tramo1;
    int16_t angulo2;
    Tramo tramo2;
    void Colocar(Dibujo& d) const {
        d.FactorZoomActual = 1.0;
        ::Colocar(d, angulo1, tramo1);
        ::Colocar(d, angulo2, tramo2);
    }
};

// The walls joined with slot `primera` picked first.
std::string Unir(const Par& par, int16_t primera) {
    Dibujo d;
    ServiciosPrueba servicios;
    par.Colocar(d);
    d.ParedPrimera = primera;
    d.ParedSegunda = primera == 1 ? 2 : 1;
    servicios.respuestas.push_back(vbOK); // for a refusal
    UnionParedes(d);
    if (servicios.mensajes.empty())
        servicios.respuestas.clear();
    return Estado(d, servicios.mensajes);
}

// What the join did: "X" or "T" by the new pieces, or the refusal's message.
std::string Resultado(const std::string& estado) {
    const size_t mensaje = estado.find("mensaje: ");
    if (mensaje != std::string::npos)
        return estado.substr(mensaje + 9, estado.find('\n', mensaje) - mensaje - 9);
    const int paredes = std::stoi(estado.substr(8));
    return paredes == 5 ? "X" : paredes == 4 ? "T" : "nada";
}

const std::string kPosicion = TextoUnion::UnionPosicion.toStdString();
const std::string kAngulos = TextoUnion::UnionAngulos.toStdString();

// Where the wall at -90 and the other one lie: an X and the four T.
const std::pair<Tramo, Tramo> kDisposiciones[] = {
    {Pasa, Pasa}, {Pasa, Antes}, {Pasa, Despues}, {Antes, Pasa}, {Despues, Pasa}};

struct Caso {
    int16_t otra;
    std::array<std::string, 5> esperado; // by disposición
};

// A negative wall with one at -90 is refused for its position in these layouts,
// as it is when the wall at -90 is picked second.
const Caso kCasos[] = {
    {0, {"X", "T", "T", "T", "T"}},
    {30, {"X", "T", "T", "T", "T"}},
    {60, {"X", "T", "T", "T", "T"}},
    {-30, {kPosicion, kPosicion, kPosicion, kPosicion, kPosicion}},
    {-60, {kPosicion, kPosicion, kPosicion, kPosicion, kPosicion}},
};

TEST(UnionEnAmbosOrdenes, UnaParedAMenos90SeUneIgualElegidaPrimeroOSegundo) {
    for (const Caso& c : kCasos) {
        for (size_t i = 0; i < std::size(kDisposiciones); ++i) {
            const auto [t90, tOtra] = kDisposiciones[i];
            SCOPED_TRACE("-90 " + std::string(kTramos[t90]) + ", " + std::to_string(c.otra) + " " +
                         kTramos[tOtra]);
            const Par par{-90, t90, c.otra, tOtra};
            const std::string primero = Unir(par, 1);
            const std::string segundo = Unir(par, 2);
            EXPECT_EQ(primero, segundo);
            EXPECT_EQ(Resultado(primero), c.esperado[i]);
        }
    }
}

// Two walls with negative angles: no routine joins them, in either order.
TEST(UnionEnAmbosOrdenes, DosAngulosNegativosSeRechazanEnLosDosOrdenes) {
    const std::pair<int16_t, int16_t> angulos[] = {{-30, -60}, {-1, -89}};
    for (auto [a, b] : angulos) {
        for (int tramo = Pasa; tramo <= Despues; ++tramo) {
            SCOPED_TRACE(std::to_string(a) + " / " + std::to_string(b) + ", " + kTramos[tramo]);
            const Par par{a, Pasa, b, Tramo(tramo)};
            Dibujo antes;
            par.Colocar(antes);
            for (int16_t primera : {1, 2}) {
                const std::string estado = Unir(par, primera);
                EXPECT_EQ(Resultado(estado), kAngulos);
                EXPECT_EQ(estado.substr(0, estado.find("mensaje: ")), Estado(antes, {}));
            }
        }
    }
}

} // namespace
