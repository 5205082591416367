#pragma once

#include "queries/list_export.h"

#include <QList>
#include <QObject>
#include <QString>

class Database;
class Dataset;

// The member list of "Exportar Lista de Membros": every column of the
// member and the names its codes stand for, read by one query whose Where
// line and Order line follow the user's choices:
//   all current members (Ativo true), or every member of one main
//   situation whether current or not (situation 4 lists the dead archive);
//   by registration number or by name in Portuguese order.
class MemberExportList : public QObject {
    Q_OBJECT
public:
    enum class Order { Registro, Nome };

    explicit MemberExportList(Database& db, QObject* parent = nullptr);

    Dataset& dataset() const { return *list_; }

    // Each choice re-opens the list.
    void showAll();
    void showSituation(int situationCode);
    void setOrder(Order order);
    Order order() const { return order_; }

    // The spreadsheet's columns: every member column, each code followed by
    // the name it stands for, grouped as the register shows them.
    static QList<ListExportColumn> exportColumns();
    // The name the exported files are called by.
    static QString listName();

private:
    void reopen();

    Dataset* list_;
    Order order_ = Order::Registro;
};
