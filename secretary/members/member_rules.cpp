/*
 * Works out ages, day keys and date messages for the member register, and copies visitor and
 * address data into a member row. The functions keep no state: the date rules take today's date as
 * an argument and return text or a flag, while the copying functions change the dataset they are
 * given and leave the saving to the caller. A refusal is thrown as RuleError before a field is
 * written.
 */
#include "members/member_rules.h"

#include "data/dataset.h"
#include "data/db_error.h"

#include <QHash>

namespace memberrules {

QString ageText(const QDate& birth, const QDate& today) {
    if (!birth.isValid() || !today.isValid())
        return QString();
    if (birth > today)
        return QStringLiteral("0");
    int bD = birth.day(), bM = birth.month(), bY = birth.year();
    int tD = today.day(), tM = today.month();
    const int tY = today.year();
    // The day of the month not yet come: borrow the days of the birth month.
    const bool dayReached = tD >= bD;
    // Born 20 November 1990, on 16 August 2024: 16 + 30 gives 46, so 26 days remain. August lies
    // before November, so the birth year becomes 1991 and the month 8 + 11 = 19: 33 years, 8
    // months.
    if (!dayReached) {
        tD += QDate(bY, bM, 1).daysInMonth();
        if (tM > bM) {
            tM -= 1;
        } else if (tM == bM && tY != bY) {
            // In the birth month but before the day: born 20 May 2000, on 10 May 2024, gives month
            // 16 against 5 and year 2001, so 23 years, 11 months and 21 days.
            tM += 11;
            bY += 1;
        }
    }
    if (tM < bM) {
        bY += 1;
        // Twelve months are borrowed from the year, or eleven when one of them already went into
        // the days.
        tM += dayReached ? 12 : 11;
    }
    const int years = tY - bY;
    const int months = tM - bM;
    const int days = tD - bD;

    QString text;
    if (years >= 2)
        text = QStringLiteral("%1 Anos").arg(years);
    else if (years == 1)
        text = QStringLiteral("%1 Ano").arg(years);
    if (months >= 2)
        text += QStringLiteral(", %1 Meses").arg(months);
    else if (months == 1)
        text += QStringLiteral(", %1 Mês").arg(months);
    if (years == 0)
        text = text.mid(1);  // the comma goes, its blank stays
    if (days >= 2)
        text += QStringLiteral(" , %1 Dias").arg(days);
    else if (days == 1)
        text += QStringLiteral(" , %1 Dia").arg(days);
    // With days alone the text is " , 4 Dias"; dropping three characters leaves "4 Dias". On the
    // day of birth it is empty and stays so.
    if (years == 0 && months == 0)
        text = text.mid(3);
    return text;
}

QString birthdayKey(const QDate& birth) {
    return birth.isValid() ? birth.toString(QStringLiteral("MM/dd")) : QString();
}

QString weddingKey(const QDate& wedding) {
    return wedding.isValid() ? wedding.toString(QStringLiteral("MMdd")) : QString();
}

QString futureDateMessage(const QString& field, const QDate& value, const QDate& today) {
    static const QHash<QString, QString> names = {
        {QStringLiteral("datanascimento"), QStringLiteral("Nascimento")},
        {QStringLiteral("datacasamento"), QStringLiteral("Casamento")},
        {QStringLiteral("databatismo"), QStringLiteral("Batismo")},
        {QStringLiteral("databatesp"), QStringLiteral("Conversão")},
        {QStringLiteral("dataadmissao"), QStringLiteral("Admissão")},
        {QStringLiteral("dataexclusao"), QStringLiteral("Remoção")},
    };
    const QString name = names.value(field.toLower());
    // Field names match in any case. Today's date passes, and a field outside the table gives no
    // message.
    if (name.isEmpty() || !value.isValid() || value <= today)
        return QString();
    return QStringLiteral("A Data de %1 não pode ser superior a de hoje!").arg(name);
}

bool olderThan120(const QDate& birth, const QDate& today) {
    // 1440 months are 120 years; someone exactly 120 today does not count as older.
    return birth.isValid() && birth < today.addMonths(-1440);
}

namespace {

QVariant textOrNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

void requireEditing(const Dataset& member) {
    if (!member.isEditing())
        throw RuleError(QStringLiteral("Nenhum membro está sendo incluído ou alterado."));
}

}  // namespace

void copyVisitor(const VisitorData& visitor, Dataset& member) {
    // Checked first, so a refused transfer leaves the member untouched. After that empty visitor
    // data overwrites too, turning the member's text into null.
    requireEditing(member);
    member.setValue(QStringLiteral("Nome"), textOrNull(visitor.nome));
    member.setValue(QStringLiteral("CdSexo"), visitor.cdSexo);
    member.setValue(QStringLiteral("Endereco"), textOrNull(visitor.endereco));
    member.setValue(QStringLiteral("CdBairro"), visitor.cdBairro);
    member.setValue(QStringLiteral("CdCidade"), visitor.cdCidade);
    member.setValue(QStringLiteral("Cep"), textOrNull(visitor.cep));
    member.setValue(QStringLiteral("DataNascimento"),
                    visitor.dataNasc.isValid() ? QVariant(visitor.dataNasc) : QVariant());
    member.setValue(QStringLiteral("Fone"), textOrNull(visitor.fone));
    member.setValue(QStringLiteral("Celular"), textOrNull(visitor.celular));
    member.setValue(QStringLiteral("Email"), textOrNull(visitor.email));
}

void copyAddress(const AddressData& address, Dataset& member) {
    if (!member.isOpen())
        throw RuleError(QStringLiteral("Nenhum membro está aberto."));
    // Unlike copyVisitor this starts the edit itself, and it leaves the member in editing for the
    // user to save or cancel.
    if (!member.isEditing())
        member.edit();
    member.setValue(QStringLiteral("Endereco"), textOrNull(address.endereco));
    member.setValue(QStringLiteral("CdBairro"), address.cdBairro);
    member.setValue(QStringLiteral("CdCidade"), address.cdCidade);
    member.setValue(QStringLiteral("Cep"), textOrNull(address.cep));
}

void checkFitsSmallMemberColumn(const QVariant& registro) {
    // 32767 is the largest signed 16-bit number. A null number converts to 0 and passes.
    if (registro.toLongLong() > 32767)
        throw RuleError(QStringLiteral("O registro %1 deste membro é maior que 32767 e não pode "
                                       "ser gravado nesta lista.")
                            .arg(registro.toLongLong()));
}

}  // namespace memberrules
