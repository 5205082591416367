#pragma once

#include <QString>
#include <QVariant>

class SecretKey;

// The consultation's subject (Descricao) and account (Historico) are stored
// sealed under the pastor's key, each bound to its column's name.
namespace CounsellingSeal {

// The text of a sealed column as the key opens it; false in `readable` when
// it was sealed under another key.
QString opened(const SecretKey& key, const QString& field, const QVariant& stored,
               bool* readable = nullptr);
// What the column stores for a typed text (null for an empty one).
QVariant sealed(const SecretKey& key, const QString& field, const QString& text);
QString unreadableText();

}  // namespace CounsellingSeal
