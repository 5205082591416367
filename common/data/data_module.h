#pragma once

#include <QObject>
#include <QString>
#include <memory>

class AppSettings;
class Database;
class Dataset;

// What the data modules of both programs share: the program's one
// connection (its own, or an open one lent by a test or a tool), the shared
// table objects made on it, and the start that opens the database named by
// the settings and brings it up to date.
class DataModule : public QObject {
    Q_OBJECT
public:
    // The program's own connection, not yet open: DataModuleCreate() opens it.
    explicit DataModule(QObject* parent = nullptr);
    // Over a database that is already open; it must outlive this object.
    explicit DataModule(Database& db, QObject* parent = nullptr);
    ~DataModule() override;

    // Start-up: closes the shared tables and the connection, opens the
    // database of the settings (the SQLite file is created when missing) and
    // runs start(). Throws DbError naming the file or server and the reason;
    // the module then stays without a connection and leaves no new file.
    void DataModuleCreate(const AppSettings& settings);

    Database& db() const { return *db_; }

protected:
    // Brings the schema up to date and opens what stays open from start-up.
    virtual void start() = 0;
    // A shared table object on the connection, owned by this module.
    Dataset* table(const QString& name, const QString& order = QString());
    // The table objects go before the connection they read from: derived
    // destructors call this first.
    void deleteTables();

private:
    std::unique_ptr<Database> ownDb_;
    Database* db_;
};
