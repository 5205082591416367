/*
 * Builds a row of formatting buttons and a size box over a text box and keeps them in step. A
 * click goes through run() and a chosen size through applySize(); both act on the text box at its
 * cursor or selection. The way back is showFormat(), called when the cursor moves or the current
 * character format changes, which sets the buttons and the size box from the text. The text box
 * therefore holds the true state, and the controls above it only mirror it.
 */
#include "ui/rich_text_editor.h"

#include "ui/db_rich_edit.h"
#include "ui/field_link.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>

RichTextEditor::RichTextEditor(QWidget* parent)
    : QWidget(parent), edit_(new DbRichEdit(this)), size_(new QComboBox(this)) {
    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(2);
    auto add = [&](Command c, const QString& text, const QString& hint, bool checkable) {
        QToolButton* b = addButton(c, text, hint);
        b->setCheckable(checkable);
        tools->addWidget(b);
        return b;
    };
    // The font is copied before the style sheet below makes the button bold; its point size
    // becomes the size box's first value.
    QFont font = add(Command::Bold, QStringLiteral("N"), QStringLiteral("Negrito"), true)->font();
    button(Command::Bold)->setStyleSheet(QStringLiteral("font-weight: bold"));
    add(Command::Italic, QStringLiteral("I"), QStringLiteral("Itálico"), true)
        ->setStyleSheet(QStringLiteral("font-style: italic"));
    add(Command::Underline, QStringLiteral("S"), QStringLiteral("Sublinhado"), true)
        ->setStyleSheet(QStringLiteral("text-decoration: underline"));
    tools->addSpacing(8);
    add(Command::Left, QStringLiteral("Esq."), QStringLiteral("Alinhar à esquerda"), true);
    add(Command::Center, QStringLiteral("Centro"), QStringLiteral("Centralizar"), true);
    add(Command::Right, QStringLiteral("Dir."), QStringLiteral("Alinhar à direita"), true);
    add(Command::Justify, QStringLiteral("Just."), QStringLiteral("Justificar"), true);
    tools->addSpacing(8);
    size_->setObjectName(QStringLiteral("tamanho"));
    size_->setToolTip(QStringLiteral("Tamanho da fonte"));
    size_->setEditable(true);
    for (int points : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36})
        size_->addItem(QString::number(points));
    size_->setCurrentText(QString::number(font.pointSize()));
    tools->addWidget(size_);
    add(Command::Bullets, QStringLiteral("• Lista"), QStringLiteral("Lista com marcadores"), true);
    tools->addSpacing(8);
    add(Command::Undo, QStringLiteral("Desfazer"), QStringLiteral("Desfazer"), false);
    tools->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(tools);
    layout->addWidget(edit_, 1);
    // Focus given to the editor as a whole lands in the text box.
    setFocusProxy(edit_);

    // textActivated comes only from the user's choice, not from setCurrentText(), so showFormat()
    // can write to the box without starting applySize().
    connect(size_, &QComboBox::textActivated, this, &RichTextEditor::applySize);
    connect(edit_, &QTextEdit::cursorPositionChanged, this, &RichTextEditor::showFormat);
    connect(edit_, &QTextEdit::currentCharFormatChanged, this, &RichTextEditor::showFormat);
    showFormat();
}

void RichTextEditor::bind(Dataset* dataset, const QString& field) {
    edit_->bind(dataset, field);
}

void RichTextEditor::setHint(const QString& hint) {
    edit_->setToolTip(hint);
    edit_->setPlaceholderText(hint);
}

// Null when the command has no button; showFormat() checks for that.
QToolButton* RichTextEditor::button(Command command) const {
    for (const auto& [c, b] : buttons_)
        if (c == command)
            return b;
    return nullptr;
}

QToolButton* RichTextEditor::addButton(Command command, const QString& text, const QString& hint) {
    auto* b = new QToolButton(this);
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    // The buttons act on the text box and leave the focus in it.
    b->setFocusPolicy(Qt::NoFocus);
    buttons_.append({command, b});
    connect(b, &QToolButton::clicked, this, [this, command] { run(command); });
    return b;
}

// Toggles are decided from the text, not from the button, whose checked state the click has
// already flipped. The closing showFormat() puts the buttons right: pressing Left on a
// left-aligned paragraph unchecks it, changes nothing in the text, and is checked again there.
void RichTextEditor::run(Command command) {
    if (edit_->isReadOnly())
        return;
    // Starts empty and gets a single property, so merging it leaves the other formatting of a
    // mixed selection alone.
    QTextCharFormat chars;
    switch (command) {
        case Command::Bold:
            chars.setFontWeight(edit_->fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
            edit_->mergeCurrentCharFormat(chars);
            break;
        case Command::Italic:
            chars.setFontItalic(!edit_->fontItalic());
            edit_->mergeCurrentCharFormat(chars);
            break;
        case Command::Underline:
            chars.setFontUnderline(!edit_->fontUnderline());
            edit_->mergeCurrentCharFormat(chars);
            break;
        case Command::Left:
            // Without AlignAbsolute, left and right would swap in a right-to-left paragraph.
            edit_->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
            break;
        case Command::Center:
            edit_->setAlignment(Qt::AlignHCenter);
            break;
        case Command::Right:
            edit_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
            break;
        case Command::Justify:
            edit_->setAlignment(Qt::AlignJustify);
            break;
        case Command::Bullets: {
            QTextCursor cursor = edit_->textCursor();
            if (QTextList* list = cursor.currentList()) {
                // Off again: the paragraph leaves the list.
                QTextBlockFormat block = cursor.blockFormat();
                list->remove(cursor.block());
                block.setIndent(0);
                // The format was copied while the paragraph was still in the list and names that
                // list; writing it back without clearing the index would put the paragraph in
                // again.
                block.setObjectIndex(-1);
                cursor.setBlockFormat(block);
            } else {
                cursor.createList(QTextListFormat::ListDisc);
            }
            break;
        }
        case Command::Undo:
            edit_->undo();
            break;
    }
    edit_->setFocus();
    showFormat();
}

// The box is editable, so any text can arrive. What is not a number from 4 to 96 is ignored: "abc"
// and "200" both leave the text as it was.
void RichTextEditor::applySize(const QString& text) {
    bool ok = false;
    const double points = text.toDouble(&ok);
    if (!ok || points < 4 || points > 96 || edit_->isReadOnly())
        return;
    QTextCharFormat chars;
    chars.setFontPointSize(points);
    edit_->mergeCurrentCharFormat(chars);
    edit_->setFocus();
}

void RichTextEditor::showFormat() {
    auto check = [this](Command c, bool on) {
        // setChecked() does not emit clicked(), so run() is not started from here.
        if (QToolButton* b = button(c))
            b->setChecked(on);
    };
    check(Command::Bold, edit_->fontWeight() >= QFont::Bold);
    check(Command::Italic, edit_->fontItalic());
    check(Command::Underline, edit_->fontUnderline());
    const Qt::Alignment a = edit_->alignment();
    check(Command::Justify, a & Qt::AlignJustify);
    check(Command::Center, a & Qt::AlignHCenter);
    check(Command::Right, (a & Qt::AlignRight) && !(a & Qt::AlignJustify));
    // Left is what remains when none of the other three is set.
    check(Command::Left, !(a & (Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify)));
    check(Command::Bullets, edit_->textCursor().currentList() != nullptr);
    const double points = edit_->currentCharFormat().fontPointSize();
    // A format without a size of its own reports 0; the box then keeps what it last showed.
    if (points > 0)
        size_->setCurrentText(QString::number(points));
}
