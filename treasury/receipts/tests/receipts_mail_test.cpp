// Donor receipts and annual statements sent by e-mail from "Recibos -
// Entradas" reached through the main window, against a local SMTP server:
// each donor gets his own receipt and statement; a donor without an
// address is listed.
#include "cashbook/testing/cash_church.h"

#include "receipts/donor_receipt_screen.h"
#include "receipts/receipt_screen.h"
#include "send_window_watcher.h"
#include "shell/main_window.h"
#include "shell/maker_addresses.h"
#include "shell/session.h"
#include "smtp_test_server.h"

#include "data/app_settings.h"
#include "data/testing/ini_file.h"
#include "ui/db_date_edit.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/windows.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using treasurytest::Church;

namespace {

const MakerAddresses kMaker{QStringLiteral("https://www.zelvara.com.br"),
                            QStringLiteral("contato@zelvara.com.br"),
                            QStringLiteral("https://www.zelvara.com.br/ajuda"),
                            QStringLiteral("https://www.zelvara.com.br/videos")};

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class ReceiptsMailTest : public QObject {
    Q_OBJECT
    Church church;

    // The mail server of the settings, while the result lives.
    std::unique_ptr<ScopedIniFile> configure(const SmtpTestServer& server) {
        auto ini = std::make_unique<ScopedIniFile>("ZELVARA_INI", QStringLiteral("Zelvara.ini"),
                                                   server.iniValues());
        AppSettings::setCurrent(AppSettings(QStringLiteral("Zelvara.ini"), "ZELVARA_INI",
                                            QStringLiteral("Zelvara-dados.db")));
        return ini;
    }

    // The main window, shown after the treasurer's login.
    static void showAsTreasurer(TFMenu& menu) {
        menu.setLoginOnShow(false);
        menu.show();
        Session session;
        session.user = QStringLiteral("tesoureiro");
        session.master = true;
        session.canSave = true;
        session.acessoCod = 1;
        menu.setSession(session);
    }

private slots:
    void init() { church.open(); }
    void cleanup() {
        AppSettings::clearCurrent();
        church.close();
    }

    void eachDonorGetsHisReceiptAndStatement() {
        SmtpTestServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.error()));
        const auto ini = configure(server);
        church.db().exec(QStringLiteral("UPDATE Doador SET Email = ? WHERE Cod = ?"),
                         {QStringLiteral("ana@exemplo.test"), church.donor1});
        church.addCredit(church.deptA, 150.0, QDate(2024, 3, 5));
        const int bruno = church.addCredit(church.deptB, 40.0, QDate(2024, 3, 6));
        church.db().exec(QStringLiteral("UPDATE Creditos SET CdDoador = ? WHERE Cod = ?"),
                         {church.donor2, bruno});
        const QString igreja =
            church.db().scalar(QStringLiteral("SELECT Igreja FROM Zelvara")).toString().trimmed();
        church.tab().TbZelvara->refresh();

        ScriptedDesktop desk;
        TFMenu menu(church.tab(), kMaker);
        showAsTreasurer(menu);
        auto* item = menu.findChild<QAction*>(QStringLiteral("RecibosEntradas1"));
        QVERIFY(item);

        SendWindowWatcher watcher;
        bool opened = false;
        zvtest::whenModal([&](QWidget* modal) {
            auto* screen = qobject_cast<TFReciboDad*>(modal);
            if (!screen)
                return;
            opened = true;
            screen->findChild<DbDateEdit*>(QStringLiteral("DataInicial"))
                ->setText(QStringLiteral("01/03/2024"));
            screen->findChild<DbDateEdit*>(QStringLiteral("DataFinal"))
                ->setText(QStringLiteral("31/03/2024"));
            screen->BtnPesquisarClick();
            screen->findChild<QCheckBox*>(QStringLiteral("ImprimirTodos2"))->setChecked(true);
            QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("BtnEnviarEmail")),
                              Qt::LeftButton);
            screen->findChild<QSpinBox*>()->setValue(2024);
            screen->findChild<QCheckBox*>(QStringLiteral("InformeTodos"))->setChecked(true);
            QTest::mouseClick(
                screen->findChild<QPushButton*>(QStringLiteral("BtnEnviarInformeEmail")),
                Qt::LeftButton);
            screen->close();
        });
        item->trigger();
        QVERIFY2(opened, qPrintable(desk.describe()));
        ZV_VERIFY_NO_MESSAGE(desk);
        const QStringList expected{"Ana Souza | ana@exemplo.test | Enviado",
                                   "Bruno Lima |  | Sem e-mail"};
        QCOMPARE(watcher.lists(), (QList<QStringList>{expected, expected}));

        const QList<QJsonObject> got = server.messages();
        QCOMPARE(got.size(), 2);
        const QStringList subjects{QStringLiteral("Recibo de contribuição - ") + igreja,
                                   QStringLiteral("Extrato anual de contribuições - ") + igreja};
        const QStringList files{"Recibo.pdf", "Informe_Anual.pdf"};
        const QStringList contents{"05/03/2024 - Dízimo - Tesouraria Geral - 150,00",
                                   "INFORME ANUAL DE CONTRIBUIÇÕES - 2024"};
        for (int i = 0; i < 2; ++i) {
            const QJsonObject m = got[i];
            QCOMPARE(m.value("rcpt_tos").toArray().toVariantList(),
                     QVariantList{"ana@exemplo.test"});
            QCOMPARE(m.value("subject").toString(), subjects[i]);
            QVERIFY(m.value("body").toString().startsWith(QStringLiteral("Prezado(a) Ana Souza,")));
            const QJsonObject a = m.value("attachments").toArray().first().toObject();
            QCOMPARE(a.value("filename").toString(), files[i]);
            QVERIFY(fileBytes(a.value("path").toString()).startsWith("%PDF"));
            const QString text = pdfText(a.value("path").toString());
            QVERIFY2(text.contains(QStringLiteral("Ana Souza")), qPrintable(text));
            QVERIFY2(text.contains(contents[i]), qPrintable(text));
            QVERIFY(!text.contains(QStringLiteral("Bruno Lima")));
            QVERIFY(!text.contains(QStringLiteral("Via Caixa")));
        }
    }

    // A payment receipt goes to the payee's address in the supplier
    // register; a payee on no register is listed without one.
    void paymentReceiptsGoToThePayeeOnFile() {
        SmtpTestServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.error()));
        const auto ini = configure(server);
        church.db().exec(
            QStringLiteral("INSERT INTO Fornec (Nome, Email) VALUES (?, ?)"),
            {QStringLiteral("Papelaria Central"), QStringLiteral("vendas@papelaria.test")});
        for (const QString& payee :
             {QStringLiteral("Papelaria Central"), QStringLiteral("João Avulso")})
            church.db().exec(
                QStringLiteral("INSERT INTO ReciboPgto (Data, Valor, Descric, Favorecido, "
                               "CdCongreg, Utilizado, BaixaOk) VALUES (?, ?, ?, ?, 0, ?, ?)"),
                {QDate(2024, 3, 12), church.db().dialect().currencyToDb(Money::fromDouble(250)),
                 QStringLiteral("Material de escritório"), payee, true, false});
        church.tab().TbZelvara->refresh();

        ScriptedDesktop desk;
        TFMenu menu(church.tab(), kMaker);
        showAsTreasurer(menu);
        auto* item = menu.findChild<QAction*>(QStringLiteral("RecibosPagamentos1"));
        QVERIFY(item);
        SendWindowWatcher watcher;
        bool opened = false;
        zvtest::whenModal([&](QWidget* modal) {
            auto* screen = qobject_cast<TFRecibo*>(modal);
            if (!screen)
                return;
            opened = screen->found()->recordCount() == 2;
            screen->findChild<QCheckBox*>(QStringLiteral("ChkTodos"))->setChecked(true);
            QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("BtnEnviarEmail")),
                              Qt::LeftButton);
            screen->close();
        });
        item->trigger();
        QVERIFY2(opened, qPrintable(desk.describe()));
        ZV_VERIFY_NO_MESSAGE(desk);
        QCOMPARE(watcher.lists().size(), 1);
        QStringList lines = watcher.lists().first();
        lines.sort();
        QCOMPARE(lines, (QStringList{"João Avulso |  | Sem e-mail",
                                     "Papelaria Central | vendas@papelaria.test | Enviado"}));
        const QList<QJsonObject> got = server.messages();
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].value("rcpt_tos").toArray().toVariantList(),
                 QVariantList{"vendas@papelaria.test"});
        QVERIFY(got[0].value("subject").toString().startsWith(QStringLiteral("Recibo - ")));
        const QString pdf =
            got[0].value("attachments").toArray().first().toObject().value("path").toString();
        QVERIFY(fileBytes(pdf).startsWith("%PDF"));
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Papelaria Central")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Material de escritório")));
        QVERIFY(!text.contains(QStringLiteral("João Avulso")));
    }
};

QTEST_MAIN(ReceiptsMailTest)
#include "receipts_mail_test.moc"
