/*
 * Prepares and tests a donor row before it is written, with small queries on Doador that the donor
 * screen uses too.
 */
#include "registers/donor_rules.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "register/register_rules.h"

QVariant birthdayKey(const QVariant& dataNasc) {
    const QDate born = dataNasc.toDate();
    if (dataNasc.isNull() || !born.isValid())
        return QVariant();
    // The year drops out: 7 March 1980 gives "03/07".
    return born.toString(QStringLiteral("MM/dd"));
}

bool donorNameTaken(Database& db, const QString& name, const QVariant& ownCod) {
    return nameTaken(db, QStringLiteral("Doador"), QStringLiteral("Nome"), name, ownCod,
                     NameMatch::Exact);
}

QVariant lastDonorCod(Database& db) {
    return db.scalar(QStringLiteral("SELECT MAX(Cod) FROM Doador"));
}

QString donorNameTakenMessage() {
    return QStringLiteral("Nome já cadastrado!");
}

// DiaAniv is set before the name test, so it has already changed in the row when that test throws.
void prepareDonorForSave(Dataset& donor) {
    donor.setValue(QStringLiteral("DiaAniv"), birthdayKey(donor.value(QStringLiteral("DataNasc"))));
    // An edited row passes its own Cod, or its stored name would count as taken.
    const QVariant own =
        donor.state() == Dataset::State::Insert ? QVariant() : donor.value(QStringLiteral("Cod"));
    if (donorNameTaken(donor.database(), donor.text(QStringLiteral("Nome")), own))
        throw RuleError(donorNameTakenMessage(), QStringLiteral("Nome"));
}
