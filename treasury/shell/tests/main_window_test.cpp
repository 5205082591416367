#include "shell/main_window.h"
#include "data/dataset.h"
#include "database/tab.h"
#include "screen_fixture.h"
#include "shell/about_screen.h"
#include "shell/background_picture.h"
#include "shell/menu_table.h"
#include "shell/screen_table.h"
#include "shell/system_init_rules.h"
#include "shell/system_init_screen.h"
#include "ui/db_grid.h"
#include "ui/testing/screen_photographer.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace {

// The four values differ from one another, so a comparison of opened addresses shows at once when
// two of them are swapped. The e-mail is kept bare here; the tests expect it with "mailto:" in
// front once it is opened.
const MakerAddresses kMaker{QStringLiteral("https://www.zelvara.com.br"),
                            QStringLiteral("contato@zelvara.com.br"),
                            QStringLiteral("https://www.zelvara.com.br/ajuda"),
                            QStringLiteral("https://www.zelvara.com.br/videos")};

// What a menu shows, "-" for a separator; hidden entries in brackets,
// disabled ones with a "!".
QStringList entries(const QMenu* menu) {
    // Keeps the order of the menu, so comparing the list also checks positions and separators.
    QStringList out;
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            out << QStringLiteral("-");
            continue;
        }
        // For example the hidden "Receber" gives "[Receber]", while a visible but disabled
        // "Baixar" gives "Baixar!".
        QString text = a->text();
        // A hidden action also counts as disabled; only visible ones say so.
        if (!a->isVisible())
            text = QLatin1Char('[') + text + QLatin1Char(']');
        else if (!a->isEnabled())
            text += QLatin1Char('!');
        out << text;
    }
    return out;
}

// Walks down from the menu bar one caption per step. With {"Cadastro", "Tabelas"} the first step
// finds the Cadastro menu, whose actions then become the list searched for "Tabelas". Captions
// must match exactly, and visibility plays no part, so a hidden submenu is found too. Returns null
// as soon as a step finds nothing.
QMenu* submenu(QMenuBar* bar, const QStringList& path) {
    QList<QAction*> actions = bar->actions();
    QMenu* menu = nullptr;
    for (const QString& caption : path) {
        // Reset at each level, otherwise a caption that is not found would leave the parent menu
        // as the result.
        menu = nullptr;
        for (QAction* a : actions)
            if (a->menu() && a->text() == caption)
                menu = a->menu();
        if (!menu)
            return nullptr;
        // The next caption is looked up among the entries of the menu just found.
        actions = menu->actions();
    }
    return menu;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and, in the data-driven ones, before each row, so a row never
    // sees the data of the one before.
    void init() {
        f.start();
        f.db->exec(QStringLiteral("UPDATE Zelvara SET Igreja = ?, Bairro = ?, Cidade = ?"),
                   {QStringLiteral("Igreja Batista Central"), QStringLiteral("Boa Vista"),
                    QStringLiteral("Recife")});
        // The update went straight to the database, so the dataset has to read its row again
        // before a window takes the church name from it.
        f.tab->TbZelvara->refresh();
        // The test object lives through the whole run; without this the openings of an earlier
        // test would still be in the list.
        opened.clear();
    }
    void cleanup() {
        // A recorder left in place would also catch the later tests: everyScreenFitsTheScreen()
        // would get no window to measure for such a screen.
        for (const QString& screen : replaced)
            replaceScreenOpener(screen, nullptr);
        replaced.clear();
        // Comes last, when the windows, which are locals of the tests, are already gone.
        f.stop();
    }

    void menuBarInOrder();
    void menus_data();
    void menus();
    void toolBarInOrder();
    void captionAndStatusPanels();
    void twoChurchesOpenSideBySide();
    void backgroundPicture_data();
    void backgroundPicture();
    void periodGate_data();
    void periodGate();
    void leavingIniciarSistemaKeepsTheGateClosed();
    void masterLoginOffersTheSystemStart();
    void bankGate();
    void laterScreensAreUnderConstruction();
    void everyItemOpensABuiltScreen();
    void sairAsksFirst();
    void helpItemsOpenTheMakersAddresses();
    void aboutWindow();
    void screenshot();
    void everyScreenFitsTheScreen();

private:
    // Records each opening of `screen` instead of showing it.
    void watch(const QString& screen) {
        replaceScreenOpener(screen, [this, screen](TTab&, QWidget*) { opened << screen; });
        replaced << screen;
    }
    QAction* action(TFMenu& menu, const QString& name) {
        auto* a = menu.findChild<QAction*>(name);
        if (!a)
            qWarning("no action %s", qPrintable(name));
        return a;
    }

    // Started and stopped around each test; the windows under test must live only between the two.
    ScreenFixture f;
    QStringList opened;
    QStringList replaced;
};

void MainWindowTest::menuBarInOrder() {
    TFMenu menu(*f.tab, kMaker);
    QStringList top;
    for (QAction* a : menu.menuBar()->actions())
        top << a->text();
    QCOMPARE(top, QStringList({"Cadastro", "Caixa", "Banco", "Financeiro", "Recibos", "Relatórios",
                               "Ferramentas", "Ajuda"}));
}

void MainWindowTest::menus_data() {
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("Cadastro") << QStringList{"Cadastro"}
                              << QStringList{"Agenda Telefônica", "Doadores", "Fornecedores",
                                             "Patrimônio",        "Usuário",  "-",
                                             "Tabelas",           "-",        "Sair"};
    QTest::newRow("Tabelas") << QStringList{"Cadastro", "Tabelas"}
                             << QStringList{"Ofertas",      "Departamento",    "Campo / Distrito",
                                            "Congregações", "Ministérios",     "-",
                                            "Despesas",     "Forma Pagamento", "-",
                                            "Bairro",       "Cidade"};
    QTest::newRow("Caixa")
        << QStringList{"Caixa"}
        << QStringList{
               "Créditos",         "Débitos", "Pendências",     "-", "Consulta Lançamentos", "-",
               "Iniciar Novo Mês", "-",       "Alterar Valores"};
    QTest::newRow("Banco") << QStringList{"Banco"}
                           << QStringList{"Banco",
                                          "Administração de Contas",
                                          "Histórico",
                                          "-",
                                          "Crédito",
                                          "Débito",
                                          "Consulta",
                                          "-",
                                          "Cheques Emitidos",
                                          "Cheques Recebidos",
                                          "-",
                                          "Iniciar Novo Mês Bancário",
                                          "Voltar ao Mês Anterior"};
    QTest::newRow("Financeiro") << QStringList{"Financeiro"}
                                << QStringList{"Contas à Pagar",
                                               "[Receber]",
                                               "Forma de Pag/Rec",
                                               "-",
                                               "Transferência entre Departamento",
                                               "-",
                                               "Mensalidades"};
    QTest::newRow("Contas à Pagar") << QStringList{"Financeiro", "Contas à Pagar"}
                                    << QStringList{"Lançar Uma Parcela", "Lançar Várias Parcelas",
                                                   "Confirmar Pagamento", "-", "Consulta"};
    QTest::newRow("Receber") << QStringList{"Financeiro", "Receber"}
                             << QStringList{"Lançamentos!", "Parcelas!", "Baixar!", "Consulta!"};
    QTest::newRow("Recibos") << QStringList{"Recibos"}
                             << QStringList{"Recibos - Entradas", "Recibos - Pagamentos",
                                            "Holerite - Contra Cheque", "Primícias"};
    QTest::newRow("Relatórios") << QStringList{"Relatórios"}
                                << QStringList{"Resumo",
                                               "-",
                                               "Doador",
                                               "Créditos",
                                               "Débitos",
                                               "-",
                                               "Departamento",
                                               "Fechamento do Mês",
                                               "-",
                                               "Lista de Créditos por Mês/Ano Ref",
                                               "Lista de Débitos por Mês/Ano Ref",
                                               "Lista por Campo",
                                               "-",
                                               "Aniversariantes",
                                               "Analítico Mensal"};
    QTest::newRow("Resumo") << QStringList{"Relatórios", "Resumo"}
                            << QStringList{"Despesas", "Ofertas", "Departamento", "Congregação"};
    QTest::newRow("Doador") << QStringList{"Relatórios", "Doador"}
                            << QStringList{"Lista de Doadores", "Extrato do Doador",
                                           "Doadores por oferta", "Doador por Departamento",
                                           "Doador por Congregação"};
    QTest::newRow("Relatórios/Créditos")
        << QStringList{"Relatórios", "Créditos"}
        << QStringList{"Geral", "Doadores", "Congregação", "Oferta", "Forma Recebimento"};
    QTest::newRow("Relatórios/Débitos")
        << QStringList{"Relatórios", "Débitos"}
        << QStringList{"Geral", "Por Congregação", "Por Congregação/Departamento",
                       "Forma de Pagamento"};
    QTest::newRow("Relatórios/Departamento")
        << QStringList{"Relatórios", "Departamento"} << QStringList{"Saldo"};
    QTest::newRow("Ferramentas") << QStringList{"Ferramentas"}
                                 << QStringList{"Acesso",         "Backup",
                                                "Calendário",     "Tela de Fundo",
                                                "Logo da Igreja", "Histórico de Alterações"};
    QTest::newRow("Ajuda") << QStringList{"Ajuda"}
                           << QStringList{"Autor", "Ajuda", "Contato", "Site"};
}

void MainWindowTest::menus() {
    QFETCH(QStringList, path);
    QFETCH(QStringList, items);
    TFMenu menu(*f.tab, kMaker);
    QMenu* m = submenu(menu.menuBar(), path);
    QVERIFY(m);
    QCOMPARE(entries(m), items);
}

void MainWindowTest::toolBarInOrder() {
    TFMenu menu(*f.tab, kMaker);
    menu.setLoginOnShow(false);
    menu.show();
    auto* bar = menu.findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    QVERIFY(bar);
    QStringList buttons;
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) {
            buttons << QStringLiteral("|");
            continue;
        }
        auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a));
        QVERIFY(b);
        QCOMPARE(b->size(), QSize(50, 32));
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!b->icon().isNull());
        QString entry = b->objectName() + QLatin1Char(':') + b->toolTip();
        if (!a->isVisible())
            entry = QLatin1Char('[') + entry + QLatin1Char(']');
        buttons << entry;
    }
    QCOMPARE(buttons, QStringList({"ToolButton1:Cadastro de Doadores",
                                   "ToolButton17:Congregações",
                                   "ToolButton6:Fornecedor",
                                   "|",
                                   "[ToolButton13:Primícias]",
                                   "ToolButton2:Entradas",
                                   "ToolButton3:Saídas",
                                   "ToolButton7:Mensalidade",
                                   "ToolButton12:Recibo Doadores",
                                   "ToolButton18:Recibos de Pagamento",
                                   "ToolButton8:Lançar Contas a Pagar",
                                   "ToolButton19:Contas a Pagar",
                                   "ToolButton4:Pendências de Caixa",
                                   "ToolButton16:Patrimônio",
                                   "ToolButton5:Consulta",
                                   "|",
                                   "ToolButton9:Backup",
                                   "ToolButton20:",
                                   "|",
                                   "ToolButton10:Sair"}));
}

void MainWindowTest::captionAndStatusPanels() {
    TFMenu menu(*f.tab, kMaker);
    QCOMPARE(menu.windowTitle(),
             QStringLiteral("Zelvara - Tesouraria de Igreja :: Igreja Batista Central - ") +
                 QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    QCOMPARE(menu.statusPanelText(0), QStringLiteral("16,0530"));
    QCOMPARE(menu.statusPanelText(1), kMaker.site);
    QCOMPARE(menu.statusPanelText(2), kMaker.email);
    QCOMPARE(menu.statusPanelText(3),
             QStringLiteral("Cod.: 000001 - Igreja Batista Central - Boa Vista - Recife"));
    const QList<QLabel*> panels = menu.statusBar()->findChildren<QLabel*>();
    QCOMPARE(panels.size(), 4);
    QCOMPARE(panels.at(0)->width(), 120);
    QCOMPARE(panels.at(1)->width(), 150);
    QCOMPARE(panels.at(2)->width(), 150);
    QVERIFY(panels.at(3)->minimumWidth() >= 150);
    ZV_VERIFY_NO_MESSAGE(*f.desk);
}

// Two databases open in one program: each main window shows its own church,
// and a register opened from it lists that church's rows.
void MainWindowTest::twoChurchesOpenSideBySide() {
    ShellFixture north;
    north.open();
    north.db->exec(QStringLiteral("UPDATE Zelvara SET Igreja = ?"),
                   {QStringLiteral("Igreja Presbiteriana do Norte")});
    TTab northTab(*north.db);
    f.db->exec(QStringLiteral("INSERT INTO Bairro (Nome) VALUES (?)"),
               {QStringLiteral("Boa Vista")});
    north.db->exec(QStringLiteral("INSERT INTO Bairro (Nome) VALUES (?)"),
                   {QStringLiteral("Aldeota")});

    TFMenu central(*f.tab, kMaker);
    TFMenu other(northTab, kMaker);
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    QCOMPARE(central.windowTitle(),
             QStringLiteral("Zelvara - Tesouraria de Igreja :: Igreja Batista Central - ") + today);
    QCOMPARE(other.windowTitle(),
             QStringLiteral("Zelvara - Tesouraria de Igreja :: Igreja Presbiteriana do Norte - ") +
                 today);

    QStringList listed;
    const auto readList = [&listed](QWidget* modal) {
        auto* grid = modal->findChild<DbGrid*>();
        if (grid && grid->model()->rowCount() > 0)
            listed << grid->model()->index(0, 0).data().toString();
        static_cast<QDialog*>(modal)->close();
    };
    whenModal(readList);
    openScreen(QStringLiteral("TFBairro"), *f.tab, &central);
    whenModal(readList);
    openScreen(QStringLiteral("TFBairro"), northTab, &other);
    QCOMPARE(listed, QStringList({"Boa Vista", "Aldeota"}));
    ZV_VERIFY_NO_MESSAGE(*f.desk);
}

// A message is expected only when a path is stored but gives no picture. The first row shows the
// built-in picture silently, the second and third show it with a message, and the last shows the
// chosen file.
void MainWindowTest::backgroundPicture_data() {
    QTest::addColumn<QString>("picture");  // "<dir>/" is replaced by a temporary folder
    QTest::addColumn<bool>("builtIn");
    QTest::addColumn<bool>("message");
    QTest::newRow("none chosen") << "" << true << false;
    QTest::newRow("deleted file") << "<dir>/apagada.jpg" << true << true;
    // The file exists and ends in .jpg but holds plain text, so neither a test for existence nor
    // one for the extension would be enough to pass this row.
    QTest::newRow("not a picture") << "<dir>/texto.jpg" << true << true;
    QTest::newRow("a picture") << "<dir>/igreja.png" << false << false;
}

void MainWindowTest::backgroundPicture() {
    QFETCH(QString, picture);
    QFETCH(bool, builtIn);
    QFETCH(bool, message);
    QTemporaryDir dir;
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(dir.filePath(QStringLiteral("igreja.png"))));
    QFile text(dir.filePath(QStringLiteral("texto.jpg")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("isto não é uma imagem");
    text.close();
    picture.replace(QStringLiteral("<dir>"), dir.path());
    f.db->exec(QStringLiteral("UPDATE Zelvara SET TelaFundo = ?"), {picture});
    f.tab->TbZelvara->refresh();

    TFMenu menu(*f.tab, kMaker);
    QCOMPARE(menu.backgroundPicture()->showsBuiltIn(), builtIn);
    QVERIFY(!menu.backgroundPicture()->pixmap().isNull());
    if (message) {
        QCOMPARE(f.desk->messages().size(), 1);
        QCOMPARE(int(f.desk->lastMessage().kind), int(Desktop::Kind::Information));
        QCOMPARE(f.desk->lastMessage().text,
                 QStringLiteral("A Imagem de fundo não foi encontrada!"));
        QCOMPARE(f.desk->lastMessage().buttons, Desktop::Buttons(Desktop::Ok));
    } else {
        ZV_VERIFY_NO_MESSAGE(*f.desk);
    }
}

// "item" is the object name of the menu action and "screen" the class name under which its opener
// is registered. "periodStaysOpen" tells whether the dataset TbCaixaFech is still open after the
// screen was opened: only "Iniciar Novo Mês" leaves it so.
void MainWindowTest::periodGate_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("periodStaysOpen");
    QTest::newRow("Créditos") << "Creditos1"
                              << "TFCredito" << false;
    QTest::newRow("Débitos") << "Saida1"
                             << "TFDebito" << false;
    QTest::newRow("Iniciar Novo Mês") << "IniciarNovoMes1"
                                      << "TFFechaMes" << true;
}

void MainWindowTest::periodGate() {
    QFETCH(QString, item);
    QFETCH(QString, screen);
    QFETCH(bool, periodStaysOpen);
    f.addDepartment(QStringLiteral("Geral"), true);
    watch(screen);
    TFMenu menu(*f.tab, kMaker);
    menu.setLoginOnShow(false);
    menu.show();

    QString seen;
    whenModal([&seen](QWidget* modal) {
        seen = modal->windowTitle();
        auto* init = qobject_cast<TFIniciarSistema*>(modal);
        QVERIFY(init);
        QTest::mouseClick(init->confirmButton(), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(init, QStringLiteral("BtnSair")), Qt::LeftButton);
    });
    f.desk->answer(Desktop::Yes);  // the start of the cash book, asked on "Confirmar"
    action(menu, item)->trigger();
    QCOMPARE(seen, QStringLiteral("Iniciar Sistema"));
    QVERIFY(opened.isEmpty());  // not in the same action, also after starting
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM CaixaFech")), 1);
    QCOMPARE(f.tab->TbCaixaFech->recordCount(), 1);

    action(menu, item)->trigger();
    QCOMPARE(opened, QStringList{screen});
    QCOMPARE(f.tab->TbCaixaFech->isOpen(), periodStaysOpen);
}

void MainWindowTest::leavingIniciarSistemaKeepsTheGateClosed() {
    watch(QStringLiteral("TFCredito"));
    TFMenu menu(*f.tab, kMaker);
    menu.setLoginOnShow(false);
    menu.show();
    int shown = 0;
    for (int i = 0; i < 2; ++i) {
        whenModal([&shown](QWidget* modal) {
            ++shown;
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        child<QToolButton>(&menu, QStringLiteral("ToolButton2"))->click();
    }
    QCOMPARE(shown, 2);
    QVERIFY(opened.isEmpty());
    QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM CaixaFech")), 0);
}

// The first login of a master on a cash book never started brings
// "Iniciar Sistema" up at once; an ordinary user, or a started book, does not.
void MainWindowTest::masterLoginOffersTheSystemStart() {
    TFMenu menu(*f.tab, kMaker);
    menu.setLoginOnShow(false);
    menu.show();
    int shown = 0;
    whenModal([&shown](QWidget* modal) {
        shown += qobject_cast<TFIniciarSistema*>(modal) ? 1 : 100;
        QTest::mouseClick(child<QPushButton>(modal, QStringLiteral("BtnSair")), Qt::LeftButton);
    });
    Session master;
    master.user = QStringLiteral("Pastor");
    master.master = true;
    master.canSave = true;
    master.acessoCod = 1;
    menu.setSession(master);
    menu.offerSystemStart();
    QCOMPARE(shown, 1);

    Session ordinary = master;
    ordinary.master = false;
    menu.setSession(ordinary);
    menu.offerSystemStart();  // no dialog comes up: nothing to answer
    QCOMPARE(shown, 1);
    ZV_VERIFY_NO_MESSAGE(*f.desk);
}

void MainWindowTest::bankGate() {
    for (const QString& s : {QStringLiteral("TFBancoAgencia"), QStringLiteral("TFBancoMovCre"),
                             QStringLiteral("TFBancoMovDeb")})
        watch(s);
    TFMenu menu(*f.tab, kMaker);
    action(menu, QStringLiteral("Crdito1"))->trigger();
    QCOMPARE(opened, QStringList({"TFBancoAgencia", "TFBancoMovCre"}));

    opened.clear();
    f.db->exec(QStringLiteral("INSERT INTO BanAgen (Agencia, Conta, Nome) VALUES (?, ?, ?)"),
               {QStringLiteral("1234"), QStringLiteral("5678-9"), QStringLiteral("Conta Igreja")});
    action(menu, QStringLiteral("Dbito1"))->trigger();
    QCOMPARE(opened, QStringList({"TFBancoMovDeb"}));
}

void MainWindowTest::laterScreensAreUnderConstruction() {
    TFMenu menu(*f.tab, kMaker);
    menu.setLoginOnShow(false);
    menu.show();
    // A screen still to come answers so; which ones are left changes as the
    // work goes on, so the first of them is taken.
    const MenuItemDef* later = nullptr;
    for (const MenuItemDef& item : menuItems())
        if (!item.screen.isEmpty() && !item.handler && !item.name.isEmpty() && !item.hidden &&
            !item.disabled && !screenIsBuilt(item.screen)) {
            later = &item;
            break;
        }
    if (later) {
        action(menu, later->name)->trigger();
        QCOMPARE(f.desk->messageTexts(), QStringList{"Em construção."});
        QCOMPARE(int(f.desk->lastMessage().kind), int(Desktop::Kind::Information));
    }

    // A screen put in the table opens instead.
    watch(QStringLiteral("TFFornec"));
    action(menu, QStringLiteral("Fornecedores2"))->trigger();
    QCOMPARE(opened, QStringList{"TFFornec"});
}

// Whatever the user can choose in the window, menu item or tool button,
// opens a built screen or does the window's own work: nothing answers
// "Em construção.". The items are read from the window as it stands.
void MainWindowTest::everyItemOpensABuiltScreen() {
    // A started cash book and a bank account, so that no gate stands first.
    const int period = f.db->scalar(QStringLiteral("SELECT Cod FROM Periodo WHERE DataIni <= ? "
                                                   "AND DataFim >= ?"),
                                    {QDate::currentDate(), QDate::currentDate()})
                           .toInt();
    f.db->exec(QStringLiteral("INSERT INTO Depart (Nome, Ativo) VALUES (?, ?)"),
               {QStringLiteral("Geral"), true});
    SystemInit::confirmMonth(
        *f.db, period, 0.0,
        f.db->scalar(QStringLiteral("SELECT Cod FROM Depart WHERE Nome = 'Geral'")).toInt());
    f.db->exec(QStringLiteral("INSERT INTO BanAgen (Agencia, Conta, Nome) VALUES (?, ?, ?)"),
               {QStringLiteral("1234"), QStringLiteral("5678-9"), QStringLiteral("Conta Igreja")});
    // A master's session, so that no screen for masters only turns the user away.
    f.db->exec(QStringLiteral("INSERT INTO Login (Usuario, Senha, Master, Salvar) "
                              "VALUES (?, ?, ?, ?)"),
               {QStringLiteral("tesoureiro"), QStringLiteral("x"), true, true});
    TFMenu menu(*f.tab, kMaker);
    menu.setLoginOnShow(false);
    Session master;
    master.user = QStringLiteral("tesoureiro");
    master.canSave = true;
    master.master = true;
    master.acessoCod = 1;
    menu.setSession(master);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    // Each choice with what it is called: menu items by their path, tool
    // buttons by their hint.
    QList<std::pair<QString, std::function<void()>>> choices;
    std::function<void(const QMenu*, const QString&)> walk = [&](const QMenu* m,
                                                                 const QString& where) {
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || !a->isEnabled())
                continue;
            const QString name = where + QLatin1Char('/') + a->text();
            if (a->menu())
                walk(a->menu(), name);
            else
                choices.append({name, [a] { a->trigger(); }});
        }
    };
    for (QAction* top : menu.menuBar()->actions())
        if (top->menu() && top->isEnabled())
            walk(top->menu(), top->text());
    int buttons = 0;
    for (QToolBar* bar : menu.findChildren<QToolBar*>())
        for (QAction* a : bar->actions()) {
            auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a));
            if (!b || !b->isEnabled())
                continue;
            ++buttons;
            choices.append({QStringLiteral("botão %1 (%2)").arg(b->objectName(), b->toolTip()),
                            [b] { b->click(); }});
        }
    QVERIFY(choices.size() > 60);
    QVERIFY(buttons > 15);

    QStringList failures;
    for (const auto& [name, choose] : choices) {
        f.desk->clearRecord();
        if (name.endsWith(QStringLiteral("/Sair")) || name.contains(QStringLiteral("(Sair)")))
            f.desk->answer(Desktop::No);
        QString screen;
        QPointer<QTimer> watchModal = whenModal([&screen](QWidget* modal) {
            screen = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        });
        choose();
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(name));
        delete watchModal;
        const QStringList said = f.desk->messageTexts();
        const bool didSomething =
            !screen.isEmpty() || !f.desk->openedUrls().isEmpty() || !said.isEmpty();
        if (said.contains(QStringLiteral("Em construção.")) || !didSomething)
            failures << QStringLiteral("%1: %2").arg(name, f.desk->describe());
        else if (screen.isEmpty() && f.desk->openedUrls().isEmpty() &&
                 !name.endsWith(QStringLiteral("/Sair")) &&
                 !name.contains(QStringLiteral("(Sair)")))
            // A screen that only spoke: its words say why it did not open.
            failures << QStringLiteral("%1 said only: %2").arg(name, said.join(QLatin1Char('|')));
        QVERIFY(menu.isVisible());
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void MainWindowTest::sairAsksFirst() {
    TFMenu menu(*f.tab, kMaker);
    menu.setLoginOnShow(false);
    menu.show();
    f.desk->answer(Desktop::No);
    action(menu, QStringLiteral("Sair1"))->trigger();
    QCOMPARE(f.desk->lastMessage().text, QStringLiteral("Deseja sair ?"));
    QCOMPARE(f.desk->lastMessage().buttons, Desktop::Yes | Desktop::No);
    QVERIFY(menu.isVisible());
    f.desk->answer(Desktop::Yes);
    child<QToolButton>(&menu, QStringLiteral("ToolButton10"))->click();
    QVERIFY(!menu.isVisible());

    // The close box ends without asking.
    TFMenu other(*f.tab, kMaker);
    other.setLoginOnShow(false);
    other.show();
    f.desk->clearRecord();
    other.close();
    QVERIFY(!other.isVisible());
    ZV_VERIFY_NO_MESSAGE(*f.desk);
}

void MainWindowTest::helpItemsOpenTheMakersAddresses() {
    TFMenu menu(*f.tab, kMaker);
    const auto urls = [this] {
        QStringList out;
        for (const QUrl& u : f.desk->openedUrls())
            out << u.toString();
        return out;
    };
    action(menu, QStringLiteral("Help1"))->trigger();
    action(menu, QStringLiteral("Contato1"))->trigger();
    action(menu, QStringLiteral("Site1"))->trigger();
    child<QToolButton>(&menu, QStringLiteral("ToolButton20"))->click();
    QCOMPARE(urls(), QStringList({kMaker.help, kMaker.site, "mailto:contato@zelvara.com.br",
                                  kMaker.site, kMaker.video, kMaker.help}));
}

void MainWindowTest::aboutWindow() {
    TFMenu menu(*f.tab, kMaker);
    menu.setLoginOnShow(false);
    menu.show();
    QString title;
    whenModal([&title](QWidget* modal) {
        title = modal->windowTitle();
        QTest::mouseClick(child<QLabel>(modal, QStringLiteral("LblSite")), Qt::LeftButton);
        QTest::mouseClick(child<QLabel>(modal, QStringLiteral("LblEmail")), Qt::LeftButton);
        QTest::mouseClick(child<QLabel>(modal, QStringLiteral("ImgLogo")), Qt::LeftButton);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    action(menu, QStringLiteral("Autor1"))->trigger();
    QCOMPARE(title, QStringLiteral("Desenvolvimento"));
    QCOMPARE(f.desk->openedUrls(),
             QList<QUrl>({QUrl(kMaker.site), QUrl(QStringLiteral("mailto:contato@zelvara.com.br")),
                          QUrl(kMaker.site)}));
}

void MainWindowTest::screenshot() {
    TFMenu menu(*f.tab, kMaker);
    menu.setLoginOnShow(false);
    menu.resize(1280, 800);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // The picture covers the whole work area between tool bar and status bar.
    QWidget* area = menu.backgroundPicture();
    QCOMPARE(area, menu.centralWidget());
    QVERIFY(area->height() > 600);
    const QImage shot = menu.grab().toImage();
    QVERIFY(!shot.isNull());
    const QPoint corner = area->mapTo(&menu, QPoint(2, area->height() - 3));
    QVERIFY(shot.pixelColor(corner) != menu.palette().window().color());
    shot.save(QDir::temp().filePath(QStringLiteral("zelvara_main_window.png")));
}

// Each screen the menus open (a dialog over the main window) is whole on a
// 1366 x 768 screen, task bar and title bar taken off.
void MainWindowTest::everyScreenFitsTheScreen() {
    TFMenu menu(*f.tab, kMaker);
    menu.setLoginOnShow(false);
    menu.resize(photographs::kWindowRoom);
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QSize room = photographs::kWindowRoom;
    QStringList tooBig;
    int measured = 0;
    for (const MenuItemDef& item : menuItems()) {
        if (item.disabled || item.screen.isEmpty() || item.handler || !screenIsBuilt(item.screen))
            continue;
        f.desk->clearRecord();
        QSize size;
        whenModal([&size](QWidget* modal) {
            size = modal->frameGeometry().size();
            modal->close();
        });
        openScreen(item.screen, *f.tab, &menu);
        QTRY_VERIFY2(!QApplication::activeModalWidget(), qPrintable(item.screen));
        if (!size.isValid())
            continue;  // it said something instead (a register still empty)
        ++measured;
        if (size.width() > room.width() || size.height() > room.height())
            tooBig << QStringLiteral("%1 %2 x %3")
                          .arg(item.screen)
                          .arg(size.width())
                          .arg(size.height());
    }
    QVERIFY(measured > 40);
    QVERIFY2(tooBig.isEmpty(), qPrintable(QStringLiteral("bigger than the screen: ") +
                                          tooBig.join(QStringLiteral("; "))));
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included at its
// end.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
