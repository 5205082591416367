/*
 * Keeps a line edit's frame and tooltip in step with cpfNeedsMark().
 */
#include "register/cpf_marker.h"

#include "register/cpf.h"

#include <QLineEdit>

namespace {

void showMark(QLineEdit* edit) {
    const bool mark = cpfNeedsMark(edit->text());
    edit->setStyleSheet(mark ? QStringLiteral("QLineEdit { border: 2px solid #d32f2f; }")
                             : QString());
    edit->setToolTip(mark ? invalidCpfHint() : QString());
}

}  // namespace

void markInvalidCpf(QLineEdit* edit) {
    // textChanged also fires when code sets the text, so loaded values are checked too.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { showMark(edit); });
    showMark(edit);
}
