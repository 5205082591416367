#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

class Database;
class Dataset;

// The members filed under the row selected in a register (a profession, a
// schooling level), by name, removed members included. The list follows
// the register as its selection moves.
class RegisterMembers : public QObject {
    Q_OBJECT
public:
    // `codeColumn` is the member's column that points to the register
    // ("CdProfissao"); it is the program's own name, never typed by a user.
    RegisterMembers(Database& db, Dataset* registerTable, const QString& codeColumn,
                    QObject* parent = nullptr);

    Dataset& list() const { return *list_; }
    void open();
    void close();

private:
    void follow();

    QPointer<Dataset> register_;
    Dataset* list_;
    bool open_ = false;
};
