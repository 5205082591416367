#include "ui/db_rich_edit.h"

#include "ui/field_link.h"
#include "ui/rich_text_value.h"

DbRichEdit::DbRichEdit(QWidget* parent)
    : QTextEdit(parent), link_(new FieldLink(this, [this] { showValue(); })) {
    setAcceptRichText(true);
    setTabChangesFocus(true);
    connect(this, &QTextEdit::textChanged, this, &DbRichEdit::onTextChanged);
}

void DbRichEdit::bind(Dataset* dataset, const QString& field) {
    link_->bind(dataset, field);
}

void DbRichEdit::setFieldReadOnly(bool readOnly) {
    link_->setReadOnly(readOnly);
}

void DbRichEdit::showValue() {
    if (!link_->dataset())
        return;
    setReadOnly(!link_->canWrite());
    const QString stored = link_->value().toString();
    // Compared with what was last shown, not with toHtml(): Qt writes the
    // same document back in its own words.
    if (stored == shown_ && !(stored.isEmpty() && !document()->isEmpty()))
        return;
    shown_ = stored;
    // A row of the old program may hold RTF: shown as its words, stored as
    // HTML once the user types in it.
    if (richtext::isRtf(stored))
        setPlainText(richtext::rtfToPlainText(stored));
    else if (Qt::mightBeRichText(stored))
        setHtml(stored);
    else
        setPlainText(stored);
    // Undo never goes back to another record's text.
    document()->clearUndoRedoStacks();
}

void DbRichEdit::onTextChanged() {
    if (link_->isLoading() || !link_->dataset())
        return;
    shown_ = document()->isEmpty() ? QString() : toHtml();
    link_->write(shown_.isEmpty() ? QVariant() : QVariant(shown_));
}
