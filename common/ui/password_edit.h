#pragma once

class QLineEdit;

// Makes `edit` a password edit that shows each typed character as "#" and
// holds at most `maxLength` characters.
void makePasswordEdit(QLineEdit* edit, int maxLength = 12);
