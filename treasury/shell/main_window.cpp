#include "shell/main_window.h"

#include "backup/automatic_backup.h"
#include "data/app_settings.h"
#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "history/history_session.h"
#include "shell/access_log.h"
#include "shell/background_picture.h"
#include "shell/gates.h"
#include "shell/login_screen.h"
#include "shell/menu_table.h"
#include "shell/screen_table.h"
#include "shell/shell_icons.h"
#include "ui/desktop.h"
#include "ui/formats.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

namespace {

const QString kBackgroundMissing = QStringLiteral("A Imagem de fundo não foi encontrada!");

// Joins a path into a hash key: {"Relatórios", "Resumo"} gives "Relatórios/Resumo". A path of one
// element is just its title, so top menus and submenus share one hash.
QString menuKey(const QStringList& path) {
    return path.join(QLatin1Char('/'));
}

}  // namespace

TFMenu::TFMenu(TTab& tab, const MakerAddresses& maker, QWidget* parent)
    : MainWindowBase(parent), tab_(tab), maker_(maker), startDay_(QDate::currentDate()) {
    setObjectName(QStringLiteral("FMenu"));
    setWindowTitle(QStringLiteral("Zelvara"));
    MakerAddresses::setCurrent(maker_);
    // "Contato" opens the site, then a new mail to the maker.
    setMakerPages({maker_.site, maker_.help, maker_.site, maker_.email});

    background_ = new BackgroundPicture(this);
    setCentralWidget(background_);
    buildMenus();
    buildToolBar();
    buildStatusPanels({{120, Qt::AlignCenter, versionText()},
                       {150, Qt::AlignCenter, maker_.site},
                       {150, Qt::AlignCenter, maker_.email},
                       {150, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Cod")}},
                      PanelFit::Shrink, 2);
    FormCreate();
}

TFMenu::~TFMenu() = default;

QString TFMenu::versionText() {
    return QStringLiteral("16,0530");
}

void TFMenu::setSession(const Session& session) {
    session_ = session;
    if (session.loggedIn())
        HistorySession::start(tab_.db(), session.user);
    FormActivate();
}

bool TFMenu::setBackgroundPicture(const QString& path) {
    return background_->load(path);
}

void TFMenu::showBuiltInBackground() {
    background_->showBuiltIn();
}

// --- building the window ---------------------------------------------------------

void TFMenu::buildMenus() {
    // Holds the menus made so far under their menuKey(). The top menus go in first because
    // menuFor() uses the one it looks up without a check, so each item path must begin with a
    // title from topMenus().
    QHash<QString, QMenu*> menus;
    for (const QString& top : topMenus()) {
        QMenu* menu = menuBar()->addMenu(top);
        menu->setObjectName(QStringLiteral("Menu") + top);
        menus.insert(top, menu);
    }
    // Walks down the path and creates submenus that are missing. For {"Financeiro", "Contas à
    // Pagar"} it starts at "Financeiro", looks up "Financeiro/Contas à Pagar" and adds it on the
    // first request. A submenu thus takes its place where its first item stands in the table.
    const auto menuFor = [&](const QStringList& path) {
        QMenu* menu = menus.value(path.first());
        for (int depth = 2; depth <= path.size(); ++depth) {
            const QString key = menuKey(path.mid(0, depth));
            QMenu* sub = menus.value(key);
            if (!sub) {
                sub = menu->addMenu(path.at(depth - 1));
                sub->setObjectName(QStringLiteral("Menu") + key);
                menus.insert(key, sub);
            }
            menu = sub;
        }
        return menu;
    };

    for (const MenuItemDef& item : menuItems()) {
        // Items without a path exist for the tool bar alone.
        if (item.path.isEmpty())
            continue;
        QAction* action = menuFor(item.path)->addAction(shellIcon(item.icon), item.caption);
        action->setObjectName(item.name);
        action->setIconVisibleInMenu(item.icon != ShellIcon::None);
        action->setVisible(!item.hidden);
        action->setEnabled(!item.disabled);
        // The lambda refers to the table entry itself, which works because menuItems() returns a
        // static list that lasts until the program ends.
        connect(action, &QAction::triggered, this, [this, &item] { openItem(item); });
    }

    for (const MenuSeparatorDef& separator : menuSeparators()) {
        QMenu* menu = menus.value(menuKey(separator.menu));
        if (!menu)
            continue;
        // Looks for the entry by its visible title, taking submenus by their menu title. The line
        // goes before the first match, and a title that is not found adds nothing.
        for (QAction* action : menu->actions()) {
            const QString text = action->menu() ? action->menu()->title() : action->text();
            if (text == separator.before) {
                menu->insertSeparator(action);
                break;
            }
        }
    }
    // Hiding the menu's own action removes it from its parent, while the items inside it still
    // exist.
    for (const HiddenMenuDef& hidden : hiddenMenus())
        if (QMenu* menu = menus.value(menuKey(hidden.menu)))
            menu->menuAction()->setVisible(false);
}

void TFMenu::buildToolBar() {
    QToolBar* bar = buildMainToolBar(24);
    setToolButtonShape(QSize(50, 32), Qt::PointingHandCursor);
    // toolBarOrder() fixes the order and an empty name makes a separator. Each name takes the
    // first item that carries it; the button opens the same item as the menu entry.
    for (const QString& name : toolBarOrder()) {
        if (name.isEmpty()) {
            bar->addSeparator();
            continue;
        }
        for (const MenuItemDef& item : menuItems()) {
            if (item.toolButton != name)
                continue;
            addToolButton(name, shellIcon(item.icon), item.hint, [this, &item] {
                openItem(item);
            })->setVisible(!item.hidden);
            break;
        }
    }
}

// --- the window's events ---------------------------------------------------------

void TFMenu::FormCreate() {
    try {
        if (!tab_.TbZelvara->isOpen())
            tab_.TbZelvara->open();
        if (!tab_.TbCampo->isOpen())
            tab_.TbCampo->open();
    } catch (const DbError& e) {
        desktop().error(e.text(), QString(), this);
        return;
    }
    const Dataset& church = *tab_.TbZelvara;
    const QString igreja = church.text(QStringLiteral("Igreja"));
    // The date of the day the program started, also after midnight.
    setWindowTitle(QStringLiteral("Zelvara - Tesouraria de Igreja :: ") + igreja +
                   QStringLiteral(" - ") + formats::date(startDay_));
    setStatusPanelText(3, QStringLiteral("Cod.: ") +
                              formats::code(church.value(QStringLiteral("Cod"))) +
                              QStringLiteral(" - ") + igreja + QStringLiteral(" - ") +
                              church.text(QStringLiteral("Bairro")) + QStringLiteral(" - ") +
                              church.text(QStringLiteral("Cidade")));

    const QString picture = church.text(QStringLiteral("TelaFundo"));
    if (!picture.isEmpty() && !background_->load(picture))
        desktop().information(kBackgroundMissing, QString(), this);
}

void TFMenu::showEvent(QShowEvent* event) {
    MainWindowBase::showEvent(event);
    // Show events can come more than once, for example after hiding, but the login belongs to the
    // first one only.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    // The zero timer lets this show event finish before the modal login starts its own event loop.
    if (loginOnShow_)
        QTimer::singleShot(0, this, &TFMenu::FormShow);
}

void TFMenu::FormShow() {
    TFAcesso login(tab_, this);
    login.exec();
    if (!login.loggedIn()) {
        close();
        return;
    }
    setSession(login.session());
    offerSystemStart();
    if (session_.master) {
        AppSettings settings = TTab::programSettings();
        AutomaticBackup::remindAtLogin(tab_.db(), treasuryBackupProgram(), settings, this);
    }
}

void TFMenu::offerSystemStart() {
    if (!session_.master || session_.readOnly())
        return;
    try {
        if (Gates::openPeriodCount(tab_.db()) > 0)
            return;
    } catch (const DbError& e) {
        desktop().error(e.text(), QString(), this);
        return;
    }
    openWithPeriodGate(QString(), false);
}

void TFMenu::changeEvent(QEvent* event) {
    MainWindowBase::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TFMenu::FormActivate() {
    if (!session_.readOnly() || !tab_.db().isOpen() || tab_.db().isReadOnly())
        return;
    try {
        tab_.db().setReadOnly(true);
    } catch (const DbError& e) {
        desktop().error(e.text(), QString(), this);
    }
}

// Accepts the close without asking; the question belongs to askToExit().
void TFMenu::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TFMenu::FormClose() {
    if (closed_)
        return;
    closed_ = true;
    if (!tab_.db().isOpen())
        return;
    Database& db = tab_.db();
    try {
        // A read-only session still writes the end of its log row.
        if (db.isReadOnly())
            db.setReadOnly(false);
        if (session_.loggedIn())
            AccessLog::finish(db, session_.acessoCod, QDateTime::currentDateTime());
    } catch (const DbError& e) {
        desktop().error(e.text(), QString(), this);
    }
    if (session_.loggedIn()) {
        AppSettings settings = TTab::programSettings();
        AutomaticBackup::atClose(db, treasuryBackupProgram(), settings, this);
    }
}

// --- menu items ---------------------------------------------------------------------

void TFMenu::openItem(const MenuItemDef& item) {
    if (item.handler)
        (this->*item.handler)();
    else
        openScreen(item.screen, tab_, this);
}

void TFMenu::askToExit() {
    if (desktop().confirm(QStringLiteral("Deseja sair ?"), QString(), Desktop::Yes | Desktop::No,
                          this))
        close();
}

void TFMenu::openWithPeriodGate(const QString& screen, bool closePeriodAfter) {
    Dataset* period = tab_.TbCaixaFech;
    const auto reloadPeriod = [period] {
        if (period->isOpen())
            period->refresh();
        else
            period->open();
    };
    try {
        if (Gates::openPeriodCount(tab_.db()) == 0) {
            // The cash book starts here; the user then asks for the screen again.
            openScreen(QStringLiteral("TFIniciarSistema"), tab_, this);
            reloadPeriod();
            return;
        }
        reloadPeriod();
    } catch (const DbError& e) {
        desktop().error(e.text(), QString(), this);
        return;
    }
    openScreen(screen, tab_, this);
    if (closePeriodAfter)
        period->close();
}

void TFMenu::openWithBankGate(const QString& screen) {
    try {
        if (Gates::bankAccountCount(tab_.db()) == 0)
            openScreen(QStringLiteral("TFBancoAgencia"), tab_, this);
    } catch (const DbError& e) {
        desktop().error(e.text(), QString(), this);
        return;
    }
    openScreen(screen, tab_, this);
}

bool TFMenu::isCashScreen(const MenuItemDef& item) {
    return item.handler == &TFMenu::openCredits || item.handler == &TFMenu::openDebits ||
           item.handler == &TFMenu::openMonthClosing;
}

bool TFMenu::opensAScreen(const MenuItemDef& item) {
    if (item.disabled)
        return false;
    return isCashScreen(item) ||
           (!item.screen.isEmpty() && !item.handler && screenIsBuilt(item.screen));
}

void TFMenu::openItemScreen(const MenuItemDef& item) {
    if (isCashScreen(item))
        (this->*item.handler)();
    else
        openScreen(item.screen, tab_, this);
}

void TFMenu::openCredits() {
    openWithPeriodGate(QStringLiteral("TFCredito"), true);
}
void TFMenu::openDebits() {
    openWithPeriodGate(QStringLiteral("TFDebito"), true);
}
void TFMenu::openMonthClosing() {
    openWithPeriodGate(QStringLiteral("TFFechaMes"), false);
}
void TFMenu::openBankCredit() {
    openWithBankGate(QStringLiteral("TFBancoMovCre"));
}
void TFMenu::openBankDebit() {
    openWithBankGate(QStringLiteral("TFBancoMovDeb"));
}

void TFMenu::openTutorial() {
    openAddress(maker_.video);
    openAddress(maker_.help);
}
