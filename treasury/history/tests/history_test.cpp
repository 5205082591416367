// The history of the books as the engine writes it (a credit entered,
// changed and confirmed; a month reversal) and as a master reads it through
// "Ferramentas" / "Histórico de Alterações"; and, through the same main
// window, the automatic backup at close and the reminder at login.
#include "history/history_screen.h"

#include "backup/backup_rotation.h"
#include "cashbook/confirmation.h"
#include "cashbook/entry_book.h"
#include "cashbook/testing/cash_church.h"
#include "closing/month_reversal.h"
#include "data/dataset.h"
#include "data/password_hash.h"
#include "data/testing/ini_file.h"
#include "export/testing/xlsx_reader.h"
#include "history/history_session.h"
#include "history/history_values.h"
#include "query/date_range_picker.h"
#include "query/query_list.h"
#include "report/testing/pdf_text.h"
#include "shell/login_screen.h"
#include "shell/main_window.h"
#include "shell/maker_addresses.h"
#include "shell/session.h"
#include "ui/db_date_edit.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/windows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One row of the history as the screen shows it.
struct Change {
    QString table, operation, column, before, after, user, workstation;
    int key = 0;
    bool operator==(const Change&) const = default;
};

QString describe(const QList<Change>& changes) {
    QStringList lines;
    for (const Change& c : changes)
        lines << QStringLiteral("%1 %2 %3 %4: %5 -> %6 (%7@%8)")
                     .arg(c.table, c.operation, QString::number(c.key), c.column, c.before, c.after,
                          c.user, c.workstation);
    return lines.join(QLatin1Char('\n'));
}

const MakerAddresses kMaker{QStringLiteral("https://www.zelvara.com.br"),
                            QStringLiteral("contato@zelvara.com.br"),
                            QStringLiteral("https://www.zelvara.com.br/ajuda"),
                            QStringLiteral("https://www.zelvara.com.br/videos")};

}  // namespace

class HistoryTest : public QObject {
    Q_OBJECT

    treasurytest::Church church;
    std::unique_ptr<ScriptedDesktop> desk;

    // The changes recorded after history row `after`, values shown as the
    // screen shows them.
    QList<Change> changesAfter(int after, const QString& table = QString()) {
        QList<Change> out;
        QSqlQuery q = church.db().exec(
            QStringLiteral("SELECT Tabela, Operacao, Campo, Antes, Depois, Usuario, Estacao, "
                           "Chave FROM HistAlteracao WHERE Cod > ? ORDER BY Cod"),
            {after});
        const Schema* schema = church.db().schema();
        while (q.next()) {
            Change c;
            c.table = q.value(0).toString();
            if (!table.isEmpty() && c.table != table)
                continue;
            c.operation = q.value(1).toString();
            c.column = q.value(2).toString();
            const auto shown = [&](const QString& raw) {
                return c.column.isEmpty() ? HistoryValues::shownLines(schema, c.table, raw)
                                          : HistoryValues::shown(schema, c.table, c.column, raw);
            };
            c.before = shown(q.value(3).toString());
            c.after = shown(q.value(4).toString());
            c.user = q.value(5).toString();
            c.workstation = q.value(6).toString();
            c.key = q.value(7).toInt();
            out << c;
        }
        return out;
    }
    int lastHistoryRow() {
        return church.value(QStringLiteral("SELECT COALESCE(max(Cod), 0) FROM HistAlteracao"))
            .toInt();
    }
    Change change(const QString& table, const QString& op, int key, const QString& column,
                  const QString& before, const QString& after) {
        return {table,
                op,
                column,
                before,
                after,
                QStringLiteral("tesoureiro"),
                QStringLiteral("Caixa 1"),
                key};
    }

private slots:
    void init() {
        church.open();
        HistorySession::start(church.db(), QStringLiteral("tesoureiro"), QStringLiteral("Caixa 1"));
        desk = std::make_unique<ScriptedDesktop>();
    }
    void cleanup() {
        if (desk)
            desk->verifyAllUsed();
        desk.reset();
        church.close();
    }

    void aCreditEnteredChangedAndConfirmed() {
        const int start = lastHistoryRow();
        const int cod = church.addCredit(church.deptA, 50.0, QDate(2024, 3, 10));
        church.db().exec(
            QStringLiteral("UPDATE Creditos SET Credito = ?, CdDepart = ? WHERE Cod = ?"),
            {75.5, church.deptB, cod});
        const ConfirmationResult confirmed =
            confirmation::confirm(church.db(), creditBook(), church.period());
        QCOMPARE(confirmed.confirmed, 1);

        const QList<Change> credits = changesAfter(start, QStringLiteral("Creditos"));
        QCOMPARE(credits.size(), 4);
        QCOMPARE(credits[0].operation, QStringLiteral("Inclusão"));
        QCOMPARE(credits[0].key, cod);
        QVERIFY2(credits[0].after.contains(QStringLiteral("Data: 10/03/2024")),
                 qPrintable(credits[0].after));
        QVERIFY2(credits[0].after.contains(QStringLiteral("Credito: 50,00")),
                 qPrintable(credits[0].after));
        QVERIFY(credits[0].after.contains(QStringLiteral("CdDepart: %1").arg(church.deptA)));
        QVERIFY(credits[0].after.contains(QStringLiteral("CdDoador: %1").arg(church.donor1)));
        QCOMPARE(credits[0].user, QStringLiteral("tesoureiro"));
        const QString alt = QStringLiteral("Alteração");
        QList<Change> changed = credits.mid(1);
        std::sort(changed.begin(), changed.end(),
                  [](const Change& a, const Change& b) { return a.column < b.column; });
        QCOMPARE(changed, (QList<Change>{
                              change("Creditos", alt, cod, "Baixa", "Não", "Sim"),
                              change("Creditos", alt, cod, "CdDepart",
                                     QString::number(church.deptA), QString::number(church.deptB)),
                              change("Creditos", alt, cod, "Credito", "50,00", "75,50")}));
        // The confirmation added the amount to the department's balance.
        const QList<Change> balances = changesAfter(start, QStringLiteral("DepartSaldo"));
        QVERIFY2(balances.size() == 1, qPrintable(describe(balances)));
        QCOMPARE(balances[0].column, QStringLiteral("Entradas"));
        QCOMPARE(balances[0].after, QStringLiteral("75,50"));
    }

    void aMonthReversalShowsAsTheChangesItMade() {
        const QDate day(2024, 3, 12);
        const int credit = church.addCredit(church.deptA, 30.0, day);
        const int debit = church.addDebit(church.deptB, 12.0, day);
        confirmation::confirm(church.db(), creditBook(), church.period());
        confirmation::confirm(church.db(), debitBook(), church.period());
        const int caixa =
            church.value(QStringLiteral("SELECT Cod FROM CaixaFech WHERE Ok = ?"), {false}).toInt();
        const int start = lastHistoryRow();
        HistorySession::start(church.db(), QStringLiteral("pastor"), QStringLiteral("Sala 2"));
        MonthReversal::reverseFrom(church.db(), caixa);

        const QList<Change> all = changesAfter(start);
        QVERIFY2(!all.isEmpty(), "the reversal left no history");
        for (const Change& c : all) {
            QCOMPARE(c.user, QStringLiteral("pastor"));
            QCOMPARE(c.workstation, QStringLiteral("Sala 2"));
            QCOMPARE(c.operation, QStringLiteral("Alteração"));
        }
        QCOMPARE(changesAfter(start, QStringLiteral("Creditos")),
                 (QList<Change>{{"Creditos", "Alteração", "Baixa", "Sim", "Não", "pastor", "Sala 2",
                                 credit}}));
        QCOMPARE(changesAfter(start, QStringLiteral("Debitos")),
                 (QList<Change>{
                     {"Debitos", "Alteração", "Baixa", "Sim", "Não", "pastor", "Sala 2", debit}}));
        QStringList balances;
        for (const Change& c : changesAfter(start, QStringLiteral("DepartSaldo")))
            balances << c.column + QLatin1Char(' ') + c.before + QStringLiteral(" -> ") + c.after;
        balances.sort();
        QCOMPARE(balances, (QStringList{"Entradas 30,00 -> 0,00", "Saidas 12,00 -> 0,00"}));
    }

    void theHistoryCannotBeChangedOrRemoved_data() {
        QTest::addColumn<QString>("sql");
        QTest::newRow("change") << QStringLiteral("UPDATE HistAlteracao SET Usuario = 'outro'");
        QTest::newRow("removal") << QStringLiteral("DELETE FROM HistAlteracao");
    }
    void theHistoryCannotBeChangedOrRemoved() {
        QFETCH(QString, sql);
        church.addCredit(church.deptA, 50.0, QDate(2024, 3, 10));
        const QString everything = QStringLiteral("SELECT count(*) FROM HistAlteracao");
        const int rows = church.count(everything);
        bool refused = false;
        try {
            church.db().exec(sql);
        } catch (const DbError&) {
            refused = true;
        }
        QVERIFY(refused);
        QCOMPARE(church.count(everything), rows);
        QCOMPARE(
            church.count(QStringLiteral("SELECT count(*) FROM HistAlteracao WHERE Usuario = ?"),
                         {QStringLiteral("outro")}),
            0);
    }

    // Through the main window: the master finds one credit's history, prints
    // it and exports it; another user is told the screen is not for them.
    void theMasterReadsTheHistoryFromTheMenu() {
        church.tab().TbZelvara->refresh();
        church.db().exec(QStringLiteral("INSERT INTO Login (Usuario, Senha, Master, Salvar) "
                                        "VALUES (?, ?, ?, ?), (?, ?, ?, ?)"),
                         {QStringLiteral("tesoureiro"), QStringLiteral("x"), true, true,
                          QStringLiteral("auxiliar"), QStringLiteral("x"), false, true});
        const int cod = church.addCredit(church.deptA, 50.0, QDate(2024, 3, 10));
        church.db().exec(QStringLiteral("UPDATE Creditos SET Credito = ? WHERE Cod = ?"),
                         {80.0, cod});
        church.addCredit(church.deptB, 10.0, QDate(2024, 3, 11));

        TFMenu menu(church.tab(), kMaker);
        menu.setLoginOnShow(false);
        menu.show();
        Session session;
        session.user = QStringLiteral("auxiliar");
        session.canSave = true;
        session.acessoCod = 1;
        menu.setSession(session);
        auto* item = menu.findChild<QAction*>(QStringLiteral("HistoricoAlteracoes1"));
        QVERIFY(item);
        item->trigger();
        QCOMPARE(desk->messageTexts(), QStringList{"Somente para usuários Master!"});
        desk->clearRecord();

        session.user = QStringLiteral("tesoureiro");
        session.master = true;
        menu.setSession(session);
        QTemporaryDir folder;
        desk->setPdfFolder(folder.path());
        int listed = -1;
        QStringList antes, depois;
        zvtest::whenModal([&](QWidget* modal) {
            auto* screen = qobject_cast<TFHistorico*>(modal);
            QVERIFY(screen);
            QCOMPARE(screen->windowTitle(), QStringLiteral("Histórico de Alterações"));
            screen->setExportFolder(folder.path());
            auto* dates = screen->findChild<DateRangePicker*>();
            dates->setRange({QDate::currentDate(), QDate::currentDate()});
            const QList<QComboBox*> tables = screen->findChildren<QComboBox*>();
            for (QComboBox* box : tables)
                if (box->findText(QStringLiteral("Créditos")) >= 0)
                    box->setCurrentIndex(box->findText(QStringLiteral("Créditos")));
            auto* entry = screen->findChild<QLineEdit*>(QStringLiteral("EdLancamento"));
            entry->setText(QString::number(cod));
            QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("BtnPesquisar")),
                              Qt::LeftButton);
            listed = screen->history()->count();
            Dataset* rows = screen->history()->dataset();
            for (rows->first(); !rows->eof(); rows->next()) {
                antes << rows->text(QStringLiteral("ValorAntes"));
                depois << rows->text(QStringLiteral("ValorDepois"));
            }
            screen->ToolPrintClick();
            screen->ToolExportClick();
            screen->close();
        });
        item->trigger();
        QCOMPARE(listed, 2);
        QCOMPARE(antes.at(1), QStringLiteral("50,00"));
        QCOMPARE(depois.at(1), QStringLiteral("80,00"));
        QVERIFY(depois.at(0).contains(QStringLiteral("Credito: 50,00")));

        QCOMPARE(desk->documents().size(), 1);
        const QString pdf = pdftest::pdfText(desk->documents().first().pdfPath);
        QVERIFY2(pdf.contains(QStringLiteral("Histórico de Alterações")), qPrintable(pdf));
        QVERIFY2(pdf.contains(QStringLiteral("Igreja Evangélica Esperança")), qPrintable(pdf));
        QVERIFY(pdf.contains(QStringLiteral("tesoureiro")));
        QVERIFY(pdf.contains(QStringLiteral("80,00")));

        QCOMPARE(desk->openedUrls().size(), 1);
        XlsxReader sheet;
        QVERIFY(sheet.open(desk->openedUrls().first().toLocalFile()));
        QStringList firstColumn;
        for (int row = 1; row <= 3; ++row)
            firstColumn << sheet.cell(QStringLiteral("I%1").arg(row)).text;
        QCOMPARE(firstColumn.at(0), QStringLiteral("Depois"));
        QCOMPARE(firstColumn.at(2), QStringLiteral("80,00"));
        menu.close();
    }

    // A master logging in eight days after the last backup is asked to make
    // one; an ordinary user is not.
    void theMasterIsRemindedEightDaysAfterTheLastBackup_data() {
        QTest::addColumn<bool>("master");
        QTest::newRow("master") << true;
        QTest::newRow("ordinary user") << false;
    }
    void theMasterIsRemindedEightDaysAfterTheLastBackup() {
        QFETCH(bool, master);
        PasswordHash::setCost(PasswordHash::Cost::Minimal);
        church.db().exec(
            QStringLiteral("INSERT INTO Login (Usuario, Senha, Master, Salvar) "
                           "VALUES (?, ?, ?, ?)"),
            {QStringLiteral("Admin"), PasswordHash::make(QStringLiteral("segredo")), master, true});
        QTemporaryDir folder;
        QFile old(QDir(folder.path()).filePath(QStringLiteral("Zelvara_20261220_1000.bkp")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("x");
        old.close();
        QVERIFY(old.open(QIODevice::ReadWrite));
        QVERIFY(old.setFileTime(QDateTime::currentDateTime().addDays(-8),
                                QFileDevice::FileModificationTime));
        old.close();
        QVariantMap values = databaseIniValues(church.testDb().settings());
        values.insert(QStringLiteral("Folders/Backup"), folder.path());
        values.insert(QStringLiteral("BackupAutomatico/Ativo"), QStringLiteral("não"));
        ScopedIniFile ini("ZELVARA_INI", QStringLiteral("Zelvara.ini"), values);
        // Turned off, nothing is asked; turned on, the master is asked.
        for (const bool on : {false, true}) {
            if (on)
                ini.write({{QStringLiteral("BackupAutomatico/Ativo"), QStringLiteral("sim")}});
            if (on && master)
                desk->answer(Desktop::No);
            TFMenu menu(church.tab(), kMaker);
            zvtest::whenModal([](QWidget* modal) {
                auto* login = qobject_cast<TFAcesso*>(modal);
                QVERIFY(login);
                QTest::keyClicks(login->userEdit(), QStringLiteral("Admin"));
                QTest::keyClicks(login->passwordEdit(), QStringLiteral("segredo"));
                QTest::mouseClick(login->findChild<QPushButton*>(QStringLiteral("BtnOk")),
                                  Qt::LeftButton);
            });
            menu.show();
            QTRY_VERIFY(menu.session().loggedIn());
            QTRY_COMPARE(desk->messageTexts(),
                         on && master ? QStringList{QStringLiteral(
                                            "O último backup foi feito há 8 dias. Deseja fazer "
                                            "um agora?")}
                                      : QStringList());
            desk->clearRecord();
            ini.write({{QStringLiteral("BackupAutomatico/Pasta"), folder.path()}});
            menu.close();
        }
    }

    // Closing the main window after a login backs up the day once, into
    // the folder of the settings.
    void closingTheMainWindowBacksUpTheDay() {
        QTemporaryDir folder;
        QVariantMap values = databaseIniValues(church.testDb().settings());
        values.insert(QStringLiteral("BackupAutomatico/Pasta"), folder.path());
        ScopedIniFile ini("ZELVARA_INI", QStringLiteral("Zelvara.ini"), values);
        for (int run = 0; run < 2; ++run) {
            TFMenu menu(church.tab(), kMaker);
            menu.setLoginOnShow(false);
            menu.show();
            Session session;
            session.user = QStringLiteral("tesoureiro");
            session.canSave = true;
            session.acessoCod =
                church.insert(QStringLiteral("INSERT INTO Acesso (Usuario, DataIni) VALUES (?, ?)"),
                              {session.user, QDate::currentDate()});
            menu.setSession(session);
            menu.close();
        }
        const QList<BackupRotation::Backup> made =
            BackupRotation::automaticBackups(treasuryBackupProgram(), folder.path());
        QCOMPARE(made.size(), 1);
        QCOMPARE(made[0].day, QDate::currentDate());
        ZV_VERIFY_NO_MESSAGE(*desk);
    }
};

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
