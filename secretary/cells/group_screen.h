#pragma once

#include "cells/group_data.h"
#include "cells/group_page_context.h"
#include "cells/group_sheet_report.h"
#include "cells/meeting_launcher.h"
#include "ui/screen.h"

#include <QList>

class DbGrid;
class DbLineEdit;
class DbLookupCombo;
class DbNavigator;
class DbPicture;
class GroupMeetingsPage;
class GroupPeoplePage;
class GroupRecordPage;
class LinkLabel;
class MeetingLauncherPanel;
class MemberChoices;
class MemberPicker;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolBar;
class QToolButton;
class TTab;

// The screen of a group model: "Cadastro de Células" for cells, "Escola
// Bíblica" for Bible-school classes. Three tabs: the group's record; its
// participants and friends; its meetings with their roll-calls and the
// meeting-date launcher. The print menu prints the sheets of the group or of
// every group. Each page is a class of its own; the screen holds the group
// switcher and the tool bar, and composes them.
class GroupScreen : public Screen {
    Q_OBJECT
public:
    GroupScreen(TTab& tab, const GroupModel& model, QWidget* parent = nullptr);
    ~GroupScreen() override;

    GroupData& data() const { return *data_; }
    const GroupModel& model() const { return data_->model(); }

    enum Page { Record, People, Meetings };

    GroupRecordPage& recordPage() const { return *record_; }
    GroupPeoplePage& peoplePage() const { return *people_; }
    GroupMeetingsPage& meetingsPage() const { return *meetings_; }
    MeetingLauncherPanel& launcher() const { return *launcher_; }

    // --- controls (named as the tests find them; those of the pages are
    // theirs, shown here under the same names) --------------------------------
    QLabel* LblNome = nullptr;
    QComboBox* CmbGrupos = nullptr;  // the group switcher
    QToolBar* ToolBar = nullptr;
    QToolButton* ToolImprimir = nullptr;
    QMenu* MenuImprimir = nullptr;
    QAction* ToolComparativo = nullptr;
    QAction* ToolSair = nullptr;
    QTabWidget* PageControl = nullptr;

    // "Cadastro  "
    DbNavigator* NavGrupo = nullptr;
    QList<MemberPicker*> CmbPostos;  // one per post of the model
    DbLookupCombo* CmbTipo = nullptr;
    DbLineEdit* EdtFoto = nullptr;
    DbPicture* ImgGrupo = nullptr;
    QPushButton* BtnFotoGrupo = nullptr;

    // "Participantes  "
    DbGrid* GridMembros = nullptr;
    QRadioButton* RbMembros[3] = {};  // "Ativos", "Inativos", "Todos"
    QLabel* LblQtdMembros = nullptr;
    DbNavigator* NavMembros = nullptr;
    MemberPicker* CmbMembro = nullptr;
    DbPicture* ImgMembro = nullptr;
    QPushButton* BtnIncluirLideranca = nullptr;
    DbGrid* GridAmigos = nullptr;
    QRadioButton* RbAmigos[3] = {};
    QLabel* LblQtdAmigos = nullptr;
    DbNavigator* NavAmigos = nullptr;
    DbLineEdit* EdtAmigoNome = nullptr;
    QPushButton* BtnIncluirFoto = nullptr;
    QPushButton* BtnMaisCampos = nullptr;
    QGroupBox* PnlAmigos = nullptr;  // " Amigos Frequentadores "

    // "Reuniões  "
    DbGrid* GridReunioes = nullptr;
    QLineEdit* EdtDataHora = nullptr;
    DbNavigator* NavReunioes = nullptr;
    QPushButton* BtnGerarLista = nullptr;
    DbGrid* GridPresMem = nullptr;
    DbGrid* GridPresAmig = nullptr;
    DbPicture* ImgPresMem = nullptr;
    DbPicture* ImgPresAmig = nullptr;
    QLabel* LblQtdPresMem = nullptr;
    QLabel* LblQtdPresAmig = nullptr;
    QPushButton* BtnImprimirLista = nullptr;
    QCalendarWidget* Calendario = nullptr;
    LinkLabel* LblDataHora = nullptr;
    QGroupBox* PnlDatas = nullptr;  // "  Lançamento de Datas  "
    QLineEdit* EdtHora = nullptr;
    QCheckBox* ChkSemana[launcher::kWeeks] = {};
    QLineEdit* EdtSemana[launcher::kWeeks] = {};
    QCheckBox* ChkTodos = nullptr;
    QPushButton* BtnConfirmar = nullptr;
    QPushButton* BtnSairDatas = nullptr;

    // --- handlers -------------------------------------------------------------
    void CmbGruposChange(int index);
    void PageControlChange(int page);
    void CalendarioClick(const QDate& day);
    void PrintSheet(GroupSheetKind kind, bool allGroups);
    void ToolComparativoClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolBar();
    void takePageControls();
    void fillSwitcher();
    void showGroup();
    void showCounters();
    void showPhotos();

    TTab& tab_;
    GroupData* data_ = nullptr;
    MemberChoices* memberList_ = nullptr;  // every member by name, for the pickers
    GroupRecordPage* record_ = nullptr;
    GroupPeoplePage* people_ = nullptr;
    GroupMeetingsPage* meetings_ = nullptr;
    MeetingLauncherPanel* launcher_ = nullptr;
    bool filling_ = false;
};
