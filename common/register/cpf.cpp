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

bool isValidCpf(const QString& text) {
    QList<int> digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits << c.digitValue();
        else if (c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char(' '))
            return false;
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
