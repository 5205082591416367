#pragma once

#include "data/dataset.h"
#include "query/date_range.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class DbGrid;
class QLabel;

// The list of cash periods to choose one from (the treasury's closed and
// open months, one row each, with their first and last day and balances).
// The program passes the rows it keeps (a table with lookups, ordered); the
// picker shows them read-only, whole-row, under the caption "Períodos :  (n)"
// and answers the days of the row chosen.
//
//     auto* periods = new CashPeriodPicker(tab.TbCaixaFech, "Data_Ini", "Data_Fim");
//     periods->setColumns({"M_es", "Data_Ini", "Data_Fim", "SaldoIni", "Creditos", "Debitos",
//     "SaldoFim"}); periods->selectLast();
class CashPeriodPicker : public QWidget {
    Q_OBJECT
public:
    // `rows` stays the program's; it is opened here when closed.
    CashPeriodPicker(Dataset* rows, const QString& firstDayField, const QString& lastDayField,
                     QWidget* parent = nullptr);

    // Fields shown, in order (captions and formats as the dataset has them).
    void setColumns(const QStringList& fields, const QList<int>& widths = {});
    // "Períodos :  (" + n + ")" by default; the count is put after the prefix.
    void setCaptionPrefix(const QString& prefix);
    DbGrid* grid() const { return grid_; }
    Dataset* rows() const { return rows_; }

    // Reads the rows again (after a closing), keeping the chosen period.
    void refresh();
    void selectLast();

    bool hasPeriod() const;
    // The days of the chosen row. Throws QueryRefusal when there is no row
    // or the row lacks either day ("Selecione um período!").
    DateRange range() const;

signals:
    void periodChanged();

private:
    void updateCaption();

    QPointer<Dataset> rows_;
    QString firstField_;
    QString lastField_;
    QString prefix_;
    QLabel* caption_;
    DbGrid* grid_;
};
