// A disk of the tests' own leaves nothing mounted and no loop device bound when
// the test is done with it, and when the test program ends without cleaning up:
// killed by CTest's time limit, or crashed.
#include "DiscoDefectuoso.h"
#include "DiscoPequeno.h"
#include "EnOtroProceso.h"
#include "Esperas.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Builds the disk in a temporary folder inside the folder given, then dies or
// ends as usual; 1 when the disk could not be built.
template <class Disco, bool kMuere> int DiscoYFin(const QString& carpeta) {
    qputenv("TMPDIR", QFile::encodeName(carpeta));
    const Disco disco;
    if (!disco.Montado())
        return 1;
    if (kMuere)
        std::raise(SIGKILL);
    return 0;
}

struct Defectuoso : DiscoDefectuoso {
    Defectuoso() : DiscoDefectuoso(QByteArray(1 << 20, 'x'), 1 << 19) {}
    bool Montado() const { return Listo(); }
};

const EnOtroProceso kDefectuosoYMuerte("DiscoDefectuosoYMuerte", DiscoYFin<Defectuoso, true>);
const EnOtroProceso kPequenoYMuerte("DiscoPequenoYMuerte", DiscoYFin<DiscoPequeno, true>);
const EnOtroProceso kDefectuosoYFin("DiscoDefectuosoYFin", DiscoYFin<Defectuoso, false>);
const EnOtroProceso kPequenoYFin("DiscoPequenoYFin", DiscoYFin<DiscoPequeno, false>);

// What stays mounted, or bound to a loop device, from within the folder.
QStringList Restos(const QString& carpeta) {
    QStringList restos;
    QFile montajes(QStringLiteral("/proc/self/mountinfo"));
    if (montajes.open(QIODevice::ReadOnly))
        for (const QByteArray& linea : montajes.readAll().split('\n')) {
            const QList<QByteArray> campos = linea.split(' ');
            if (campos.size() > 4 && campos[4].startsWith(QFile::encodeName(carpeta) + '/'))
                restos << QStringLiteral("mounted: ") + QString::fromUtf8(campos[4]);
        }
    for (const QString& loop : QDir(QStringLiteral("/sys/block")).entryList({"loop*"})) {
        QFile archivo(QStringLiteral("/sys/block/%1/loop/backing_file").arg(loop));
        if (archivo.open(QIODevice::ReadOnly) &&
            archivo.readAll().startsWith(QFile::encodeName(carpeta) + '/'))
            restos << loop;
    }
    return restos;
}

} // namespace

TEST(Discos, NadaQuedaMontadoAlTerminarNiAlMorir) {
    {
        const Defectuoso defectuoso;
        const DiscoPequeno pequeno;
        if (!defectuoso.Listo())
            GTEST_SKIP() << defectuoso.Motivo();
        if (!pequeno.Montado())
            GTEST_SKIP() << pequeno.Motivo();
    }
    const std::pair<const EnOtroProceso*, std::optional<int>> casos[] = {
        {&kDefectuosoYMuerte, std::nullopt},
        {&kPequenoYMuerte, std::nullopt},
        {&kDefectuosoYFin, 0},
        {&kPequenoYFin, 0},
    };
    for (const auto& [disco, fin] : casos) {
        QTemporaryDir carpeta;
        EXPECT_EQ((*disco)(carpeta.path()), fin);
        EXPECT_TRUE(Llega([&] { return Restos(carpeta.path()).isEmpty(); }))
            << Restos(carpeta.path()).join(QStringLiteral(", ")).toStdString();
    }
}
