/*
 * Prepares text for a church's e-mails and address labels from rows held as maps of field name to
 * value. It needs no dataset or screen, and a field absent from the map counts as empty text.
 */
#include "records/church_rules.h"

namespace churches {

QStringList addressColumns() {
    return {QStringLiteral("Email"), QStringLiteral("PrEmail"), QStringLiteral("SecEmail"),
            QStringLiteral("TesEmail")};
}

QStringList addresses(const QVariantMap& church) {
    QStringList out;
    // An empty address keeps its place, so the result has four entries and can be indexed by
    // position.
    for (const QString& column : addressColumns())
        out << church.value(column).toString().trimmed();
    return out;
}

QStringList generalEmailLines(const QList<QVariantMap>& list) {
    QStringList lines = {QStringLiteral("SELECIONE OS E-MAILS DESEJADOS, COPIE E COLE NO CAMPO DE "
                                        "\"PARA\", CC, OU CCO, DE SEU E-MAIL A ENVIAR"),
                         QString(), QString()};
    for (const QVariantMap& church : list)
        for (const QString& address : addresses(church))
            if (!address.isEmpty())
                lines << address;
    return lines;
}

QStringList labelNameLines(int kind) {
    // The empty first entry lets kind serve as the index; kind 0, or one out of range, leaves just
    // "Nome".
    static const QStringList people = {QString(), QStringLiteral("Pastor"),
                                       QStringLiteral("Secretario"), QStringLiteral("Tesoureiro")};
    QStringList lines = {QStringLiteral("Nome")};
    if (kind > 0 && kind < people.size())
        lines << people.at(kind);
    return lines;
}

}  // namespace churches
