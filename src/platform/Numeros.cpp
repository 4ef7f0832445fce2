#include "platform/Numeros.h"

#include <QLocale>

namespace {

QString conComa(QString texto) {
    texto.replace(QLatin1Char('.'), QLatin1Char(','));
    texto.replace(QLatin1Char('e'), QLatin1Char('E'));
    return texto;
}

} // namespace

QString TextoNumero(double valor) {
    if (valor == 0.0)
        return QStringLiteral("0"); // no "-0"
    return conComa(QString::number(valor, 'g', 15));
}

QString TextoNumero(float valor) {
    if (valor == 0.0f)
        return QStringLiteral("0");
    return conComa(QString::number(static_cast<double>(valor), 'g', 7));
}

QString TextoNumero(int valor) {
    return QString::number(valor);
}

QString FormatearNumero(double valor, const QString& formato) {
    // Only the one format the dialogs use is needed: "###,##0.00".
    Q_UNUSED(formato);
    QString texto = QString::number(valor, 'f', 2);
    const bool negativo = texto.startsWith(QLatin1Char('-'));
    if (negativo)
        texto.remove(0, 1);
    const qsizetype punto = texto.indexOf(QLatin1Char('.'));
    QString entera = texto.left(punto);
    const QString decimales = texto.mid(punto + 1);
    for (qsizetype i = entera.size() - 3; i > 0; i -= 3)
        entera.insert(i, QLatin1Char('.'));
    if (negativo && (entera != QLatin1String("0") || decimales != QLatin1String("00")))
        entera.prepend(QLatin1Char('-'));
    return entera + QLatin1Char(',') + decimales;
}

double LeerNumero(const QString& texto, bool* ok) {
    QString t = texto.trimmed();
    const qsizetype coma = t.lastIndexOf(QLatin1Char(','));
    const qsizetype punto = t.lastIndexOf(QLatin1Char('.'));
    if (coma >= 0 && punto >= 0) {
        const QChar agrupar = coma > punto ? QLatin1Char('.') : QLatin1Char(',');
        t.remove(agrupar);
    }
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool bien = false;
    double valor = t.isEmpty() ? 0.0 : QLocale::c().toDouble(t, &bien);
    if (!bien)
        valor = 0.0;
    if (ok)
        *ok = bien;
    return valor;
}

QString TextoBooleano(bool valor) {
    return valor ? QStringLiteral("Verdadero") : QStringLiteral("Falso");
}

bool LeerBooleano(const QString& texto) {
    return texto == QLatin1String("Verdadero");
}
