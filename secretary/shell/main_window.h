#pragma once

#include "shell/maker_addresses.h"
#include "host/screen_registry.h"

#include "ui/main_window_base.h"

#include <QDate>
#include <QHash>
#include <QPointer>
#include <functional>

class Dataset;
class MdiWorkspace;
class QLabel;
class QMdiSubWindow;
class QMenu;
class TTab;
struct MenuItemDef;

// The secretary's main window: an MDI frame whose menus and tool bar open one
// screen per task inside it (at most one of each, listed in "Janelas"), with
// the church in the caption and the status bar, the clock, the built-in
// background, the start-up login when the window first shows, and the
// reminder of agenda tasks that fall due.
class TFMenu : public MainWindowBase, public ScreenHost {
    Q_OBJECT
public:
    // Reads the church's settings row through the data module and makes
    // every screen over it. `siblingsFolder` and `backupFolder` come from the
    // settings file.
    TFMenu(TTab& tab, const MakerAddresses& maker, const QString& siblingsFolder,
           const QString& backupFolder, QWidget* parent = nullptr);
    ~TFMenu() override;

    // "13,0835", shown in the status bar and the login window's caption.
    static QString versionText();

    // The login window opens as soon as this window is first shown; tests
    // switch that off (the window is then usable at once).
    void setLoginOnShow(bool on);
    bool loggedIn() const { return loggedIn_; }
    // Whether the user of the start-up login is an administrator.
    bool loggedInAsMaster() const { return master_; }
    // Tests: the session as a login would leave it.
    void setLoggedIn(bool master) {
        loggedIn_ = true;
        master_ = master;
    }

    // ScreenHost
    Screen* openScreen(const QString& id, const QString& variant = QString()) override;
    Screen* openedScreen(const QString& id) const override;

    const MakerAddresses& maker() const { return maker_; }
    MdiWorkspace* workspace() const { return workspace_; }
    QMenu* windowsMenu() const { return windowsMenu_; }
    int activationCount() const { return activations_; }
    // Today's date for the agenda reminder; tests put a fixed day here.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

public slots:
    // "Sair": closes every screen, then asks before the program ends.
    void exitProgram();
    // "Backup": the backup window, once every screen agreed to close.
    void runBackup();
    void openBackupFolder();
    // The "Janelas" commands.
    void cascadeScreens();
    void minimizeAllScreens();
    // Every screen back to its normal size (not maximised).
    void restoreAllScreens();
    void closeActiveScreen();
    void closeAllScreens();
    // The agenda reminder; runs on every activation of the window.
    void FormActivate();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();

    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void openItem(const MenuItemDef& item);
    void startSibling(int index);
    // Closes every open screen; false when one of them stayed open (its
    // user chose to go back and save).
    bool screensClosed();
    // The screen's entry in "Janelas" (when `listed`) and what its closing clears.
    void addWindowEntry(const QString& id, QMdiSubWindow* sub, Screen* screen, bool listed);
    void bringForward(QMdiSubWindow* sub);

    TTab& tab_;
    MakerAddresses maker_;
    QString siblingsFolder_;
    QString backupFolder_;
    MdiWorkspace* workspace_ = nullptr;
    QMenu* windowsMenu_ = nullptr;
    QLabel* clock_ = nullptr;
    Dataset* agendaView_ = nullptr;
    QHash<QString, QPointer<QMdiSubWindow>> open_;
    int activations_ = 0;
    bool loginOnShow_ = true;
    bool loggedIn_ = false;
    bool master_ = false;
    bool shownOnce_ = false;
    bool siteOpened_ = false;
};
