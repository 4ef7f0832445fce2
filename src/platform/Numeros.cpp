#include "platform/Numeros.h"

#include <QLocale>
#include <QRegularExpression>
#include <QtAlgorithms>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// The numbers files are made of, digits with at most one decimal comma or point
// and a minus, read without the locale machinery: a drawing holds tens of
// thousands. Nothing for any other text, which the general reading takes.
std::optional<double> decimalSimple(QStringView texto) {
    constexpr qsizetype kLargo = 64;
    if (texto.isEmpty() || texto.size() > kLargo)
        return std::nullopt;
    char cifras[kLargo];
    qsizetype i = 0;
    const qsizetype n = texto.size();
    const auto digito = [&](qsizetype k) { return texto[k] >= u'0' && texto[k] <= u'9'; };
    if (texto[0] == u'-')
        cifras[i++] = '-';
    const qsizetype inicio = i;
    for (; i < n && digito(i); ++i)
        cifras[i] = char(texto[i].unicode());
    if (i == inicio)
        return std::nullopt;
    const bool conDecimales = i < n && (texto[i] == u',' || texto[i] == u'.');
    if (conDecimales) {
        cifras[i++] = '.';
        const qsizetype decimales = i;
        for (; i < n && digito(i); ++i)
            cifras[i] = char(texto[i].unicode());
        if (i == decimales)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    // Whole numbers of up to 15 digits are exact in a double, as from_chars gives
    // them, minus zero included.
    if (!conDecimales && n - inicio <= 15) {
        int64_t entero = 0;
        for (qsizetype k = inicio; k < n; ++k)
            entero = entero * 10 + (cifras[k] - '0');
        return inicio > 0 ? -double(entero) : double(entero);
    }
    double valor = 0;
    const auto r = std::from_chars(cifras, cifras + n, valor);
    if (r.ec != std::errc() || r.ptr != cifras + n || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

} // namespace

namespace {

// The decimal point and the exponent's letter of the program's number text.
char* aComa(char* inicio, char* fin) {
    for (char* c = inicio; c != fin; ++c) {
        if (*c == '.')
            *c = ',';
        else if (*c == 'e')
            *c = 'E';
    }
    return fin;
}

// Whether v lies exactly halfway between two numbers of `digitos` significant
// digits: v = M × 10^k with M of digitos + 1 digits ending in 5.
bool empate(double v, int digitos) {
    int e = 0;
    uint64_t m = uint64_t(std::ldexp(std::frexp(std::fabs(v), &e), 53));
    const int ceros = int(qCountTrailingZeroBits(m));
    m >>= ceros;
    const int k = e - 53 + ceros; // |v| = m × 2^k, m odd
    uint64_t menor = 1;
    for (int i = 0; i < digitos; ++i)
        menor *= 10;
    const uint64_t mayor = menor * 10;
    if (k < 0) {
        // M = m × 5^-k: odd, a multiple of 5.
        for (int i = 0; i < -k; ++i) {
            if (m >= mayor)
                return false;
            m *= 5;
        }
    } else {
        // M = m / 5^k, which must still be a multiple of 5.
        for (int i = 0; i < k; ++i) {
            if (m % 5 != 0)
                return false;
            m /= 5;
        }
        if (m % 5 != 0)
            return false;
    }
    return m >= menor && m < mayor;
}

// printf's "%.*g", but a half rounded away from zero, as the program's files
// have always had it.
char* general(char* p, double valor, int digitos) {
    if (empate(valor, digitos))
        valor = std::nextafter(valor, valor < 0 ? -HUGE_VAL : HUGE_VAL);
    return std::to_chars(p, p + kLargoNumero, valor, std::chars_format::general, digitos).ptr;
}

char* cifras(char* p, double valor) {
    if (valor == 0.0) { // no "-0"
        *p = '0';
        return p + 1;
    }
    // Most of a drawing's values are whole: their digits, as they are.
    if (std::fabs(valor) < 1e15) {
        const auto entero = int64_t(valor);
        if (double(entero) == valor)
            return std::to_chars(p, p + kLargoNumero, entero).ptr;
    }
    char* fin = general(p, valor, 15);
    // Next to the largest double, 15 digits round past it and would read as an
    // overflow: there the value is written in full.
    if (!(std::fabs(valor) < 1e308)) {
        double leido = 0;
        if (std::from_chars(p, fin, leido).ec != std::errc())
            fin = std::to_chars(p, p + kLargoNumero, valor, std::chars_format::scientific).ptr;
    }
    return aComa(p, fin);
}

// A single-precision value from 1e-4 up to ten million in 7, 8 or 9
// significant digits, the fewest that read back as the same value, as general()
// writes them; nothing written outside that range. All in exact arithmetic: the
// float's 24 bits times 10^k up to 10^12 fit a double's 53.
char* cifrasFijas(char* p, float valor) {
    static constexpr double kPotencia[] = {1,   1e1, 1e2, 1e3,  1e4,  1e5, 1e6,
                                           1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    const double v = std::fabs(static_cast<double>(valor));
    if (!(v >= 1e-4 && v < 1e7))
        return nullptr;
    int siete = 0; // the decimals of seven digits: 6 less the exponent
    while (v * kPotencia[siete] < 1e6)
        if (++siete > 10)
            return nullptr;
    double R = 0;
    int k = 0;
    for (int digitos = 7; digitos <= 9; ++digitos) {
        k = siete + digitos - 7;
        R = std::round(v * kPotencia[k]); // a half away from zero
        if (k == 0 && R >= 1e7)
            return nullptr; // ten million: an exponent
        if (static_cast<float>(R / kPotencia[k]) == static_cast<float>(v))
            break;
    }
    if (valor < 0)
        *p++ = '-';
    const auto cifras = uint64_t(R);
    const auto escala = uint64_t(kPotencia[k]);
    p = std::to_chars(p, p + kLargoNumero, cifras / escala).ptr;
    uint64_t fraccion = cifras % escala;
    if (fraccion == 0)
        return p;
    int n = k;
    for (; fraccion % 10 == 0; fraccion /= 10)
        --n;
    *p++ = ',';
    for (int i = n - 1; i >= 0; --i, fraccion /= 10)
        p[i] = char('0' + fraccion % 10);
    return p + n;
}

char* cifras(char* p, float valor) {
    if (valor == 0.0f) {
        *p = '0';
        return p + 1;
    }
    // Whole positions below ten million: their digits, as the seven digits
    // give them.
    if (std::fabs(valor) < 1e7f) {
        const auto entero = int32_t(valor);
        if (float(entero) == valor)
            return std::to_chars(p, p + kLargoNumero, entero).ptr;
    }
    if (char* fin = cifrasFijas(p, valor))
        return fin;
    // Seven digits hold a position to the twip only below ten million; beyond,
    // as many digits as it takes to read back the same value (nine at most).
    char* fin = p;
    for (int digitos = 7; digitos <= 9; ++digitos) {
        fin = general(p, static_cast<double>(valor), digitos);
        double leido = 0;
        std::from_chars(p, fin, leido);
        if (static_cast<float>(leido) == valor)
            break;
    }
    return aComa(p, fin);
}

char* cifras(char* p, int valor) {
    return std::to_chars(p, p + kLargoNumero, valor).ptr;
}

template <class N> QString texto(N valor) {
    char t[kLargoNumero];
    return QString::fromLatin1(t, cifras(t, valor) - t);
}

} // namespace

QString TextoNumero(double valor) {
    return texto(valor);
}

QString TextoNumero(float valor) {
    return texto(valor);
}

QString TextoNumero(int valor) {
    return texto(valor);
}

char* EscribirNumero(char* destino, double valor) {
    return cifras(destino, valor);
}

char* EscribirNumero(char* destino, float valor) {
    return cifras(destino, valor);
}

char* EscribirNumero(char* destino, int valor) {
    return cifras(destino, valor);
}

QString FormatearNumero(double valor, const QString& formato) {
    const qsizetype punto = formato.indexOf(QLatin1Char('.'));
    const int decimales = punto < 0 ? 0 : int(formato.size() - punto - 1);
    const double escala = std::pow(10.0, decimales);
    double redondeado = std::abs(valor);
    QString texto;
    if (redondeado * escala < 0x1p50) {
        redondeado = std::round(redondeado * escala); // halves away from zero
        texto = QString::number(redondeado / escala, 'f', decimales);
    } else {
        // Scaled, the value would lose its last digits (and the text would read
        // back as another) or overflow to "inf"; so large a double holds no
        // exact half to round.
        texto = QString::number(redondeado, 'f', decimales);
    }
    QString entera = decimales ? texto.left(texto.indexOf(QLatin1Char('.'))) : texto;
    for (qsizetype i = entera.size() - 3; i > 0; i -= 3)
        entera.insert(i, QLatin1Char('.'));
    if (valor < 0 && redondeado != 0)
        entera.prepend(QLatin1Char('-'));
    return decimales ? entera + QLatin1Char(',') + texto.right(decimales) : entera;
}

double LeerNumero(QStringView texto, bool* ok) {
    if (const auto v = decimalSimple(texto)) {
        if (ok)
            *ok = true;
        return *v;
    }
    QString t = texto.trimmed().toString();
    const qsizetype coma = t.lastIndexOf(QLatin1Char(','));
    const qsizetype punto = t.lastIndexOf(QLatin1Char('.'));
    if (coma >= 0 && punto >= 0) {
        const QChar agrupar = coma > punto ? QLatin1Char('.') : QLatin1Char(',');
        t.remove(agrupar);
    }
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool bien = false;
    double valor = t.isEmpty() ? 0.0 : QLocale::c().toDouble(t, &bien);
    if (!bien || !std::isfinite(valor)) { // "inf" and "nan" are no numbers of the program's
        bien = false;
        valor = 0.0;
    }
    if (ok)
        *ok = bien;
    return valor;
}

bool LeerNumeroEspanol(const QString& texto, double& valor) {
    static const QRegularExpression forma(
        QStringLiteral(R"(^\s*([+-]?)(?:(\d{1,3}(?:\.\d{3})+|\d+)(?:,(\d*))?|,(\d+))\s*$)"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch())
        return false;
    QString entera = m.captured(2);
    entera.remove(QLatin1Char('.'));
    const QString decimales = m.captured(4).isEmpty() ? m.captured(3) : m.captured(4);
    const QString numero = m.captured(1) + (entera.isEmpty() ? QStringLiteral("0") : entera) +
                           QLatin1Char('.') +
                           (decimales.isEmpty() ? QStringLiteral("0") : decimales);
    bool ok = false;
    const double v = QLocale::c().toDouble(numero, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    valor = v;
    return true;
}

QString TextoBooleano(bool valor) {
    return valor ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
}

bool LeerBooleano(QStringView texto) {
    return texto == QLatin1String("Verdadero");
}
