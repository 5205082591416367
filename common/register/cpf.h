#pragma once

#include <QString>

// The Brazilian personal tax number. A CPF is typed with or without its
// dots and dash; it is valid when it has eleven digits, not all the same,
// whose last two are the check digits of the first nine.
bool isValidCpf(const QString& text);

// An empty field is no CPF at all, so it is not marked.
bool cpfNeedsMark(const QString& text);

// What the field's tooltip says when its CPF is not valid.
QString invalidCpfHint();
