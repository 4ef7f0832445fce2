#include "shell/PanelPaletas.h"

#include "commands/Paletas.h"
#include "platform/LimiteEventos.h"
#include "platform/Twips.h"
#include "platform/ui/BotonImagen.h"
#include "shell/ImagenesPaleta.h"

#include <QFrame>
#include <QLabel>

namespace {

constexpr float kAnchoBoton = 705;
constexpr float kAltoBoton = 675;
constexpr float kAnchoPanel = 1485;
constexpr float kAltoPanel = 5505;

// Button places inside a palette's frame, by index.
constexpr float kColumna[] = {0, 720, 0, 720, 0, 720};
constexpr float kFila[] = {0, 0, 690, 690, 1380, 1380};

struct Pestana {
    const char16_t* caption;
    float left, top;
    const char16_t* titulo;
};
// BttTipo by index: the tab's caption, its place and the title it gives Letrero.
constexpr Pestana kPestanas[] = {
    {u"Muebles", 780, 0, u"Muebles"},
    {u"Baño", 780, 690, u"Baño"},
    {u"Cocina", 60, 690, u"Cocina"},
    {u"División", 60, 0, u"Divisiones"},
};

struct Operacion {
    const char16_t* caption;
    float left, top;
};
constexpr Operacion kOperaciones[] = {
    {u"Paralela", 60, 4620},
    {u"Esquina", 60, 3930},
    {u"Union", 780, 3930},
    {u"Separar", 780, 4620},
};

QRect Pixeles(float left, float top, float width, float height) {
    return PixelesDe(left, top, width, height);
}

QString Texto(const char16_t* s) {
    return QString::fromUtf16(s);
}

// The picture of a palette's button Index: its kind's template.
auto ImagenesMuebles(const Dibujo& d, const std::array<TipoMueble, 6>& paleta) {
    return [&d, paleta](int Index, const QColor& cara) {
        return ImagenMueble(d.Muebles[int(paleta[size_t(Index)])].Leer(0), cara);
    };
}

// The picture of the button with this caption, whatever its index.
auto ImagenDe(const QString& caption) {
    return [caption](int, const QColor& cara) { return ImagenPaleta(caption, cara); };
}

} // namespace

PanelPaletas::PanelPaletas(Dibujo& d, EntornoElementos& e, QWidget* panel)
    : QWidget(panel), d_(d), e_(e) {
    setObjectName(QStringLiteral("Paletas"));
    setGeometry(Pixeles(0, 0, kAnchoPanel, kAltoPanel));
    QFont letra = font();
    letra.setPointSizeF(7);
    setFont(letra);

    for (int i = 0; i < 4; ++i) {
        const Pestana& p = kPestanas[i];
        bttTipo_[i] = Boton(this, i, Texto(p.caption), ImagenDe(Texto(p.caption)), p.left, p.top);
        bttTipo_[i]->setObjectName(QStringLiteral("BttTipo%1").arg(i));
        ConectarEvento(bttTipo_[i], &BotonImagen::Accion, this, &PanelPaletas::BttTipo_Accion);
        ConectarEvento(bttTipo_[i], &BotonImagen::MouseOver, this,
                       &PanelPaletas::BttTipo_MouseMove);
    }

    letrero_ = new QLabel(QStringLiteral("Divisiones"), this);
    letrero_->setObjectName(QStringLiteral("Letrero"));
    letrero_->setAlignment(Qt::AlignCenter);
    letrero_->setGeometry(Pixeles(60, 1410, 1425, 195));

    frUsuario_ = Marco(QStringLiteral("FrUsuario"), 2055);
    frMuebles_ = Marco(QStringLiteral("FrMuebles"), 2085);
    frBano_ = Marco(QStringLiteral("FrBaño"), 2055);
    frCocina_ = Marco(QStringLiteral("FrCocina"), 2055);

    const std::array<QString, 6> captionsUsuario = {
        QStringLiteral("Muro"),  QStringLiteral("Tabique"), QStringLiteral("Pilar"),
        QStringLiteral("Texto"), QStringLiteral("Puerta"),  QStringLiteral("Ventana"),
    };
    bttUsuario_ = Paleta(frUsuario_, QStringLiteral("BttUsuario"), captionsUsuario,
                         [&](int Index, const QColor& cara) {
                             return ImagenPaleta(captionsUsuario[size_t(Index)], cara);
                         });
    bttMueble_ =
        Paleta(frMuebles_, QStringLiteral("BttMueble"),
               {QStringLiteral("Mesa"), QStringLiteral("Silla"), QStringLiteral("Cama 90"),
                QStringLiteral("Cama M"), QStringLiteral("Armario"), QStringLiteral("Asiento")},
               ImagenesMuebles(d_, kPaletaMuebles));
    bttBano_ =
        Paleta(frBano_, QStringLiteral("BttBaño"),
               {QStringLiteral("Inodoro"), QStringLiteral("Lavabo"), QStringLiteral("Bidet"),
                QStringLiteral("Bañera"), QStringLiteral("Ducha"), QStringLiteral("Urinario")},
               ImagenesMuebles(d_, kPaletaBano));
    bttCocina_ =
        Paleta(frCocina_, QStringLiteral("BttCocina"),
               {QStringLiteral("Nevera"), QStringLiteral("Cocina"), QStringLiteral("Fregad."),
                QStringLiteral("Lavado."), QStringLiteral("Lavade."), QStringLiteral("Vertede.")},
               ImagenesMuebles(d_, kPaletaCocina));
    for (BotonImagen* b : bttUsuario_)
        ConectarEvento(b, &BotonImagen::Accion, this, &PanelPaletas::BttUsuario_Accion);
    for (BotonImagen* b : bttMueble_)
        ConectarEvento(b, &BotonImagen::Accion, this, &PanelPaletas::BttMueble_Accion);
    for (BotonImagen* b : bttBano_)
        ConectarEvento(b, &BotonImagen::Accion, this, &PanelPaletas::BttBano_Accion);
    for (BotonImagen* b : bttCocina_)
        ConectarEvento(b, &BotonImagen::Accion, this, &PanelPaletas::BttCocina_Accion);

    label1_ = new QLabel(QStringLiteral("Relaciones"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setGeometry(Pixeles(60, 3720, 1425, 195));

    for (int i = 0; i < 4; ++i) {
        const Operacion& o = kOperaciones[i];
        bttOperacion_[i] =
            Boton(this, i, Texto(o.caption), ImagenDe(Texto(o.caption)), o.left, o.top);
        bttOperacion_[i]->setObjectName(QStringLiteral("BttOperacion%1").arg(i));
        ConectarEvento(bttOperacion_[i], &BotonImagen::Accion, this,
                       &PanelPaletas::BttOperacion_Accion);
    }

    frMuebles_->hide();
    frBano_->hide();
    frCocina_->hide();
}

BotonImagen* PanelPaletas::Boton(QWidget* padre, int Index, const QString& caption,
                                 const Imagen& imagen, float Left, float Top) {
    auto* b = new BotonImagen(Index, padre);
    b->setCaption(caption);
    // The face keeps the colour it was made with, and so does the picture.
    b->setPicture(imagen(Index, b->BackColor()));
    b->setBordeElevado(true);
    b->setGeometry(Pixeles(Left, Top, kAnchoBoton, kAltoBoton));
    return b;
}

QFrame* PanelPaletas::Marco(const QString& nombre, float Alto) {
    auto* f = new QFrame(this);
    f->setObjectName(nombre);
    f->setFrameShape(QFrame::NoFrame);
    f->setGeometry(Pixeles(60, 1620, 1425, Alto));
    return f;
}

std::array<BotonImagen*, 6> PanelPaletas::Paleta(QFrame* marco, const QString& nombre,
                                                 const std::array<QString, 6>& captions,
                                                 const Imagen& imagen) {
    std::array<BotonImagen*, 6> botones{};
    for (int i = 0; i < 6; ++i) {
        botones[i] = Boton(marco, i, captions[i], imagen, kColumna[i], kFila[i]);
        botones[i]->setObjectName(QStringLiteral("%1%2").arg(nombre).arg(i));
    }
    return botones;
}

void PanelPaletas::BttTipo_Accion(int Index) {
    frCocina_->hide();
    frBano_->hide();
    frMuebles_->hide();
    frUsuario_->hide();
    QFrame* const marcos[] = {frMuebles_, frBano_, frCocina_, frUsuario_};
    if (Index < 0 || Index > 3)
        return;
    marcos[Index]->show();
    letrero_->setText(Texto(kPestanas[Index].titulo));
}

void PanelPaletas::BttMueble_Accion(int Index) {
    ::BttMueble_Accion(d_, e_, Index);
}

void PanelPaletas::BttBano_Accion(int Index) {
    ::BttBano_Accion(d_, e_, Index);
}

void PanelPaletas::BttCocina_Accion(int Index) {
    ::BttCocina_Accion(d_, e_, Index);
}

void PanelPaletas::BttUsuario_Accion(int Index) {
    ::BttUsuario_Accion(d_, e_, Index);
}

void PanelPaletas::BttOperacion_Accion(int Index) {
    ::BttOperacion_Accion(d_, Index);
}
