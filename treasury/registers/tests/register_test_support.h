#pragma once

#include "data/database.h"
#include "data/dataset.h"
#include "data/dataset_model.h"
#include "data/testing/test_database.h"
#include "database/tab.h"
#include "register/register_screen.h"
#include "report/testing/pdf_text.h"
#include "ui/db_grid.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QAction>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

// What the register tests share: a fresh treasury database with its data
// module, and a few ways to work the screens as a user.
namespace regtest {

class Fixture {
public:
    TTab& fresh() {
        tab_.reset();
        tab_ = std::make_unique<TTab>(tdb_.open());
        return *tab_;
    }
    void reset() { tab_.reset(); }
    TTab& tab() { return *tab_; }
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

inline QWidget* toolButton(RegisterScreen& screen, QAction* action) {
    return screen.toolBar()->widgetForAction(action);
}

// Fails when the action has no button on the bar or the button is disabled. No click is sent then,
// and only this helper returns, not the test that called it.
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

}  // namespace regtest
