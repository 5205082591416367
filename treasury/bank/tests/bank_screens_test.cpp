// The bank screens driven as a user drives them, every question answered
// through the scripted desktop.

#include "bank_fixture.h"
#include "statement_samples.h"

#include "bank/account_picker.h"
#include "bank/bank_month.h"
#include "bank/bank_movements.h"
#include "bank/bank_registers.h"
#include "bank/bank_screens.h"
#include "bank/cheque_rules.h"
#include "bank/cheque_screens.h"
#include "bank/import_screen.h"
#include "bank/month_screens.h"
#include "bank/movement_screen.h"
#include "bank/query_screen.h"
#include "bank/statement_file.h"
#include "bank/statement_lines_model.h"
#include "bank/work_progress.h"
#include "cashbook/testing/screen_controls.h"
#include "data/dataset.h"
#include "data/testing/fifo_guard.h"
#include "report/testing/pdf_text.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_navigator.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using banktest::Church;
using banktest::periodOf;
using namespace zvtest;

namespace {

// Reaches a control by its object name when the screen does not offer it as a public member. The
// names used in the tests must therefore follow the object names set in the screens.
template <typename T>
T* child(QWidget* screen, const char* name) {
    return treasurytest::control<T>(screen, name);
}

using treasurytest::retype;

void chooseText(QComboBox* combo, const QString& text) {
    // findText matches the whole text and its case. When the text is missing, QVERIFY2 records the
    // failure and leaves this helper only; the calling test goes on with the selection unchanged.
    const int i = combo->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    combo->setCurrentIndex(i);
}

}  // namespace

class BankScreensTest : public QObject {
    Q_OBJECT
    Church church;
    // Made anew for each test so that messages and documents start empty; checks on their number,
    // such as one printed document, count from there.
    std::unique_ptr<ScriptedDesktop> desk;
    // One folder serves the whole class and is removed together with the test object.
    QTemporaryDir pdfs;

    int movements(const QString& where = QStringLiteral("1 = 1")) {
        // The condition is joined into the SQL as it stands, so it must be valid on both engines.
        // The default counts the whole table, including rows set free with account 0.
        return church.count(QStringLiteral("SELECT count(*) FROM BanMov WHERE ") + where);
    }

private slots:
    void init() {
        church.open();
        desk = std::make_unique<ScriptedDesktop>();
        desk->setPdfFolder(pdfs.path());
    }
    void cleanup() {
        // Screens are locals of the test functions and are already destroyed when cleanup runs, so
        // the desktop can go first and the database after it.
        desk.reset();
        church.close();
    }

    void everyBankScreenOpensFromItsMenuEntry() {
        const ScreenEntries entries = bankScreens();
        QStringList names;
        for (const ScreenEntry& e : entries) {
            QVERIFY2(e.open, qPrintable(e.screenClass));
            names << e.screenClass;
        }
        QCOMPARE(names,
                 (QStringList{"TFBancoNome", "TFBancoAgencia", "TFBancoHisto", "TFBancoMovCre",
                              "TFBancoMovDeb", "TFBancoMovConsulta", "TFChqEmitido",
                              "TFChqRecebido", "TFBancoNovoMes", "TFBancoVoltarMes"}));
        // Each one shows its caption and fits a 1366 x 768 screen.
        const QList<QPair<QString, std::function<QDialog*()>>> screens = {
            {"Cadastro de Bancos", [this] { return new TFBancoNome(church.tab()); }},
            {"Administração de Contas Bancárias",
             [this] { return new TFBancoAgencia(church.tab()); }},
            {"Histórico Bancário", [this] { return new TFBancoHisto(church.tab()); }},
            {"Movimento Bancário >>> Créditos", [this] { return new TFBancoMovCre(church.tab()); }},
            {"Movimento Bancário >>> Débitos", [this] { return new TFBancoMovDeb(church.tab()); }},
            {"Consulta : Movimento Conta Bancária",
             [this] { return new TFBancoMovConsulta(church.tab()); }},
            {"Cadastro de Cheques Emitidos", [this] { return new TFChqEmitido(church.tab()); }},
            {"Cadastro de Cheques Recebidos", [this] { return new TFChqRecebido(church.tab()); }},
            {"Novo Período Bancário", [this] { return new TFBancoNovoMes(church.tab()); }},
            {"Banco: Voltar Mês", [this] { return new TFBancoVoltarMes(church.tab()); }}};
        for (const auto& [caption, make] : screens) {
            std::unique_ptr<QDialog> screen(make());
            QCOMPARE(screen->windowTitle(), caption);
            QVERIFY(showActive(screen.get()));
            QVERIFY2(
                screen->frameGeometry().width() <= 1366 && screen->frameGeometry().height() <= 768,
                qPrintable(caption));
        }
    }

    void aNewAccountIsSavedWithItsFirstPeriod() {
        church.setToday(QDate(2024, 5, 1));
        TFBancoAgencia screen(church.tab());
        QVERIFY(showActive(&screen));
        QVERIFY(screen.PanelIniciar->isHidden());
        QVERIFY(clickAction(screen.tool(RegisterScreen::New)));
        QVERIFY(screen.PanelIniciar->isVisible());
        QCOMPARE(screen.PanelIniciar->title(), QStringLiteral(" Iniciar Registros Bancários "));
        // On the first day of May, May itself is proposed.
        QCOMPARE(screen.TbPeriodo->value(QStringLiteral("Cod")).toInt(), periodOf(2024, 5));
        QCOMPARE(screen.EdDataIni->date(), QDate(2024, 5, 1));
        screen.TbPeriodo->prior();  // the user picks April
        chooseText(child<DbLookupCombo>(&screen, "CmbCdBanco"), QStringLiteral("Caixa Econômica"));
        typeInto(child<QWidget>(&screen, "EdtAgencia"), QStringLiteral("0987"));
        typeInto(child<QWidget>(&screen, "EdtConta"), QStringLiteral("11223-3"));
        typeInto(child<QWidget>(&screen, "EdtNome"), QStringLiteral("Poupança Obras"));
        // Saving before "Confirmar" lacks the start day: nothing is written.
        QVERIFY(clickAction(screen.tool(RegisterScreen::Save)));
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("O campo 'Inicio Atividade' deve ser preenchido."));
        QCOMPARE(church.count(QStringLiteral("SELECT count(*) FROM BanAgen")), 1);
        QTest::mouseClick(screen.BtnConfirmar, Qt::LeftButton);
        QVERIFY(screen.PanelIniciar->isHidden());
        QVERIFY(clickAction(screen.tool(RegisterScreen::Save)));
        const int account = church
                                .value(QStringLiteral("SELECT Cod FROM BanAgen WHERE Nome = ?"),
                                       {QStringLiteral("Poupança Obras")})
                                .toInt();
        QVERIFY(account > 0);
        QCOMPARE(church
                     .value(QStringLiteral("SELECT InicioAtividade FROM BanAgen WHERE Cod = ?"),
                            {account})
                     .toDate(),
                 QDate(2024, 4, 1));
        QVERIFY(
            church.value(QStringLiteral("SELECT Abertura FROM BanAgen WHERE Cod = ?"), {account})
                .toBool());
        const QList<BankPeriod> periods = BankPeriods::ofAccount(church.db(), account);
        QCOMPARE(periods.size(), 1);
        QCOMPARE(periods.at(0).periodo, periodOf(2024, 4));
        QCOMPARE(periods.at(0).opening, Money());
        // Saving it again adds no period.
        retype(child<QLineEdit>(&screen, "EdtNome"), QStringLiteral("Poupança Reforma"));
        QVERIFY(clickAction(screen.tool(RegisterScreen::Save)));
        QCOMPARE(BankPeriods::ofAccount(church.db(), account).size(), 1);
        QVERIFY(screen.PanelIniciar->isHidden());
        VERIFY_BANK(church.db());
    }

    void anAccountIsNotSavedWithoutItsFirstPeriod() {
        church.failOn(QStringLiteral("BanFech"), QStringLiteral("INSERT"));
        TFBancoAgencia screen(church.tab());
        QVERIFY(showActive(&screen));
        QVERIFY(clickAction(screen.tool(RegisterScreen::New)));
        QTest::mouseClick(screen.BtnConfirmar, Qt::LeftButton);
        chooseText(child<DbLookupCombo>(&screen, "CmbCdBanco"), QStringLiteral("Banco do Brasil"));
        typeInto(child<QWidget>(&screen, "EdtAgencia"), QStringLiteral("1"));
        typeInto(child<QWidget>(&screen, "EdtConta"), QStringLiteral("2"));
        typeInto(child<QWidget>(&screen, "EdtNome"), QStringLiteral("Conta Nova"));
        QVERIFY(clickAction(screen.tool(RegisterScreen::Save)));
        QCOMPARE(desk->lastMessage().kind, Desktop::Kind::Error);
        QCOMPARE(church.count(QStringLiteral("SELECT count(*) FROM BanAgen")), 1);
        QVERIFY(screen.TbBanAgen->state() == Dataset::State::Insert);
        desk->answer(Desktop::Cancel);  // leaving drops the account
        screen.close();
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Deseja salvar as alterações antes de sair ?"));
        QCOMPARE(church.count(QStringLiteral("SELECT count(*) FROM BanFech")), 1);
    }

    void historiesAreOfferedWhereTheyAreTicked() {
        {
            TFBancoHisto screen(church.tab());
            QVERIFY(showActive(&screen));
            QVERIFY(clickAction(screen.tool(RegisterScreen::New)));
            typeInto(child<QWidget>(&screen, "EdtHistorico"), QStringLiteral("Sem uso"));
            QVERIFY(clickAction(screen.tool(RegisterScreen::Save)));
        }
        QVERIFY(church
                    .value(QStringLiteral("SELECT Cred FROM BanHist WHERE Historico = ?"),
                           {QStringLiteral("Sem uso")})
                    .isValid());
        TFBancoMovCre credits(church.tab());
        TFBancoMovDeb debits(church.tab());
        const auto offered = [](BankMovementScreen& s) {
            QStringList names;
            for (int i = 0; i < s.CbHistorico->count(); ++i)
                names << s.CbHistorico->itemText(i);
            return names;
        };
        QCOMPARE(offered(credits), (QStringList{"Depósito", "Transferência"}));
        QCOMPARE(offered(debits), (QStringList{"Tarifa", "Transferência"}));
    }

    void aCreditIsEnteredCheckedRemovedAndPrinted() {
        church.addMovement(church.mainAccount, QDate(2024, 3, 2), 0, 4, false);  // a debit
        church.addMovement(church.mainAccount, QDate(2024, 3, 3), 50, 0, true);  // closed
        TFBancoMovCre screen(church.tab());
        QVERIFY(showActive(&screen));
        // Nothing before an account is chosen.
        QVERIFY(clickAction(screen.ToolInsert));
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Escolha uma conta para lançamento!"));
        screen.Conta->choose(church.mainAccount);
        QCOMPARE(screen.Conta->EdAgencia->text(), QStringLiteral("0123-4"));
        QCOMPARE(screen.Conta->EdBanco->text(), QStringLiteral("Banco do Brasil"));
        QCOMPARE(screen.EdMes->text(), QStringLiteral("Março"));
        QCOMPARE(screen.EdDataIni->text(), QStringLiteral("01/03/2024"));
        QCOMPARE(screen.EdDataFim->text(), QStringLiteral("31/03/2024"));
        QCOMPARE(screen.EdSaldoAnterior->text(), QStringLiteral("10,00"));
        QCOMPARE(screen.EdCredito->text(), QString());
        QCOMPARE(screen.EdDebito->text(), QStringLiteral("4,00"));
        QCOMPARE(screen.EdSaldo->text(), QStringLiteral("6,00"));
        QCOMPARE(screen.TbBanMov->recordCount(), 0);  // the closed credit is not shown

        QVERIFY(clickAction(screen.ToolInsert));
        QCOMPARE(screen.EdData->date(), QDate(2024, 3, 15));
        QCOMPARE(focused(), static_cast<QWidget*>(screen.EdData));
        chooseText(screen.CbHistorico, QStringLiteral("Depósito"));
        typeInto(screen.EdDoc, QStringLiteral("101"));
        typeInto(screen.EdObs, QStringLiteral("Oferta de missões"));
        typeInto(screen.EdValor, QStringLiteral("120,50"));
        // A date after the period is refused with a warning, nothing saved.
        retype(screen.EdData, QStringLiteral("01042024"));
        QVERIFY(clickAction(screen.ToolPost));
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Data não pode ser maior que a Data final do período!"));
        QCOMPARE(desk->lastMessage().kind, Desktop::Kind::Warning);
        QCOMPARE(focused(), static_cast<QWidget*>(screen.EdData));
        QCOMPARE(movements(QStringLiteral("Credito = 120.5")), 0);
        retype(screen.EdData, QStringLiteral("14032024"));
        QVERIFY(clickAction(screen.ToolPost));
        QCOMPARE(movements(QStringLiteral("Credito = 120.5 AND Baixa = ") +
                           (church.db().engine() == Engine::SQLite ? "0" : "false")),
                 1);
        QCOMPARE(screen.EdCredito->text(), QStringLiteral("120,50"));
        QCOMPARE(screen.EdSaldo->text(), QStringLiteral("126,50"));

        // The report of the listed credits.
        QVERIFY(clickAction(screen.ToolPrint));
        QCOMPARE(desk->documents().size(), 1);
        QCOMPARE(desk->documents().at(0).title, QStringLiteral("Mov Bancario : Creditos"));
        const QString text = pdftest::pdfText(desk->documents().at(0).pdfPath).simplified();
        for (const QString& expected :
             {QStringLiteral("Igreja Evangélica Esperança"),
              QStringLiteral("Movimento Bancário (Créditos)"),
              QStringLiteral("Nome: Conta Movimento / Banco: Banco do Brasil / Agencia: 0123-4 / "
                             "Conta: 45678-9"),
              QStringLiteral("Período: Março / Data Inicio: 01/03/2024 / Data Fim: 31/03/2024"),
              QStringLiteral("14/03/2024 Depósito Oferta de missões 120,50 101")})
            QVERIFY2(text.contains(expected), qPrintable(text));
        // The amount ends under its right-aligned caption; the document starts
        // under its own (within a character of the text as read back, whose
        // columns follow the type the machine prints with).
        const QString page = pdftest::pdfText(desk->documents().at(0).pdfPath);
        const QString captions = pdftest::lineWith(page, QStringLiteral("Valor"));
        const QString row = pdftest::lineWith(page, QStringLiteral("120,50"));
        const int amountEnd = int(row.indexOf(QStringLiteral("120,50"))) + 6;
        const int captionEnd = int(captions.indexOf(QStringLiteral("Valor"))) + 5;
        QVERIFY2(qAbs(amountEnd - captionEnd) <= 1, qPrintable(captions + '\n' + row));
        const int documentAt = int(row.indexOf(QStringLiteral("101")));
        const int documentCaptionAt = int(captions.indexOf(QStringLiteral("Doc")));
        QVERIFY2(qAbs(documentAt - documentCaptionAt) <= 1, qPrintable(captions + '\n' + row));

        // "Remover" asks first, then the movement leaves the list and the balance.
        desk->answer(Desktop::Yes);
        QVERIFY(clickAction(screen.ToolDelete));
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Deseja remover este registro?"));
        QCOMPARE(screen.TbBanMov->recordCount(), 0);
        QCOMPARE(screen.EdSaldo->text(), QStringLiteral("6,00"));
        QCOMPARE(movements(QStringLiteral("CdAdmConta = 0")), 1);
        QVERIFY(clickAction(screen.ToolDelete));
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Não há registro para remoção!"));
        QVERIFY(clickAction(screen.ToolPrint));
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Não exitem registros para este relatório!"));
        // (No bank check here: the closed credit in an open month is the odd
        // case this screen must hide, not a sound book.)
    }

    void aDebitBeyondTheBalanceTurnsItRed() {
        const int other = church.addAccount(QStringLiteral("Outra Conta"), church.march);
        TFBancoMovDeb screen(church.tab());
        QVERIFY(showActive(&screen));
        screen.Conta->choose(church.mainAccount);
        screen.ChkData->setChecked(false);
        QVERIFY(clickAction(screen.ToolInsert));
        QCOMPARE(screen.EdData->text().trimmed().remove(QLatin1Char('/')).remove(QLatin1Char('_')),
                 QString());
        chooseText(screen.CbHistorico, QStringLiteral("Tarifa"));
        typeInto(screen.EdValor, QStringLiteral("25"));
        // Without a date the save is refused as before the period.
        QVERIFY(clickAction(screen.ToolPost));
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Data não pode ser menor que a Data inicial do período!"));
        // Another account cannot be chosen while this movement is refused.
        screen.Conta->choose(other);
        QCOMPARE(desk->messages().size(), 2);
        QCOMPARE(screen.Conta->account(), church.mainAccount);
        QCOMPARE(screen.period()->account, church.mainAccount);
        QVERIFY(screen.TbBanMov->isEditing());
        retype(screen.EdData, QStringLiteral("20032024"));
        QVERIFY(clickAction(screen.ToolPost));
        QCOMPARE(church.value(QStringLiteral("SELECT Cred FROM BanMov")).toBool(), false);
        QCOMPARE(screen.EdSaldo->text(), QStringLiteral("-15,00"));
        QCOMPARE(screen.EdSaldo->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(screen.TbBanMov->recordCount(), 1);
    }

    void aReadOnlySessionChangesNothing() {
        church.addMovement(church.mainAccount, QDate(2024, 3, 5), 100, 0);
        church.db().setReadOnly(true);
        {
            TFBancoMovCre screen(church.tab());
            QVERIFY(showActive(&screen));
            screen.Conta->choose(church.mainAccount);
            QVERIFY(clickAction(screen.ToolInsert));
            QCOMPARE(desk->lastMessage().text,
                     QStringLiteral("Este usuário não tem permissão para salvar: a sessão é "
                                    "somente de leitura e nada foi "
                                    "alterado."));
            QVERIFY(!screen.TbBanMov->isEditing());
            QVERIFY(clickAction(screen.ToolDelete));
            QCOMPARE(desk->lastMessage().text,
                     QStringLiteral("Este usuário não tem permissão para salvar: a sessão é "
                                    "somente de leitura e nada foi "
                                    "alterado."));
        }
        {
            TFBancoNovoMes screen(church.tab());
            QVERIFY(showActive(&screen));
            screen.Conta->choose(church.mainAccount);
            QTest::mouseClick(screen.BtnConfirmar, Qt::LeftButton);
            QCOMPARE(desk->lastMessage().text,
                     QStringLiteral("Este usuário não tem permissão para salvar: a sessão é "
                                    "somente de leitura e nada foi "
                                    "alterado."));
        }
        church.db().setReadOnly(false);
        QCOMPARE(church.openPeriod(church.mainAccount).periodo, church.march);
        QCOMPARE(movements(QStringLiteral("CdAdmConta = 0")), 0);
    }

    void leavingWhileEditingAsksFirst() {
        TFBancoMovCre screen(church.tab());
        QVERIFY(showActive(&screen));
        screen.Conta->choose(church.mainAccount);
        QVERIFY(clickAction(screen.ToolInsert));
        typeInto(screen.EdObs, QStringLiteral("meio digitado"));
        desk->answer(Desktop::Yes);  // stays open to save
        screen.close();
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Deseja salvar as alterações antes de sair ?"));
        QVERIFY(screen.isVisible());
        QVERIFY(screen.TbBanMov->isEditing());
        desk->answer(Desktop::Cancel);  // drops the movement
        press(Qt::Key_Escape);
        QVERIFY(!screen.isVisible());
        QCOMPARE(movements(), 0);
    }

    void anAccountWithoutAnOpenPeriodIsNamed() {
        church.db().exec(QStringLiteral("UPDATE BanFech SET Ok = ?"), {true});
        TFBancoMovCre screen(church.tab());
        QVERIFY(showActive(&screen));
        screen.Conta->choose(church.mainAccount);
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("A conta \"Conta Movimento\" não tem período bancário aberto!"));
        QVERIFY(!screen.TbBanMov->isOpen());
        QVERIFY(clickAction(screen.ToolInsert));
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Escolha uma conta para lançamento!"));
    }

    void closingAndReopeningFromTheirScreens() {
        church.addMovement(church.mainAccount, QDate(2024, 3, 5), 100, 0);
        church.addMovement(church.mainAccount, QDate(2024, 3, 9), 0, 30);
        {
            TFBancoNovoMes screen(church.tab());
            QVERIFY(showActive(&screen));
            QVERIFY(!screen.BtnConfirmar->isEnabled());
            screen.Conta->choose(church.mainAccount);
            QCOMPARE(screen.EdSaldoAnterior->text(), QStringLiteral("10,00"));
            QCOMPARE(screen.EdCreditos->text(), QStringLiteral("100,00"));
            QCOMPARE(screen.EdDebitos->text(), QStringLiteral("30,00"));
            QCOMPARE(screen.EdSaldoAtual->text(), QStringLiteral("80,00"));
            desk->answer(Desktop::No);
            QTest::mouseClick(screen.BtnConfirmar, Qt::LeftButton);
            QVERIFY(!church.openPeriod(church.mainAccount).closed);
            QCOMPARE(church.openPeriod(church.mainAccount).periodo, church.march);
            desk->answer(Desktop::Yes);
            QTest::mouseClick(screen.BtnConfirmar, Qt::LeftButton);
            QCOMPARE(desk->messages().at(desk->messages().size() - 2).text,
                     QStringLiteral("Tem Certeza Que deseja Fechar o Mês?"));
            QCOMPARE(desk->lastMessage().text,
                     QStringLiteral("Dados Confirmados com sucesso!\nUm novo mês foi liberado!"));
            QVERIFY(!screen.BtnConfirmar->isEnabled());
            QCOMPARE(screen.EdSaldoAnterior->text(), QStringLiteral("80,00"));
        }
        QCOMPARE(church.openPeriod(church.mainAccount).periodo, periodOf(2024, 4));
        VERIFY_BANK(church.db());
        {
            TFBancoVoltarMes screen(church.tab());
            QVERIFY(showActive(&screen));
            screen.Conta->choose(church.mainAccount);
            QCOMPARE(screen.TbBanFech->recordCount(), 1);
            QCOMPARE(screen.TbPeriodosBanc->recordCount(), 2);
            QCOMPARE(screen.TbBanMov->recordCount(), 2);
            QCOMPARE(screen.TbBanFech->displayText(QStringLiteral("Data_Inicio")),
                     QStringLiteral("01/03/2024"));
            // The month and its days show whole; the longest month name too.
            auto* months = child<DbGrid>(&screen, "GridMeses");
            for (int column : {0, 1, 2})
                QVERIFY(
                    months->columnWidth(column) >
                    months->fontMetrics().horizontalAdvance(
                        column == 0 ? QStringLiteral("Fevereiro") : QStringLiteral("30/09/2024")));
            desk->answer(Desktop::Yes);
            QTest::mouseClick(screen.BtnVoltar, Qt::LeftButton);
            QCOMPARE(desk->lastMessage().text,
                     QStringLiteral("Tem Certeza Que deseja Voltar ao Mês Selecionado?"));
            QCOMPARE(screen.TbBanFech->recordCount(), 0);
            QVERIFY(!screen.TbBanMov->isOpen());
            QTest::mouseClick(screen.BtnVoltar, Qt::LeftButton);
            QCOMPARE(desk->lastMessage().text,
                     QStringLiteral("Não exite dados para esta operação!"));
        }
        const BankPeriod march = church.openPeriod(church.mainAccount);
        QCOMPARE(march.periodo, church.march);
        QCOMPARE(march.opening, Money::fromDouble(10));
        QCOMPARE(movements(QStringLiteral("Saldo IS NULL")), 2);
        VERIFY_BANK(church.db());
    }

    void aDuplicateIssuedChequeIsRefusedWithItsMessage() {
        church.db().exec(
            QStringLiteral("INSERT INTO ChqEmit (CdAgencia, NrChq, BomPara, Valor, Ok) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {church.mainAccount, QStringLiteral("000777"), QDate(2024, 3, 20), 300.0, false});
        TFChqEmitido screen(church.tab());
        QVERIFY(showActive(&screen));
        QCOMPARE(screen.LbSomaTotal->text(), QStringLiteral("Soma Total: 300,00"));
        QTest::mouseClick(screen.mainArea()->navigator()->button(DbNavigator::Insert),
                          Qt::LeftButton);
        QCOMPARE(focused(), child<QWidget>(&screen, "CmbCdAgencia"));
        QCOMPARE(screen.TbCheques->value(QStringLiteral("DataEmissao")).toDate(),
                 QDate(2024, 3, 15));
        chooseText(child<DbLookupCombo>(&screen, "CmbCdAgencia"),
                   QStringLiteral("Conta Movimento"));
        typeInto(child<QWidget>(&screen, "EdtNrChq"), QStringLiteral("000777"));
        typeInto(child<QWidget>(&screen, "EdtPagoPara"), QStringLiteral("Papelaria Sol"));
        typeInto(screen.EdValor, QStringLiteral("45,00"));
        QTest::mouseClick(screen.mainArea()->navigator()->button(DbNavigator::Post),
                          Qt::LeftButton);
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Este Cheque já foi cadastrado!"));
        QVERIFY(screen.TbCheques->isEditing());
        QCOMPARE(church.count(QStringLiteral("SELECT count(*) FROM ChqEmit")), 1);
        retype(child<QLineEdit>(&screen, "EdtNrChq"), QStringLiteral("000778"));
        QTest::mouseClick(screen.mainArea()->navigator()->button(DbNavigator::Post),
                          Qt::LeftButton);
        QVERIFY(!screen.TbCheques->isEditing());
        QCOMPARE(screen.TbCheques->recordCount(), 2);
        QCOMPARE(screen.LbSomaTotal->text(), QStringLiteral("Soma Total: 345,00"));

        // Cleared: it leaves the list and the sum.
        QVERIFY(screen.TbCheques->locate(QStringLiteral("NrChq"), QStringLiteral("000777")));
        typeInto(child<QWidget>(&screen, "EdtDataCompens"), QStringLiteral("25032024"));
        QTest::mouseClick(screen.mainArea()->navigator()->button(DbNavigator::Post),
                          Qt::LeftButton);
        QCOMPARE(screen.TbCheques->recordCount(), 1);
        QCOMPARE(screen.LbSomaTotal->text(), QStringLiteral("Soma Total: 45,00"));
        QVERIFY(church
                    .value(QStringLiteral("SELECT Ok FROM ChqEmit WHERE NrChq = ?"),
                           {QStringLiteral("000777")})
                    .toBool());
    }

    // The same cheque saved at another workstation between the screen's
    // check and its insert: the engine refuses, the user reads the screen's
    // own words and keeps what was typed.
    void aChequeSavedMeanwhileElsewhereIsRefusedWithItsMessage() {
        Database other;
        other.open(church.testDb().settings(), false);
        TFChqEmitido screen(church.tab());
        QVERIFY(showActive(&screen));
        QTest::mouseClick(screen.mainArea()->navigator()->button(DbNavigator::Insert),
                          Qt::LeftButton);
        chooseText(child<DbLookupCombo>(&screen, "CmbCdAgencia"),
                   QStringLiteral("Conta Movimento"));
        typeInto(child<QWidget>(&screen, "EdtNrChq"), QStringLiteral("000900"));
        typeInto(screen.EdValor, QStringLiteral("45,00"));
        screen.mainArea()->beforeSave([&](Dataset&) {
            other.exec(
                QStringLiteral("INSERT INTO ChqEmit (CdAgencia, NrChq, BomPara, Valor, Ok) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {church.mainAccount, QStringLiteral("000900"), QDate(2024, 3, 20), 10.0, false});
        });
        QTest::mouseClick(screen.mainArea()->navigator()->button(DbNavigator::Post),
                          Qt::LeftButton);
        QCOMPARE(desk->messageTexts(),
                 QStringList{QStringLiteral("Este Cheque já foi cadastrado!")});
        QVERIFY(screen.TbCheques->isEditing());
        QCOMPARE(screen.TbCheques->value(QStringLiteral("Valor")).toDouble(), 45.0);
        QCOMPARE(church.count(QStringLiteral("SELECT count(*) FROM ChqEmit WHERE NrChq = ?"),
                              {QStringLiteral("000900")}),
                 1);
        screen.TbCheques->cancel();
    }

    void aReceivedChequeWithItsMovementDateLeavesTheList() {
        TFChqRecebido screen(church.tab());
        QVERIFY(showActive(&screen));
        QTest::mouseClick(screen.mainArea()->navigator()->button(DbNavigator::Insert),
                          Qt::LeftButton);
        QCOMPARE(focused(), static_cast<QWidget*>(screen.CbDoador));
        typeInto(child<QWidget>(&screen, "EdtCorrentista"), QStringLiteral("José Araújo"));
        typeInto(screen.EdValor, QStringLiteral("80"));
        QTest::mouseClick(screen.mainArea()->navigator()->button(DbNavigator::Post),
                          Qt::LeftButton);
        QCOMPARE(screen.TbCheques->recordCount(), 1);
        QCOMPARE(church.value(QStringLiteral("SELECT Data FROM ChqReceb")).toDate(),
                 QDate(2024, 3, 15));
        QCOMPARE(screen.LbSomaTotal->text(), QStringLiteral("Soma Total: 80,00"));
        typeInto(child<QWidget>(&screen, "EdtDataMov"), QStringLiteral("18032024"));
        QTest::mouseClick(screen.mainArea()->navigator()->button(DbNavigator::Post),
                          Qt::LeftButton);
        QCOMPARE(screen.TbCheques->recordCount(), 0);
        QCOMPARE(screen.LbSomaTotal->text(), QStringLiteral("Soma Total: 0,00"));
    }

    void theQueryListsOnePeriodAndPrintsIt() {
        church.addMovement(church.mainAccount, QDate(2024, 3, 1), 100, 0);
        church.addMovement(church.mainAccount, QDate(2024, 3, 31), 0, 30);
        church.insert(QStringLiteral("INSERT INTO BanMov (CdAdmConta) VALUES (0)"),
                      {});  // a free row
        TFBancoMovConsulta screen(church.tab());
        QVERIFY(showActive(&screen));
        QTest::mouseClick(screen.BtnPesquisa, Qt::LeftButton);
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Escolha uma Conta!"));
        screen.Conta->choose(church.mainAccount);
        QTest::mouseClick(screen.BtnPesquisa, Qt::LeftButton);
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Escolha um Período!"));
        QCOMPARE(focused(), static_cast<QWidget*>(screen.CbPeriodo));
        chooseText(screen.CbPeriodo, QStringLiteral("Março - 01/03/2024"));
        QTest::mouseClick(screen.BtnPesquisa, Qt::LeftButton);
        QCOMPARE(screen.LbContador->text(), QStringLiteral("2"));
        QCOMPARE(screen.LbInformacao->text(), QStringLiteral("Mês não foi encerrado!"));
        QVERIFY(screen.QryMov->isNull(QStringLiteral("Saldo")));

        BankMonth::close(church.db(), church.openPeriod(church.mainAccount).cod);
        screen.Conta->choose(church.mainAccount);
        chooseText(screen.CbPeriodo, QStringLiteral("Abril - 01/04/2024"));
        chooseText(screen.CbPeriodo, QStringLiteral("Março - 01/03/2024"));
        QVERIFY(!screen.QryMov->isOpen());
        QCOMPARE(screen.LbContador->text(), QStringLiteral("0"));
        QCOMPARE(screen.EdSaldoFim->text(), QStringLiteral("80,00"));
        QTest::mouseClick(screen.BtnPesquisa, Qt::LeftButton);
        QCOMPARE(screen.LbInformacao->text(), QString());
        screen.QryMov->last();
        QCOMPARE(screen.QryMov->displayText(QStringLiteral("Saldo")), QStringLiteral("80,00"));

        QTest::mouseClick(screen.BtnImprimir, Qt::LeftButton);
        QCOMPARE(desk->documents().size(), 1);
        const QString text = pdftest::pdfText(desk->documents().at(0).pdfPath).simplified();
        for (const QString& expected :
             {QStringLiteral("Movimento Bancário"), QStringLiteral("Data Doc Historico Obs."),
              QStringLiteral("31/03/2024 D1 Tarifa obs 30,00 80,00"),
              QStringLiteral("Saldo Inicial: 10,00"), QStringLiteral("Créditos: 100,00"),
              QStringLiteral("Débitos: 30,00"), QStringLiteral("Saldo Final: 80,00")})
            QVERIFY2(text.contains(expected), qPrintable(text));
    }

    void aStatementIsImportedThroughTheMovementScreen_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("credits");
        QTest::addColumn<int>("debits");
        QTest::newRow("ofx") << banktest::sgmlOfx() << "extrato.ofx" << 1 << 1;
        QTest::newRow("csv") << banktest::csvStatement() << "extrato.csv" << 2 << 1;
    }
    void aStatementIsImportedThroughTheMovementScreen() {
        QFETCH(QByteArray, file);
        QFETCH(QString, fileName);
        QFETCH(int, credits);
        QFETCH(int, debits);
        QTemporaryDir dir;
        const QString path = dir.filePath(fileName);
        {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(file);
        }
        TFBancoMovCre screen(church.tab());
        QVERIFY(showActive(&screen));
        screen.Conta->choose(church.mainAccount);

        // Drives the import window while it is open.
        QList<StatementImport::LineState> states;
        const auto runImport = [&](bool firstTime) {
            desk->answerFileName(path);
            QTimer::singleShot(0, [&, firstTime] {
                auto* dialog = qobject_cast<TFImportarExtrato*>(QApplication::activeModalWidget());
                if (!dialog) {
                    QFAIL("no import window");
                    return;
                }
                QTest::mouseClick(dialog->BtnArquivo, Qt::LeftButton);
                if (firstTime && fileName.endsWith(QStringLiteral(".csv"))) {
                    // The CSV's heading line, chosen once for the account.
                    QVERIFY(dialog->GrpCsv->isVisible());
                    dialog->SpnCabecalho->setValue(1);
                    QTest::mouseClick(dialog->BtnLer, Qt::LeftButton);
                }
                states.clear();
                for (const auto& m : dialog->lines())
                    states << m.state;
                chooseText(dialog->CbHistCred, QStringLiteral("Depósito"));
                chooseText(dialog->CbHistDeb, QStringLiteral("Tarifa"));
                QTest::mouseClick(dialog->BtnImportar, Qt::LeftButton);
                dialog->close();
            });
            QVERIFY(clickAction(screen.ToolImport));
        };
        runImport(true);
        QVERIFY2(desk->lastMessage().text.startsWith(
                     QStringLiteral("%1 lançamento(s) importado(s).").arg(credits + debits)),
                 qPrintable(desk->describe()));
        QCOMPARE(states.count(StatementImport::LineState::New), credits + debits);
        QCOMPARE(screen.TbBanMov->recordCount(), credits);
        QCOMPARE(movements(QStringLiteral("Debito IS NOT NULL")), debits);
        if (fileName.endsWith(QStringLiteral(".ofx"))) {
            QVERIFY(screen.TbBanMov->locate(QStringLiteral("Obs"),
                                            QStringLiteral("DEPÓSITO DÍZIMO & OFERTAS")));
            QCOMPARE(screen.TbBanMov->text(QStringLiteral("Doc")), QStringLiteral("000101"));
            QCOMPARE(screen.EdSaldo->text(), QStringLiteral("1.497,50"));
        }

        // The same file again: every line marked, nothing added, the layout kept.
        runImport(false);
        QCOMPARE(states.count(StatementImport::LineState::New), 0);
        QCOMPARE(states.count(StatementImport::LineState::AlreadyPresent), credits + debits);
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Marque os lançamentos que deseja importar!"));
        QCOMPARE(movements(QStringLiteral("CdAdmConta <> 0")), credits + debits);
        VERIFY_BANK(church.db());
    }

    // A FIFO chosen as the statement is refused at once; a big statement
    // shows its progress, and "Cancelar" stops the read, then the import,
    // with nothing added.
    void theImportScreenRefusesSpecialFilesAndCancelsLongWork() {
        QTemporaryDir dir;
        const BankPeriod march = church.openPeriod(church.mainAccount);
        TFImportarExtrato screen(church.tab(), march, QStringLiteral("Conta Principal"));
        QVERIFY(showActive(&screen));
        FifoGuard fifo(dir.filePath(QStringLiteral("extrato.ofx")));
        QVERIFY(fifo.made());
        desk->answerFileName(fifo.path());
        QTest::mouseClick(screen.BtnArquivo, Qt::LeftButton);
        QVERIFY(!fifo.readerWaited());
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral(
                     "\"%1\" não é um arquivo de extrato: escolha o arquivo baixado do banco.")
                     .arg(fifo.path()));
        QVERIFY(screen.lines().isEmpty());

        const QString path = dir.filePath(QStringLiteral("grande.csv"));
        {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            for (int i = 0; i < 12000; ++i)
                out.write("05/03/2024;Oferta do envelope " + QByteArray::number(i) + ";1,00\n");
        }
        // Presses "Cancelar" on the progress window as soon as it shows.
        bool pressed = false;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, &screen, [&] {
            auto* progress = screen.findChild<QProgressDialog*>(QStringLiteral("DlgProgresso"));
            if (!progress || !progress->isVisible())
                return;
            for (auto* button : progress->findChildren<QPushButton*>())
                if (button->text() == WorkProgress::cancelCaption()) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    pressed = true;
                    watch.stop();
                }
        });
        const auto cancelWhenShown = [&] { watch.start(); };
        cancelWhenShown();
        desk->answerFileName(path);
        QTest::mouseClick(screen.BtnArquivo, Qt::LeftButton);
        QVERIFY(pressed);
        QCOMPARE(desk->lastMessage().text, ImportCancelled::text());
        QVERIFY(screen.lines().isEmpty());
        QVERIFY(!screen.findChild<QProgressDialog*>(QStringLiteral("DlgProgresso")) ||
                !screen.findChild<QProgressDialog*>(QStringLiteral("DlgProgresso"))->isVisible());

        QTest::mouseClick(screen.BtnLer, Qt::LeftButton);
        QCOMPARE(screen.lines().size(), 12000);
        chooseText(screen.CbHistCred, QStringLiteral("Depósito"));
        pressed = false;
        cancelWhenShown();
        QTest::mouseClick(screen.BtnImportar, Qt::LeftButton);
        QVERIFY(pressed);
        QCOMPARE(desk->lastMessage().text, ImportCancelled::text());
        QCOMPARE(movements(), 0);
        // Let through, it adds every ticked line.
        QAbstractItemModelTester tester(screen.Linhas);
        QVERIFY(screen.Linhas->setData(screen.Linhas->index(0, StatementLinesModel::ColImportar),
                                       Qt::Unchecked, Qt::CheckStateRole));
        QTest::mouseClick(screen.BtnImportar, Qt::LeftButton);
        QCOMPARE(desk->lastMessage().text, QStringLiteral("11999 lançamento(s) importado(s)."));
        QCOMPARE(movements(), 11999);
        QCOMPARE(movements(QStringLiteral("Obs = 'Oferta do envelope 0'")), 0);
    }
};

// QTEST_MAIN creates the QApplication the screens need and runs this one class.
QTEST_MAIN(BankScreensTest)
#include "bank_screens_test.moc"
