#pragma once

#include <QWidget>

class DbRichEdit;
class Dataset;
class QComboBox;
class QToolButton;

// The editor of formatted texts (minutes, documents, letter templates): a
// row of buttons — bold, italic, underline, left, centre, right, justified,
// font size, bullet list, undo — over the text box bound to a memo column.
// Enter makes a new paragraph inside it.
class RichTextEditor : public QWidget {
    Q_OBJECT
public:
    explicit RichTextEditor(QWidget* parent = nullptr);

    void bind(Dataset* dataset, const QString& field);
    DbRichEdit* edit() const { return edit_; }
    // The text box's hint ("Texto da ata").
    void setHint(const QString& hint);

    // The buttons by what they do; tests press them.
    enum class Command { Bold, Italic, Underline, Left, Center, Right, Justify, Bullets, Undo };
    QToolButton* button(Command command) const;
    QComboBox* sizeBox() const { return size_; }

private:
    QToolButton* addButton(Command command, const QString& text, const QString& hint);
    void run(Command command);
    void applySize(const QString& text);
    void showFormat();

    DbRichEdit* edit_;
    QComboBox* size_;
    QList<QPair<Command, QToolButton*>> buttons_;
};
