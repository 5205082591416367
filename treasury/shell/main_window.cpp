#include "shell/main_window.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "shell/access_log.h"
#include "shell/background_picture.h"
#include "shell/gates.h"
#include "shell/login_screen.h"
#include "shell/menu_table.h"
#include "shell/screen_table.h"
#include "shell/shell_icons.h"
#include "ui/desktop.h"
#include "ui/formats.h"
#include "ui/main_tool_bar.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {

const QString kBackgroundMissing = QStringLiteral("A Imagem de fundo não foi encontrada!");
const char* const kFullText = "fullText";

QString menuKey(const QStringList& path) {
    return path.join(QLatin1Char('/'));
}

}  // namespace

TFMenu::TFMenu(const MakerAddresses& maker, QWidget* parent)
    : QMainWindow(parent), maker_(maker), startDay_(QDate::currentDate()) {
    setObjectName(QStringLiteral("FMenu"));
    setWindowTitle(QStringLiteral("Zelvara"));
    MakerAddresses::setCurrent(maker_);

    background_ = new BackgroundPicture(this);
    setCentralWidget(background_);
    buildMenus();
    buildToolBar();
    buildStatusBar();
    FormCreate();
}

TFMenu::~TFMenu() = default;

QString TFMenu::versionText() {
    return QStringLiteral("16,0530");
}

void TFMenu::setSession(const Session& session) {
    session_ = session;
    FormActivate();
}

bool TFMenu::setBackgroundPicture(const QString& path) {
    return background_->load(path);
}

void TFMenu::showBuiltInBackground() {
    background_->showBuiltIn();
}

QString TFMenu::statusPanelText(int panel) const {
    return panels_.value(panel) ? panels_.value(panel)->property(kFullText).toString() : QString();
}

void TFMenu::setStatusPanelText(int panel, const QString& text) {
    QLabel* label = panels_.value(panel);
    if (!label)
        return;
    label->setProperty(kFullText, text);
    label->setToolTip(text);
    // An address reads without its scheme; what still does not fit ends in "…".
    QString shown = text;
    if (shown.startsWith(QLatin1String("https://")))
        shown = shown.mid(8);
    else if (shown.startsWith(QLatin1String("http://")))
        shown = shown.mid(7);
    if (label->maximumWidth() < QWIDGETSIZE_MAX) {
        const int room = label->maximumWidth() - label->contentsMargins().left() -
                         label->contentsMargins().right() - 2 * label->frameWidth();
        // A slightly smaller letter first, so a usual address shows whole.
        QFont font = statusBar()->font();
        const qreal normal = font.pointSizeF();
        while (QFontMetrics(font).horizontalAdvance(shown) > room &&
               font.pointSizeF() > normal * 0.86)
            font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
        shown = QFontMetrics(font).elidedText(shown, Qt::ElideRight, room);
    }
    label->setText(shown);
}

// --- building the window ---------------------------------------------------------

void TFMenu::buildMenus() {
    QHash<QString, QMenu*> menus;
    for (const QString& top : topMenus()) {
        QMenu* menu = menuBar()->addMenu(top);
        menu->setObjectName(QStringLiteral("Menu") + top);
        menus.insert(top, menu);
    }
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
        if (item.path.isEmpty())
            continue;
        QAction* action = menuFor(item.path)->addAction(shellIcon(item.icon), item.caption);
        action->setObjectName(item.name);
        action->setIconVisibleInMenu(item.icon != ShellIcon::None);
        action->setVisible(!item.hidden);
        action->setEnabled(!item.disabled);
        connect(action, &QAction::triggered, this, [this, &item] { openItem(item); });
    }

    for (const MenuSeparatorDef& separator : menuSeparators()) {
        QMenu* menu = menus.value(menuKey(separator.menu));
        if (!menu)
            continue;
        for (QAction* action : menu->actions()) {
            const QString text = action->menu() ? action->menu()->title() : action->text();
            if (text == separator.before) {
                menu->insertSeparator(action);
                break;
            }
        }
    }
    for (const HiddenMenuDef& hidden : hiddenMenus())
        if (QMenu* menu = menus.value(menuKey(hidden.menu)))
            menu->menuAction()->setVisible(false);
}

void TFMenu::buildToolBar() {
    toolBar_ = addMainToolBar(this, 24);

    for (const QString& name : toolBarOrder()) {
        if (name.isEmpty()) {
            toolBar_->addSeparator();
            continue;
        }
        for (const MenuItemDef& item : menuItems()) {
            if (item.toolButton != name)
                continue;
            QToolButton* button =
                makeMainToolButton(toolBar_, name, shellIcon(item.icon), item.hint);
            button->setFixedSize(50, 32);
            button->setCursor(Qt::PointingHandCursor);
            connect(button, &QToolButton::clicked, this, [this, &item] { openItem(item); });
            QAction* place = toolBar_->addWidget(button);
            place->setVisible(!item.hidden);
            break;
        }
    }
}

void TFMenu::buildStatusBar() {
    struct Panel {
        int width;
        Qt::Alignment alignment;
        QString text;
    };
    const QList<Panel> panels = {
        {120, Qt::AlignCenter, versionText()},
        {150, Qt::AlignCenter, maker_.site},
        {150, Qt::AlignCenter, maker_.email},
        {150, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Cod")},
    };
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(false);
    for (int i = 0; i < panels.size(); ++i) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setAlignment(panels.at(i).alignment);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(2, 0, 2, 0);
        // The church line is longer than its panel; the last panel takes the rest.
        const bool last = i == panels.size() - 1;
        if (last)
            label->setMinimumWidth(panels.at(i).width);
        else
            label->setFixedWidth(panels.at(i).width);
        bar->addWidget(label, last ? 1 : 0);
        panels_ << label;
        setStatusPanelText(i, panels.at(i).text);
    }
}

// --- the window's events ---------------------------------------------------------

void TFMenu::FormCreate() {
    try {
        if (!Tab->TbZelvara->isOpen())
            Tab->TbZelvara->open();
        if (!Tab->TbCampo->isOpen())
            Tab->TbCampo->open();
    } catch (const DbError& e) {
        desktop().error(e.text(), QString(), this);
        return;
    }
    const Dataset& church = *Tab->TbZelvara;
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
    QMainWindow::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    if (loginOnShow_)
        QTimer::singleShot(0, this, &TFMenu::FormShow);
}

void TFMenu::FormShow() {
    TFAcesso login(this);
    login.exec();
    if (!login.loggedIn()) {
        close();
        return;
    }
    setSession(login.session());
}

void TFMenu::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TFMenu::FormActivate() {
    if (!session_.readOnly() || !Tab || !Tab->db().isOpen() || Tab->db().isReadOnly())
        return;
    try {
        Tab->db().setReadOnly(true);
    } catch (const DbError& e) {
        desktop().error(e.text(), QString(), this);
    }
}

void TFMenu::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TFMenu::FormClose() {
    if (closed_)
        return;
    closed_ = true;
    if (!Tab || !Tab->db().isOpen())
        return;
    Database& db = Tab->db();
    try {
        // A read-only session still writes the end of its log row.
        if (db.isReadOnly())
            db.setReadOnly(false);
        if (session_.loggedIn())
            AccessLog::finish(db, session_.acessoCod, QDateTime::currentDateTime());
    } catch (const DbError& e) {
        desktop().error(e.text(), QString(), this);
    }
}

// --- menu items ---------------------------------------------------------------------

void TFMenu::openItem(const MenuItemDef& item) {
    if (item.handler)
        (this->*item.handler)();
    else
        openScreen(item.screen, this);
}

void TFMenu::Sair1Click() {
    if (desktop().confirm(QStringLiteral("Deseja sair ?"), QString(), Desktop::Yes | Desktop::No,
                          this))
        close();
}

void TFMenu::openWithPeriodGate(const QString& screen, bool closePeriodAfter) {
    Dataset* period = Tab->TbCaixaFech;
    const auto reloadPeriod = [period] {
        if (period->isOpen())
            period->refresh();
        else
            period->open();
    };
    try {
        if (Gates::openPeriodCount(Tab->db()) == 0) {
            // The cash book starts here; the user then asks for the screen again.
            openScreen(QStringLiteral("TFIniciarSistema"), this);
            reloadPeriod();
            return;
        }
        reloadPeriod();
    } catch (const DbError& e) {
        desktop().error(e.text(), QString(), this);
        return;
    }
    openScreen(screen, this);
    if (closePeriodAfter)
        period->close();
}

void TFMenu::openWithBankGate(const QString& screen) {
    try {
        if (Gates::bankAccountCount(Tab->db()) == 0)
            openScreen(QStringLiteral("TFBancoAgencia"), this);
    } catch (const DbError& e) {
        desktop().error(e.text(), QString(), this);
        return;
    }
    openScreen(screen, this);
}

void TFMenu::Creditos1Click() {
    openWithPeriodGate(QStringLiteral("TFCredito"), true);
}
void TFMenu::Saida1Click() {
    openWithPeriodGate(QStringLiteral("TFDebito"), true);
}
void TFMenu::IniciarNovoMes1Click() {
    openWithPeriodGate(QStringLiteral("TFFechaMes"), false);
}
void TFMenu::Crdito1Click() {
    openWithBankGate(QStringLiteral("TFBancoMovCre"));
}
void TFMenu::Dbito1Click() {
    openWithBankGate(QStringLiteral("TFBancoMovDeb"));
}

void TFMenu::openAddress(const QString& address) {
    if (!address.isEmpty())
        desktop().openUrl(QUrl(address));
}

void TFMenu::Help1Click() {
    openAddress(maker_.help);
}

void TFMenu::Contato1Click() {
    openAddress(maker_.site);
    if (!maker_.email.isEmpty())
        openAddress(QStringLiteral("mailto:") + maker_.email);
}

void TFMenu::Site1Click() {
    openAddress(maker_.site);
}

void TFMenu::ToolButton20Click() {
    openAddress(maker_.video);
    openAddress(maker_.help);
}
