/*
 * Turns the text typed in a contact search into an SQL condition on one column. The column is
 * checked against a fixed list first, then the chosen form decides where the wildcards stand in
 * the pattern. The condition carries the folded column with a placeholder, and the pattern goes
 * along as its bound value.
 */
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
    // The listed spelling replaces the caller's, so "email" becomes "Email". An unknown name
    // leaves `column` empty and is refused below, even when the text is blank.
    for (const QString& known : contactSearchColumns())
        if (known.compare(search.column, Qt::CaseInsensitive) == 0)
            column = known;
    if (column.isEmpty())
        throw RuleError(QStringLiteral("Coluna de pesquisa inválida: %1").arg(search.column));
    if (search.text.trimmed().isEmpty())
        return {};

    const QString like = Dialect::fold(column) + QStringLiteral(" like ? escape '\\'");
    switch (search.form) {
        case ContactSearchForm::Contains:
            return SqlCondition(like, {likePattern(search.text, MatchForm::Contains)});
        case ContactSearchForm::FirstLetters:
            return SqlCondition(like, {likePattern(search.text, MatchForm::StartsWith)});
        case ContactSearchForm::LastLetters:
            return SqlCondition(like, {likePattern(search.text, MatchForm::EndsWith)});
        case ContactSearchForm::Exactly: {
            // The text as a word: a blank just before it or just after it.
            const QString word = likePattern(search.text, MatchForm::Exactly);
            // One blank on either side is enough. For "luz", "% luz%" finds "casa da luz" and
            // "%luz %" finds "luz do sol", but a value that is just "luz" has no blank and needs
            // the third pattern below.
            SqlCondition c =
                SqlCondition(like, {QStringLiteral("% ") + word + QLatin1Char('%')})
                    .orElse(SqlCondition(like, {QLatin1Char('%') + word + QStringLiteral(" %")}));
            if (search.exactFindsWholeValue)
                c = c.orElse(SqlCondition(like, {word}));
            return c;
        }
    }
    return {};
}
