// Birthday letters sent by e-mail from the letters screen reached through
// the main window, against a local SMTP server: one message per member with
// the member's own letter, the members without an address or refused
// listed, a wrong password and a server not configured told.
#include "shell_fixture.h"

#include "correspondence/birthday_letter.h"
#include "correspondence/introduction_letter.h"
#include "mail/mail_send_window.h"
#include "send_window_watcher.h"
#include "shell/main_window.h"
#include "shell/screen_table.h"
#include "smtp_test_server.h"

#include "data/app_settings.h"
#include "data/testing/ini_file.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/windows.h"

#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace {

const MakerAddresses kMaker{};

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class LettersMailTest : public QObject {
    Q_OBJECT
    ShellFixture f;
    std::unique_ptr<TFMenu> menu;
    std::unique_ptr<ScriptedDesktop> desk;
    std::unique_ptr<ScopedIniFile> ini;

    void configure(const QVariantMap& values) {
        ini = std::make_unique<ScopedIniFile>("ORVEL_INI", QStringLiteral("Orvel.ini"), values);
        AppSettings::setCurrent(
            AppSettings(QStringLiteral("Orvel.ini"), "ORVEL_INI", QStringLiteral("bd_Orvel.db")));
    }

    void member(const QString& name, int sexo, const QDate& birth, const QString& email) {
        f.db().exec(QStringLiteral("INSERT INTO Membros (Nome, CdSexo, CdSituEcl1, Ativo, "
                                   "DataNascimento, DiaAniv, Email) VALUES (?, ?, 1, ?, ?, ?, ?)"),
                    {name, sexo, true, birth, birth.toString(QStringLiteral("MM/dd")), email});
    }

    // "Cartas" > `entry` in the main window.
    template <class Letter>
    Letter* openLetter(const QString& entry) {
        menu = std::make_unique<TFMenu>(f.tab(), kMaker, QStringLiteral("/opt/orvel"),
                                        QDir::tempPath() + QStringLiteral("/orvel-mail-test"));
        menu->setLoginOnShow(false);
        menu->resize(1100, 760);
        menu->show();
        QAction* cartas = nullptr;
        for (QAction* a : menu->menuBar()->actions())
            if (a->text() == QStringLiteral("Cartas"))
                cartas = a;
        if (!cartas)
            return nullptr;
        for (QAction* a : cartas->menu()->actions())
            if (a->text() == entry)
                a->trigger();
        return menu->findChild<Letter*>();
    }

    // The birthday letters, every member found.
    TFCartaAniv* openLetters() {
        auto* screen = openLetter<TFCartaAniv>(QStringLiteral("Aniversariantes"));
        if (screen)
            screen->BtnTodosClick();
        return screen;
    }

    // Presses "Enviar por E-mail"; the send window's list once it finished.
    QStringList send(TFCartaAniv* screen, QString* summary = nullptr) {
        SendWindowWatcher watcher;
        if (!zvtest::clickAction(screen->ToolEnviarEmail))
            return {QStringLiteral("the button is not there or is disabled")};
        if (watcher.lists().size() != 1)
            return {QStringLiteral("%1 send windows").arg(watcher.lists().size())};
        if (summary)
            *summary = watcher.summaries().first();
        return watcher.lists().first();
    }

private slots:
    void initTestCase() { installSecretaryScreens(); }
    void init() {
        f.open();
        desk = std::make_unique<ScriptedDesktop>();
        f.db().exec(QStringLiteral("UPDATE Orvel SET Igreja = ?"),
                    {QStringLiteral("Igreja Batista Esperança")});
        f.tab().TbOrvel->close();
        f.tab().TbOrvel->open();
        f.db().exec(QStringLiteral("INSERT INTO CartaAniver (SaudF, SaudM, Text, TextFont, "
                                   "TextSize) VALUES (?, ?, ?, 'Arial', 12)"),
                    {QStringLiteral("Querida irmã"), QStringLiteral("Querido irmão"),
                     QStringLiteral("<p>Feliz aniversário! Que Deus abençoe.</p>")});
        member(QStringLiteral("Ana Paula"), 2, QDate(1980, 3, 5),
               QStringLiteral("ana@exemplo.test"));
        member(QStringLiteral("Bruno Dias"), 1, QDate(1981, 3, 9), QStringLiteral("   "));
        member(QStringLiteral("Carla Reis"), 2, QDate(1979, 4, 1),
               QStringLiteral("carla@recusa.test"));
        member(QStringLiteral("Davi Lima"), 1, QDate(1990, 5, 2), QStringLiteral("davi@exemplo"));
    }
    void cleanup() {
        menu.reset();
        desk.reset();
        ini.reset();
        AppSettings::clearCurrent();
        f.close();
    }

    void eachMemberGetsHisOwnLetter() {
        SmtpTestServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.error()));
        configure(server.iniValues());
        TFCartaAniv* screen = openLetters();
        QVERIFY(screen);
        QCOMPARE(screen->ToolEnviarEmail->text(), QStringLiteral("Enviar por E-mail"));
        QString summary;
        const QStringList list = send(screen, &summary);
        QCOMPARE(list.size(), 4);
        QCOMPARE(list[0], QStringLiteral("Ana Paula | ana@exemplo.test | Enviado"));
        QCOMPARE(list[1], QStringLiteral("Bruno Dias |  | Sem e-mail"));
        QVERIFY2(list[2].startsWith(QStringLiteral("Carla Reis | carla@recusa.test | Recusado")),
                 qPrintable(list[2]));
        QCOMPARE(list[3], QStringLiteral("Davi Lima | davi@exemplo | E-mail inválido"));
        QCOMPARE(summary, QStringLiteral("Enviados: 1   Sem e-mail ou inválido: 2   Recusados: 1   "
                                         "Não enviados: 0"));
        ZV_VERIFY_NO_MESSAGE(*desk);

        const QList<QJsonObject> got = server.messages();
        QCOMPARE(got.size(), 1);
        const QJsonObject m = got.first();
        QCOMPARE(m.value("rcpt_tos").toArray().toVariantList(), QVariantList{"ana@exemplo.test"});
        QCOMPARE(m.value("subject").toString(),
                 QStringLiteral("Carta da Igreja Batista Esperança"));
        QVERIFY2(m.value("body").toString().startsWith(QStringLiteral("Olá, Ana Paula!")),
                 qPrintable(m.value("body").toString()));
        QVERIFY(m.value("body").toString().contains(
            QStringLiteral("a carta que a Igreja Batista Esperança preparou")));
        const QJsonArray attachments = m.value("attachments").toArray();
        QCOMPARE(attachments.size(), 1);
        const QString pdf = attachments[0].toObject().value("path").toString();
        QCOMPARE(attachments[0].toObject().value("filename").toString(),
                 QStringLiteral("Carta_de_Aniversario.pdf"));
        QVERIFY(fileBytes(pdf).startsWith("%PDF"));
        // Her letter, one page, and nobody else's.
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Ana Paula")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Querida irmã")));
        QVERIFY(text.contains(QStringLiteral("Feliz aniversário!")));
        QVERIFY(!text.contains(QStringLiteral("Carla Reis")));
        QCOMPARE(text.count(QLatin1Char('\f')), 1);
    }

    void wrongPasswordIsToldAndNothingGoes() {
        SmtpTestServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.error()));
        configure(server.iniValues(QStringLiteral("senha-errada")));
        TFCartaAniv* screen = openLetters();
        QVERIFY(screen);
        const QStringList list = send(screen);
        QCOMPARE(list, (QStringList{"Ana Paula | ana@exemplo.test | Não enviado",
                                    "Bruno Dias |  | Sem e-mail",
                                    "Carla Reis | carla@recusa.test | Não enviado",
                                    "Davi Lima | davi@exemplo | E-mail inválido"}));
        QCOMPARE(desk->messageTexts(),
                 QStringList{"O servidor de e-mail recusou o usuário ou a senha. Verifique a "
                             "configuração de e-mail."});
        QCOMPARE(desk->lastMessage().kind, Desktop::Kind::Warning);
        QVERIFY(!desk->describe().contains(QStringLiteral("senha-errada")));
        QVERIFY(server.messages().isEmpty());
    }

    // The window shows what will go: a changed text goes and is kept for the
    // next time; "Cancelar" before "Enviar" sends nothing.
    void theTextShownIsWhatGoesAndIsKept() {
        SmtpTestServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.error()));
        configure(server.iniValues());
        TFCartaAniv* screen = openLetters();
        QVERIFY(screen);
        QString shownSubject, shownCount;
        QTimer poll;
        int step = 0;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* window = qobject_cast<TFEnvioEmail*>(QApplication::activeModalWidget());
            if (!window)
                return;
            if (step == 0) {  // first opening: looked at and cancelled
                shownSubject = window->EdAssunto->text();
                shownCount = window->LbAndamento->text();
                window->BtnCancelar->click();
                step = 1;
            } else if (step == 2 && !window->started()) {
                window->EdAssunto->setText(QStringLiteral("Parabéns, {nome}!"));
                window->EdMensagem->setPlainText(QStringLiteral("Deus abençoe, {nome}.\n{igreja}"));
                window->BtnEnviar->click();
            } else if (step == 2 && window->finished()) {
                window->BtnFechar->click();
                step = 3;
            }
        });
        poll.start(20);
        QVERIFY(zvtest::clickAction(screen->ToolEnviarEmail));
        QCOMPARE(step, 1);
        QCOMPARE(shownSubject, QStringLiteral("Carta da {igreja}"));
        QCOMPARE(shownCount, QStringLiteral("4 pessoa(s), 3 com e-mail no cadastro."));
        QVERIFY(server.messages().isEmpty());

        step = 2;
        QVERIFY(zvtest::clickAction(screen->ToolEnviarEmail));
        QCOMPARE(step, 3);
        const QList<QJsonObject> got = server.messages();
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].value("subject").toString(), QStringLiteral("Parabéns, Ana Paula!"));
        QCOMPARE(got[0].value("body").toString(),
                 QStringLiteral("Deus abençoe, Ana Paula.\r\nIgreja Batista Esperança"));
        QCOMPARE(f.db().scalar(QStringLiteral("SELECT EmailAssuntoCarta FROM Orvel")).toString(),
                 QStringLiteral("Parabéns, {nome}!"));
        ZV_VERIFY_NO_MESSAGE(*desk);
    }

    // The introduction letter of the member chosen, to the member's address.
    void introductionLetterGoesToTheMember() {
        SmtpTestServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.error()));
        configure(server.iniValues());
        f.db().exec(QStringLiteral("INSERT INTO CartaApresen (Saudacao, Text) VALUES (?, ?)"),
                    {QStringLiteral("Amados irmãos"),
                     QStringLiteral("<p>Apresentamos o(a) irmão(ã) acima.</p>")});
        auto* screen = openLetter<TFCartaApres>(QString::fromUtf8("Apresentação"));
        QVERIFY(screen);
        QAction* tool = nullptr;
        for (QAction* a : screen->findChildren<QAction*>())
            if (a->text() == QStringLiteral("Enviar por E-mail"))
                tool = a;
        QVERIFY(tool);
        // No member chosen: the screen's own question, nothing sent.
        QVERIFY(zvtest::clickAction(tool));
        QCOMPARE(desk->messageTexts(), QStringList{"Ops! Para Qual Membro ?"});
        desk->clearRecord();

        screen->CmbNome->setCurrentIndex(screen->CmbNome->findText(QStringLiteral("Ana Paula")));
        SendWindowWatcher watcher;
        QVERIFY(zvtest::clickAction(tool));
        QCOMPARE(watcher.lists(), QList<QStringList>{{"Ana Paula | ana@exemplo.test | Enviado"}});
        const QList<QJsonObject> got = server.messages();
        QCOMPARE(got.size(), 1);
        const QJsonObject a = got[0].value("attachments").toArray().first().toObject();
        QCOMPARE(a.value("filename").toString(), QStringLiteral("Carta_de_Apresentacao.pdf"));
        const QString text = pdfText(a.value("path").toString());
        QVERIFY2(text.contains(QStringLiteral("Carta de Apresentação")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Ana Paula")));
        QVERIFY(text.contains(QStringLiteral("Amados irmãos")));
        ZV_VERIFY_NO_MESSAGE(*desk);
    }

    void serverNotConfiguredIsTold() {
        configure({});
        TFCartaAniv* screen = openLetters();
        QVERIFY(screen);
        QVERIFY(zvtest::clickAction(screen->ToolEnviarEmail));
        QCOMPARE(desk->messageTexts(),
                 QStringList{QStringLiteral("O servidor de e-mail não está configurado (seção "
                                            "[Email] de \"%1\").")
                                 .arg(ini->path())});
        QVERIFY(!zvtest::shownWindow<TFEnvioEmail>());
    }
};

QTEST_MAIN(LettersMailTest)
#include "letters_mail_test.moc"
