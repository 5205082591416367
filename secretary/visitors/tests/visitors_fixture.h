#pragma once

#include "database/membership_schema.h"
#include "database/tab.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/migrations.h"
#include "data/testing/rows.h"
#include "data/testing/test_database.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>

#include <memory>

namespace visitest {

inline const Schema& schema() {
    return membershipSchema();
}

}  // namespace visitest

// A fresh membership database with the tables of these screens, its data
// module, and a fixed "today".
class VisitorsFixture {
public:
    void open() {
        tab_.reset();
        Database& db = testDb_.open();
        tab_ = std::make_unique<TTab>(db);
        db.setSchema(&visitest::schema());
        tab_->today = [this] { return today; };
    }
    void close() { tab_.reset(); }
    TTab& tab() { return *tab_; }
    Database& db() { return tab_->db(); }

    QVariant add(const QString& table, const QVariantMap& values, const QString& key = "Cod") {
        return zvtest::insertRow(db(), table, values, key);
    }
    QVariant scalar(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params);
    }
    QStringList column(const QString& sql, const QVariantList& params = {}) {
        return zvtest::firstColumn(db(), sql, params);
    }

    QDate today{2025, 6, 10};

private:
    TestDatabase testDb_;
    std::unique_ptr<TTab> tab_;
};

// The shown texts of a field, row by row.
inline QStringList shownColumn(const Dataset* ds, const QString& field) {
    QStringList out;
    const int index = ds->fieldIndex(field);
    for (int row = 0; row < ds->recordCount(); ++row)
        out << ds->displayTextAt(row, index);
    return out;
}
