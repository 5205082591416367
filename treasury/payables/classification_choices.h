#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class Dataset;
class DbLookupCombo;
class QGridLayout;
class QLabel;
class QWidget;
class RegisterLabel;
class TTab;

// The drop-downs that classify a payment on the payables and receipt
// screens ("Congregação +", "Departamento +", "Despesa Geral +", "Sub Despesa
// +", "Forma Pgto +"): each captioned by a label that opens its register and
// reads the lists again when it closes, bound to a field of the screen's row
// (or unbound, for a screen that is not bound to a row). Choosing a general
// expense empties the sub-expense; while the sub-expense box has the focus it
// lists only the active items of the chosen group.
class ClassificationChoices : public QObject {
    Q_OBJECT
public:
    enum class Kind { Congregation, Department, ExpenseGroup, ExpenseItem, FormOfPayment };

    // `row` null: the drop-downs are not bound.
    ClassificationChoices(TTab& tab, Dataset* row, QWidget* screen);

    // Declares one drop-down: its object name, caption and field.
    DbLookupCombo* add(Kind kind, const QString& name, const QString& caption,
                       const QString& field);
    DbLookupCombo* combo(Kind kind) const { return combos_.value(kind); }
    RegisterLabel* label(Kind kind) const { return labels_.value(kind); }
    // The field a drop-down is bound to.
    QString field(Kind kind) const { return fields_.value(kind); }
    // The control for a field (rules name the field to focus).
    QWidget* controlFor(const QString& field) const;
    // The chosen code, null when none.
    QVariant key(Kind kind) const;
    void clear();

    // Opens the shared lists the drop-downs show; closes them (all but the
    // congregations, which other screens keep using) when the screen goes.
    void openLists();
    void closeLists();

    // Handlers.
    void CbDesp1Click();
    void CbDesp2Enter();
    void CbDesp2Exit();

signals:
    // A drop-down was clicked (the series screen counts changes).
    void picked(Kind kind);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Dataset* listOf(Kind kind) const;
    void openRegister(Kind kind);

    TTab& tab_;
    Dataset* row_;
    QWidget* screen_;
    QHash<Kind, DbLookupCombo*> combos_;
    QHash<Kind, RegisterLabel*> labels_;
    QHash<Kind, QString> fields_;
};
