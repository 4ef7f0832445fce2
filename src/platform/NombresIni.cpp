#include "platform/NombresIni.h"

#include <QHashFunctions>
#include <QString>
#include <QVarLengthArray>

#include <algorithm>
#include <cstring>

namespace {

// The lower case of a Latin-1 character, as QString::toLower gives it.
constexpr char16_t MinusculaLatin1(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? char16_t(c + 0x20)
                                                                             : c;
}

// Qt's seeded string hash, its seed kept as it was first asked for: names
// hashed later in the process must land where the earlier ones did.
size_t Semilla() {
    static const size_t semilla = QHashSeed::globalSeed();
    return semilla;
}

// A plain hash of the characters four at a time, each with its 0x20 bit set: a
// Latin-1 letter and its lower case share it. `todas` gathers their bits.
quint32 HuellaLetras(const char16_t* c, qsizetype n, quint64& todas) {
    constexpr quint64 kMinuscula = 0x0020002000200020u;
    constexpr quint64 kMezcla = 0x9E3779B97F4A7C15u;
    quint64 huella = quint64(n);
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 palabra;
        std::memcpy(&palabra, c + i, sizeof palabra);
        todas |= palabra;
        huella = (huella ^ (palabra | kMinuscula)) * kMezcla;
    }
    quint64 resto = 0;
    for (int desplazar = 0; i < n; ++i, desplazar += 16)
        resto |= quint64(c[i]) << desplazar;
    todas |= resto;
    return quint32(((huella ^ (resto | kMinuscula)) * kMezcla) >> 32);
}

// How many of the first `n` characters two names share as written. Names are
// short: word by word beats the library's comparison.
qsizetype Comunes(const char16_t* a, const char16_t* b, qsizetype n) {
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 x, y;
        std::memcpy(&x, a + i, sizeof x);
        std::memcpy(&y, b + i, sizeof y);
        if (x != y)
            break;
    }
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

bool Latin1(QStringView nombre) {
    return std::all_of(nombre.begin(), nombre.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

// Latin-1 characters lower one by one; a name with any other character (a few
// lower to other lengths) is lowered whole, which no name the program writes needs.
Q_NEVER_INLINE bool MismoNombreEnMinusculas(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x > 0xFF || y > 0xFF)
            return a.toString().toLower() == b.toString().toLower();
        if (MinusculaLatin1(x) != MinusculaLatin1(y))
            return false;
    }
    if (!Latin1(a.mid(n)) || !Latin1(b.mid(n)))
        return a.toString().toLower() == b.toString().toLower();
    return a.size() == b.size();
}

Q_NEVER_INLINE quint32 HuellaEnMinusculas(QStringView nombre) {
    const QString minusculas = nombre.toString().toLower();
    quint64 todas = 0;
    return HuellaLetras(QStringView(minusculas).utf16(), minusculas.size(), todas);
}

} // namespace

// Mostly a name is asked for as the file writes it, or differs from the one
// asked for near its end: only the rest after the characters written alike is
// lowered, which lowers as the whole names do.
bool MismoNombreIni(QStringView a, QStringView b) {
    qsizetype i = Comunes(a.utf16(), b.utf16(), std::min(a.size(), b.size()));
    if (i == a.size() && i == b.size())
        return true;
    if (i > 0 && QChar::isHighSurrogate(a[i - 1].unicode()))
        --i;
    return MismoNombreEnMinusculas(a.mid(i), b.mid(i));
}

// The lower case hashed, a Latin-1 name's lowered in place on the stack.
quint64 HashNombreIni(QStringView nombre) {
    if (!Latin1(nombre))
        return qHash(nombre.toString().toLower(), Semilla());
    QVarLengthArray<char16_t, 64> minusculas(nombre.size());
    std::transform(nombre.utf16(), nombre.utf16() + nombre.size(), minusculas.data(),
                   MinusculaLatin1);
    return qHash(QStringView(minusculas.data(), minusculas.size()), Semilla());
}

// A Latin-1 name's letters and their lower case differ at most in the 0x20 bit;
// any other name is lowered whole.
quint32 HuellaNombreIni(QStringView nombre) {
    quint64 todas = 0;
    const quint32 huella = HuellaLetras(nombre.utf16(), nombre.size(), todas);
    return (todas & 0xFF00FF00FF00FF00u) == 0 ? huella : HuellaEnMinusculas(nombre);
}
