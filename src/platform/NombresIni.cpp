#include "platform/NombresIni.h"

#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <cstring>

namespace {

// The lower case of a Latin-1 character, as QString::toLower gives it.
constexpr char16_t MinusculaLatin1(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? char16_t(c + 0x20)
                                                                             : c;
}

// SipHash-1-3 (Aumasson and Bernstein) over 64-bit words: without its key, no
// one can tell which names share a hash.
class Sip {
public:
    Sip(quint64 k0, quint64 k1)
        : v0_(k0 ^ 0x736F6D6570736575u), v1_(k1 ^ 0x646F72616E646F6Du),
          v2_(k0 ^ 0x6C7967656E657261u), v3_(k1 ^ 0x7465646279746573u) {}
    void Palabra(quint64 m) {
        v3_ ^= m;
        Ronda();
        v0_ ^= m;
    }
    quint64 Final(quint64 m) {
        Palabra(m);
        v2_ ^= 0xFF;
        Ronda();
        Ronda();
        Ronda();
        return v0_ ^ v1_ ^ v2_ ^ v3_;
    }

private:
    static constexpr quint64 Rotar(quint64 x, int b) { return x << b | x >> (64 - b); }
    void Ronda() {
        v0_ += v1_;
        v1_ = Rotar(v1_, 13) ^ v0_;
        v0_ = Rotar(v0_, 32);
        v2_ += v3_;
        v3_ = Rotar(v3_, 16) ^ v2_;
        v0_ += v3_;
        v3_ = Rotar(v3_, 21) ^ v0_;
        v2_ += v1_;
        v1_ = Rotar(v1_, 17) ^ v2_;
        v2_ = Rotar(v2_, 32);
    }
    quint64 v0_, v1_, v2_, v3_;
};

struct Llave {
    quint64 k0, k1;
};

// Drawn once per process, so that no file can be made for it.
const Llave& LlaveDelProceso() {
    static const Llave llave{QRandomGenerator::system()->generate64(),
                             QRandomGenerator::system()->generate64()};
    return llave;
}

// Four characters a word; the last word holds the count in its top bits.
template <class Letra> quint64 HashLetras(const char16_t* c, qsizetype n, Letra letra) {
    const Llave& llave = LlaveDelProceso();
    Sip sip(llave.k0, llave.k1);
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4)
        sip.Palabra(quint64(letra(c[i])) | quint64(letra(c[i + 1])) << 16 |
                    quint64(letra(c[i + 2])) << 32 | quint64(letra(c[i + 3])) << 48);
    quint64 ultima = quint64(n) << 48;
    for (int desplazar = 0; i < n; ++i, desplazar += 16)
        ultima |= quint64(letra(c[i])) << desplazar;
    return sip.Final(ultima);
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

quint64 HashNombreIni(QStringView nombre) {
    if (!Latin1(nombre)) {
        const QString minusculas = nombre.toString().toLower();
        return HashLetras(QStringView(minusculas).utf16(), minusculas.size(),
                          [](char16_t c) { return c; });
    }
    return HashLetras(nombre.utf16(), nombre.size(), MinusculaLatin1);
}

// A Latin-1 name's letters and their lower case differ at most in the 0x20 bit;
// any other name is lowered whole.
quint32 HuellaNombreIni(QStringView nombre) {
    quint64 todas = 0;
    const quint32 huella = HuellaLetras(nombre.utf16(), nombre.size(), todas);
    return (todas & 0xFF00FF00FF00FF00u) == 0 ? huella : HuellaEnMinusculas(nombre);
}
