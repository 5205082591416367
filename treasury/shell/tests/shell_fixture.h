/*
 * Gives a test a migrated treasury database and shortcuts that insert rows with plain SQL, so a
 * test can set up users and departments without passing the rules it is checking. Call open()
 * before the other methods, since db is null until then.
 */
#pragma once

#include "data/database.h"
#include "data/password_hash.h"
#include "data/testing/test_database.h"
#include "database/treasury_schema.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariant>

// A fresh treasury database on the engine under test, with quick password
// hashes (they still verify the real way).
struct ShellFixture {
    TestDatabase test;
    Database* db = nullptr;

    Database& open() {
        PasswordHash::setCost(PasswordHash::Cost::Minimal);
        db = &test.open();
        migrate(*db, treasuryMigrations());
        db->setSchema(&treasurySchema());
        return *db;
    }

    int count(const QString& sql, const QVariantList& params = {}) {
        return db->scalar(sql, params).toInt();
    }

    void addUser(const QString& name, const QString& password, bool master, bool salvar,
                 const QString& doc = QString(), const QDate& born = QDate(),
                 const QString& mother = QString()) {
        // Only the hash of the password is stored. An invalid born date is bound as a null
        // QVariant of type QDate, so DataNasc becomes NULL.
        db->exec(QStringLiteral("INSERT INTO Login (Usuario, Senha, Master, Salvar, Doc, DataNasc, "
                                "NomeMae) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {name, PasswordHash::make(password), master, salvar, doc,
                  born.isValid() ? QVariant(born) : QVariant(QMetaType(QMetaType::QDate)), mother});
    }

    void addDepartment(const QString& name, bool active) {
        db->exec(QStringLiteral("INSERT INTO Depart (Nome, Ativo) VALUES (?, ?)"), {name, active});
    }
};
