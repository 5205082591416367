#pragma once

#include "shell/maker_addresses.h"
#include "shell/session.h"

#include "ui/main_window_base.h"

#include <QDate>

class AppSettings;
class BackgroundPicture;
struct MenuItemDef;
class TTab;

// The treasury's main window: menus and tool bar that open one modal screen
// per task, the church in the caption and status bar, the background
// picture, and the session — the login when the window first shows, the
// read-only switch for users without the save right, and the end of the
// session written to the access log when the window closes.
class TFMenu : public MainWindowBase {
    Q_OBJECT
public:
    // Reads the church and the open period through the data module `tab`,
    // which outlives the window, and opens every screen over it.
    TFMenu(TTab& tab, const MakerAddresses& maker, QWidget* parent = nullptr);
    ~TFMenu() override;

    // "16,0530", shown in the status bar and the login window's caption.
    static QString versionText();

    // The login window opens as soon as this window is first shown; tests
    // switch that off and log in through setSession().
    void setLoginOnShow(bool on) { loginOnShow_ = on; }
    void setSession(const Session& session);
    const Session& session() const { return session_; }
    // After a master's login on a cash book never started: "Iniciar Sistema"
    // comes up at once, so the first day does not begin with a refusal.
    void offerSystemStart();

    // Background picture: a file (false, nothing changed, when it cannot be
    // read) or the built-in one. The appearance screens call these.
    bool setBackgroundPicture(const QString& path);
    void showBuiltInBackground();
    BackgroundPicture* backgroundPicture() const { return background_; }

    // The menu items that open a screen: a built screen of the table, or one
    // of the cash screens this window opens through its period gate.
    static bool isCashScreen(const MenuItemDef& item);
    static bool opensAScreen(const MenuItemDef& item);
    // Opens the item's screen as choosing it does (for the screenshots and
    // the benchmarks, which go through every screen).
    void openItemScreen(const MenuItemDef& item);

public slots:
    void askToExit();
    void openCredits();
    void openDebits();
    void openMonthClosing();
    void openBankCredit();
    void openBankDebit();
    void openTutorial();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose();

    void buildMenus();
    void buildToolBar();
    void openItem(const struct MenuItemDef& item);
    // Opens `screen` if the cash book has an open period, "Iniciar Sistema"
    // otherwise.
    void openWithPeriodGate(const QString& screen, bool closePeriodAfter);
    void openWithBankGate(const QString& screen);

    TTab& tab_;
    MakerAddresses maker_;
    Session session_;
    QDate startDay_;
    BackgroundPicture* background_ = nullptr;
    bool loginOnShow_ = true;
    bool shownOnce_ = false;
    bool closed_ = false;
};
