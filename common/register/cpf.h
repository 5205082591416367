#pragma once

#include <QString>

// The Brazilian personal tax number. A CPF is typed with its dots and dash
// in their places (123.456.789-09) or as eleven digits alone, blanks around
// it ignored; it is valid when its eleven ASCII digits are not all the same
// and the last two are the check digits of the first nine.
bool isValidCpf(const QString& text);

// An empty field is no CPF at all, so it is not marked.
bool cpfNeedsMark(const QString& text);

// What the field's tooltip says when its CPF is not valid.
QString invalidCpfHint();
