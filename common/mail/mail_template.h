#pragma once

#include <QString>
#include <QStringList>

class Database;

// The subject and body of one kind of message, kept in the program's
// settings row: columns "EmailAssunto" + kind and "EmailTexto" + kind.
// "{nome}" stands for the person's name, "{igreja}" for the church's.
struct MailTemplate {
    // The longest subject the settings row keeps.
    static constexpr int kSubjectLength = 150;

    QString subject;
    QString body;
    QString church;

    // Reads the template of `kind` ("Carta", "Recibo", ...) and the church's
    // name (`Igreja`) from `settingsTable` ("Orvel", "Zelvara").
    static MailTemplate read(Database& db, const QString& settingsTable, const QString& kind);

    // Keeps the subject and body of `kind` in the settings row.
    static void save(Database& db, const QString& settingsTable, const QString& kind,
                     const MailTemplate& changed);

    QString subjectFor(const QString& name) const;
    QString bodyFor(const QString& name) const;
};

// The kinds of message and their columns.
namespace MailKinds {
inline const QString kLetter = QStringLiteral("Carta");
inline const QString kPaymentReceipt = QStringLiteral("Recibo");
inline const QString kDonorReceipt = QStringLiteral("Doador");
inline const QString kAnnualStatement = QStringLiteral("Extrato");

QString subjectColumn(const QString& kind);
QString bodyColumn(const QString& kind);
}  // namespace MailKinds
