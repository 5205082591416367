#include "visitors_fixture.h"

#include "records/agenda_rules.h"
#include "records/agenda_screen.h"
#include "records/attendance_screen.h"
#include "records/church_rules.h"
#include "records/church_screen.h"
#include "records/contact_screens.h"
#include "records/contacts_screen.h"
#include "shell/main_window.h"
#include "host/screen_registry.h"
#include "shell/screen_table.h"
#include "shell/workspace.h"
#include "visitors/visitor_screens.h"

#include "data/password_hash.h"
#include "data/testing/ini_file.h"
#include "register/register_area.h"
#include "report/testing/pdf_text.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_memo.h"
#include "ui/db_navigator.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/scripted_screen_test.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"
#include "visitors/mail_links.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrlQuery>
#include <QtTest>

// The church records beside the membership, driven as the secretary and the
// pastors use them.
class ContactsTest : public QObject, ScriptedScreenTest<VisitorsFixture> {
    Q_OBJECT

private slots:
    void initTestCase() {
        PasswordHash::setCost(PasswordHash::Cost::Minimal);
        installContactScreens();
        installVisitorScreens();
    }
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    void everyScreenOpensFromItsId_data();
    void everyScreenOpensFromItsId();

    void seriesDates_data();
    void seriesDates();
    void nextBirthdays_data();
    void nextBirthdays();
    void aSeriesIsLaunchedOnceUnlessTheUserAsksAgain();
    void seriesChecksAndQuestions();
    void tasksAreDoneWhenTheirConclusionDateIsFilled();
    void birthdaysGoIntoTheAgenda();

    void churchMessagesAndTheGeneralList();
    void churchLabelsAndRegister();

    void contactsAreFoundByWordAndByActivity();
    void serviceTotalsFilterAndReport();
    void serviceCountsAreTypedInTheList();
    void theVoteNumberOfALetterTakesSixCharacters();

private:
    // The main window with every screen of the program, shown.
    std::unique_ptr<TFMenu> mainWindow() {
        installSecretaryScreens();
        auto menu =
            std::make_unique<TFMenu>(fx_.tab(), MakerAddresses{}, QStringLiteral("/opt/orvel"),
                                     QDir::tempPath() + QStringLiteral("/orvel-records-test"));
        menu->setLoginOnShow(false);
        menu->resize(1100, 760);
        zvtest::showActive(menu.get());
        return menu;
    }
    QVariant member(const QString& nome) {
        return fx_.add("Membros", {{"Nome", nome}}, "Registro");
    }
};

void ContactsTest::everyScreenOpensFromItsId_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("caption");
    const QList<std::pair<const char*, const char*>> screens = {
        {"TFVisitas", "Cadastro de Visitas"},
        {"TFVisitaSitu", "Cadastro: Situação de Visitantes"},
        {"TFVisitasRel", "Etiquetas e Relatórios de Visitantes"},
        {"TFExportaVisitas", "Exporta Visitantes"},
        {"TFAgenda", "Agenda de Tarefas"},
        {"TFIgrejas", "Cadastro de Igrejas"},
        {"TFContatos", "Agenda de Contatos"},
        {"TFContatosAtiv", "Atividade dos Contatos"},
        {"TFAconselhamento", "Aconselhamento Pastoral"},
        {"TFPresencaCulto", "Presença nos Cultos"}};
    for (const auto& [id, caption] : screens)
        QTest::newRow(id) << QString::fromLatin1(id) << QString::fromUtf8(caption);
}

void ContactsTest::everyScreenOpensFromItsId() {
    QFETCH(QString, id);
    QFETCH(QString, caption);
    const ScreenDef* def = ScreenRegistry::find(id);
    QVERIFY(def && def->create);
    QCOMPARE(def->kind, ScreenKind::Mdi);
    std::unique_ptr<Screen> screen(def->create(fx_.tab(), nullptr));
    QVERIFY(zvtest::showActive(screen.get()));
    QCOMPARE(screen->windowTitle(), caption);
    QVERIFY2(screen->width() <= 1366 && screen->height() <= 768,
             qPrintable(QStringLiteral("%1 x %2").arg(screen->width()).arg(screen->height())));
    ZV_VERIFY_NO_MESSAGE(*desk_);
    zvtest::press(Qt::Key_Escape);
    QVERIFY(!screen->isVisible());
}

void ContactsTest::seriesDates_data() {
    QTest::addColumn<int>("period");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<QDate>>("dates");
    using agenda::Period;
    QTest::newRow("every month from 31 January, leap year")
        << int(Period::Month) << QDate(2024, 1, 31) << 4 << 1
        << QList<QDate>{{2024, 1, 31}, {2024, 2, 29}, {2024, 3, 31}, {2024, 4, 30}};
    QTest::newRow("every month from 31 January")
        << int(Period::Month) << QDate(2025, 1, 31) << 3 << 1
        << QList<QDate>{{2025, 1, 31}, {2025, 2, 28}, {2025, 3, 31}};
    QTest::newRow("every year from 29 February 2024")
        << int(Period::Year) << QDate(2024, 2, 29) << 5 << 1
        << QList<QDate>{{2024, 2, 29}, {2025, 2, 28}, {2026, 2, 28}, {2027, 2, 28}, {2028, 2, 29}};
    QTest::newRow("every 10 days across the month")
        << int(Period::Day) << QDate(2025, 1, 25) << 3 << 10
        << QList<QDate>{{2025, 1, 25}, {2025, 2, 4}, {2025, 2, 14}};
}

void ContactsTest::seriesDates() {
    QFETCH(int, period);
    QFETCH(QDate, start);
    QFETCH(int, count);
    QFETCH(int, step);
    QFETCH(QList<QDate>, dates);
    agenda::Series s;
    s.period = agenda::Period(period);
    s.start = start;
    s.count = count;
    s.step = step;
    QCOMPARE(agenda::seriesDates(s), dates);
}

void ContactsTest::nextBirthdays_data() {
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("task");
    QTest::newRow("born today: next year")
        << QDate(1980, 3, 10) << QDate(2025, 3, 10) << QDate(2026, 3, 10);
    QTest::newRow("born tomorrow: this year")
        << QDate(1980, 3, 11) << QDate(2025, 3, 10) << QDate(2025, 3, 11);
    QTest::newRow("29 February in a common year")
        << QDate(2000, 2, 29) << QDate(2025, 1, 10) << QDate(2025, 2, 28);
    QTest::newRow("29 February in a leap year")
        << QDate(2000, 2, 29) << QDate(2027, 3, 1) << QDate(2028, 2, 29);
}

void ContactsTest::nextBirthdays() {
    QFETCH(QDate, birth);
    QFETCH(QDate, today);
    QFETCH(QDate, task);
    QCOMPARE(agenda::nextBirthday(birth, today), task);
}

void ContactsTest::aSeriesIsLaunchedOnceUnlessTheUserAsksAgain() {
    TFAgendaLanc screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    screen.EdAtividade->setText(QStringLiteral("Reunião de obreiros"));
    screen.EdObs->setText(QStringLiteral("Templo"));
    screen.EdFone->setText(QStringLiteral("3333-0000"));
    const auto fill = [&screen] {
        screen.EdDataInicio->setText(QStringLiteral("31/01/2025"));
        screen.EdHoras->setText(QStringLiteral("19:30"));
        screen.EdQuant->setValue(3);
        screen.EdPular->setValue(1);
        screen.RbMes->click();
    };
    fill();
    QVERIFY(screen.BtnLancamentos->isEnabled());
    screen.BtnLancamentosClick();
    ZV_VERIFY_NO_MESSAGE(*desk_);
    QCOMPARE(fx_.column("SELECT Data FROM Agenda ORDER BY Data"),
             QStringList({"2025-01-31", "2025-02-28", "2025-03-31"}));
    QVERIFY(fx_.scalar("SELECT MAX(Fone) FROM Agenda").isNull());  // only "Dia" copies phones
    QCOMPARE(fx_.scalar("SELECT COUNT(*) FROM Agenda WHERE Realizado = ?", {false}).toInt(), 3);
    QVERIFY(!screen.BtnLancamentos->isEnabled());
    QVERIFY(!screen.RbMes->isChecked());
    QCOMPARE(screen.EdDataInicio->text(), QStringLiteral("31/01/2025"));

    // The same series again: asked, and "No" writes nothing.
    fill();
    desk_->answer(Desktop::No);
    screen.BtnLancamentosClick();
    QCOMPARE(desk_->lastMessage().text,
             QStringLiteral("Esta série de tarefas já foi lançada. Deseja lançá-la novamente?"));
    QCOMPARE(fx_.scalar("SELECT COUNT(*) FROM Agenda").toInt(), 3);
    fill();
    desk_->answer(Desktop::Yes);
    screen.BtnLancamentosClick();
    QCOMPARE(fx_.scalar("SELECT COUNT(*) FROM Agenda").toInt(), 6);
}

void ContactsTest::seriesChecksAndQuestions() {
    TFAgendaLanc screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    screen.BtnLancamentosClick();
    QCOMPARE(desk_->lastMessage().text, QStringLiteral("Qual a forma de lançamento??"));
    screen.RbDia->click();
    screen.BtnLancamentosClick();
    QCOMPARE(desk_->lastMessage().text, QStringLiteral("Qual a data inicial??"));
    QCOMPARE(zvtest::focused(), static_cast<QWidget*>(screen.EdDataInicio));
    screen.EdDataInicio->setText(QStringLiteral("01/03/2025"));
    screen.EdHoras->setText(QStringLiteral("25:00"));
    screen.BtnLancamentosClick();
    QCOMPARE(desk_->lastMessage().text, QStringLiteral("Hora inválida"));
    screen.EdHoras->setText(QStringLiteral("08:00"));
    screen.BtnLancamentosClick();
    QCOMPARE(desk_->lastMessage().text, QStringLiteral("Qual a atividade??"));
    screen.EdAtividade->setText(QStringLiteral("Visita"));
    screen.EdFone->setText(QStringLiteral("3333-0000"));
    // 25 tasks every 8 days: both questions; "No" to the second cancels.
    screen.EdQuant->setValue(25);
    screen.EdPular->setValue(8);
    desk_->answer(Desktop::Yes);
    desk_->answer(Desktop::No);
    screen.BtnLancamentosClick();
    QCOMPARE(desk_->messageTexts().mid(desk_->messages().size() - 3),
             QStringList({"Confirma o Lançamento de \"25\" Taregas? ",
                          "Confirma o Lançamento de \"25\" Tarefas a cada \"8\" dias? ",
                          "Procedimento Cancelado."}));
    QCOMPARE(fx_.scalar("SELECT COUNT(*) FROM Agenda").toInt(), 0);
    screen.EdQuant->setValue(24);
    screen.EdPular->setValue(0);
    screen.EdPular->editingFinished();  // zero becomes 1
    QCOMPARE(screen.EdPular->value(), 1);
    screen.BtnLancamentosClick();  // 24 daily tasks: no question
    QCOMPARE(fx_.scalar("SELECT COUNT(*) FROM Agenda WHERE Fone = '3333-0000'").toInt(), 24);
}

void ContactsTest::tasksAreDoneWhenTheirConclusionDateIsFilled() {
    fx_.add("Agenda", {{"Data", QDate(2025, 6, 12)},
                       {"Hora", QTime(9, 0)},
                       {"Atividade", "Pendente"},
                       {"Realizado", false}});
    fx_.add("Agenda", {{"Data", QDate(2025, 6, 20)},
                       {"Hora", QTime(9, 0)},
                       {"Atividade", "Depois"},
                       {"Realizado", false}});
    fx_.add("Agenda", {{"Data", QDate(2025, 6, 1)},
                       {"Hora", QTime(9, 0)},
                       {"Atividade", "Feita"},
                       {"Realizado", true},
                       {"DataOk", QDate(2025, 6, 1)}});
    TFAgenda screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    QCOMPARE(screen.LbStatus->text(), QStringLiteral("Tarefas não realizadas até : 13/06/2025 !"));
    QCOMPARE(shownColumn(screen.tasks(), "Atividade"), QStringList({"Pendente"}));
    QCOMPARE(screen.Contador->text(), QStringLiteral("001"));

    auto* done = screen.findChild<DbDateEdit*>("EdtDataOk");
    done->setFocus();
    done->selectAll();
    zvtest::typeText(QStringLiteral("11062025"));
    QVERIFY2(screen.mainArea()->save(), qPrintable(desk_->describe()));
    QCOMPARE(fx_.scalar("SELECT Realizado FROM Agenda WHERE Atividade = 'Pendente'").toBool(),
             true);
    QCOMPARE(screen.LbStatus->text(), QStringLiteral("Alterações salvas!"));
    QCOMPARE(screen.Contador->text(), QStringLiteral("000"));  // no longer pending
    screen.BtnTodasClick();
    QVERIFY(screen.tasks()->locate("Atividade", "Pendente"));
    done->setFocus();
    done->selectAll();
    zvtest::press(Qt::Key_Delete);
    QVERIFY(screen.mainArea()->save());
    QCOMPARE(fx_.scalar("SELECT Realizado FROM Agenda WHERE Atividade = 'Pendente'").toBool(),
             false);

    screen.RbConcluidas->click();
    screen.BtnAnterioresClick();
    QCOMPARE(shownColumn(screen.tasks(), "Atividade"), QStringList({"Feita"}));
    QCOMPARE(screen.LbStatus->text(), QStringLiteral("Tarefas realizadas até hoje!"));
    screen.BtnTodasClick();
    QVERIFY(screen.RbTodas->isChecked());
    QCOMPARE(screen.Contador->text(), QStringLiteral("003"));
    screen.CalendarioClick(QDate(2025, 6, 20));
    QCOMPARE(shownColumn(screen.tasks(), "Atividade"), QStringList({"Depois"}));
    QCOMPARE(screen.LbStatus->text(), QStringLiteral("Visualizando tarefas do dia 20/06/2025"));

    // A new task given up.
    QVERIFY(screen.mainArea()->startNew());
    QCOMPARE(screen.LbStatus->text(), QStringLiteral("Inerindo nova tarefa!"));
    screen.mainArea()->cancelEdit();
    QCOMPARE(screen.LbStatus->text(), QStringLiteral("Alteração cancelada!"));
    QCOMPARE(fx_.scalar("SELECT COUNT(*) FROM Agenda").toInt(), 3);

    // A new task typed on the screen, pending until it is done.
    QVERIFY(screen.mainArea()->startNew());
    QCOMPARE(screen.LbStatus->text(), QStringLiteral("Inerindo nova tarefa!"));
    QCOMPARE(zvtest::focused()->objectName(), QStringLiteral("EdtData"));
    screen.findChild<DbDateEdit*>("EdtData")->selectAll();
    zvtest::typeText(QStringLiteral("01072025"));
    zvtest::typeInto(screen.findChild<DbLineEdit*>("EdtHora"), QStringLiteral("19:30"));
    zvtest::typeInto(screen.findChild<DbLineEdit*>("EdtAtividade"), QStringLiteral("Ensaio"));
    QVERIFY2(screen.mainArea()->save(), qPrintable(desk_->describe()));
    QCOMPARE(fx_.scalar("SELECT Hora FROM Agenda WHERE Atividade = 'Ensaio'").toTime(),
             QTime(19, 30));
    QCOMPARE(fx_.scalar("SELECT Realizado FROM Agenda WHERE Atividade = 'Ensaio'").toBool(), false);
    QCOMPARE(screen.LbStatus->text(), QStringLiteral("Alterações salvas!"));

    screen.ToolImprimirClick();
    ZV_VERIFY_NO_MESSAGE(*desk_);
    QVERIFY(pdftest::pdfText(desk_->documents().last().pdfPath).contains("Agenda de Tarefas"));
}

void ContactsTest::birthdaysGoIntoTheAgenda() {
    fx_.add("Membros",
            {{"Nome", "Hoje"},
             {"CdSituEcl1", 1},
             {"DataNascimento", QDate(1980, 6, 10)},
             {"Fone", "1111"}},
            "Registro");
    fx_.add("Membros",
            {{"Nome", "Amanhã"}, {"CdSituEcl1", 1}, {"DataNascimento", QDate(1990, 6, 11)}},
            "Registro");
    fx_.add("Membros",
            {{"Nome", "Bissexto"}, {"CdSituEcl1", 1}, {"DataNascimento", QDate(2000, 2, 29)}},
            "Registro");
    fx_.add("Membros",
            {{"Nome", "Outra situação"}, {"CdSituEcl1", 4}, {"DataNascimento", QDate(1990, 7, 1)}},
            "Registro");
    TFAgendaLancAniv screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    QCOMPARE(screen.members()->recordCount(), 3);
    // The birthdays read as dates, not as the engine keeps them.
    QVERIFY(shownColumn(screen.members(), "DataNascimento").contains(QStringLiteral("29/02/2000")));
    QCOMPARE(screen.EdAtividade->text(), QStringLiteral("Ligar para aniversariante"));
    screen.ToolLancarClick();
    QCOMPARE(desk_->lastMessage().text, QStringLiteral("Hora inválida"));
    screen.EdHoras->setText(QStringLiteral("08:00"));
    screen.EdObs->setText(QStringLiteral("Parabéns"));
    desk_->answer(Desktop::Yes);
    screen.ToolLancarClick();
    QCOMPARE(fx_.column("SELECT Data FROM Agenda ORDER BY Data"),
             QStringList({"2025-06-11", "2026-02-28", "2026-06-10"}));
    QCOMPARE(fx_.scalar("SELECT Obs FROM Agenda WHERE Fone = '1111'").toString(),
             QStringLiteral("Hoje\nParabéns"));
    screen.chooseSituation(4);
    QCOMPARE(shownColumn(screen.members(), "Nome"), QStringList({"Outra situação"}));
}

void ContactsTest::churchMessagesAndTheGeneralList() {
    fx_.add("Igrejas", {{"Nome", "Igreja A"}, {"PrEmail", "pastor@a.org"}});
    fx_.add("Igrejas", {{"Nome", "Igreja B"}});
    fx_.add("Igrejas", {{"Nome", "Igreja C"}, {"Email", "c@c.org"}, {"TesEmail", "t@c.org"}});
    QTemporaryDir exports;
    ScopedIniFile ini("ORVEL_INI", "Orvel.ini", {{"Folders/Export", exports.path()}});
    TFIgrejas screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    QVERIFY(screen.churchTable()->locate("Nome", "Igreja A"));
    screen.email(4);  // "TODOS": one separator, the pastor, two more
    QCOMPARE(desk_->openedUrls().last().toString(QUrl::FullyDecoded),
             QStringLiteral("mailto:; pastor@a.org; ; "));
    screen.email(1);
    QCOMPARE(desk_->openedUrls().last(), maillinks::mailTo({"pastor@a.org"}));

    screen.emailList();
    screen.emailList();  // a second list never replaces the first
    const QStringList files = QDir(exports.path()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files, QStringList({"Emails (2).txt", "Emails.txt"}));
    QCOMPARE(desk_->openedUrls().last(), QUrl::fromLocalFile(exports.filePath("Emails (2).txt")));
    QFile list(exports.filePath("Emails.txt"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(list.readAll()).split('\n'),
             QStringList({"SELECIONE OS E-MAILS DESEJADOS, COPIE E COLE NO CAMPO DE \"PARA\", CC, "
                          "OU CCO, DE SEU E-MAIL A ENVIAR",
                          "", "", "pastor@a.org", "c@c.org", "t@c.org", ""}));
    QCOMPARE(screen.churchTable()->text("Nome"), QStringLiteral("Igreja C"));
}

void ContactsTest::churchLabelsAndRegister() {
    const QVariant recife = fx_.add("Cidade", {{"Nome", "Recife"}, {"UF", "PE"}});
    fx_.add("Igrejas", {{"Nome", "Igreja A"},
                        {"Pastor", "Pr. Abel"},
                        {"Endereco", "Rua 1"},
                        {"CEP", "50000-000"},
                        {"CdCidade", recife},
                        {"Missao", "Missão Sul"},
                        {"PrEmail", "abel@a.org"},
                        {"Secretario", "Sec. Clara"},
                        {"SecCelular", "81 9999-0001"},
                        {"SecEmail", "clara@a.org"},
                        {"Tesoureiro", "Tes. Davi"},
                        {"TesEmail", "davi@a.org"}});
    fx_.add("Igrejas", {{"Nome", "Igreja B"}, {"Pastor", "Pr. Bento"}});
    TFIgrejas screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    QVERIFY(screen.churchTable()->locate("Nome", "Igreja A"));
    screen.labels(1, true);
    screen.labels(1, false);  // after "Todos", "Atual" is the church shown alone
    QCOMPARE(desk_->documents().size(), 2);
    const QString all = pdftest::pdfText(desk_->documents().at(0).pdfPath);
    const QString one = pdftest::pdfText(desk_->documents().at(1).pdfPath);
    QVERIFY(all.contains("Pr. Abel") && all.contains("Pr. Bento"));
    QVERIFY(one.contains("Pr. Abel") && !one.contains("Pr. Bento"));
    QVERIFY(pdftest::lineWith(one, "50000-000").simplified().startsWith("50000-000 Recife - PE"));
    const QSizeF a4 = pdftest::pageSize(desk_->documents().at(1).pdfPath);
    QCOMPARE(qRound(a4.width() * 25.4 / 72), 210);
    QCOMPARE(qRound(a4.height() * 25.4 / 72), 297);

    screen.report();
    const QString reg = pdftest::pdfText(desk_->documents().last().pdfPath);
    QVERIFY(reg.contains("CADASTRO DE IGREJAS"));
    QVERIFY(pdftest::lineWith(reg, "Missão:").contains("Missão Sul"));
    // Each person's details on the person's own line.
    for (const auto& [who, details] : QList<std::pair<QString, QStringList>>{
             {"Pastor:", {"Pr. Abel", "abel@a.org"}},
             {"Secretario:", {"Sec. Clara", "81 9999-0001", "clara@a.org"}},
             {"Tesoureiro:", {"Tes. Davi", "davi@a.org"}}}) {
        const QString line = pdftest::lineWith(reg, who);
        for (const QString& detail : details)
            QVERIFY2(line.contains(detail), qPrintable(line));
    }
    QVERIFY(reg.contains("Igreja B"));
}

void ContactsTest::contactsAreFoundByWordAndByActivity() {
    const QVariant grafica = fx_.add("ContatosAtiv", {{"Nome", "Gráfica"}});
    fx_.add("ContatosAtiv", {{"Nome", "Som"}});
    fx_.add("Contatos", {{"Nome", "Maria da Silva"}, {"CdAtividade", grafica}});
    fx_.add("Contatos", {{"Nome", "Silva"}});
    fx_.add("Contatos", {{"Nome", "Dario Souza"}, {"CdAtividade", grafica}});
    TFContatos screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    auto* text = screen.findChild<QLineEdit*>("EdtPesquisa");
    QVERIFY(text);
    screen.findChild<QRadioButton*>("RbForma3")->click();  // "Exatamente"
    for (const auto& [typed, found] : QList<std::pair<QString, QStringList>>{
             {"SILVA", {"Maria da Silva", "Silva"}}, {"DA", {"Maria da Silva"}}}) {
        text->setText(typed);
        screen.BtnPesquisaClick();
        QCOMPARE(shownColumn(screen.generalResults(), "Nome"), found);
    }

    TFContatosAtiv activities(fx_.tab());
    QVERIFY(zvtest::showActive(&activities));
    QVERIFY(fx_.tab().TbContatosAtiv->locate("Nome", QStringLiteral("Gráfica")));
    QCOMPARE(shownColumn(activities.contactsOfActivity(), "Nome"),
             QStringList({"Dario Souza", "Maria da Silva"}));
    QVERIFY(fx_.tab().TbContatosAtiv->locate("Nome", "Som"));
    QVERIFY(activities.contactsOfActivity()->isEmpty());
    // An activity without a name is refused and stays in edit.
    QVERIFY(activities.mainArea()->startNew());
    QVERIFY(!activities.mainArea()->save());
    QCOMPARE(desk_->messages().size(), 1);
    QVERIFY(fx_.tab().TbContatosAtiv->isEditing());
    fx_.tab().TbContatosAtiv->cancel();
}

void ContactsTest::serviceTotalsFilterAndReport() {
    fx_.add("PresencaCulto", {{"Data", QDate(2025, 6, 1)}, {"AdultoMem", 1}, {"TotalGeral", 1}});
    fx_.add("PresencaCulto", {{"Data", QDate(2025, 6, 8)}, {"AdultoMem", 2}, {"TotalGeral", 2}});
    TFPresencaCulto screen(fx_.tab());
    QVERIFY(zvtest::showActive(&screen));
    QCOMPARE(screen.services()->value("Data").toDate(), QDate(2025, 6, 8));  // the last service

    QVERIFY(screen.mainArea()->startNew());
    auto* date = screen.findChild<DbDateEdit*>("EdtData");
    date->setFocus();
    date->selectAll();
    zvtest::typeText(QStringLiteral("15062025"));
    for (const auto& [field, count] : QList<std::pair<QString, QString>>{{"AdultoMem", "10"},
                                                                         {"AdultoVis", "2"},
                                                                         {"JovemMem", "5"},
                                                                         {"JovemVis", "1"},
                                                                         {"CrianMem", "3"}})
        zvtest::typeInto(screen.findChild<DbLineEdit*>("Edt" + field), count);
    QVERIFY(screen.mainArea()->save());
    QCOMPARE(fx_.scalar("SELECT TotalMem * 10000 + TotalVis * 100 + TotalGeral FROM PresencaCulto "
                        "WHERE Data = ?",
                        {QDate(2025, 6, 15)})
                 .toInt(),
             180321);

    screen.BtnFiltroClick();
    QCOMPARE(desk_->lastMessage().text, QStringLiteral("Qual a data inicial?"));
    QCOMPARE(zvtest::focused(), static_cast<QWidget*>(screen.EdInicio));
    screen.EdInicio->setText("08/06/2025");
    screen.BtnFiltroClick();
    QCOMPARE(desk_->lastMessage().text, QStringLiteral("Qual a data final?"));
    screen.EdFinal->setText("08/06/2025");
    screen.BtnFiltroClick();
    QCOMPARE(shownColumn(screen.services(), "Data"), QStringList({"08/06/2025"}));

    screen.ToolImprimirClick();
    const QString pdf = pdftest::pdfText(desk_->documents().last().pdfPath);
    QVERIFY(pdf.contains("Presença nos Cultos"));
    QVERIFY(pdftest::lineWith(pdf, "Adulto").contains("Criança"));
    QVERIFY(pdftest::lineWith(pdf, "08/06/2025").simplified().startsWith("08/06/2025 2"));
}

// The list of "Presença nos Cultos", opened from the main window's menu, takes
// the counts typed into it: the row is saved with its totals on Enter or on
// leaving it, Esc drops what was typed, and printing waits meanwhile.
void ContactsTest::serviceCountsAreTypedInTheList() {
    fx_.add("PresencaCulto",
            {{"Data", QDate(2025, 6, 1)}, {"AdultoMem", 1}, {"TotalMem", 1}, {"TotalGeral", 1}});
    fx_.add("PresencaCulto",
            {{"Data", QDate(2025, 6, 8)}, {"AdultoMem", 2}, {"TotalMem", 2}, {"TotalGeral", 2}});
    const std::unique_ptr<TFMenu> window = mainWindow();
    TFMenu& menu = *window;
    QAction* entry = nullptr;
    for (QAction* a : menu.findChildren<QAction*>())
        if (a->text() == QStringLiteral("Presença") && !a->menu())
            entry = a;
    QVERIFY(entry);
    entry->trigger();
    auto* screen = qobject_cast<TFPresencaCulto*>(menu.openedScreen("TFPresencaCulto"));
    QVERIFY(screen);
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    auto* grid = screen->GridServicos;
    QAction* print = screen->tool(RegisterScreen::Print);
    const auto typeAt = [&](int row, int column, const QString& text) {
        const QPoint at = grid->visualRect(grid->model()->index(row, column)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        zvtest::typeText(text);
    };
    const auto stored = [&](const char* column, const QDate& day) {
        return fx_.scalar(QStringLiteral("SELECT %1 FROM PresencaCulto WHERE Data = ?")
                              .arg(QLatin1String(column)),
                          {day});
    };
    // Adults who are visitors, typed on the first service; Enter saves.
    typeAt(0, 2, QStringLiteral("3"));
    QCOMPARE(screen->services()->state(), Dataset::State::Edit);
    QVERIFY(!print->isEnabled());
    zvtest::press(Qt::Key_Return);
    QCOMPARE(screen->services()->state(), Dataset::State::Browse);
    QVERIFY(print->isEnabled());
    QCOMPARE(stored("AdultoVis", QDate(2025, 6, 1)).toInt(), 3);
    QCOMPARE(stored("TotalVis", QDate(2025, 6, 1)).toInt(), 3);
    QCOMPARE(stored("TotalGeral", QDate(2025, 6, 1)).toInt(), 4);
    QCOMPARE(shownColumn(screen->services(), "TotalGeral"), QStringList({"4", "2"}));

    // Esc drops the change and leaves the screen open.
    typeAt(1, 3, QStringLiteral("9"));
    zvtest::press(Qt::Key_Escape);
    QCOMPARE(screen->services()->state(), Dataset::State::Browse);
    QVERIFY(screen->isVisible());
    QVERIFY(stored("JovemMem", QDate(2025, 6, 8)).isNull() ||
            stored("JovemMem", QDate(2025, 6, 8)).toInt() == 0);

    // Leaving the row saves it, totals included; the totals are not typed.
    typeAt(1, 5, QStringLiteral("6"));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 1)).center());
    QCOMPARE(screen->services()->state(), Dataset::State::Browse);
    QCOMPARE(screen->services()->value("Data").toDate(), QDate(2025, 6, 1));
    QCOMPARE(stored("CrianMem", QDate(2025, 6, 8)).toInt(), 6);
    QCOMPARE(stored("TotalMem", QDate(2025, 6, 8)).toInt(), 8);
    typeAt(0, 9, QStringLiteral("5"));
    QCOMPARE(screen->services()->state(), Dataset::State::Browse);
    ZV_VERIFY_NO_MESSAGE(*desk_);
}

// The vote number of a transfer letter (a column of 15) takes 6 characters
// typed, on every letter shown.
void ContactsTest::theVoteNumberOfALetterTakesSixCharacters() {
    const QVariant ana = member("Ana");
    fx_.add("CartaEnvioTrans", {{"CdMem", ana}, {"Igreja", "Igreja A"}, {"Voto", "12"}}, "Reg");
    fx_.add("CartaEnvioTrans", {{"CdMem", ana}, {"Igreja", "Igreja B"}}, "Reg");
    const std::unique_ptr<TFMenu> window = mainWindow();
    TFMenu& menu = *window;
    menu.openScreen(QStringLiteral("TFCartaEnvioTrans"));
    Screen* screen = menu.openedScreen(QStringLiteral("TFCartaEnvioTrans"));
    QVERIFY(screen);
    auto* vote = screen->findChild<DbLineEdit*>(QStringLiteral("Voto"));
    QVERIFY(vote);
    auto* nav = screen->findChild<DbNavigator*>();
    QVERIFY(nav);
    for (const DbNavigator::Button move : {DbNavigator::First, DbNavigator::Last}) {
        nav->button(move)->click();
        QCOMPARE(vote->maxLength(), 6);
    }
    vote->setFocus();
    vote->selectAll();
    zvtest::typeText(QStringLiteral("2025123"));
    QCOMPARE(vote->text(), QStringLiteral("202512"));
}

QTEST_MAIN(ContactsTest)
#include "contacts_test.moc"
