#include "records/counselling_seal.h"

#include "access/text_seal.h"

namespace CounsellingSeal {

namespace {

QString context(const QString& field) {
    return QStringLiteral("Aconselhamento.") + field;
}

}  // namespace

QString unreadableText() {
    return QStringLiteral(
        "Registro ilegível: gravado antes da troca da senha por um "
        "administrador.");
}

QString opened(const SecretKey& key, const QString& field, const QVariant& stored, bool* readable) {
    const QString text = stored.toString();
    bool ok = true;
    QString out;
    if (!TextSeal::isSealed(text)) {
        // Written in the clear before the records were sealed.
        out = text;
    } else if (std::optional<QString> plain = TextSeal::open(key, text, context(field))) {
        out = *plain;
    } else {
        ok = false;
    }
    if (readable)
        *readable = ok;
    return out;
}

QVariant sealed(const SecretKey& key, const QString& field, const QString& text) {
    if (text.isEmpty())
        return QVariant();
    return TextSeal::seal(key, text, context(field));
}

}  // namespace CounsellingSeal
