#pragma once

#include "data/database.h"
#include "data/dataset.h"
#include "data/dataset_model.h"
#include "data/testing/test_database.h"
#include "database/tab.h"
#include "register/register_screen.h"
#include "ui/db_grid.h"

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

// What the register tests share: a fresh treasury database with its data
// module installed as Tab, and a few ways to work the screens as a user.
namespace regtest {

class Fixture {
public:
    TTab& fresh() {
        Tab = nullptr;
        tab_.reset();
        tab_ = std::make_unique<TTab>(tdb_.open());
        Tab = tab_.get();
        return *tab_;
    }
    void reset() {
        Tab = nullptr;
        tab_.reset();
    }
    Database& db() { return tab_->db(); }
    ConnectionSettings settings() const { return tdb_.settings(); }
    int count(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params).toInt();
    }
    int insert(const QString& sql, const QVariantList& params = {}) {
        return db().insertReturning(sql, params, QStringLiteral("Cod")).toInt();
    }
    void openPeriod(int cdPeriodo, int cdMes) {
        db().exec(QStringLiteral("INSERT INTO CaixaFech (CdPeriodo, CdMes, SaldoIni, Ok) "
                                 "VALUES (?, ?, 0, ?)"),
                  {cdPeriodo, cdMes, false});
    }

private:
    TestDatabase tdb_;
    std::unique_ptr<TTab> tab_;
};

inline bool showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Types into the focused widget key by key, accented letters included.
inline void typeText(const QString& text) {
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        const char16_t upper = c.toUpper().unicode();
        const Qt::Key code = upper < 0x100 ? Qt::Key(upper) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, target, code, QString(c), Qt::NoModifier);
    }
}

inline void typeInto(QWidget* control, const QString& text) {
    control->setFocus();
    typeText(text);
}

inline QWidget* toolButton(RegisterScreen& screen, QAction* action) {
    return screen.toolBar()->widgetForAction(action);
}

inline void click(RegisterScreen& screen, RegisterScreen::Tool which) {
    QWidget* button = toolButton(screen, screen.tool(which));
    QVERIFY2(button && button->isEnabled(), "the tool button is not there to click");
    QTest::mouseClick(button, Qt::LeftButton);
}

inline QStringList headers(DbGrid* grid) {
    QStringList out;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        out << grid->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

inline QStringList column(Dataset& ds, const QString& field) {
    QStringList out;
    for (int r = 0; r < ds.recordCount(); ++r)
        out << ds.valueAt(r, ds.fieldIndex(field)).toString();
    return out;
}

// The pages of a PDF as pdftotext lays them out.
inline QStringList pdfPages(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

inline QString lineWith(const QString& page, const QString& needle) {
    for (const QString& line : page.split(QLatin1Char('\n')))
        if (line.contains(needle))
            return line.simplified();
    return QString();
}

}  // namespace regtest
