#pragma once

#include "data/database.h"
#include "data/password_hash.h"
#include "data/testing/test_database.h"
#include "database/tab.h"

#include <QString>
#include <QVariant>
#include <memory>

// A fresh membership database on the engine under test with its data
// module, and a quick way to add users.
class ShellFixture {
public:
    // The cost is set for the class, not for one hash, so it also covers passwords hashed by the
    // rules under test.
    ShellFixture() { PasswordHash::setCost(PasswordHash::Cost::Minimal); }
    ~ShellFixture() { close(); }

    TTab& open() {
        close();
        tab_ = std::make_unique<TTab>(tdb_.open());
        return *tab_;
    }
    void close() { tab_.reset(); }
    Database& db() { return tab_->db(); }
    TTab& tab() { return *tab_; }
    ConnectionSettings settings() const { return tdb_.settings(); }

    int addUser(const QString& usuario, const QString& password, bool master, bool ativo = true,
                const QString& nome = QString(), const QVariant& cdMembro = QVariant()) {
        return db()
            .insertReturning(QStringLiteral("INSERT INTO LoginAcesso (Usuario, Senha, Master, "
                                            "Ativo, Pastor, Nome, CdMembro) VALUES (?, ?, ?, ?, ?, "
                                            "?, ?)"),
                             {usuario, PasswordHash::make(password), master, ativo, false,
                              nome.isEmpty() ? usuario : nome, cdMembro},
                             QStringLiteral("Cod"))
            .toInt();
    }
    int addMember(const QString& nome) {
        return db()
            .insertReturning(QStringLiteral("INSERT INTO Membros (Nome, CdSexo, CdSituEcl1, Ativo) "
                                            "VALUES (?, 1, 1, ?)"),
                             {nome, true}, QStringLiteral("Registro"))
            .toInt();
    }
    QVariant userValue(int cod, const QString& column) {
        // A column name cannot be bound as a parameter, so it is put into the text; cod is bound.
        return db().scalar(QStringLiteral("SELECT %1 FROM LoginAcesso WHERE Cod = ?").arg(column),
                           {cod});
    }
    bool userFlag(int cod, const QString& column) {
        return Dialect::fromDb(userValue(cod, column), ColType::Bool).toBool();
    }
    int count(const QString& sql, const QVariantList& params = {}) {
        return db().scalar(sql, params).toInt();
    }

private:
    TestDatabase tdb_;
    std::unique_ptr<TTab> tab_;
};
