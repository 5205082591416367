#pragma once

#include "register/register_area.h"
#include "ui/screen.h"

#include <QFlags>
#include <QList>
#include <QPointer>

#include <functional>

class QAction;
class QToolBar;
class QVBoxLayout;
class StateButtons;

// The register screen of both programs: a table's rows listed and edited
// with a tool bar "Novo", "Cancelar", "Salvar", "Sair" (and, where a
// register has them, "Remover" and a print button). A register is declared,
// not written: its caption, its table, its fields, its list, the fields it
// requires and the few rules of its own.
//
//     TFBairro::TFBairro(QWidget* parent) : RegisterScreen(parent) {
//         setWindowTitle("Cadastro de Bairros");
//         RegisterArea* area = addArea(tab.TbBairro);
//         area->addText("Nome", "Nome");
//         area->setList({"Nome"});
//         area->setNavigator();
//     }
//
// The tool bar works on the first area; a screen with two linked tables
// (groups and their items) adds a second area with its own navigator.
//
// Tables: each one the screen uses is opened (or read again) when the screen
// is built and left open or closed as it was found when the screen closes.
// Declare the shared tables first: opening a table also opens its lookups'
// tables, which then count as found open.
class RegisterScreen : public Screen {
    Q_OBJECT
public:
    enum Tool {
        NoTool = 0,
        New = 0x01,
        Remove = 0x02,
        Cancel = 0x04,
        Save = 0x08,
        Print = 0x10,
        Exit = 0x20,
    };
    Q_DECLARE_FLAGS(Tools, Tool)
    static constexpr int kUsualTools = New | Cancel | Save | Exit;

    explicit RegisterScreen(QWidget* parent = nullptr);
    ~RegisterScreen() override;

    // --- tables -------------------------------------------------------------
    // A table of the program's data module: opened when closed (and then
    // closed again on leaving), read again when found open.
    void useShared(Dataset* table);
    // A table of this screen's own: opened now, closed on leaving.
    void useOwn(Dataset* table);
    // A table other screens show from what this one changes: read again on
    // leaving, when it is open and not being edited.
    void refreshWhenLeaving(Dataset* table);

    // --- areas --------------------------------------------------------------
    // The first area is the register's; its table counts as shared unless
    // useOwn() named it. Its changes are watched for the closing question.
    RegisterArea* addArea(Dataset* table, const QString& title = QString());
    RegisterArea* mainArea() const { return areas_.isEmpty() ? nullptr : areas_.first(); }
    QVBoxLayout* body() const { return body_; }

    // --- tool bar -------------------------------------------------------------
    void setTools(Tools tools);
    QAction* tool(Tool which) const;
    QToolBar* toolBar() const { return toolBar_; }
    // A further button, enabled only while browsing unless told otherwise.
    QAction* addTool(const QString& caption, const std::function<void()>& handler,
                     bool whileBrowsingOnly = true);
    // "Editar" before "Novo": puts the row shown into edit, the focus on its
    // first field.
    QAction* addEditTool();
    // "Novo", "Cancelar" and "Salvar" always enabled, whatever the state.
    void setToolsAlwaysEnabled(bool on);
    void setPrintHandler(std::function<void()> print) { print_ = std::move(print); }
    // The Insert key starts a new row.
    void setInsertKeyStartsNew(bool on);
    // Off: Enter and Esc do nothing of their own.
    void setKeyHandling(bool on);

    // --- handlers -------------------------------------------------------------
    void ToolInsertClick();
    void ToolRemoveClick();
    void ToolCancelClick();
    void ToolSaveClick();
    void ToolPrintClick();
    void ToolExitClick();

private:
    void bindTools();
    void release();
    // Disconnects every table the screen uses from it and its children.
    void cutOffTables();

    QToolBar* toolBar_;
    QVBoxLayout* body_;
    QList<QPair<Tool, QAction*>> tools_;
    QList<QAction*> browsingTools_;
    StateButtons* toolState_ = nullptr;
    bool toolsAlwaysEnabled_ = false;
    class QShortcut* insertKey_ = nullptr;
    std::function<void()> print_;

    QList<RegisterArea*> areas_;
    QList<QPointer<Dataset>> own_;
    QList<QPointer<Dataset>> openedHere_;
    QList<QPointer<Dataset>> refreshed_;
    bool released_ = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RegisterScreen::Tools)
