#include "records/counselling_sealed_edits.h"

#include "records/counselling_seal.h"

#include "data/dataset.h"
#include "ui/field_link.h"

SealedLineEdit::SealedLineEdit(const SecretKey& key, QWidget* parent)
    : QLineEdit(parent), key_(key), link_(new FieldLink(this, [this] { showValue(); })) {
    connect(this, &QLineEdit::textEdited, this, &SealedLineEdit::onTextEdited);
}

void SealedLineEdit::bind(Dataset* dataset, const QString& field) {
    link_->bind(dataset, field);
}

void SealedLineEdit::showValue() {
    bool readable = true;
    const QString text = CounsellingSeal::opened(key_, link_->field(), link_->value(), &readable);
    setReadOnly(!readable || !link_->canWrite());
    setPlaceholderText(readable ? QString() : CounsellingSeal::unreadableText());
    if (this->text() != text)
        setText(text);
}

void SealedLineEdit::onTextEdited(const QString& text) {
    link_->write(CounsellingSeal::sealed(key_, link_->field(), text));
}

SealedMemo::SealedMemo(const SecretKey& key, QWidget* parent)
    : QPlainTextEdit(parent), key_(key), link_(new FieldLink(this, [this] { showValue(); })) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &SealedMemo::onTextChanged);
}

void SealedMemo::bind(Dataset* dataset, const QString& field) {
    link_->bind(dataset, field);
}

void SealedMemo::showValue() {
    bool readable = true;
    const QString text = CounsellingSeal::opened(key_, link_->field(), link_->value(), &readable);
    setReadOnly(!readable || !link_->canWrite());
    setPlaceholderText(readable ? QString() : CounsellingSeal::unreadableText());
    if (toPlainText() != text)
        setPlainText(text);
}

void SealedMemo::onTextChanged() {
    if (link_->isLoading() || !link_->dataset() || isReadOnly())
        return;
    link_->write(CounsellingSeal::sealed(key_, link_->field(), toPlainText()));
}
