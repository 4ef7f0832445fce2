// The palette panel: its controls, the tabs, what every palette button creates
// or starts in each mode, pressed with the pointer, and its pictures on a dark
// colour scheme.
#include "Contraste.h"
#include "HojaElementos.h"
#include "PaletaOscura.h"
#include "commands/Paletas.h"
#include "platform/ui/BotonImagen.h"

#include <QFrame>
#include <QLabel>
#include <QSignalSpy>

namespace {

class Paletas : public HojaElementos {
protected:
    void Pulsar(BotonImagen* b) { QTest::mouseClick(b, Qt::LeftButton); }
    void Pestana(int Index) { Pulsar(paletas->BttTipo(Index)); }
    void Desplazar(int16_t h, int16_t v) {
        HScroll1_Change(d, h);
        VScroll1_Change(d, v);
        ColocarWidgetHoja();
    }
};

QRect Pixeles(float left, float top, float width, float height) {
    return PixelesDe(left, top, width, height);
}

TEST_F(Paletas, ControlesEnSuSitioConSusTextos) {
    struct Boton {
        BotonImagen* b;
        const char16_t* caption;
        float left, top;
    };
    PanelPaletas& p = *paletas;
    const Boton botones[] = {
        {p.BttTipo(3), u"División", 60, 0},
        {p.BttTipo(0), u"Muebles", 780, 0},
        {p.BttTipo(2), u"Cocina", 60, 690},
        {p.BttTipo(1), u"Baño", 780, 690},
        {p.BttOperacion(1), u"Esquina", 60, 3930},
        {p.BttOperacion(2), u"Union", 780, 3930},
        {p.BttOperacion(0), u"Paralela", 60, 4620},
        {p.BttOperacion(3), u"Separar", 780, 4620},
        {p.BttUsuario(0), u"Muro", 0, 0},
        {p.BttUsuario(1), u"Tabique", 720, 0},
        {p.BttUsuario(2), u"Pilar", 0, 690},
        {p.BttUsuario(3), u"Texto", 720, 690},
        {p.BttUsuario(4), u"Puerta", 0, 1380},
        {p.BttUsuario(5), u"Ventana", 720, 1380},
        {p.BttMueble(0), u"Mesa", 0, 0},
        {p.BttMueble(1), u"Silla", 720, 0},
        {p.BttMueble(2), u"Cama 90", 0, 690},
        {p.BttMueble(3), u"Cama M", 720, 690},
        {p.BttMueble(4), u"Armario", 0, 1380},
        {p.BttMueble(5), u"Asiento", 720, 1380},
        {p.BttBano(0), u"Inodoro", 0, 0},
        {p.BttBano(1), u"Lavabo", 720, 0},
        {p.BttBano(2), u"Bidet", 0, 690},
        {p.BttBano(3), u"Bañera", 720, 690},
        {p.BttBano(4), u"Ducha", 0, 1380},
        {p.BttBano(5), u"Urinario", 720, 1380},
        {p.BttCocina(0), u"Nevera", 0, 0},
        {p.BttCocina(1), u"Cocina", 720, 0},
        {p.BttCocina(2), u"Fregad.", 0, 690},
        {p.BttCocina(3), u"Lavado.", 720, 690},
        {p.BttCocina(4), u"Lavade.", 0, 1380},
        {p.BttCocina(5), u"Vertede.", 720, 1380},
    };
    for (const Boton& b : botones) {
        const QString caption = QString::fromUtf16(b.caption);
        SCOPED_TRACE(caption.toStdString());
        EXPECT_EQ(b.b->Caption(), caption);
        EXPECT_EQ(b.b->geometry(), Pixeles(b.left, b.top, 705, 675));
        EXPECT_TRUE(b.b->BordeElevado());
        EXPECT_EQ(b.b->BackColor(), b.b->palette().color(QPalette::Button));
    }
    for (QFrame* f : {p.FrUsuario(), p.FrBano(), p.FrCocina()})
        EXPECT_EQ(f->geometry(), Pixeles(60, 1620, 1425, 2055));
    EXPECT_EQ(p.FrMuebles()->geometry(), Pixeles(60, 1620, 1425, 2085));
    EXPECT_EQ(p.Letrero()->geometry(), Pixeles(60, 1410, 1425, 195));
    EXPECT_EQ(p.Label1()->geometry(), Pixeles(60, 3720, 1425, 195));
    EXPECT_EQ(p.Label1()->text(), QStringLiteral("Relaciones"));
    // At start: the divisions palette and its title.
    EXPECT_EQ(p.Letrero()->text(), QStringLiteral("Divisiones"));
    EXPECT_TRUE(p.FrUsuario()->isVisible());
    EXPECT_FALSE(p.FrMuebles()->isVisible());
    EXPECT_FALSE(p.FrBano()->isVisible());
    EXPECT_FALSE(p.FrCocina()->isVisible());
}

TEST_F(Paletas, LasPestanasMuestranUnMarcoYSuTitulo) {
    const struct {
        QFrame* marco;
        QString titulo;
    } tabla[] = {{paletas->FrMuebles(), QStringLiteral("Muebles")},
                 {paletas->FrBano(), QStringLiteral("Baño")},
                 {paletas->FrCocina(), QStringLiteral("Cocina")},
                 {paletas->FrUsuario(), QStringLiteral("Divisiones")}};
    QFrame* const marcos[] = {paletas->FrMuebles(), paletas->FrBano(), paletas->FrCocina(),
                              paletas->FrUsuario()};
    for (int i : {0, 1, 2, 3, 1}) {
        Pestana(i);
        EXPECT_EQ(paletas->Letrero()->text(), tabla[i].titulo);
        for (QFrame* m : marcos)
            EXPECT_EQ(m->isVisible(), m == tabla[i].marco) << i;
    }
    paletas->BttTipo_Accion(7);
    for (QFrame* m : marcos)
        EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(paletas->Letrero()->text(), QStringLiteral("Baño"));

    QSignalSpy encima(paletas, &PanelPaletas::BttTipo_MouseMove);
    // From elsewhere first: a pointer already resting there would not move.
    QTest::mouseMove(paletas->BttTipo(2), QPoint(20, 20));
    QTest::mouseMove(paletas->BttTipo(2), QPoint(5, 5));
    EXPECT_GE(encima.count(), 1);
}

class Colocacion : public Paletas, public ::testing::WithParamInterface<int16_t> {};

TEST_P(Colocacion, EnLaEsquinaVisibleDeLaHoja) {
    const int16_t v = GetParam();
    Desplazar(v, v);
    // The sheet overhangs the viewport by 2500 across and 3000 down.
    const float x = 2500.0f * v / 100, y = 3000.0f * v / 100;
    Pestana(1);
    Pulsar(paletas->BttBano(0));
    EXPECT_EQ(d.Mueble(TipoMueble::Inodoro).Leer(1).Left, x);
    EXPECT_EQ(d.Mueble(TipoMueble::Inodoro).Leer(1).Top, y);
    Pestana(3);
    Pulsar(paletas->BttUsuario(3));
    EXPECT_EQ(d.TextoLibre.Leer(1).Left, x);
    EXPECT_EQ(d.TextoLibre.Leer(1).Top, y);
    // What the user sees: the new text at the viewport's top-left corner.
    ControlTextoLibre* texto = PrestadoTexto(*hoja, 1);
    ASSERT_NE(texto, nullptr);
    EXPECT_TRUE(texto->hasFocus());
    EXPECT_EQ(texto->mapTo(contImagen, QPoint(0, 0)), QPoint(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Barras, Colocacion, ::testing::Values(0, 50, 100));

TEST_F(Paletas, UnaHojaQueNoSobresaleColocaEnSuOrigen) {
    ColocarHoja(d, 0, 0, 5000, 4000);
    ColocarWidgetHoja();
    ASSERT_FALSE(d.HScroll1.Leer().Enabled);
    Pestana(2);
    Pulsar(paletas->BttCocina(0));
    EXPECT_EQ(d.Mueble(TipoMueble::Nevera).Leer(1).Left, 0);
    EXPECT_EQ(d.Mueble(TipoMueble::Nevera).Leer(1).Top, 0);
}

TEST_F(Paletas, MueblesSoloEnAspaBanoYCocinaEnCualquierModo) {
    d.ModoActual = Modo::Pared;
    Pestana(0);
    Pulsar(paletas->BttMueble(0));
    EXPECT_FALSE(d.Mueble(TipoMueble::Mesa).Existe(1));
    EXPECT_EQ(d.Num(TipoElemento::MblMesa), 1);

    Pestana(1);
    Pulsar(paletas->BttBano(0));
    ASSERT_TRUE(d.Mueble(TipoMueble::Inodoro).Existe(1));
    ControlMueble* inodoro = Prestado(*hoja, TipoMueble::Inodoro, 1);
    ASSERT_NE(inodoro, nullptr);
    EXPECT_TRUE(inodoro->isVisible());
    EXPECT_TRUE(inodoro->hasFocus());
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblInodoro);
    EXPECT_EQ(d.IndiceActivo, 1);
    EXPECT_TRUE(d.RectSel.Leer().Visible);
    EXPECT_EQ(d.Num(TipoElemento::MblInodoro), 2);
    Pestana(2);
    Pulsar(paletas->BttCocina(0));
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblNevera);
    EXPECT_EQ(d.ModoActual, Modo::Pared);

    d.ModoActual = Modo::Aspa;
    Pestana(0);
    Pulsar(paletas->BttMueble(0));
    EXPECT_EQ(d.ElementoActivo, TipoElemento::MblMesa);
    EXPECT_EQ(d.Num(TipoElemento::MblMesa), 2);
}

TEST_F(Paletas, CadaBotonDeSimboloCreaSuTipo) {
    const struct {
        int pestana;
        BotonImagen* (PanelPaletas::*boton)(int) const;
        const std::array<TipoMueble, 6>& tipos;
    } paletasSimbolos[] = {{0, &PanelPaletas::BttMueble, kPaletaMuebles},
                           {1, &PanelPaletas::BttBano, kPaletaBano},
                           {2, &PanelPaletas::BttCocina, kPaletaCocina}};
    for (const auto& p : paletasSimbolos) {
        Pestana(p.pestana);
        for (int i = 0; i < 6; ++i) {
            Pulsar((paletas->*p.boton)(i));
            EXPECT_TRUE(d.Mueble(p.tipos[i]).Existe(1)) << p.pestana << " " << i;
            EXPECT_EQ(d.ElementoActivo, ElementoDe(p.tipos[i]));
        }
    }
    EXPECT_EQ(kPaletaCocina[0], TipoMueble::Nevera);
    EXPECT_EQ(kPaletaCocina[1], TipoMueble::Cocina);
    for (int i = 0; i < kTiposMueble; ++i)
        EXPECT_EQ(d.Contadores[i], 2) << i;
}

TEST_F(Paletas, UnSimboloNuevoConservaSuModelo) {
    d.Mueble(TipoMueble::Banera)(0).Orientacion =
        Codigo<OrientacionMueble>::DeTexto(QStringLiteral("E"));
    d.Mueble(TipoMueble::Banera)(0).Longitud = 1700;
    Pestana(1);
    Pulsar(paletas->BttBano(3));
    const ElementoMueble& m = d.Mueble(TipoMueble::Banera).Leer(1);
    EXPECT_EQ(m.Orientacion.Texto(), QStringLiteral("E"));
    EXPECT_EQ(m.Longitud, 1700);
}

TEST_F(Paletas, MuroTabiqueYPilar) {
    ElementoPared& modelo = d.Pared(0);
    modelo.AnchoMuro = 250;
    modelo.AnchoTabique = 120;
    modelo.Longitud = 5000;
    modelo.Angulo = 45;
    const struct {
        int boton;
        const char* tipo;
        double muro, tabique, longitud;
    } tabla[] = {
        {0, "Muro", 250, 120, 5000}, {1, "Tabique", 250, 120, 5000}, {2, "Pilar", 300, 300, 300}};
    for (const auto& c : tabla) {
        d.ModoActual = Modo::Aspa;
        const int16_t n = d.NumPared;
        Pulsar(paletas->BttUsuario(c.boton));
        const ElementoPared& p = d.Pared.Leer(n);
        EXPECT_EQ(p.Tipo.Texto(), QString::fromLatin1(c.tipo));
        EXPECT_EQ(p.AnchoMuro, c.muro);
        EXPECT_EQ(p.AnchoTabique, c.tabique);
        EXPECT_EQ(p.Longitud, c.longitud);
        EXPECT_EQ(p.Angulo, 45);
        EXPECT_EQ(p.NumeroGrupo, 0);
        EXPECT_EQ(p.Estado, EstadoElemento::Nuevo);
        EXPECT_EQ(d.NumPared, n + 1);
        EXPECT_EQ(d.ModoActual, Modo::Pared);
        EXPECT_EQ(d.Picture1.Leer().MouseIcon, Puntero::IcoPared);
        EXPECT_FALSE(d.ParedPick.Existe(n)); // not drawn until its dialog applies it
    }
}

TEST_F(Paletas, PuertaYVentanaEsperanAQueHayaUnaPared) {
    Pulsar(paletas->BttUsuario(4));
    Pulsar(paletas->BttUsuario(5));
    EXPECT_EQ(d.NumPuerta, 1);
    EXPECT_EQ(d.NumVentana, 1);
    EXPECT_FALSE(d.Puerta.Existe(1));
    EXPECT_EQ(d.ModoActual, Modo::Aspa);

    // Once a wall has been loaded they act, even after it is gone.
    Pulsar(paletas->BttUsuario(1));
    d.Pared.Descargar(1);
    d.ModoActual = Modo::Aspa;
    Pulsar(paletas->BttUsuario(4));
    ASSERT_TRUE(d.Puerta.Existe(1));
    EXPECT_EQ(d.Puerta.Leer(1).Estado, EstadoElemento::Nuevo);
    EXPECT_EQ(d.Puerta.Leer(1).Longitud, 720);
    EXPECT_EQ(d.NumPuerta, 2);
    EXPECT_EQ(d.ModoActual, Modo::Puerta);
    EXPECT_EQ(d.Picture1.Leer().MouseIcon, Puntero::IcoSeleccion);
    // A second press leaves the first pending opening loaded.
    Pulsar(paletas->BttUsuario(5));
    Pulsar(paletas->BttUsuario(5));
    EXPECT_TRUE(d.Ventana.Existe(1));
    EXPECT_EQ(d.Ventana.Leer(2).Estado, EstadoElemento::Nuevo);
    EXPECT_EQ(d.NumVentana, 3);
    EXPECT_EQ(d.ModoActual, Modo::Ventana);
}

TEST_F(Paletas, OperacionesQuitanLosResaltesYFijanSuModo) {
    const Modo modos[] = {Modo::Seleccion, Modo::PrimeraPared, Modo::Union1, Modo::Separar};
    for (int i = 0; i < 4; ++i) {
        for (auto* asas : {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro})
            if (!asas->Existe(2))
                asas->Cargar(2);
        for (auto* asas : {&d.ParedPick, &d.ParedPickBIS, &d.ParedPickCentro})
            (*asas)(2).BackColor = kResaltado;
        d.ParedResaltada = 2;
        d.VentanaResaltada = 9; // gone: passed over
        d.PuertaResaltada = 0;
        d.ModoActual = Modo::Aspa;
        Pulsar(paletas->BttOperacion(i));
        EXPECT_EQ(d.ModoActual, modos[i]);
        EXPECT_EQ(std::as_const(d.ParedPick)(2).BackColor, kBlanco);
        EXPECT_EQ(std::as_const(d.ParedPickCentro)(2).BackColor, kBlanco);
        EXPECT_EQ(d.Picture1.Leer().MouseIcon, Puntero::IcoSeleccion);
    }
    // A wall waiting for its start point is simply left loaded.
    Pulsar(paletas->BttUsuario(0));
    const int16_t nueva = d.NumPared - 1;
    Pulsar(paletas->BttOperacion(3));
    EXPECT_EQ(d.ModoActual, Modo::Separar);
    EXPECT_EQ(d.Pared.Leer(nueva).Estado, EstadoElemento::Nuevo);
}

// Every palette button that creates an element, with its kind's counter at the limit.
TEST_F(Paletas, UnContadorQuePasariaDe32767SeNiegaConUnAviso) {
    struct Caso {
        TipoElemento tipo;
        int pestana;
        BotonImagen* (PanelPaletas::*boton)(int) const;
        int indice;
    };
    std::vector<Caso> tabla;
    const struct {
        const std::array<TipoMueble, 6>& paleta;
        int pestana;
        BotonImagen* (PanelPaletas::*boton)(int) const;
    } paletasMueble[] = {{kPaletaMuebles, 0, &PanelPaletas::BttMueble},
                         {kPaletaBano, 1, &PanelPaletas::BttBano},
                         {kPaletaCocina, 2, &PanelPaletas::BttCocina}};
    for (const auto& p : paletasMueble)
        for (int i = 0; i < 6; ++i)
            tabla.push_back({ElementoDe(p.paleta[i]), p.pestana, p.boton, i});
    const TipoElemento usuario[] = {TipoElemento::Pared,  TipoElemento::Pared,
                                    TipoElemento::Pared,  TipoElemento::TextoLibre,
                                    TipoElemento::Puerta, TipoElemento::Ventana};
    for (int i = 0; i < 6; ++i)
        tabla.push_back({usuario[i], 3, &PanelPaletas::BttUsuario, i});
    ASSERT_EQ(tabla.size(), 24u);

    for (const Caso& c : tabla) {
        SCOPED_TRACE(NombreArreglo(c.tipo).toStdString() + " " + std::to_string(c.indice));
        d.NumPared = 2; // a window or a door needs a wall to go into
        d.Num(c.tipo) = 32767;
        servicios.respuestas.push_back(vbOK);
        Pestana(c.pestana);
        Pulsar((paletas->*c.boton)(c.indice));
        ASSERT_EQ(servicios.mensajes.size(), 1u);
        EXPECT_EQ(servicios.mensajes[0].titulo, QStringLiteral("Aviso"));
        EXPECT_EQ(servicios.mensajes[0].texto,
                  QStringLiteral("No se pueden crear más elementos de este tipo."));
        EXPECT_EQ(d.Num(c.tipo), 32767);
        EXPECT_FALSE(Existe(d, c.tipo, 32767));
        EXPECT_EQ(d.ModoActual, Modo::Aspa);
        servicios.mensajes.clear();
        d.Num(c.tipo) = 1;
    }
    // One below the limit still loads its last slot.
    d.Num(TipoElemento::MblLavabo) = 32766;
    Pestana(1);
    Pulsar(paletas->BttBano(1));
    EXPECT_TRUE(d.Mueble(TipoMueble::Lavabo).Existe(32766));
    EXPECT_EQ(d.Num(TipoElemento::MblLavabo), 32767);
}

// The panel made on a dark scheme, as the program starts on one.
class PaletasEnEsquema : public HojaElementos, public testing::WithParamInterface<EsquemaColores> {
protected:
    void SetUp() override {
        QApplication::setPalette(GetParam().paleta());
        const QColor cara = GetParam().paleta().color(QPalette::Button);
        ASSERT_TRUE(Llega([&] { return ventana.palette().color(QPalette::Button) == cara; }));
        HojaElementos::SetUp();
    }
    const PaletaGuardada paleta_;
};

// Every button's picture, the palettes' symbols, walls and "Texto" alike, stands
// out on the button's face.
TEST_P(PaletasEnEsquema, CadaImagenResaltaSobreSuCara) {
    const QList<BotonImagen*> botones = paletas->findChildren<BotonImagen*>();
    ASSERT_EQ(botones.size(), 32);
    for (BotonImagen* b : botones) {
        EXPECT_EQ(b->BackColor(), GetParam().paleta().color(QPalette::Button));
        const QImage im = b->grab().toImage();
        // Where the button lays its picture.
        const int lado = std::min(b->width() - 8, b->height() - 24);
        const QRect imagen = QRectF(QPointF((b->width() - lado) / 2, 4) * im.devicePixelRatio(),
                                    QSizeF(lado, lado) * im.devicePixelRatio())
                                 .toRect();
        EXPECT_GE(MayorContraste(im, imagen, b->BackColor()), 4.5)
            << b->objectName().toStdString() << " \"" << b->Caption().toStdString() << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Esquemas, PaletasEnEsquema, testing::ValuesIn(kEsquemasOscuros),
                         NombreEsquema);

} // namespace
