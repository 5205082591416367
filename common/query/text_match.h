#pragma once

#include "query/sql_condition.h"

#include <QString>
#include <QStringList>

// How a typed text is compared with a column: the match forms the search
// screens offer. Every form ignores letter case and accents ("jose" finds
// "José") on both engines; `%`, `_` and quotes typed by the user are plain
// characters, never patterns.
enum class MatchForm {
    Exactly,     // "Exatamente": the whole value, or the text with a blank
                 // just before or just after it ("ANA" finds "ANA",
                 // "ANA PAULA", "MARIA ANA SILVA" and "MARIANA SILVA", not
                 // "ANAIR")
    Contains,    // "Contenha"
    StartsWith,  // "Inicie com"
    EndsWith,    // "Termine com"
};

// The caption of each form, in the order the drop-downs list them.
QString matchFormCaption(MatchForm form);
QStringList matchFormCaptions();
MatchForm matchFormFromCaption(const QString& caption, MatchForm fallback = MatchForm::Contains);

// The condition that `column` matches `typed` in the given form; empty (every
// row) when the typed text is blank.
SqlCondition textMatch(const QString& column, MatchForm form, const QString& typed);
// The same over an expression that is folded already (a kept folded column).
SqlCondition foldedTextMatch(const QString& foldedExpression, MatchForm form, const QString& typed);

// The LIKE pattern for a text typed by the user, with `\` as escape character
// (the statement says "ESCAPE '\'"), folded like the column.
QString likePattern(const QString& typed, MatchForm form);
