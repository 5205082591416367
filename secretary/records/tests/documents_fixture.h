#pragma once

#include "database/membership_schema.h"
#include "database/tab.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/migrations.h"
#include "data/testing/rows.h"
#include "data/testing/test_database.h"

#include <QDate>
#include <QStringList>

#include <memory>

namespace doctest {

inline const Schema& schema() {
    return membershipSchema();
}

inline void bringUpToDate(Database& db) {
    db.setSchema(&schema());
}

}  // namespace doctest

// The shown texts of a field, row by row.
inline QStringList membertestColumn(const Dataset* ds, const QString& field) {
    QStringList out;
    const int index = ds->fieldIndex(field);
    for (int row = 0; row < ds->recordCount(); ++row)
        out << ds->displayTextAt(row, index);
    return out;
}

// A fresh membership database with the letters' and records' tables, its
// data module, and a fixed "today".
class DocumentsFixture {
public:
    void open() {
        tab_.reset();
        Database& db = testDb_.open();
        tab_ = std::make_unique<TTab>(db);
        doctest::bringUpToDate(db);
        tab_->today = [this] { return today; };
    }
    void close() { tab_.reset(); }
    TTab& tab() { return *tab_; }
    Database& db() { return tab_->db(); }
    TestDatabase& testDb() { return testDb_; }

    QVariant add(const QString& table, const QVariantMap& values, const QString& key = "Cod") {
        return zvtest::insertRow(db(), table, values, key);
    }
    QVariant scalar(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params);
    }
    QStringList column(const QString& sql, const QVariantList& params = {}) {
        return zvtest::firstColumn(db(), sql, params);
    }
    // The church's settings row, with the fields the headers print.
    void setChurch(const QVariantMap& values) {
        QStringList sets;
        QVariantList params;
        for (auto it = values.begin(); it != values.end(); ++it) {
            sets << it.key() + QStringLiteral(" = ?");
            params << it.value();
        }
        db().exec(QStringLiteral("UPDATE Orvel SET ") + sets.join(QStringLiteral(", ")), params);
        tab_->TbOrvel->close();
        tab_->TbOrvel->open();
    }

    QDate today{2025, 6, 10};

private:
    TestDatabase testDb_;
    std::unique_ptr<TTab> tab_;
};
