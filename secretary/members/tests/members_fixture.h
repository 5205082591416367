#pragma once

#include "database/tab.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/testing/rows.h"
#include "data/testing/test_database.h"
#include "register/register_screen.h"
#include "host/screen_registry.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QStringList>

#include <memory>

// A fresh membership database with its data module, handed to the screens.
class MembersFixture {
public:
    void open() {
        tab_.reset();
        Database& db = testDb_.open();
        tab_ = std::make_unique<TTab>(db);
    }
    void close() { tab_.reset(); }
    TTab& tab() { return *tab_; }
    Database& db() { return tab_->db(); }

    // Returns the new row's key, or 0 for Ceps, where the caller already supplies the key.
    int add(const QString& table, const QVariantMap& values) {
        // Postal codes are keyed by the code itself, members by Registro.
        if (table == QLatin1String("Ceps")) {
            zvtest::insertRow(db(), table, values, QString());
            return 0;
        }
        const QString key =
            table == QLatin1String("Membros") ? QStringLiteral("Registro") : QStringLiteral("Cod");
        return zvtest::insertRow(db(), table, values, key).toInt();
    }
    int addMember(const QString& name, const QVariantMap& more = {}) {
        // Nome and CdSexo replace whatever the caller passed, while Ativo and CdSituEcl1 are
        // filled in only when absent.
        QVariantMap values = more;
        values.insert(QStringLiteral("Nome"), name);
        if (!values.contains(QStringLiteral("Ativo")))
            values.insert(QStringLiteral("Ativo"), true);
        values.insert(QStringLiteral("CdSexo"), 1);
        if (!values.contains(QStringLiteral("CdSituEcl1")))
            values.insert(QStringLiteral("CdSituEcl1"), 1);
        return add(QStringLiteral("Membros"), values);
    }
    QVariant scalar(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params);
    }
    int count(const QString& table) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }

private:
    TestDatabase testDb_;
    // Declared after the database, so it is destroyed before it.
    std::unique_ptr<TTab> tab_;
};

// The main window as the "+" captions see it: records what was asked for.
class RecordingHost : public ScreenHost {
public:
    RecordingHost() { setScreenHost(this); }
    ~RecordingHost() override { setScreenHost(nullptr); }
    Screen* openScreen(const QString& id, const QString&) override {
        opened << id;
        return nullptr;
    }
    Screen* openedScreen(const QString&) const override { return nullptr; }
    QStringList opened;
};

namespace membertest {

inline QStringList column(const Dataset& ds, const QString& field) {
    QStringList out;
    const int index = ds.fieldIndex(field);
    for (int row = 0; row < ds.recordCount(); ++row)
        out << ds.displayTextAt(row, index);
    return out;
}

}  // namespace membertest
