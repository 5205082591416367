#pragma once

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QToolBar>
#include <QWidget>

// Driving the entry screens as a user would: keys into the focused control,
// clicks on the tool bar's buttons and on list rows.
namespace screentest {

inline bool showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

inline QWidget* focused() {
    QCoreApplication::processEvents();
    return QApplication::focusWidget();
}

// Key by key, accented letters included (QTest::keyClicks refuses them).
inline void type(const QString& text) {
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        const char16_t upper = c.toUpper().unicode();
        const Qt::Key code = upper < 0x80 ? Qt::Key(upper) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, target, code, QString(c), Qt::NoModifier);
    }
}

inline void press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    QCoreApplication::processEvents();
}

// Clicks the tool bar button of an action; false when it is disabled.
inline bool click(QAction* action) {
    for (QObject* w : action->associatedObjects()) {
        auto* button = qobject_cast<QWidget*>(w);
        if (!button || qobject_cast<QToolBar*>(button))
            continue;
        if (!button->isEnabled())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        return true;
    }
    return false;
}

inline void clickRow(QAbstractItemView* list, int row) {
    const QRect place = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    QCoreApplication::processEvents();
}

// The text of each page of a PDF, as `pdftotext -layout` lays it out.
inline QString pdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    // The PDF's fonts join "fi" into one glyph; read it as the two letters.
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

inline QString lineWith(const QString& text, const QString& needle) {
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.contains(needle))
            return line.simplified();
    return QString();
}

}  // namespace screentest
