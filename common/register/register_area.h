#pragma once

#include "data/db_error.h"

#include "register/register_rules.h"
#include "ui/db_navigator.h"
#include "ui/desktop.h"

#include <QGroupBox>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

#include "data/dataset.h"
class DbCheckBox;
class DbDateEdit;
class DbGrid;
class DbLineEdit;
class DbLookupCombo;
class QFormLayout;
class QHBoxLayout;
class QVBoxLayout;
class RuleError;

// Opens another register from a caption ending in " +", so a missing name
// can be added while a row is being typed.
using RegisterOpener = std::function<void(QWidget* parent)>;

// A drop-down of the names of another table that keeps the chosen code:
//     Choice(tab.TbBairro).opening(openBairro)
//     Choice(tab.TbCongreg).withCode("Id")
struct Choice {
    explicit Choice(Dataset* list) : source(list) {}
    Choice& showing(const QString& key, const QString& display) {
        keyField = key;
        displayField = display;
        return *this;
    }
    // An edit of the code beside the list, for those who know the codes.
    Choice& withCode(const QString& caption) {
        codeCaption = caption;
        return *this;
    }
    // The caption opens that register when clicked.
    Choice& opening(RegisterOpener opener) {
        openRegister = std::move(opener);
        return *this;
    }

    Dataset* source;
    QString keyField = QStringLiteral("Cod");
    QString displayField = QStringLiteral("Nome");
    QString codeCaption;
    RegisterOpener openRegister;
};

// One table's editing area in a register: the entry fields in focus order,
// the list of rows, a navigator, and what saving a row takes.
//
// Saving runs the steps declared with require(), trimBeforeSave() and
// beforeSave() in the order they were declared; the first refusal is shown
// with its message, the focus goes to its field and the row stays in edit.
// Then the row is written together with the afterWrite() steps in one
// transaction (a save lands whole or not at all), the list is read again in
// its order, and the afterSave() steps run.
class RegisterArea : public QGroupBox {
    Q_OBJECT
public:
    RegisterArea(Dataset* table, const QString& title, QWidget* parent = nullptr);
    ~RegisterArea() override;

    Dataset* table() const { return table_; }

    // --- entry fields, in the order the focus visits them -------------------
    DbLineEdit* addText(const QString& label, const QString& field);
    // Shown only (a code, a lookup).
    DbLineEdit* addShown(const QString& label, const QString& field);
    DbCheckBox* addCheck(const QString& caption, const QString& field);
    DbDateEdit* addDate(const QString& label, const QString& field);
    DbLookupCombo* addChoice(const QString& label, const QString& field, const Choice& choice);
    // Any other widget on a row of its own (a counter, a search drop-down).
    void addRow(const QString& label, QWidget* widget);
    // The rows added after this go into a column of their own beside the
    // ones before: a long form laid out for a wide, short screen. The focus
    // still runs down the first column, then down the next.
    void startNextColumn();
    // Every text field and drop-down added so far keeps at least this width,
    // so that columns side by side never squeeze a name or a date.
    void keepFieldWidth(int pixels);
    QWidget* firstEntry() const { return entries_.isEmpty() ? nullptr : entries_.first(); }
    // The caption of a field's row ("Bairro +"), null when it has none.
    QWidget* captionOf(const QString& field) const;

    // --- list and navigator ---------------------------------------------------
    DbGrid* setList(const QStringList& fields, const QString& caption = QString());
    // Its insert, save and cancel buttons go through this area's rules.
    DbNavigator* setNavigator(
        DbNavigator::Buttons buttons = DbNavigator::Buttons(DbNavigator::kMoveButtons));
    DbGrid* list() const { return list_; }
    DbNavigator* navigator() const { return navigator_; }

    // --- rules ------------------------------------------------------------------
    // Refuses a row without the field; the message defaults to the data
    // layer's own for the field's caption.
    void require(const QString& field, const QString& message = QString());
    void trimBeforeSave(const QString& field);
    // A step before writing: it may change the row, or throw RuleError to
    // refuse (shown as a box of the given kind).
    void beforeSave(std::function<void(Dataset&)> step,
                    Desktop::Kind refusalKind = Desktop::Kind::Information);
    // Runs in the transaction that writes the row.
    void afterWrite(std::function<void(Dataset&)> step);
    // Runs once the row is stored.
    void afterSave(std::function<void(Dataset&)> step);
    // Checked before a new row starts; throw RuleError to refuse.
    // The caption of the boxes that refuse a row (by their message); none:
    // the program's name.
    void setRefusalCaption(std::function<QString(const QString& message)> caption) {
        refusalCaption_ = std::move(caption);
    }
    QString refusalCaption(const QString& message) const;
    // What the user reads when the engine refuses the row for a unique key
    // (the same number saved meanwhile at another workstation): `message`
    // of the row as typed, the focus on `field`.
    void onUniqueKeyRefusal(std::function<QString(const Dataset&)> message,
                            const QString& field = QString(),
                            Desktop::Kind kind = Desktop::Kind::Information);
    void beforeNew(std::function<void()> check,
                   Desktop::Kind refusalKind = Desktop::Kind::Information);
    // Values of every new row, however it starts (button, navigator, typing
    // into an empty list).
    void setNewRowValue(const QString& field, const QVariant& value);
    void onNewRow(std::function<void(Dataset&)> step);
    // Whether a new row puts the focus in the first entry field (default yes).
    void setFocusOnNew(bool on) { focusOnNew_ = on; }
    // Asked before a row is deleted; none: deleted without a question.
    void setRemoveQuestion(const QString& question) { removeQuestion_ = question; }
    // This whole area is disabled while `other` edits or inserts a row.
    void lockWhileEditing(RegisterArea* other);

    // --- actions ------------------------------------------------------------------
    // A new row; a row being edited is saved first. False when refused.
    bool startNew();
    // True when nothing was pending or the row was stored.
    bool save();
    void cancelEdit();
    bool removeCurrent();

signals:
    void saved();

private:
    struct Step {
        std::function<void(Dataset&)> run;
        Desktop::Kind kind;
    };
    QString fieldCaption(const QString& field) const;
    RuleError inScreenWords(const RuleError& error) const;
    void addEntry(QWidget* caption, QWidget* control);
    QWidget* makeCaption(const QString& label, const RegisterOpener& opener);
    void refuse(const RuleError& error, Desktop::Kind kind);
    // Runs one change of the table; a refusal or an engine error is shown
    // and false comes back.
    bool tryChange(const std::function<void()>& change);
    void applyNewRowValues(Dataset& row);
    void updateState();

    QPointer<Dataset> table_;
    QVBoxLayout* layout_;
    QFormLayout* form_;
    QHBoxLayout* columns_ = nullptr;
    QVBoxLayout* navigatorSlot_;
    QVBoxLayout* listSlot_;
    QList<QWidget*> entries_;
    QHash<QString, QWidget*> captions_;
    DbGrid* list_ = nullptr;
    DbNavigator* navigator_ = nullptr;
    bool navigatorEdits_ = false;

    QList<Step> steps_;
    QList<std::function<void(Dataset&)>> afterWrite_;
    QList<std::function<void(Dataset&)>> afterSave_;
    QList<Step> newChecks_;
    QList<QPair<QString, QVariant>> newRowValues_;
    QList<std::function<void(Dataset&)>> newRowSteps_;
    std::function<void(Dataset&)> previousAfterInsert_;
    bool focusOnNew_ = true;
    QString removeQuestion_;
    std::function<QString(const Dataset&)> uniqueKeyMessage_;
    std::function<QString(const QString&)> refusalCaption_;
    QString uniqueKeyField_;
    Desktop::Kind uniqueKeyKind_ = Desktop::Kind::Information;
};
