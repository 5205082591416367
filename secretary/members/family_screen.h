/*
 * Declares the screen that shows a FamilyBook's views and passes the user's choices to it. The
 * controls and click handlers are public, while the building, locking and label methods stay
 * private. The constructor sets the control pointers, partly through memberBox and buildRelatives.
 */
#pragma once

#include "ui/screen.h"

class DbCheckBox;
class DbDateEdit;
class DbGrid;
class DbLineEdit;
class DbLookupCombo;
class DbNavigator;
class FamilyBook;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolBar;
class QToolButton;
class TTab;

// "Familias": members made family leaders, put into a leader's family and
// taken out again, and the relatives of each family who are not members.
class TFFamilias : public Screen {
    Q_OBJECT
public:
    explicit TFFamilias(TTab& tab, QWidget* parent = nullptr);
    ~TFFamilias() override;

    FamilyBook& book() const { return *book_; }

    QToolBar* ToolBar;
    QLabel* LblLider;
    DbGrid* GridSemFamilia;
    DbGrid* GridLideres;
    DbGrid* GridFamilia;
    DbGrid* GridOutros;
    DbLookupCombo* CmbParentescoSemFamilia;
    DbLookupCombo* CmbParentescoLider;
    DbLookupCombo* CmbParentescoFamilia;
    DbNavigator* NavSemFamilia;
    DbNavigator* NavLideres;
    DbNavigator* NavFamilia;
    DbNavigator* NavOutros;
    QToolButton* BtnExcluirOutro;
    DbLineEdit* EdtOutroNome;
    DbDateEdit* EdtOutroDataNasc;
    QGroupBox* PnlOutros;
    DbNavigator* NavPainel;
    QPushButton* BtnSairPainel;
    QPushButton* BtnIncluirLider;
    QPushButton* BtnIncluirFamilia;
    QPushButton* BtnSairLideranca;
    QPushButton* BtnSairFamilia;

    void BtnIncluirLiderClick();
    void BtnIncluirFamiliaClick();
    void BtnSairLiderancaClick();
    void BtnSairFamiliaClick();
    void LblOutrosClick();
    void ToolImprimirClick();

private:
    // The pointer references are outputs: the box is returned, and its three controls are stored
    // in the members passed in.
    QGroupBox* memberBox(const QString& title, Dataset* view, DbGrid*& grid,
                         DbLookupCombo*& relationship, DbNavigator*& navigator,
                         const QString& name);
    QWidget* buildRelatives();
    void ParentescoChange(Dataset* view);
    void removeRelative();
    void updateLocks();
    void showLeader();

    TTab& tab_;
    // Created with the screen as its Qt parent, which therefore deletes it. The destructor removes
    // the bound controls first.
    FamilyBook* book_;
    // Filled at the end of buildRelatives, for updateLocks to enable or disable as one group.
    QList<QWidget*> relativeControls_;
};
