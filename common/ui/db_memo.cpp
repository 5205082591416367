#include "ui/db_memo.h"

#include "data/dataset.h"
#include "ui/db_line_edit.h"
#include "ui/field_link.h"

#include <QTextCursor>
#include <QToolTip>

DbMemo::DbMemo(QWidget* parent)
    : QPlainTextEdit(parent), link_(new FieldLink(this, [this] { showValue(); })) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &DbMemo::onTextChanged);
}

void DbMemo::bind(Dataset* dataset, const QString& field) {
    link_->bind(dataset, field);
}

void DbMemo::setFieldReadOnly(bool readOnly) {
    link_->setReadOnly(readOnly);
}

void DbMemo::showValue() {
    if (!link_->dataset())
        return;
    setReadOnly(!link_->canWrite());
    const QString stored = link_->value().toString();
    // setPlainText resets the cursor and the undo history, so equal text is not set again.
    if (toPlainText() != stored)
        setPlainText(stored);
}

void DbMemo::onTextChanged() {
    if (link_->isLoading() || cutting_ || !link_->dataset())
        return;
    QString typed = toPlainText();
    const FieldInfo* info = link_->fieldInfo();
    if (info && info->type == ColType::Text && info->size > 0 && typed.size() > info->size) {
        typed.truncate(info->size);
        const int cursor = qMin(textCursor().position(), int(typed.size()));
        cutting_ = true;
        setPlainText(typed);
        QTextCursor c = textCursor();
        c.setPosition(cursor);
        setTextCursor(c);
        cutting_ = false;
        // Said where the user types, as a full line edit does.
        QToolTip::showText(mapToGlobal(QPoint(0, height())), DbLineEdit::limitText(info->size),
                           this);
    }
    link_->write(typed.isEmpty() ? QVariant() : QVariant(typed));
}
