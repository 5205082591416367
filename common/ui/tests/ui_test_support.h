#pragma once

#include "data/database.h"
#include "data/dataset.h"
#include "data/migrations.h"
#include "data/table_def.h"
#include "data/testing/test_database.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

// A small register for the control and screen tests: one column of each kind
// the controls handle, and a list of groups for the drop-down.
namespace uitest {

inline TableDef peopleTable() {
    TableDef t;
    t.name = QStringLiteral("Pessoa");
    t.columns = {{QStringLiteral("Cod"), ColType::AutoNumber},
                 {QStringLiteral("Nome"), ColType::Text, 10, true},
                 {QStringLiteral("CdGrupo"), ColType::Int16},
                 {QStringLiteral("Valor"), ColType::Double},
                 {QStringLiteral("Data"), ColType::Date},
                 {QStringLiteral("MesRef"), ColType::Text, 7},
                 {QStringLiteral("CNPJ"), ColType::Text, 20},
                 {QStringLiteral("Ativo"), ColType::Bool},
                 {QStringLiteral("Obs"), ColType::Memo},
                 {QStringLiteral("Ata"), ColType::Memo},
                 {QStringLiteral("Foto"), ColType::Text, 150}};
    return t;
}

inline TableDef groupTable() {
    TableDef t;
    t.name = QStringLiteral("Grupo");
    t.columns = {{QStringLiteral("Cod"), ColType::AutoNumber},
                 {QStringLiteral("Nome"), ColType::Text, 30, true}};
    return t;
}

// A fresh database on the engine under test with both tables.
class Fixture {
public:
    Database& open() {
        Database& db = tdb_.open();
        schema_ = Schema();
        schema_.add(peopleTable());
        schema_.add(groupTable());
        db.setSchema(&schema_);
        createTable(db, peopleTable());
        createTable(db, groupTable());
        return db;
    }
    Database& db() { return tdb_.db(); }
    void addPerson(const QString& name, const QVariant& group = QVariant(),
                   const QVariant& value = QVariant()) {
        db().exec(QStringLiteral("INSERT INTO Pessoa (Nome, CdGrupo, Valor) VALUES (?, ?, ?)"),
                  {name, group, value});
    }
    int addGroup(const QString& name) {
        return db()
            .insertReturning(QStringLiteral("INSERT INTO Grupo (Nome) VALUES (?)"), {name},
                             QStringLiteral("Cod"))
            .toInt();
    }
    QVariant stored(const QString& column, const QString& name) {
        return db().scalar(QStringLiteral("SELECT %1 FROM Pessoa WHERE Nome = ?").arg(column),
                           {name});
    }

private:
    TestDatabase tdb_;
    Schema schema_;
};

// Shows a window and waits until it is active, so focus and keys behave.
inline bool showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Types text key by key into the focused widget, accented letters included
// (QTest::keyClicks refuses anything outside ASCII).
inline void typeText(const QString& text) {
    for (const QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        const char16_t upper = c.toUpper().unicode();
        const Qt::Key code = upper < 0x100 ? Qt::Key(upper) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, target, code, QString(c), Qt::NoModifier);
    }
}

// Presses a key on the focused widget, as the keyboard would.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

}  // namespace uitest
