// A workstation starting the treasury program, in a process of its own: it
// opens the database of the settings file named by ZELVARA_INI through the
// data module, exactly as the program's start does, and prints "open" (exit
// code 0) or the error shown to the user (exit code 1).

#include "data/app_settings.h"
#include "data/db_error.h"
#include "database/tab.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    try {
        TTab tab;
        tab.DataModuleCreate(TTab::programSettings());
        out << (tab.TbZelvara->isOpen() ? "open" : "not open") << Qt::endl;
        return tab.TbZelvara->isOpen() ? 0 : 1;
    } catch (const DbError& e) {
        out << e.text() << Qt::endl;
        return 1;
    }
}
