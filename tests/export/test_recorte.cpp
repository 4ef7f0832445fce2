// The crop dialog's selection without widgets: the crop rectangle worked out from
// the frame, pushed back inside the picture and clipped to it, and the exact
// arithmetic of moving a frame.
#include "export/Recorte.h"

#include <gtest/gtest.h>

namespace {

// A picture of 15000 by 9000 twips: 1000 by 600 pixels.
constexpr float kW = 15000, kH = 9000;

struct CasoRecorte {
    const char* nombre;
    Marco marco;
    float AnchoPx, OrigenXPx;
    double AltoPx;
    int32_t OrigenYPx;
    QRect pixeles;
};

const CasoRecorte kCasos[] = {
    {"dentro", {1500, 1500, 3000, 1500, true}, 200, 100, 100, 100, QRect(100, 100, 200, 100)},
    {"sale por la derecha",
     {13500, 0, 3000, 1500, true},
     200,
     800,
     100,
     0,
     QRect(800, 0, 200, 100)},
    {"sale por la izquierda", {-1500, 0, 3000, 1500, true}, 200, 0, 100, 0, QRect(0, 0, 200, 100)},
    {"sale por arriba", {0, -750, 3000, 1500, true}, 200, 0, 100, 0, QRect(0, 0, 200, 100)},
    {"sale por abajo", {0, 8250, 3000, 1500, true}, 200, 0, 100, 500, QRect(0, 500, 200, 100)},
    {"fuera del todo, abajo a la derecha",
     {20000, 20000, 1500, 1500, true},
     100,
     900,
     100,
     500,
     QRect(900, 500, 100, 100)},
    {"mayor que el dibujo desde el origen",
     {0, 0, 30000, 18000, true},
     2000,
     0,
     1200,
     0,
     QRect(0, 0, 1000, 600)},
    {"mayor que el dibujo y corrido",
     {1500, 1500, 30000, 18000, true},
     2000,
     -1000,
     1200,
     -600,
     QRect(0, 0, 1000, 600)},
    {"de tamaño cero", {1500, 1500, 0, 0, true}, 0, 100, 0, 100, QRect()},
    {"sin alto", {1500, 1500, 3000, 0, true}, 200, 100, 0, 100, QRect()},
};

} // namespace

TEST(Recorte, ElRectanguloDeRecorteVuelveDentroYSeCortaALaImagen) {
    for (const CasoRecorte& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        SeleccionRecorte s;
        s.Shape1 = c.marco;
        const QRect r = s.Soltar(kW, kH);
        EXPECT_EQ(s.EstadoSeleccion, EstadoRecorte::Terminado);
        EXPECT_EQ(s.SelX, c.marco.Left);
        EXPECT_EQ(s.SelAncho, c.marco.Width);
        EXPECT_FLOAT_EQ(s.AnchoPx, c.AnchoPx);
        EXPECT_FLOAT_EQ(s.OrigenXPx, c.OrigenXPx);
        EXPECT_DOUBLE_EQ(s.AltoPx, c.AltoPx);
        EXPECT_EQ(s.OrigenYPx, c.OrigenYPx);
        if (c.pixeles.isEmpty())
            EXPECT_TRUE(r.isEmpty())
                << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        else
            EXPECT_EQ(r, c.pixeles);
    }
}

TEST(Recorte, LaAlturaEnTwipsEnterosRedondeaLosMediosAPar) {
    SeleccionRecorte s;
    s.Shape1 = {0, 0, 300, 1507.5f, true};
    s.Soltar(kW, kH);
    EXPECT_EQ(s.SelAlto, 1508);
    s.Shape1.Height = 1506.5f;
    s.Soltar(kW, kH);
    EXPECT_EQ(s.SelAlto, 1506);
}

TEST(Recorte, UnMarcoMovidoConservaFraccionesEnHorizontalYTwipsEnterosEnVertical) {
    SeleccionRecorte s;
    s.Shape1 = {500, 500, 1000, 1000, true};
    s.Soltar(kW, kH);
    s.Pulsar(1000.5f, 1000.5f);
    EXPECT_EQ(s.EstadoSeleccion, EstadoRecorte::Mover);
    s.Mover(1, 1000.5f, 1000.5f, 0, 0, 8145, 5925);
    EXPECT_FLOAT_EQ(s.DespX, 500.5f);
    EXPECT_EQ(s.DespY, 500); // 500.5 to the even neighbour
    EXPECT_EQ(s.Shape1.Left, 500);
    s.Mover(1, 2000.25f, 2000.5f, 0, 0, 8145, 5925);
    EXPECT_FLOAT_EQ(s.Shape1.Left, 1499.75f);
    EXPECT_EQ(s.Shape1.Top, 1500); // 500 + round(1500.5) - 500
    EXPECT_EQ(s.Shape1.Width, 1000);
}

TEST(Recorte, PulsarEnElBordeEsDentroYJustoFueraEsUnMarcoNuevo) {
    struct Caso {
        float x, y;
        EstadoRecorte estado;
    };
    const Caso casos[] = {{500, 500, EstadoRecorte::Mover},
                          {1500, 1500, EstadoRecorte::Mover},
                          {1500.5f, 1000, EstadoRecorte::Nuevo},
                          {1000, 499.5f, EstadoRecorte::Nuevo},
                          {1000, 1501, EstadoRecorte::Nuevo}};
    for (const Caso& c : casos) {
        SeleccionRecorte s;
        s.Shape1 = {500, 500, 1000, 1000, true};
        s.Soltar(kW, kH);
        s.Pulsar(c.x, c.y);
        EXPECT_EQ(s.EstadoSeleccion, c.estado) << c.x << "," << c.y;
        EXPECT_TRUE(s.Shape1.Visible);
        if (s.EstadoSeleccion == EstadoRecorte::Nuevo) {
            EXPECT_EQ(s.Shape1.Width, 0);
            EXPECT_EQ(s.Shape1.Left, 500); // the place stays until the first move
        }
    }
}

TEST(Recorte, UnMarcoQueCrecePasadoElVisorPideUnPasoDeDesplazamiento) {
    SeleccionRecorte s;
    s.Pulsar(7000, 5000);
    s.Mover(1, 7000, 5000, 0, 0, 8145, 5925);
    AvanceBarras a = s.Mover(1, 8000, 5500, 0, 0, 8145, 5925);
    EXPECT_FALSE(a.H);
    EXPECT_FALSE(a.V);
    a = s.Mover(1, 8200, 6000, 0, 0, 8145, 5925);
    EXPECT_TRUE(a.H);
    EXPECT_TRUE(a.V);
    // The picture panned left by 200 twips: the same pointer is back inside.
    a = s.Mover(1, 8200, 5500, -200, 0, 8145, 5925);
    EXPECT_FALSE(a.H);
    // Another button than the left one alone does nothing.
    a = s.Mover(3, 9000, 9000, 0, 0, 8145, 5925);
    EXPECT_FALSE(a.H);
    EXPECT_EQ(s.Shape1.Width, 1200);
}
