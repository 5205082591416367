#include "contacts/contact_search.h"

#include "data/db_error.h"
#include "data/dialect.h"
#include "query/text_match.h"

QStringList contactSearchFormCaptions() {
    return {contactSearchFormCaption(ContactSearchForm::Contains),
            contactSearchFormCaption(ContactSearchForm::FirstLetters),
            contactSearchFormCaption(ContactSearchForm::LastLetters),
            contactSearchFormCaption(ContactSearchForm::Exactly)};
}

QString contactSearchFormCaption(ContactSearchForm form) {
    // There is no default case, so the compiler can warn when a form is added without a caption;
    // only a value outside the enum reaches the empty return.
    switch (form) {
        case ContactSearchForm::Contains:
            return QStringLiteral("Contenha");
        case ContactSearchForm::FirstLetters:
            return QStringLiteral("Primeira Letra");
        case ContactSearchForm::LastLetters:
            return QStringLiteral("Última Letra");
        case ContactSearchForm::Exactly:
            return QStringLiteral("Exatamente");
    }
    return {};
}

QStringList contactSearchColumns() {
    return {QStringLiteral("Nome"),  QStringLiteral("Endereco"), QStringLiteral("Contato"),
            QStringLiteral("Fone1"), QStringLiteral("Fone2"),    QStringLiteral("Celular"),
            QStringLiteral("Email"), QStringLiteral("Servicos")};
}

SqlCondition contactSearchCondition(const ContactSearch& search) {
    // The column name goes into the statement, so it must be one of ours.
    QString column;
    for (const QString& known : contactSearchColumns())
        if (known.compare(search.column, Qt::CaseInsensitive) == 0)
            column = known;
    if (column.isEmpty())
        throw RuleError(QStringLiteral("Coluna de pesquisa inválida: %1").arg(search.column));
    if (search.text.trimmed().isEmpty())
        return {};

    switch (search.form) {
        case ContactSearchForm::Contains:
            return textMatch(column, MatchForm::Contains, search.text);
        case ContactSearchForm::FirstLetters:
            return textMatch(column, MatchForm::StartsWith, search.text);
        case ContactSearchForm::LastLetters:
            return textMatch(column, MatchForm::EndsWith, search.text);
        case ContactSearchForm::Exactly:
            return textMatch(column, MatchForm::Exactly, search.text);
    }
    return {};
}
