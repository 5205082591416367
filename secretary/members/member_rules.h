#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>

class Dataset;

// What the member register tells the user on its way through a save without
// stopping it (an age to check, a member going to the dead archive), and
// the field the focus goes to.
struct MemberNotice {
    enum class Kind { Information, Warning };
    Kind kind = Kind::Information;
    QString text;
    QString field;
};
using MemberNoticeSink = std::function<void(const MemberNotice&)>;

namespace memberrules {

// Main situations with a meaning of their own: 1 a current member (and every
// new one), 4 a removed member.
inline constexpr int kCurrentMember = 1;
inline constexpr int kRemovedMember = 4;

// The age shown in "Idade": "33 Anos, 8 Meses , 26 Dias", " 1 Mês , 26 Dias",
// "4 Dias"; "0" for a birth date after today, empty for today's birth.
QString ageText(const QDate& birth, const QDate& today);

// The day keys written on every save: DiaAniv "MM/DD", DiaCasamento "MMDD";
// empty without a date.
QString birthdayKey(const QDate& birth);
QString weddingKey(const QDate& wedding);

// The checks on leaving a date field: the message when the date is after
// today, empty when it is not (or the field has no such check).
QString futureDateMessage(const QString& field, const QDate& value, const QDate& today);
// More than 120 years: asked when the birth date is left.
bool olderThan120(const QDate& birth, const QDate& today);

// A visitor taken into the member being added ("Transf Dados" of the
// visitor register).
struct VisitorData {
    QString nome;
    QVariant cdSexo;
    QString endereco;
    QVariant cdBairro;
    QVariant cdCidade;
    QString cep;
    QDate dataNasc;  // invalid: the member's birth date is emptied
    QString fone;
    QString celular;
    QString email;
};
// Copies the visitor into the member being added; refuses (RuleError) when
// the member is not being added or changed.
void copyVisitor(const VisitorData& visitor, Dataset& member);

// The street copied from another member ("Copiar Endereço"): address,
// neighbourhood, city and postal code. Puts the member in edit.
struct AddressData {
    QString endereco;
    QVariant cdBairro;
    QVariant cdCidade;
    QString cep;
};
void copyAddress(const AddressData& address, Dataset& member);

// The member numbers that fit the 16-bit member columns of the ministries
// and social networks; a larger one is refused with a clear message rather
// than by the engine.
void checkFitsSmallMemberColumn(const QVariant& registro);

}  // namespace memberrules
