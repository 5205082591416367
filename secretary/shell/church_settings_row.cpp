/*
 * Writes the church's identification into row Cod = 1 of Orvel with an UPDATE built from a list of
 * columns. Column names go into the SQL text and values are bound to the placeholders, so both
 * lists must grow in the same order, with the row key added last.
 */
#include "shell/church_settings_row.h"

#include "data/app_settings.h"
#include "data/database.h"
#include "data/db_error.h"

#include <QStringList>

namespace ChurchSettingsRow {

bool fillFromSettings(Database& db, const AppSettings& settings) {
    const QString igreja = settings.value(QStringLiteral("Igreja/Igreja")).trimmed();
    if (igreja.isEmpty())
        return false;
    // A name already in the row wins, so the settings file never overwrites what was typed.
    const QString current =
        db.scalar(QStringLiteral("SELECT Igreja FROM Orvel WHERE Cod = 1")).toString();
    if (!current.trimmed().isEmpty())
        return false;
    // Cut to the widths of the settings row.
    const QList<QPair<QString, int>> fields = {
        {QStringLiteral("Missao"), 70}, {QStringLiteral("Endereco"), 60},
        {QStringLiteral("Bairro"), 40}, {QStringLiteral("Cidade"), 30},
        {QStringLiteral("Uf"), 2},      {QStringLiteral("Cep"), 15}};
    QStringList sets = {QStringLiteral("Igreja = ?")};
    QVariantList params = {igreja.left(70)};
    for (const auto& [field, width] : fields) {
        sets << field + QStringLiteral(" = ?");
        // Trimming comes before cutting, so spaces do not use up the width: "  SP " gives "SP" for
        // Uf.
        params << settings.value(QStringLiteral("Igreja/") + field).trimmed().left(width);
    }
    params << 1;
    // When row 1 does not exist no row is changed, and the result is false.
    return db.execAffected(QStringLiteral("UPDATE Orvel SET %1 WHERE Cod = ?")
                               .arg(sets.join(QStringLiteral(", "))),
                           params) == 1;
}

QString churchNameMissingText() {
    return QStringLiteral("Informe o nome da Igreja!");
}

void write(Database& db, const Values& values) {
    static const QStringList columns = {QStringLiteral("Igreja"), QStringLiteral("Endereco"),
                                        QStringLiteral("Bairro"), QStringLiteral("Cidade"),
                                        QStringLiteral("Uf"),     QStringLiteral("Cep")};
    QStringList sets;
    QVariantList params;
    for (const auto& [field, value] : values) {
        // An unknown column throws here, before the UPDATE runs, so nothing is written by halves.
        const qsizetype known = columns.indexOf(field, 0);
        if (known < 0)
            throw DbError(
                QStringLiteral("Campo desconhecido da identificação da Igreja: %1").arg(field));
        sets << columns.at(known) + QStringLiteral(" = ?");
        params << value.trimmed();
    }
    // Without columns the SET part would be empty, which is not valid SQL.
    if (sets.isEmpty())
        return;
    params << 1;
    db.exec(
        QStringLiteral("UPDATE Orvel SET %1 WHERE Cod = ?").arg(sets.join(QStringLiteral(", "))),
        params);
}

}  // namespace ChurchSettingsRow
