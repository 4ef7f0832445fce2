// Chair, single and double bed, wardrobe and seating: boxes and the beds'
// diagonals, every length in whole twips.
#include "canvas/ReglaSimbolo.h"
#include "canvas/SimbolosMueble.h"

#include <algorithm>

using namespace simbolo;

namespace {
// Primitives at whole-twip offsets from the element's corner.
struct EnTwips {
    Lienzo& c;
    int32_t L, T;

    void Caja(int32_t x, int32_t y, int32_t w, int32_t h) {
        c.CajaEn(Suma(L, x), Suma(T, y), w, h);
    }
    void Desde(int32_t x, int32_t y, int32_t dx, int32_t dy) {
        c.SegmentoDesde(Suma(L, x), Suma(T, y), dx, dy);
    }
};

int32_t Menos(int32_t a) {
    return Resta(0, a);
}
} // namespace

void ExportarSilla(Lienzo& lienzo, const ElementoMueble& m) {
    const Ubicacion u(m);
    const int32_t A = u.Twips(m.AnchoSilla);
    const int32_t B = u.Twips(50);
    lienzo.TomarImagen();
    EnTwips t{lienzo, u.L, u.T};
    const OrientacionMueble o = m.Orientacion;
    if (o == OrientacionMueble::Norte) {
        t.Caja(0, 0, A, Resta(A, Producto(2, B)));
        t.Caja(0, Resta(A, B), A, B);
    } else if (o == OrientacionMueble::Sur) {
        t.Caja(0, Producto(2, B), A, Resta(A, Producto(2, B)));
        t.Caja(0, 0, A, B);
    } else if (o == OrientacionMueble::Este) {
        t.Caja(Producto(2, B), 0, Resta(A, Producto(2, B)), A);
        t.Caja(0, 0, B, A);
    } else if (o == OrientacionMueble::Oeste) {
        t.Caja(0, 0, Resta(A, Producto(2, B)), A);
        t.Caja(Resta(A, B), 0, B, A);
    }
}

void ExportarCama90(Lienzo& lienzo, const ElementoMueble& m) {
    const Ubicacion u(m);
    const int32_t W = u.Twips(900), H = u.Twips(2000), P = u.Twips(300), Q = u.Twips(450);
    lienzo.TomarImagen();
    EnTwips t{lienzo, u.L, u.T};
    const OrientacionMueble o = m.Orientacion;
    if (o == OrientacionMueble::NR) {
        t.Caja(0, 0, W, H);
        t.Caja(0, 0, W, P);
        t.Caja(Q, P, Q, Q);
        t.Desde(Q, P, Q, Q);
    } else if (o == OrientacionMueble::NL) {
        t.Caja(0, 0, W, H);
        t.Caja(0, 0, W, P);
        t.Caja(0, P, Q, Q);
        t.Desde(Q, P, Menos(Q), Q);
    } else if (o == OrientacionMueble::SR) {
        t.Caja(0, 0, W, H);
        t.Caja(0, Resta(H, P), W, P);
        t.Caja(Q, Resta(Resta(H, P), Q), Q, Q);
        t.Desde(Q, Resta(H, P), Q, Menos(Q));
    } else if (o == OrientacionMueble::SL) {
        t.Caja(0, 0, W, H);
        t.Caja(0, Resta(H, P), W, P);
        t.Caja(0, Resta(Resta(H, P), Q), Q, Q);
        t.Desde(0, Resta(Resta(H, P), Q), Q, Q);
    } else if (o == OrientacionMueble::EU) {
        t.Caja(0, 0, H, W);
        t.Caja(Resta(H, P), 0, P, W);
        t.Caja(Resta(Resta(H, P), Q), 0, Q, Q);
        t.Desde(Resta(Resta(H, P), Q), 0, Q, Q);
    } else if (o == OrientacionMueble::ED) {
        t.Caja(0, 0, H, W);
        t.Caja(Resta(H, P), 0, P, W);
        t.Caja(Resta(Resta(H, P), Q), Q, Q, Q);
        t.Desde(Resta(Resta(H, P), Q), W, Q, Menos(Q));
    } else if (o == OrientacionMueble::WU) {
        t.Caja(0, 0, H, W);
        t.Caja(0, 0, P, W);
        t.Caja(P, 0, Q, Q);
        t.Desde(P, Q, Q, Menos(Q));
    } else if (o == OrientacionMueble::WD) {
        t.Caja(0, 0, H, W);
        t.Caja(0, 0, P, W);
        t.Caja(P, Q, Q, Q);
        t.Desde(P, Q, Q, Q);
    }
}

void ExportarCama130(Lienzo& lienzo, const ElementoMueble& m) {
    const Ubicacion u(m);
    const int32_t W = u.Twips(1300), H = u.Twips(2000), P = u.Twips(300), Q = u.Twips(450);
    lienzo.TomarImagen();
    EnTwips t{lienzo, u.L, u.T};
    const OrientacionMueble o = m.Orientacion;
    if (o == OrientacionMueble::N) {
        t.Caja(0, 0, W, H);
        t.Caja(0, 0, W, P);
        t.Caja(Resta(W, Q), P, Q, Q);
        t.Desde(Resta(W, Q), P, Q, Q);
        t.Caja(0, P, Q, Q);
        t.Desde(Q, P, Menos(Q), Q);
    } else if (o == OrientacionMueble::S) {
        t.Caja(0, 0, W, H);
        t.Caja(0, Resta(H, P), W, P);
        t.Caja(Resta(W, Q), Resta(Resta(H, P), Q), Q, Q);
        t.Desde(Resta(W, Q), Resta(H, P), Q, Menos(Q));
        t.Caja(0, Resta(Resta(H, P), Q), Q, Q);
        t.Desde(0, Resta(Resta(H, P), Q), Q, Q);
    } else if (o == OrientacionMueble::E) {
        t.Caja(0, 0, H, W);
        t.Caja(Resta(H, P), 0, P, W);
        t.Caja(Resta(Resta(H, P), Q), 0, Q, Q);
        t.Desde(Resta(Resta(H, P), Q), 0, Q, Q);
        t.Caja(Resta(Resta(H, P), Q), Resta(W, Q), Q, Q);
        t.Desde(Resta(Resta(H, P), Q), W, Q, Menos(Q));
    } else if (o == OrientacionMueble::W) {
        t.Caja(0, 0, H, W);
        t.Caja(0, 0, P, W);
        t.Caja(P, 0, Q, Q);
        t.Desde(P, Q, Q, Menos(Q));
        t.Caja(P, Resta(W, Q), Q, Q);
        t.Desde(P, Resta(W, Q), Q, Q);
    }
}

void ExportarArmario(Lienzo& lienzo, const ElementoMueble& m) {
    const Ubicacion u(m);
    const int32_t X = RedondearLargo((m.DimX - 20) * u.Z);
    const int32_t Y = RedondearLargo((m.DimY - 20) * u.Z);
    lienzo.TomarImagen();
    lienzo.CajaEn(u.L, u.T, X, Y);
}

void ExportarAsiento(Lienzo& lienzo, const ElementoMueble& m) {
    const Ubicacion u(m);
    const int32_t A = u.Twips(m.AnchoAsiento);
    const int32_t F = u.Twips(m.FondoAsiento);
    const int32_t N = RedondearLargo(m.NumeroAsientos);
    const int32_t B = u.Twips(190);
    lienzo.TomarImagen();
    const OrientacionMueble o = m.Orientacion;
    const bool n = o == OrientacionMueble::N, s = o == OrientacionMueble::S;
    const bool e = o == OrientacionMueble::E, w = o == OrientacionMueble::W;
    if (!n && !s && !e && !w)
        return;

    // Half the back's thickness keeps its half twip.
    const double b2 = B / 2.0;
    const double brazo = F - b2;
    const int32_t fila = Suma(Producto(A, N), B);
    const int32_t L = u.L, T = u.T;
    if (n) {
        lienzo.CajaEn(L + b2, Suma(T, F), fila, B);
        lienzo.CajaEn(L, T + b2, B, brazo);
        lienzo.CajaEn(Suma(L, fila), T + b2, B, brazo);
    } else if (s) {
        lienzo.CajaEn(L + b2, T, fila, B);
        lienzo.CajaEn(L, Suma(T, B), B, brazo);
        lienzo.CajaEn(Suma(L, fila), Suma(T, B), B, brazo);
    } else if (e) {
        lienzo.CajaEn(L, T + b2, B, fila);
        lienzo.CajaEn(Suma(L, B), T, brazo, B);
        lienzo.CajaEn(Suma(L, B), Suma(T, fila), brazo, B);
    } else {
        lienzo.CajaEn(Suma(L, F), T + b2, B, fila);
        lienzo.CajaEn(L + b2, T, brazo, B);
        lienzo.CajaEn(L + b2, Suma(T, fila), brazo, B);
    }
    // The first seat always; a count beyond reason stops the row (see kMaximoRepeticiones).
    const int32_t asientos = N > 1 ? std::min(N, kMaximoRepeticiones) : 1;
    for (int32_t k = 0; k < asientos; ++k) {
        const int32_t paso = Suma(B, Producto(k, A));
        if (n)
            lienzo.CajaEn(Suma(L, paso), T, A, F);
        else if (s)
            lienzo.CajaEn(Suma(L, paso), Suma(T, B), A, F);
        else if (e)
            lienzo.CajaEn(Suma(L, B), Suma(T, paso), F, A);
        else
            lienzo.CajaEn(L, Suma(T, paso), F, A);
    }
}
