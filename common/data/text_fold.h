#pragma once

#include <QChar>
#include <QList>
#include <QString>

// Folds a text for ordering and searching: lower case with the marks taken
// off ("Érica" -> "erica", "Ÿ" -> "y", "Łukasz" -> "lukasz", "Æsa" -> "aesa").
// The text is decomposed (Unicode compatibility decomposition), its combining
// marks dropped, the letters that have no decomposition (Ł, Ø, Æ, Œ, ß ...)
// spelt plain, and what is left lower-cased. Both database engines fold with
// the same rule (the SQL function zv_fold), so a search typed on one
// workstation finds the same rows on SQLite and on PostgreSQL.
QString foldText(const QString& text);

// The pieces of the rule, for the SQL twin of foldText().
struct FoldMarkRange {
    char16_t first;
    char16_t last;
};
// The blocks of combining marks that are dropped.
const QList<FoldMarkRange>& foldMarkRanges();
// The letters without a decomposition and how they are spelt.
struct FoldLetter {
    QChar letter;
    QString plain;
};
const QList<FoldLetter>& foldLetters();
