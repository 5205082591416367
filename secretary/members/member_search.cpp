#include "members/member_search.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "data/dialect.h"
#include "data/text_fold.h"
#include "database/step3_name_search.h"
#include "query/text_match.h"

MemberSearch::MemberSearch(Database& db, QObject* parent)
    : QObject(parent), result_(new Dataset(db, this)) {
    // Only what the grid shows is read, whatever the number of members found.
    result_->sql().setLines({QStringLiteral("Select Registro, Codigo, Nome, Fone, Celular"),
                             QStringLiteral("From Membros"), QStringLiteral("Where Registro = 0"),
                             QStringLiteral("Order by Registro")});
    result_->setUpdateTable(QStringLiteral("Membros"), QStringLiteral("Registro"));
    result_->setDisplayFormat(QStringLiteral("Registro"), QStringLiteral("0000"));
}

const QStringList& MemberSearch::columns() {
    static const QStringList list = {
        QStringLiteral("Nome"),    QStringLiteral("Endereco"), QStringLiteral("Fone"),
        QStringLiteral("Celular"), QStringLiteral("Email"),    QStringLiteral("Mae"),
        QStringLiteral("Pai"),     QStringLiteral("Conjuge"),  QStringLiteral("Codigo")};
    return list;
}

MemberSearch::Condition MemberSearch::condition(const QString& column, Mode mode,
                                                const QString& text) {
    return condition(Engine::SQLite, column, mode, text);
}

MemberSearch::Condition MemberSearch::condition(Engine engine, const QString& column, Mode mode,
                                                const QString& text) {
    // The column comes from the fixed list, never from what was typed.
    QString name;
    for (const QString& c : columns())
        if (c.compare(column, Qt::CaseInsensitive) == 0)
            name = c;
    if (name.isEmpty())
        throw RuleError(QStringLiteral("Campo para pesquisa inválido: %1").arg(column));
    const QString folded =
        name == QLatin1String("Nome") ? foldedMemberName(engine) : Dialect::fold(name);
    MatchForm form = MatchForm::Contains;
    switch (mode) {
        case Mode::Contains:
            break;
        case Mode::StartsWith:
            form = MatchForm::StartsWith;
            break;
        case Mode::EndsWith:
            form = MatchForm::EndsWith;
            break;
        case Mode::Word:
            form = MatchForm::Exactly;
            break;
    }
    const SqlCondition c = foldedTextMatch(folded, form, text);
    return {c.whereLine(), c.params};
}

void MemberSearch::open() {
    result_->sql().setLine(2, QStringLiteral("Where Registro = 0"));
    // This Where has no placeholder, so values left by an earlier run() must go.
    result_->setParams({});
    result_->open();
}

int MemberSearch::run(const QString& column, Mode mode, const QString& text) {
    if (text.isEmpty())
        return -1;
    const Condition c = condition(result_->database().engine(), column, mode, text);
    result_->sql().setLine(2, c.where);
    result_->setParams(c.params);
    result_->open();
    return result_->recordCount();
}
