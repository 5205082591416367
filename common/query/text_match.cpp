#include "query/text_match.h"

#include "data/dialect.h"
#include "data/text_fold.h"

QString matchFormCaption(MatchForm form) {
    switch (form) {
        case MatchForm::Exactly:
            return QStringLiteral("Exatamente");
        case MatchForm::Contains:
            return QStringLiteral("Contenha");
        case MatchForm::StartsWith:
            return QStringLiteral("Inicie com");
        case MatchForm::EndsWith:
            return QStringLiteral("Termine com");
    }
    return {};
}

QStringList matchFormCaptions() {
    return {matchFormCaption(MatchForm::Exactly), matchFormCaption(MatchForm::Contains),
            matchFormCaption(MatchForm::StartsWith), matchFormCaption(MatchForm::EndsWith)};
}

// Compares captions exactly, case included; an unknown or empty caption gives the fallback.
MatchForm matchFormFromCaption(const QString& caption, MatchForm fallback) {
    for (MatchForm form :
         {MatchForm::Exactly, MatchForm::Contains, MatchForm::StartsWith, MatchForm::EndsWith})
        if (matchFormCaption(form) == caption)
            return form;
    return fallback;
}

QString likePattern(const QString& typed, MatchForm form) {
    QString escaped;
    const QString folded = foldText(typed.trimmed());
    escaped.reserve(folded.size() + 2);
    for (QChar c : folded) {
        // The escape character must itself be escaped, or a typed backslash would swallow the next
        // character. Typing 50% with Contains gives %50\%%, where only the outer signs are
        // wildcards.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    switch (form) {
        case MatchForm::Exactly:
            return escaped;
        case MatchForm::Contains:
            return QLatin1Char('%') + escaped + QLatin1Char('%');
        case MatchForm::StartsWith:
            return escaped + QLatin1Char('%');
        case MatchForm::EndsWith:
            return QLatin1Char('%') + escaped;
    }
    return escaped;
}

SqlCondition foldedTextMatch(const QString& folded, MatchForm form, const QString& typed) {
    if (typed.trimmed().isEmpty())
        return {};
    const QString like = folded + QStringLiteral(" like ? escape '\\'");
    if (form != MatchForm::Exactly)
        return SqlCondition(like, {likePattern(typed, form)});
    const QString word = likePattern(typed, MatchForm::Exactly);
    return SqlCondition(folded + QStringLiteral(" = ?"), {foldText(typed.trimmed())})
        .orElse(SqlCondition(like, {QStringLiteral("% ") + word + QLatin1Char('%')}))
        .orElse(SqlCondition(like, {QLatin1Char('%') + word + QStringLiteral(" %")}));
}

SqlCondition textMatch(const QString& column, MatchForm form, const QString& typed) {
    return foldedTextMatch(Dialect::fold(column), form, typed);
}
