#pragma once

#include "payables/classification_choices.h"
#include "ui/screen.h"

#include <QString>
#include <QStringList>

#include <functional>

class DbAmountEdit;
class DbDateEdit;
class DbGrid;
class DbLineEdit;
class DbNavigator;
class QAction;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QToolBar;
class QVBoxLayout;
class TTab;

// What the single-payable screen and the payment screen share: the tool bar,
// the payable's fields bound to the screen's own list of payables, the five
// classification drop-downs, the list with its navigator and the total under
// it. Each screen declares its fields and buttons.
class PayableScreen : public Screen {
    Q_OBJECT
public:
    ~PayableScreen() override;
    TTab& tab() const { return tab_; }
    Dataset* payables() const { return Pgto; }
    ClassificationChoices& choices() const { return *choices_; }

protected:
    PayableScreen(TTab& tab, const QString& caption, QWidget* parent);

    QAction* addTool(const QString& name, const QString& text);
    void addToolSeparator();
    // Fields of the payable, one per row of the fields box.
    DbLineEdit* addLine(const QString& name, const QString& caption, const QString& field);
    DbDateEdit* addDate(const QString& name, const QString& caption, const QString& field);
    DbAmountEdit* addAmount(const QString& name, const QString& caption, const QString& field);
    void addChoice(ClassificationChoices::Kind kind, const QString& name, const QString& caption,
                   const QString& field);
    void addRow(QWidget* caption, QWidget* field);
    // The rows that name the payable: its code (shown only), document,
    // supplier and instalment. Returns the document's edit.
    DbLineEdit* addIdentityRows();
    // The drop-downs from the department to the congregation.
    void addClassificationRows();
    // The list's columns, once the list is open.
    void showColumns(const QStringList& fields, const QList<int>& widths);
    // Saves the payable with `save`; a refusal shows as a warning and a
    // database error as such, and the payable stays in edit. Once saved, the
    // list is read again and `shown` fills in what stands under it.
    bool saveAndRefresh(const std::function<void()>& save, const std::function<void()>& shown);
    QVBoxLayout* listArea() const { return listArea_; }
    QHBoxLayout* footer() const { return footer_; }
    QGroupBox* fieldsBox() const { return fieldsBox_; }
    QList<QWidget*> fieldOrder() const { return order_; }

    bool focusNextPrevChild(bool next) override;

    Dataset* Pgto;
    DbGrid* GridPgto;
    DbNavigator* NavPgto;
    QLabel* LbTotal;

private:
    TTab& tab_;
    ClassificationChoices* choices_;
    QToolBar* toolBar_;
    QGroupBox* fieldsBox_;
    QGridLayout* fields_;
    int fieldRow_ = 0;
    QVBoxLayout* listArea_;
    QHBoxLayout* footer_;
    QList<QWidget*> order_;
};
