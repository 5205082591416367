#pragma once

#include "patrimony/patrimony_printouts.h"
#include "patrimony/patrimony_rules.h"
#include "register/register_screen.h"

class Database;
class Dataset;
class DbGrid;
class DbLookupCombo;
class DbNavigator;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;
class QTabWidget;

// What sets the two programs' patrimony registers apart.
struct PatrimonySetup {
    PatrimonyBook book;
    // The groups' list (the departments, the church functions), shared.
    Dataset* groups = nullptr;
    QString groupLookup;   // "Departamen_to", "Func_Ecles"
    QString groupCaption;  // "Departamento", "Departamento +"
    // Opens the groups' register: F5 in the drop-down (hint "F5 = Novo"),
    // or a click on its caption.
    RegisterOpener openGroup;
    bool groupOpensOnF5 = true;
    // Items may be deleted (after the navigator's question).
    bool canDelete = false;
    // A third tab "Lista" with every item of the current filter.
    bool listTab = false;
    // Two buttons on the report tab instead of the tool bar's drop-down.
    bool printButtons = false;
    // One navigator under the tabs, over the items or, on the report tab,
    // over the report list (instead of one of the report tab's own).
    bool sharedNavigator = false;
    PatrimonyPrintSetup print;
    // The printouts' preview opens beside the screen, not modal.
    bool previewApart = false;
};

// "Cadastro do Patrimônio" of both programs: the church's items, each with
// its number, its group, its place and who answers for it; an item leaves
// by an exit date and stays, listed under "Removidos". The second tab lists
// the items for the labels and the inventory report.
class PatrimonyScreen : public RegisterScreen {
    Q_OBJECT
public:
    PatrimonyScreen(Database& db, const PatrimonySetup& setup, QWidget* parent = nullptr);

    Dataset* items() const { return TbPatrim; }
    Dataset* reportList() const { return QryRelatorio; }

    // --- handlers -----------------------------------------------------------
    void RgFiltroClick(int choice);  // 0 "Ativos", 1 "Removidos", 2 "Todos"
    void RgOrdemClick(int choice);   // 0 "Código", 1 "Nome"
    void RbTodosDepartClick();
    void CmbDepartChange();
    void GridRelatorioTitleClick(int column);
    void printReport();
    void printLabels(PatrimonyLabelModel model, int columns);

    QTabWidget* PageControl1 = nullptr;
    QButtonGroup* RgFiltro = nullptr;
    QButtonGroup* RgOrdem = nullptr;
    QRadioButton* RbTodosDepart = nullptr;
    DbLookupCombo* CmbDepart = nullptr;
    QCheckBox* ChkTodos = nullptr;
    QLabel* PanelCount = nullptr;
    DbGrid* GridRelatorio = nullptr;

private:
    PatrimonyFilter currentFilter() const;
    void reopenReportList();
    void showCount();
    bool readyToPrint();
    void preview(std::unique_ptr<PrintableDocument> printout);
    void addSearchBox(class QFormLayout* form, const QString& caption, const QString& field);

    Database& db_;
    PatrimonySetup setup_;
    Dataset* TbPatrim = nullptr;
    Dataset* QryRelatorio = nullptr;
    QList<Dataset*> searchLists_;
    QString reportOrder_ = QStringLiteral("Nome");
};
