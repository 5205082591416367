#pragma once

class QApplication;

// Puts the program in Brazilian Portuguese whatever the machine is set to:
// decimal comma and thousands point, dd/MM/yyyy, the names of months and
// days, and Qt's own texts ("Sim", "Não", "Cancelar") from the translation
// that Qt ships. Returns false when that translation could not be loaded
// (the program still runs, with the locale set).
bool installPortugueseLocale(QApplication& app);

// Called before the application object exists: Qt's own dialogs (the file
// dialog's "Pasta" and its dates) follow the system's locale, so the
// program's process is told it runs in Brazilian Portuguese. Numbers that
// libraries print through the C library stay in the C form (see
// installPortugueseLocale).
void preparePortugueseEnvironment();
