#pragma once

#include "cells/group_data.h"
#include "cells/group_page_context.h"
#include "cells/group_sheet_report.h"
#include "ui/screen.h"

class GroupMeetingsPage;
class GroupPeoplePage;
class GroupRecordPage;
class MeetingLauncherPanel;
class MemberChoices;
class QComboBox;
class QLabel;
class QMenu;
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

    // --- controls (named as the tests find them) -----------------------------
    QLabel* LblNome = nullptr;
    QComboBox* CmbGrupos = nullptr;  // the group switcher
    QToolBar* ToolBar = nullptr;
    QToolButton* ToolImprimir = nullptr;
    QMenu* MenuImprimir = nullptr;
    QAction* ToolComparativo = nullptr;
    QAction* ToolSair = nullptr;
    QTabWidget* PageControl = nullptr;

    // --- handlers -------------------------------------------------------------
    void CmbGruposChange(int index);
    void PageControlChange(int page);
    void PrintSheet(GroupSheetKind kind, bool allGroups);
    void ToolComparativoClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolBar();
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
