#include "ui/locale.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <clocale>

void preparePortugueseEnvironment() {
    qputenv("LC_ALL", "pt_BR.UTF-8");
    qputenv("LANGUAGE", "pt_BR:pt");
}

bool installPortugueseLocale(QApplication& app) {
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brazil);
    // The spreadsheet writer and other C libraries print numbers with the C
    // library: a decimal comma there would spoil the files they write.
    std::setlocale(LC_NUMERIC, "C");
    // Once per application is enough.
    static QPointer<QTranslator> installed;
    if (installed && installed->parent() == &app)
        return true;
    auto* translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(brazil, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QApplication::installTranslator(translator);
    installed = translator;
    return true;
}
