#pragma once

class QLineEdit;

// Marks a CPF field whose number is not valid with a red frame and a
// tooltip while it shows it. The number is still saved: an old or foreign
// document must not block the register, the mark only asks for a look.
void markInvalidCpf(QLineEdit* edit);
