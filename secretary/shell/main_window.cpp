#include "shell/main_window.h"

#include "backup/automatic_backup.h"
#include "history/history_session.h"
#include "shell/agenda_reminder.h"
#include "shell/church_lines.h"
#include "shell/login_screen.h"
#include "shell/menu_table.h"
#include "shell/shell_icons.h"
#include "shell/sibling_programs.h"
#include "shell/workspace.h"

#include "data/app_settings.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "ui/desktop.h"
#include "ui/screen.h"
#include "ui/under_construction.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

namespace {

const QString kAgenda = QStringLiteral("TFAgenda");
const QString kBackup = QStringLiteral("TFBackup");

// Joins {"A", "B"} into "A/B". A path of one part gives the bare caption, the same key the top
// menus are stored under.
QString menuKey(const QStringList& path) {
    return path.join(QLatin1Char('/'));
}

}  // namespace

TFMenu::TFMenu(TTab& tab, const MakerAddresses& maker, const QString& siblingsFolder,
               const QString& backupFolder, QWidget* parent)
    : MainWindowBase(parent),
      tab_(tab),
      maker_(maker),
      siblingsFolder_(siblingsFolder),
      backupFolder_(backupFolder) {
    setObjectName(QStringLiteral("FMenu"));
    setMakerPages({maker_.site, maker_.help, maker_.contact, maker_.email});
    setWindowTitle(QStringLiteral("Orvel"));
    setWindowIcon(shellIcon(ShellIcon::Church));
    workspace_ = new MdiWorkspace(this);
    setCentralWidget(workspace_);
    agendaView_ = new Dataset(tab_.db(), this);
    AgendaReminder::prepareView(*agendaView_);
    buildMenus();
    buildToolBar();
    buildStatusBar();
    if (!screenHost())
        setScreenHost(this);
    FormCreate();
}

TFMenu::~TFMenu() {
    // The screens go first, while the window they tell about their closing
    // is still whole.
    delete workspace_;
    workspace_ = nullptr;
    if (screenHost() == this)
        setScreenHost(nullptr);
}

QString TFMenu::versionText() {
    return QStringLiteral("13,0835");
}

// Call this before the first show, since showEvent() looks at the flag only then. Without a login
// the window counts as logged in, which lets the agenda reminder run; master_ is not touched.
void TFMenu::setLoginOnShow(bool on) {
    loginOnShow_ = on;
    if (!on)
        loggedIn_ = true;
}

// --- building the window ---------------------------------------------------------

void TFMenu::buildMenus() {
    QHash<QString, QMenu*> menus;
    for (const TopMenuDef& top : topMenus()) {
        QMenu* menu = menuBar()->addMenu(top.caption);
        menu->setObjectName(QStringLiteral("Menu") + top.caption);
        menu->menuAction()->setToolTip(top.hint);
        menu->menuAction()->setStatusTip(top.hint);
        menu->setToolTipsVisible(true);
        menus.insert(top.caption, menu);
    }
    windowsMenu_ = menus.value(QStringLiteral("Janelas"));

    // Finds the menu for a path and creates missing levels on the way. For {"A", "B", "C"} it
    // starts at top menu A, then looks up or adds "A/B" and "A/B/C". The first part must be the
    // caption of a menu made above.
    const auto menuFor = [&](const QStringList& path) {
        QMenu* menu = menus.value(path.first());
        for (int depth = 2; depth <= path.size(); ++depth) {
            const QString key = menuKey(path.mid(0, depth));
            QMenu* sub = menus.value(key);
            if (!sub) {
                sub = menu->addMenu(path.at(depth - 1));
                sub->setObjectName(QStringLiteral("Menu") + key);
                sub->setToolTipsVisible(true);
                menus.insert(key, sub);
            }
            menu = sub;
        }
        return menu;
    };

    for (const MenuItemDef& item : menuItems()) {
        QMenu* menu = menuFor(item.path);
        QAction* action = menu->addAction(shellIcon(item.icon), item.caption);
        action->setIconVisibleInMenu(item.icon != ShellIcon::None);
        action->setEnabled(!item.disabled);
        if (!item.shortcut.isEmpty())
            action->setShortcut(QKeySequence(item.shortcut));
        if (!item.hint.isEmpty()) {
            action->setToolTip(item.hint);
            action->setStatusTip(item.hint);
        }
        // The action keeps a reference to the item, not a copy, so the table behind menuItems()
        // must live as long as the window. The tool buttons rely on the same.
        connect(action, &QAction::triggered, this, [this, &item] { openItem(item); });
        if (item.separatorAfter)
            menu->addSeparator();
    }
    // Has to follow the loop over the items, because submenus exist only once an item has asked
    // for them. Keys without a menu are skipped.
    for (const QString& key : disabledSubmenus())
        if (QMenu* menu = menus.value(key))
            menu->menuAction()->setEnabled(false);
}

void TFMenu::buildToolBar() {
    QToolBar* bar = buildMainToolBar(32);
    for (const QString& hint : toolBarOrder()) {
        if (hint.isEmpty()) {
            bar->addSeparator();
            continue;
        }
        // The first item whose toolButton equals the hint supplies the icon and the action; the
        // break keeps a second match from adding another button.
        for (const MenuItemDef& item : menuItems()) {
            if (item.toolButton != hint)
                continue;
            addToolButton(hint, shellIcon(item.icon), hint, [this, &item] { openItem(item); });
            break;
        }
    }

    // The clock at the right end.
    auto* spacer = new QWidget(bar);
    // The empty widget takes all the spare width and so pushes the clock to the right.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    clock_ = new QLabel(bar);
    clock_->setObjectName(QStringLiteral("Relogio"));
    clock_->setToolTip(QStringLiteral("Horas"));
    clock_->setAlignment(Qt::AlignCenter);
    clock_->setFrameShape(QFrame::Panel);
    clock_->setFrameShadow(QFrame::Sunken);
    QFont clockFont = clock_->font();
    clockFont.setBold(true);
    clockFont.setPointSizeF(clockFont.pointSizeF() * 1.3);
    clock_->setFont(clockFont);
    // Measured after the bold, larger font is set, so the label does not change width as the
    // digits change.
    clock_->setMinimumWidth(clock_->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) +
                            24);
    bar->addWidget(clock_);
    const auto tick = [this] {
        clock_->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    };
    // Without this first call the clock would stay blank until the timer fires a second later.
    tick();
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, tick);
    timer->start(1000);
}

void TFMenu::buildStatusBar() {
    // Other methods address these panels by position: FormShow() reads the version from panel 0
    // and FormCreate() fills panel 3.
    buildStatusPanels({{100, Qt::AlignCenter, versionText()},
                       {150, Qt::AlignCenter, maker_.email},
                       {150, Qt::AlignCenter, maker_.site},
                       {50, Qt::AlignLeft | Qt::AlignVCenter, QString()}},
                      PanelFit::Widen, 4);
}

// --- the window's events ---------------------------------------------------------

void TFMenu::FormCreate() {
    activations_ = 0;
    Dataset& orvel = *tab_.TbOrvel;
    // If the church record cannot be opened, the window still comes up, with the plain title from
    // the constructor and panel 3 empty.
    try {
        if (!orvel.isOpen())
            orvel.open();
    } catch (const DbError& e) {
        showDbError(e, this);
        return;
    }
    setWindowTitle(ChurchLines::mainCaption(orvel));
    setStatusPanelText(3, ChurchLines::statusLine(orvel));
}

void TFMenu::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt can send a show event more than once, for instance after the window was hidden; the login
    // belongs to the first one only.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    // Put off to the event loop, so that the main window finishes showing before the modal login
    // blocks in exec().
    if (loginOnShow_)
        QTimer::singleShot(0, this, &TFMenu::FormShow);
}

void TFMenu::FormShow() {
    TFLogin login(tab_, maker_, this);
    login.setWindowTitle(QStringLiteral("Orvel - Secretaria de Igreja : ") + statusPanelText(0));
    login.exec();
    if (!login.loggedIn()) {
        close();
        return;
    }
    loggedIn_ = true;
    master_ = login.user() && login.user()->master;
    if (login.user())
        HistorySession::start(tab_.db(), login.user()->usuario);
    if (master_) {
        AppSettings settings = TTab::programSettings();
        AutomaticBackup::remindAtLogin(tab_.db(), secretaryBackupProgram(), settings, this);
    }
    // The window's coming back to the front after the login counts as its
    // first activation; when that happened before the login ended, count it now.
    QTimer::singleShot(0, this, [this] {
        if (activations_ == 0 && isActiveWindow())
            FormActivate();
    });
}

void TFMenu::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TFMenu::FormActivate() {
    // The reminder waits for the login; it then looks twice per run.
    if (!loggedIn_)
        return;
    // Counted before the test and before the query, so a look that ends in a database error is
    // used up too. With a limit of two, activations one and two look, and the third returns.
    ++activations_;
    if (activations_ > AgendaReminder::Activations || !ScreenRegistry::isBuilt(kAgenda))
        return;
    bool due = false;
    try {
        due = AgendaReminder::hasDueTasks(*agendaView_, today());
    } catch (const DbError& e) {
        showDbError(e, this);
        return;
    }
    if (due)
        openScreen(kAgenda);
}

void TFMenu::closeEvent(QCloseEvent* event) {
    if (!screensClosed()) {
        event->ignore();
        return;
    }
    if (loggedIn_ && !siteOpened_) {
        AppSettings settings = TTab::programSettings();
        AutomaticBackup::atClose(tab_.db(), secretaryBackupProgram(), settings, this);
    }
    // Nobody is left to read a message about the site.
    if (!siteOpened_) {
        siteOpened_ = true;
        openAddressQuietly(maker_.site);
    }
    event->accept();
}

// --- screens ---------------------------------------------------------------------

Screen* TFMenu::openedScreen(const QString& id) const {
    const QMdiSubWindow* sub = open_.value(id);
    return sub ? qobject_cast<Screen*>(sub->widget()) : nullptr;
}

Screen* TFMenu::openScreen(const QString& id, const QString& variant) {
    const ScreenDef* def = ScreenRegistry::find(id);
    if (!def || !def->create) {
        desktop().information(underConstructionText(), QString(), this);
        return nullptr;
    }
    if (def->kind == ScreenKind::Modal) {
        std::unique_ptr<Screen> screen;
        try {
            screen.reset(def->create(tab_, this));
            if (def->request)
                def->request(*screen, variant);
        } catch (const DbError& e) {
            showDbError(e, this);
            return nullptr;
        } catch (const RuleError& e) {
            showRuleError(e, this);
            return nullptr;
        }
        screen->exec();
        return nullptr;
    }
    if (QMdiSubWindow* sub = open_.value(id)) {
        bringForward(sub);
        Screen* screen = qobject_cast<Screen*>(sub->widget());
        if (screen && def->request)
            def->request(*screen, variant);
        return screen;
    }

    Screen* screen = nullptr;
    try {
        screen = def->create(tab_, workspace_);
    } catch (const DbError& e) {
        showDbError(e, this);
        return nullptr;
    } catch (const RuleError& e) {
        showRuleError(e, this);
        return nullptr;
    }
    // The size the screen asked for (resize() in its constructor), which the
    // work area would otherwise trade for the smallest its layout allows.
    const bool sized = screen->testAttribute(Qt::WA_Resized);
    const QSize asked = screen->size();
    // The screen this one was opened from comes back to the front when this
    // one closes (the work area would bring the one opened first).
    const QPointer<QMdiSubWindow> opener = workspace_->activeSubWindow();
    QMdiSubWindow* sub = workspace_->addSubWindow(screen);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(QStringLiteral("Sub") + id);
    sub->setWindowIcon(windowIcon());
    open_.insert(id, sub);
    addWindowEntry(id, sub, screen, def->listedInWindows);
    // Esc or the screen's own "Sair" close the screen; its frame goes with it.
    connect(screen, &Screen::closed, sub, &QMdiSubWindow::close, Qt::QueuedConnection);
    connect(screen, &Screen::closed, this, [this, sub, opener] {
        if (opener && workspace_->activeSubWindow() == sub)
            QTimer::singleShot(0, this, [this, opener] { bringForward(opener); });
    });
    screen->show();
    sub->show();
    if (sized)
        sub->resize(asked + (sub->size() - screen->size()));
    // A narrow register still shows its own title whole.
    if (sub->width() < screen->titleWidth() && screen->titleWidth() < workspace_->width())
        sub->resize(screen->titleWidth(), sub->height());
    workspace_->placeSubWindow(sub);
    workspace_->setActiveSubWindow(sub);
    if (def->request)
        def->request(*screen, variant);
    return screen;
}

void TFMenu::addWindowEntry(const QString& id, QMdiSubWindow* sub, Screen* screen, bool listed) {
    QPointer<QAction> guard;
    if (listed) {
        auto* entry = new QAction(screen->windowTitle(), windowsMenu_);
        entry->setObjectName(QStringLiteral("Janela") + id);
        windowsMenu_->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, sub] { bringForward(sub); });
        connect(screen, &QWidget::windowTitleChanged, entry, &QAction::setText);
        guard = entry;
    }
    const auto remove = [this, id, sub, guard] {
        if (open_.value(id) == sub)
            open_.remove(id);
        if (guard) {
            windowsMenu_->removeAction(guard);
            guard->deleteLater();
        }
    };
    connect(screen, &Screen::closed, this, remove);
    connect(sub, &QObject::destroyed, this, remove);
}

void TFMenu::bringForward(QMdiSubWindow* sub) {
    if (!sub)
        return;
    // Activating a minimized sub-window does not restore it, so that is done first.
    if (sub->isMinimized())
        sub->showNormal();
    sub->show();
    workspace_->setActiveSubWindow(sub);
    sub->raise();
}

// Tries to close the visible screens and tells whether all of them went. A sub-window still
// visible afterwards has refused, and the callers that must not go on then stop.
bool TFMenu::screensClosed() {
    const QList<QMdiSubWindow*> subs = workspace_->subWindowList();
    for (QMdiSubWindow* sub : subs)
        if (sub->isVisible())
            sub->close();
    // Takes a fresh list, since closing may have changed the first one.
    for (QMdiSubWindow* sub : workspace_->subWindowList())
        if (sub->isVisible())
            return false;
    return true;
}

// --- menu entries ----------------------------------------------------------------

void TFMenu::openItem(const MenuItemDef& item) {
    // The order decides when an item has several targets: handler, then sibling, then screen. A
    // negative sibling means there is none, and an item without a target does nothing.
    if (item.handler)
        (this->*item.handler)();
    else if (item.sibling >= 0)
        startSibling(item.sibling);
    else if (!item.screen.isEmpty())
        openScreen(item.screen, item.variant);
}

// The screens are closed before the question, so answering No leaves the program open without
// them. After Yes, close() runs screensClosed() again, and a screen that refused the first time
// can still stop the exit.
void TFMenu::exitProgram() {
    closeAllScreens();
    if (desktop().confirm(QStringLiteral("Deseja sair ?"), QString(), Desktop::Yes | Desktop::No,
                          this))
        close();
}

void TFMenu::runBackup() {
    // Checked first, so that nobody is asked to close windows for a backup that cannot start.
    if (!ScreenRegistry::isBuilt(kBackup)) {
        desktop().information(underConstructionText(), QString(), this);
        return;
    }
    if (!open_.isEmpty()) {
        if (!desktop().confirm(QStringLiteral("Para Executar o Backup Todas Janelas Serão "
                                              "Fechadas, Deseja Continuar?"),
                               QString(), Desktop::Yes | Desktop::No, this))
            return;
        // A screen whose user went back to save keeps the backup from running.
        if (!screensClosed())
            return;
    }
    openScreen(kBackup);
}

void TFMenu::openBackupFolder() {
    // Creates the folder with its parents if needed, so there is something to open before any
    // backup was made.
    QDir().mkpath(backupFolder_);
    if (!desktop().openUrl(QUrl::fromLocalFile(backupFolder_)))
        desktop().error(
            QStringLiteral("Não foi possível abrir a pasta de backup: ") + backupFolder_, QString(),
            this);
}

void TFMenu::cascadeScreens() {
    workspace_->cascadeSubWindows();
}

void TFMenu::minimizeAllScreens() {
    const QList<QMdiSubWindow*> subs = workspace_->subWindowList();
    if (subs.isEmpty())
        return;
    // Remembered before the loop, because changing the windows' states can move the activation.
    // The same window is then handled once more at the end.
    QMdiSubWindow* active = workspace_->currentSubWindow();
    for (QMdiSubWindow* sub : subs)
        sub->showMinimized();
    if (active)
        active->showMinimized();
}

void TFMenu::restoreAllScreens() {
    // "Maximizar" puts every screen back to its normal size, as it always has.
    const QList<QMdiSubWindow*> subs = workspace_->subWindowList();
    if (subs.isEmpty())
        return;
    QMdiSubWindow* active = workspace_->currentSubWindow();
    for (QMdiSubWindow* sub : subs)
        sub->showNormal();
    if (active)
        active->showNormal();
}

void TFMenu::closeActiveScreen() {
    if (QMdiSubWindow* active = workspace_->currentSubWindow())
        active->close();
}

void TFMenu::closeAllScreens() {
    // The result is dropped: a screen that refuses simply stays open.
    screensClosed();
}

void TFMenu::startSibling(int index) {
    // The index must lie within the list, since at() does not check for a fallback; openItem()
    // passes only values from zero up.
    const SiblingProgram& program = SiblingPrograms::all().at(index);
    if (!desktop().startProgram(SiblingPrograms::path(siblingsFolder_, program),
                                {program.argument}))
        desktop().error(SiblingPrograms::startFailedMessage(siblingsFolder_, program), QString(),
                        this);
}
