/*
 * Small building blocks for forms: a clickable label, a password edit with its own mask character,
 * and a flat tool button. The mask comes from a proxy style that changes two hints and passes the
 * others on.
 */
#include "shell/shell_widgets.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QToolButton>

namespace {

class HashPasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '#';
        // No delay, so a typed character is masked at once.
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

}  // namespace

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // A press dragged off the label before release does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void makePasswordEdit(QLineEdit* edit, int maxLength) {
    auto* style = new HashPasswordStyle;
    // setStyle() does not take ownership, so the edit is made the style's parent and deletes it.
    style->setParent(edit);
    edit->setStyle(style);
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(maxLength);
}

QToolButton* makeToolButton(QWidget* parent, const QString& name, const QString& text,
                            QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    // Taken from the parent's style, so `parent` must not be null.
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    // A click leaves the focus in the field being typed in.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}
