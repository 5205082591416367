/*
 * Gives one line edit a proxy style that masks its characters with "#", and sets the password mode
 * and length limit.
 */
#include "ui/password_edit.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace {

class HashPasswordStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '#';
        if (hint == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

}  // namespace

void makePasswordEdit(QLineEdit* edit, int maxLength) {
    auto* style = new HashPasswordStyle;
    // setStyle() does not take ownership, so the edit becomes the parent and deletes the style
    // along with itself.
    style->setParent(edit);
    edit->setStyle(style);
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(maxLength);
}
