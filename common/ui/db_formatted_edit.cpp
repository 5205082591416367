/*
 * Edits a formatted-text field, turning the stored text into HTML for display and writing the
 * document back as HTML on each change by the user.
 */
#include "ui/db_formatted_edit.h"

#include "ui/field_link.h"
#include "ui/rich_text_value.h"

DbFormattedEdit::DbFormattedEdit(QWidget* parent)
    : QTextEdit(parent), link_(new FieldLink(this, [this] { showValue(); })) {
    setAcceptRichText(true);
    setTabChangesFocus(true);
    connect(this, &QTextEdit::textChanged, this, &DbFormattedEdit::onTextChanged);
}

void DbFormattedEdit::bind(Dataset* dataset, const QString& field) {
    link_->bind(dataset, field);
}

void DbFormattedEdit::setFieldReadOnly(bool readOnly) {
    link_->setReadOnly(readOnly);
}

void DbFormattedEdit::showValue() {
    if (!link_->dataset())
        return;
    setReadOnly(!link_->canWrite());
    // An unchanged value is not set again, which would lose the cursor position. The exception is
    // an empty value while the document still holds text, which must be cleared.
    const QString stored = link_->value().toString();
    // Compared with what was last shown, not with toHtml(): Qt writes the
    // same document back in its own words.
    if (stored == shown_ && !(stored.isEmpty() && !document()->isEmpty()))
        return;
    shown_ = stored;
    setHtml(richtext::toHtml(stored));
    // Otherwise undo could bring the previous row's text into this one.
    document()->clearUndoRedoStacks();
}

void DbFormattedEdit::onTextChanged() {
    if (link_->isLoading() || !link_->dataset())
        return;
    // toHtml() gives markup even for an empty document, so emptiness is asked of the document and
    // stored as null. shown_ is set before the write, so a refresh that follows finds the same
    // text and leaves the box alone.
    shown_ = document()->isEmpty() ? QString() : toHtml();
    link_->write(shown_.isEmpty() ? QVariant() : QVariant(shown_));
}
