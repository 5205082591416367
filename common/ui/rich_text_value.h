#pragma once

#include <QString>

// What a memo column of formatted text holds. New texts are Qt rich text
// (HTML); a few rows migrated from the old program still hold RTF, and some
// hold plain text typed before the column was formatted. Every reader
// (editor, report) goes through these, so an RTF row is shown as its words,
// never as its code.
namespace richtext {

// Whether the stored value is RTF ("{\rtf" at its start).
bool isRtf(const QString& stored);
// The words of an RTF text: groups that hold no text (fonts, colours,
// styles, pictures) are dropped, \par and \line become line breaks, \'hh
// and \u characters are decoded (Windows-1252 for \'hh).
QString rtfToPlainText(const QString& rtf);
// The stored value as HTML for a QTextDocument: HTML as it is; RTF and
// plain text escaped with their line breaks kept.
QString toHtml(const QString& stored);
// Plain text of any stored value (HTML, RTF or plain).
QString toPlainText(const QString& stored);
// The stored value as HTML with every paragraph aligned so (a letter's
// alignment chosen for one printing).
QString aligned(const QString& stored, Qt::Alignment alignment);

}  // namespace richtext
