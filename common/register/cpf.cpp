#include "register/cpf.h"

#include <QList>

namespace {

int checkDigit(const QList<int>& digits, int count) {
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += digits.at(i) * (count + 1 - i);
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

}  // namespace

bool isValidCpf(const QString& typed) {
    // Blanks of any kind around it (tabs, line breaks, non-breaking spaces)
    // go; inside, only the ASCII digits, with the dots and the dash either
    // all in their places (123.456.789-09) or not at all.
    const QString text = typed.trimmed();
    static const QList<int> punctuation = {3, 7, 11};
    const bool formatted = text.size() == 14;
    if (!formatted && text.size() != 11)
        return false;
    QList<int> digits;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (formatted && punctuation.contains(i)) {
            if (c != (i == 11 ? QLatin1Char('-') : QLatin1Char('.')))
                return false;
            continue;
        }
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        digits << c.unicode() - '0';
    }
    if (digits.size() != 11)
        return false;
    bool allSame = true;
    for (int d : digits)
        allSame = allSame && d == digits.first();
    if (allSame)
        return false;
    return checkDigit(digits, 9) == digits.at(9) && checkDigit(digits, 10) == digits.at(10);
}

bool cpfNeedsMark(const QString& text) {
    return !text.trimmed().isEmpty() && !isValidCpf(text);
}

QString invalidCpfHint() {
    return QStringLiteral("CPF inválido: confira os números digitados.");
}
