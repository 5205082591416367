#pragma once

#include "data/dataset.h"
#include "ui/desktop.h"

#include <QDialog>
#include <QList>
#include <QPointer>

#include <functional>

class DbError;
class RuleError;
class StateButtons;

// The base of every window of the programs. Enter moves to the next control
// as Tab does (a memo or rich-text editor keeps it for a new line; a focused
// button is pressed); Esc closes; closing while a watched row is being edited
// or inserted asks whether to save first. Treasury screens run modal with
// exec(); the secretary puts the same screens in MDI sub-windows, so nothing
// here relies on being a window of its own.
class Screen : public QDialog {
    Q_OBJECT
public:
    explicit Screen(QWidget* parent = nullptr);
    ~Screen() override;

    // --- keys ---------------------------------------------------------------
    void setEnterMovesFocus(bool on) { enterMovesFocus_ = on; }
    // A control that uses Enter itself (a list where Enter chooses the row).
    static void keepEnterIn(QWidget* control);
    void setEscapeCloses(bool on) { escapeCloses_ = on; }

    // --- closing question ---------------------------------------------------
    // Closing while this dataset edits or inserts asks saveQuestion(): Yes
    // keeps the screen open so the user can save, Cancel drops the change
    // (discardChanges()) and closes.
    void watchForUnsavedChanges(Dataset* dataset);
    // Off: pending changes are dropped without a question.
    void setAskToSave(bool ask) { askToSave_ = ask; }
    static QString saveQuestion();

    // --- buttons that follow a dataset --------------------------------------
    StateButtons* bindStateButtons(Dataset* dataset, const QList<QObject*>& whileBrowsing,
                                   const QList<QObject*>& whileEditing);

    // --- messages -----------------------------------------------------------
    // The standard error box with the data layer's own text.
    void showDbError(const DbError& error);
    // The refusal's message (an information box unless told otherwise), then
    // the focus on the control bound to its field.
    void showRuleError(const RuleError& error, Desktop::Kind kind = Desktop::Kind::Information);
    // Puts the focus on the control bound to a field (of that dataset, when
    // given), showing its tab page first; false when there is none.
    bool focusField(const QString& field, Dataset* dataset = nullptr);
    // Runs an action and shows a RuleError or DbError it throws; true when
    // it went through.
    bool attempt(const std::function<void()>& action);
    // Saves the row; on refusal the message is shown and the row stays in edit.
    bool post(Dataset& dataset);

    // --- size -----------------------------------------------------------------
    // The width a window frame needs to show this screen's title whole, with
    // its icon and buttons ("Cadastro de D… tos" otherwise). A screen of its
    // own is made that wide when first shown; an MDI host widens the frame.
    int titleWidth() const;
    // A screen of its own that grew (a panel shown) is moved, and made
    // shorter if need be, so that it stays inside the screen it is on.
    void keepOnScreen();

signals:
    // The screen agreed to close (after the question, if any).
    void closed();

protected:
    // Whether the screen may close now; asks the closing question.
    virtual bool queryClose();
    // What Cancel in the closing question does: cancels the watched
    // datasets. Screens that must undo more override it.
    virtual void discardChanges();

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    // Every way out (Esc, "Sair", the window's close button) goes through close().
    void reject() override;

private:
    void watch(QObject* object);
    bool handleKey(QWidget* target, QKeyEvent* event);
    bool isMine(QWidget* widget) const;

    QList<QPointer<Dataset>> watched_;
    bool enterMovesFocus_ = true;
    bool escapeCloses_ = true;
    bool askToSave_ = true;
    bool closing_ = false;
    bool widenedToTitle_ = false;
};

// The same messages for code outside a Screen (a control, a navigator): the
// error box, and a refusal with the focus put on its field within the
// screen (or window) of `near`.
void showDbError(const DbError& error, QWidget* near = nullptr);
void showRuleError(const RuleError& error, QWidget* near,
                   Desktop::Kind kind = Desktop::Kind::Information);
