#pragma once

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQuery;
class QSqlRecord;
class QTableWidget;
class QVBoxLayout;

// The bare side of a screen benchmark: a plain Qt window with the controls
// the program's screen has, laid out the same way (a tool bar on top, the
// fields on the left, the totals and the lists on the right), filled
// straight from plain queries and then shown and painted. Nothing of the
// program's own widgets or data module is used.
// A column of a bare list: where it is in the query's rows and how it is written.
struct BareColumn {
    // Money: a currency column as the engine keeps it; Amount: a plain decimal.
    enum Kind { Text, Date, Money, Amount };
    int index;
    Kind kind = Text;
};

class BareWindow : public QWidget {
public:
    // `moneyInUnits`: amounts come as ten-thousandths (SQLite), not as decimals.
    BareWindow(const QString& title, bool moneyInUnits);

    void addTools(const QStringList& texts);
    // One row of the fields: a caption and its control.
    QLineEdit* addEdit(const QString& caption, const QString& text = {});
    // A drop-down of every row of `rows`: the first column is the code kept
    // as the item's data, the second the text shown.
    // With `code`, a code box stands before it on the same row.
    QComboBox* addCombo(const QString& caption, QSqlQuery& rows, bool code = false);
    QCheckBox* addCheck(const QString& text);
    QPushButton* addButton(const QString& text);
    // A caption and its value in the totals box.
    QLabel* addTotal(const QString& caption, const QString& value);
    // A list of every row of `rows`, the columns `columns` of each (dates
    // and amounts written as the screen writes them), under `headers`.
    // With `last`, the last row read is kept there (the row the screen
    // stands on once its list is read).
    QTableWidget* addTable(const QStringList& headers, QSqlQuery& rows,
                           const QList<BareColumn>& columns, int stretch = 1,
                           QSqlRecord* last = nullptr);
    // An amount read as the engine keeps it, written as the screen does.
    QString money(const QVariant& value) const;
    // A plain decimal amount, written as the screen does.
    static QString amount(double value);
    // Puts a control of its own in the fields (a code beside its name).
    void addField(const QString& caption, QWidget* control);

private:
    QVBoxLayout* left_;
    QGridLayout* fields_;
    QGridLayout* totals_;
    QVBoxLayout* right_;
    QVBoxLayout* top_;
    int fieldRows_ = 0;
    int totalRows_ = 0;
    bool moneyInUnits_;
};
