#include "book_fixture.h"

#include "closing/department_balances_screen.h"
#include "closing/month_closing.h"
#include "closing/month_closing_screen.h"
#include "closing/month_reversal_screen.h"
#include "closing/transfer_rules.h"
#include "closing/transfer_screen.h"
#include "data/testing/test_database.h"
#include "database/tab.h"
#include "report/testing/pdf_text.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/windows.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Reads the titles from the model, in model column order, so a reordered or renamed column fails
// the comparison.
QStringList headers(DbGrid* grid) {
    QStringList out;
    QAbstractItemModel* m = grid->model();
    for (int c = 0; c < m->columnCount(); ++c)
        out << m->headerData(c, Qt::Horizontal).toString();
    return out;
}

// Takes the display text of the cells, so amounts compare as the user sees them ("1.000,00") and a
// cell without a value becomes an empty string.
QStringList rowTexts(DbGrid* grid, int row) {
    QStringList out;
    QAbstractItemModel* m = grid->model();
    for (int c = 0; c < m->columnCount(); ++c)
        out << m->data(m->index(row, c)).toString();
    return out;
}

// Keeps the order in which the messages were shown but drops their kind, which is why tests check
// kind separately.
QStringList texts(const QList<ScriptedDesktop::Message>& messages) {
    QStringList out;
    for (const auto& m : messages)
        out << m.text;
    return out;
}

}  // namespace

class ClosingScreensTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    // Book works on the Database that tab owns or gives access to, so tab must be created before
    // book and released after it.
    std::unique_ptr<TTab> tab;
    std::unique_ptr<Book> book;
    std::unique_ptr<ScriptedDesktop> desk;
    // Period numbers run on from month to month, so the month after January is simply jan + 1.
    const int jan = Book::period(2024, 1);
    const int feb = jan + 1;
    // Department codes come from the database when init creates the departments; they are zero
    // only until then.
    int missoes = 0, jovens = 0;

    Database& db() { return tab->db(); }

    // TTab asks a function for the date. The lambda holds its own copy of d because it is called
    // long after this method has returned.
    void setToday(const QDate& d) {
        tab->today = [d] { return d; };
    }

private slots:
    // January 2024 opened with 1.000,00 in Missões and Jovens; a credit and a
    // debit confirmed, and a transfer of 100,00 from Missões to Jovens.
    void init() {
        // Released here, book first, because make_unique would otherwise build the new TTab and
        // open the database while the old objects still existed.
        book.reset();
        tab.reset();
        tab = std::make_unique<TTab>(tdb.open());
        book = std::make_unique<Book>(db());
        // The church name is looked for later in the printed report. The UPDATE goes past the
        // table object, so the refresh below is what makes it visible to the screens.
        db().exec(QStringLiteral("UPDATE Zelvara SET Igreja = ?, Cidade = ?"),
                  {QStringLiteral("Igreja Batista Central"), QStringLiteral("Recife")});
        tab->TbZelvara->refresh();
        missoes = book->department(QStringLiteral("Missões"));
        jovens = book->department(QStringLiteral("Jovens"));
        // The department balances add up to the opening cash: 700 + 300 = 1.000.
        book->start(jan, 1000, {{missoes, 700}, {jovens, 300}});
        // With these entries the cash ends at 1.000 + 250 - 40,50 = 1.209,50. Missões ends at 700
        // + 250 - 100 = 850,00 and Jovens at 300 - 40,50 + 100 = 359,50, which again add up to
        // 1.209,50.
        book->credit(QDate(2024, 1, 7), missoes, 250);
        book->debit(QDate(2024, 1, 8), jovens, 40.5);
        book->confirm();
        // The department giving the money comes before the one receiving it. A transfer moves
        // money between departments and leaves the cash total as it was.
        Transfers::save(db(), {QDate(2024, 1, 9), missoes, jovens, QStringLiteral("Acampamento"),
                               Money::fromDouble(100)});
        tab->TbCaixaFech->refresh();
        // The last day of January is the first on which the month may be closed;
        // monthClosingRefusals shows the 30th being refused.
        setToday(QDate(2024, 1, 31));
        // A new desktop for each test starts with no recorded messages, so tests can compare the
        // full list.
        desk = std::make_unique<ScriptedDesktop>();
    }
    void cleanup() {
        // Reverse order of creation: book still depends on the database behind tab.
        desk.reset();
        book.reset();
        tab.reset();
    }

    void monthClosingShowsThePeriodAndClosesIt() {
        TFFechaMes form(*tab);
        QCOMPARE(form.windowTitle(), QStringLiteral("Caixa - Novo Mês"));
        QCOMPARE(form.EdDataIni->text(), QStringLiteral("01/01/2024"));
        QCOMPARE(form.EdDataFim->text(), QStringLiteral("31/01/2024"));
        QCOMPARE(form.EdSaldoAnterior->text(), QStringLiteral("1.000,00"));
        QCOMPARE(form.EdCreditos->text(), QStringLiteral("250,00"));
        QCOMPARE(form.EdDebitos->text(), QStringLiteral("40,50"));
        QCOMPARE(form.EdSaldoAtual->text(), QStringLiteral("1.209,50"));
        QCOMPARE(headers(form.GridDepSal),
                 QStringList({"Departamento", "Saldo Inicial", "Entradas", "Saídas", "Trans. Cred.",
                              "Trans. Debi.", "Saldo Final"}));
        QCOMPARE(rowTexts(form.GridDepSal, 0),
                 QStringList({"Missões", "700,00", "250,00", "0,00", "0,00", "100,00", "850,00"}));

        desk->answer(Desktop::Yes);
        QTest::mouseClick(form.BtnNovoMes, Qt::LeftButton);
        QCOMPARE(texts(desk->messages()),
                 QStringList({QStringLiteral("Você deseja realmente fazer o fechamento do mês?"),
                              QStringLiteral("Fechamento realizado com sucesso!")}));
        QCOMPARE(desk->messages().first().kind, Desktop::Kind::Question);
        QCOMPARE(desk->messages().last().kind, Desktop::Kind::Information);
        QVERIFY(!form.BtnNovoMes->isEnabled());
        QCOMPARE(tab->TbCaixaFech->asInt(QStringLiteral("CdPeriodo")), feb);
        QCOMPARE(
            book->money(QStringLiteral("SELECT SaldoIni FROM CaixaFech WHERE CdPeriodo = ?"), {feb})
                .format(),
            QStringLiteral("1.209,50"));
        VERIFY_BOOKS(db());
    }

    void monthClosingRefusals_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("waitingCredit");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("shown");
        const QString question = QStringLiteral("Você deseja realmente fazer o fechamento do mês?");
        QTest::newRow("answered No")
            << QDate(2024, 1, 31) << false << int(Desktop::No) << QStringList{question};
        QTest::newRow("one day early")
            << QDate(2024, 1, 30) << false << int(Desktop::Yes)
            << QStringList{question, QStringLiteral("Falta 1 dias para encerrar o periodo!")};
        QTest::newRow("one waiting credit")
            << QDate(2024, 2, 2) << true << int(Desktop::Yes)
            << QStringList{
                   question,
                   QStringLiteral(
                       "Existe registros de Créditos que precisam de confirmação de lançamento")};
    }
    void monthClosingRefusals() {
        QFETCH(QDate, today);
        QFETCH(bool, waitingCredit);
        QFETCH(int, answer);
        QFETCH(QStringList, shown);
        setToday(today);
        if (waitingCredit)
            book->credit(QDate(2024, 1, 31), jovens, 5);
        const QString before = book->dump();
        TFFechaMes form(*tab);
        desk->answer(Desktop::Button(answer));
        QTest::mouseClick(form.BtnNovoMes, Qt::LeftButton);
        QCOMPARE(texts(desk->messages()), shown);
        if (shown.size() > 1)
            QCOMPARE(desk->messages().last().kind, Desktop::Kind::Information);
        QVERIFY(form.BtnNovoMes->isEnabled());
        QCOMPARE(book->dump(), before);
    }

    void departmentBalancesShowAndPrintAnyPeriod() {
        pdftest::failOnCutOffText();
        // Closes by the rules, not the screen, so the shared table has to be refreshed to learn of
        // February.
        MonthClosing::close(db(), jan, QDate(2024, 1, 31));
        tab->TbCaixaFech->refresh();
        // The folder is deleted when this object goes out of scope, so the PDF has to be read
        // before the test ends.
        QTemporaryDir pdfs;
        desk->setPdfFolder(pdfs.path());

        TFSaldoDep form(*tab);
        QCOMPARE(form.windowTitle(), QStringLiteral("Saldo dos Departamentos"));
        // Opens on the open month, February.
        QCOMPARE(form.EdMes->text(), QStringLiteral("Fevereiro"));
        // 2024 is a leap year, so February must end on the 29th.
        QCOMPARE(form.EdDataFim->text(), QStringLiteral("29/02/2024"));
        QCOMPARE(headers(form.GridSaldoDep),
                 QStringList({"Departamento", "Saldo Inicial", "Entradas", "Saídas", "Trans. Cred",
                              "Trans. Debi", "Saldo Final"}));
        // A month without movements shows blank movement cells, not "0,00"; the balance is the
        // 359,50 carried over from January.
        QCOMPARE(rowTexts(form.GridSaldoDep, 1),
                 QStringList({"Jovens", "359,50", "", "", "", "", "359,50"}));

        // Picking another period must reload the header fields, the grid and the totals together.
        form.CbPeriodo->setCurrentIndex(form.CbPeriodo->findText(QStringLiteral("Janeiro/2024")));
        QCOMPARE(form.EdMes->text(), QStringLiteral("Janeiro"));
        // 300 - 40,50 + 100 = 359,50, the same amount February opened with.
        QCOMPARE(rowTexts(form.GridSaldoDep, 1),
                 QStringList({"Jovens", "300,00", "0,00", "40,50", "100,00", "0,00", "359,50"}));
        QCOMPARE(form.EdTotSaldoIni->text(), QStringLiteral("1.000,00"));
        QCOMPARE(form.EdTotTransf->text(), QStringLiteral("100,00"));
        // The transfer stays out of the total balance.
        QCOMPARE(form.EdTotSaldoFinal->text(), QStringLiteral("1.209,50"));

        form.ToolPrint->trigger();
        ZV_VERIFY_NO_MESSAGE(*desk);
        QCOMPARE(desk->documents().size(), 1);
        const QString text = pdftest::pdfText(desk->documents().first().pdfPath);
        // pdftotext lays words out by their place: compare with single spaces.
        for (const char* expected : {"Igreja Batista Central", "Saldo dos Departamentos",
                                     "Janeiro : 01/01/2024 - 31/01/2024", "Registros: 2", "Pag: 1"})
            QVERIFY2(text.simplified().contains(QString::fromUtf8(expected)), qPrintable(text));
        // Returns the first line holding the text, with runs of spaces reduced to one. When no
        // line matches it returns an empty string, so the comparison fails instead of passing
        // unnoticed.
        const auto line = [&](const QString& needle) {
            for (const QString& l : text.split(QLatin1Char('\n')))
                if (l.contains(needle))
                    return l.simplified();
            return QString();
        };
        QCOMPARE(
            line(QStringLiteral("Transf.Cred")),
            QStringLiteral("Cod Departamento Saldo Ini Entradas Saidas Transf.Cred Transf.Debi "
                           "Saldo Fim"));
        // The report prints the department code, which the grid does not show; it is filled in
        // from the database because it is assigned at insertion.
        QCOMPARE(line(QStringLiteral("Missões")),
                 QStringLiteral("%1 Missões 700,00 250,00 0,00 0,00 100,00 850,00").arg(missoes));
        // The transfer counts once in each transfer column, so the two cancel out: 1.000 + 250 -
        // 40,50 + 100 - 100 = 1.209,50.
        QCOMPARE(line(QStringLiteral("TOTAIS")),
                 QStringLiteral("TOTAIS 1.000,00 250,00 40,50 100,00 100,00 1.209,50"));
        VERIFY_BOOKS(db());
    }

    // With no balance rows the totals must be blank, not "0,00", and the screen must still open.
    void departmentBalancesOfAPeriodWithoutRows() {
        db().exec(QStringLiteral("DELETE FROM DepartSaldo"));
        db().exec(QStringLiteral("DELETE FROM DepartTrans"));
        TFSaldoDep form(*tab);
        QCOMPARE(form.GridSaldoDep->model()->rowCount(), 0);
        QCOMPARE(form.EdTotSaldoFinal->text(), QString());
        QCOMPARE(form.EdTotEntradas->text(), QString());
    }

    // A balance row whose department is missing still says what it is.
    void departmentBalancesRowWithoutADepartment_data() {
        QTest::addColumn<int>("cdDepart");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << 0 << "(Sem departamento)";
        QTest::newRow("removed") << 999 << "(Departamento 999 não encontrado)";
    }
    void departmentBalancesRowWithoutADepartment() {
        QFETCH(int, cdDepart);
        QFETCH(QString, name);
        // Moves the Missões balances to a code with no department: 0 stands for none at all, while
        // 999 must be named in the label so the user can trace it.
        db().exec(QStringLiteral("UPDATE DepartSaldo SET CdDepart = %1 WHERE CdDepart = %2")
                      .arg(cdDepart)
                      .arg(missoes));
        TFSaldoDep form(*tab);
        QStringList names;
        // Looks through the rows by name because the position of a row without a department is not
        // what is being tested.
        for (int row = 0; row < form.GridSaldoDep->model()->rowCount(); ++row)
            names << rowTexts(form.GridSaldoDep, row).first();
        QVERIFY2(names.contains(name), qPrintable(names.join(QLatin1String(", "))));
        QVERIFY(names.contains(QStringLiteral("Jovens")));
        QVERIFY(!names.contains(QString()));
    }

    // Enters a transfer larger than the balance, corrects it to exactly the balance and saves it,
    // checking the forecast fields on the way.
    void transferShowsBalancesAndSaves() {
        TFDepTransf form(*tab);
        QCOMPARE(form.windowTitle(), QStringLiteral("Transferência Entre Departamentos"));
        QCOMPARE(headers(form.GridTransf),
                 QStringList({"Data", "Departamento Debito", "Departamento Credito", "Valor"}));
        QCOMPARE(rowTexts(form.GridTransf, 0),
                 QStringList({"09/01/2024", "Missões", "Jovens", "100,00"}));
        QCOMPARE(headers(form.GridSaldo),
                 QStringList({"Departamento", "Trans. Cred.", "Trans. Debi.", "Saldo"}));
        QVERIFY(form.ToolInsert->isEnabled());
        QVERIFY(!form.ToolPost->isEnabled());
        QVERIFY(!form.ToolPrint->isVisible());

        form.ToolInsert->trigger();
        QVERIFY(form.ToolPost->isEnabled());
        // A new transfer starts with the date given by tab->today, which init set to the 31st.
        QCOMPARE(form.EdData->text(), QStringLiteral("31/01/2024"));
        form.CbDepDebi->setCurrentIndex(form.CbDepDebi->findText(QStringLiteral("Jovens")));
        QCOMPARE(form.EdCdDepDebi->text(), QString::number(jovens));
        QCOMPARE(form.EdSaldoDebi->text(), QStringLiteral("359,50"));
        form.CbDepCred->setCurrentIndex(form.CbDepCred->findText(QStringLiteral("Missões")));
        QCOMPARE(form.EdSaldoCred->text(), QStringLiteral("850,00"));
        form.EdValor->setFocus();
        // Typed as key presses so the forecasts are checked while the amount is still being
        // edited, before anything is posted.
        QTest::keyClicks(form.EdValor, QStringLiteral("400"));
        // 359,50 - 400 = -40,50 and 850 + 400 = 1.250. The forecast may go negative; the refusal
        // comes only on posting.
        QCOMPARE(form.EdPrevDebi->text(), QStringLiteral("-40,50"));
        QCOMPARE(form.EdPrevCred->text(), QStringLiteral("1.250,00"));
        form.EdMotivo->setText(QStringLiteral("Devolução"));

        // More than Jovens has: refused, and the transfer stays being entered.
        form.ToolPost->trigger();
        QCOMPARE(texts(desk->messages()),
                 QStringList{QStringLiteral("Saldo Insuficiente para concluir transferência?")});
        QVERIFY(form.TbDepTrans->isEditing());
        // The one row is the transfer written by init.
        QCOMPARE(book->count(QStringLiteral("SELECT COUNT(*) FROM DepartTrans")), 1);

        // Selecting first makes the new digits replace the 400 instead of being added to it.
        form.EdValor->selectAll();
        // The boundary case: a transfer of the whole balance leaves exactly 0,00 and is accepted.
        QTest::keyClicks(form.EdValor, QStringLiteral("359,5"));
        QCOMPARE(form.EdPrevDebi->text(), QStringLiteral("0,00"));
        // Forgets the earlier refusal, so the check for no messages covers only the second
        // attempt.
        desk->clearRecord();
        form.ToolPost->trigger();
        ZV_VERIFY_NO_MESSAGE(*desk);
        QVERIFY(!form.TbDepTrans->isEditing());
        QVERIFY(form.ToolInsert->isEnabled());
        QCOMPARE(form.EdSaldoDebi->text(), QStringLiteral("0,00"));
        QCOMPARE(form.GridTransf->model()->rowCount(), 2);
        // Jovens received 100 in init and has now given 359,50: 300 - 40,50 + 100 - 359,50 = 0.
        QCOMPARE(rowTexts(form.GridSaldo, 1), QStringList({"Jovens", "100,00", "359,50", "0,00"}));
        QCOMPARE(book->count(QStringLiteral("SELECT COUNT(*) FROM DepartTrans WHERE Blz = ? AND "
                                            "Motivo = ?"),
                             {true, QStringLiteral("Devolução")}),
                 1);
        VERIFY_BOOKS(db());
    }

    // A book started before any department existed keeps its opening balance
    // under no department: that row, and an inactive department with money,
    // can give; a department of no money that is no longer active cannot.
    void transferOffersEveryBalanceWithMoney() {
        const int velho = book->department(QStringLiteral("Velho"));
        db().exec(QStringLiteral("UPDATE DepartSaldo SET CdDepart = 0 WHERE CdDepart = ?"),
                  {missoes});
        db().exec(QStringLiteral("INSERT INTO DepartSaldo (CdPeriodo, CdMes, CdDepart, SaldoIni, "
                                 "Entradas, Saidas, TransCred, TransDebi) VALUES (?, 1, ?, 0, "
                                 "0, 0, 0, 0)"),
                  {jan, velho});
        db().exec(QStringLiteral("UPDATE Depart SET Ativo = ? WHERE Cod IN (?, ?)"),
                  {false, velho, missoes});
        TFDepTransf form(*tab);
        QStringList giving;
        for (int i = 0; i < form.CbDepDebi->count(); ++i)
            giving << form.CbDepDebi->itemText(i);
        QVERIFY2(giving.contains(QStringLiteral("(Sem departamento)")),
                 qPrintable(giving.join('|')));
        QVERIFY(giving.contains(QStringLiteral("Jovens")));
        QVERIFY(!giving.contains(QStringLiteral("Velho")));

        form.ToolInsert->trigger();
        form.CbDepDebi->setCurrentIndex(
            form.CbDepDebi->findText(QStringLiteral("(Sem departamento)")));
        QCOMPARE(form.EdCdDepDebi->text(), QStringLiteral("0"));
        QCOMPARE(form.EdSaldoDebi->text(), QStringLiteral("850,00"));
        form.CbDepCred->setCurrentIndex(form.CbDepCred->findText(QStringLiteral("Jovens")));
        form.EdValor->setFocus();
        QTest::keyClicks(form.EdValor, QStringLiteral("850"));
        form.EdMotivo->setText(QStringLiteral("Saldo inicial"));
        form.ToolPost->trigger();
        ZV_VERIFY_NO_MESSAGE(*desk);
        QCOMPARE(book->money(QStringLiteral("SELECT TransDebi FROM DepartSaldo WHERE CdPeriodo = ? "
                                            "AND CdDepart = 0"),
                             {jan})
                     .format(),
                 QStringLiteral("950,00"));
        // Given all it had, the row is offered no more.
        giving.clear();
        for (int i = 0; i < form.CbDepDebi->count(); ++i)
            giving << form.CbDepDebi->itemText(i);
        QVERIFY(!giving.contains(QStringLiteral("(Sem departamento)")));
    }

    // "Sim" to the closing question saves: a refused transfer says why and
    // the screen stays open with it.
    // Both screens without a tool bar have a "Sair" that closes them.
    void closingAndReversalHaveAVisibleWayOut() {
        TFFechaMes closing(*tab);
        TFExtornaMes reversal(*tab);
        // The casts give both elements the same pointer type; a braced list of two different types
        // could not be looped over.
        for (QDialog* screen :
             {static_cast<QDialog*>(&closing), static_cast<QDialog*>(&reversal)}) {
            // A child widget reports itself visible only once its window is shown, so this must
            // come before the isVisible check.
            QVERIFY(zvtest::showActive(screen));
            auto* exit = screen->findChild<QPushButton*>(QStringLiteral("BtnSair"));
            QVERIFY(exit && exit->isVisible());
            QCOMPARE(exit->text(), QStringLiteral("Sair"));
            exit->click();
            QVERIFY(!screen->isVisible());
        }
        ZV_VERIFY_NO_MESSAGE(*desk);
    }

    // Answering Yes is tried first with a transfer the rules refuse, then with a valid one.
    void transferClosingWithYesSavesOrSaysWhy() {
        TFDepTransf form(*tab);
        QVERIFY(zvtest::showActive(&form));
        form.ToolInsert->trigger();
        form.CbDepDebi->setCurrentIndex(form.CbDepDebi->findText(QStringLiteral("Jovens")));
        // The same department on both sides is the only thing wrong here, since 10 is well within
        // its 359,50.
        form.CbDepCred->setCurrentIndex(form.CbDepCred->findText(QStringLiteral("Jovens")));
        form.EdValor->setFocus();
        QTest::keyClicks(form.EdValor, QStringLiteral("10"));
        form.EdMotivo->setText(QStringLiteral("Ajuste"));
        desk->answer(Desktop::Yes);
        // A refused save must also refuse the close, or the user would lose what was typed.
        QVERIFY(!form.close());
        QCOMPARE(texts(desk->messages()),
                 QStringList({QStringLiteral("Deseja salvar as alterações antes de sair ?"),
                              QStringLiteral("O Departamento de Débito não pode ser o mesmo de "
                                             "Crédito!")}));
        QCOMPARE(desk->lastMessage().kind, Desktop::Kind::Plain);
        QVERIFY(form.isVisible());
        QVERIFY(form.TbDepTrans->isEditing());

        form.CbDepCred->setCurrentIndex(form.CbDepCred->findText(QStringLiteral("Missões")));
        desk->clearRecord();
        desk->answer(Desktop::Yes);
        // This close is turned down even though the transfer is saved: the answer Yes only ends
        // the editing, and a further close is needed to leave the screen.
        QVERIFY(!form.close());
        QCOMPARE(texts(desk->messages()),
                 QStringList{QStringLiteral("Deseja salvar as alterações antes de sair ?")});
        QVERIFY(!form.TbDepTrans->isEditing());
        QCOMPARE(book->count(QStringLiteral("SELECT COUNT(*) FROM DepartTrans WHERE Motivo = ?"),
                             {QStringLiteral("Ajuste")}),
                 1);
        QVERIFY(form.close());
        VERIFY_BOOKS(db());
    }

    // Cancel must not write the transfer, so only the one from init remains.
    void transferClosingWhileEnteringAsks() {
        TFDepTransf form(*tab);
        form.show();
        form.ToolInsert->trigger();
        desk->answer(Desktop::Cancel);
        form.close();
        QCOMPARE(texts(desk->messages()),
                 QStringList{QStringLiteral("Deseja salvar as alterações antes de sair ?")});
        QCOMPARE(book->count(QStringLiteral("SELECT COUNT(*) FROM DepartTrans")), 1);
    }

    void reversalFromAChosenMonth() {
        MonthClosing::close(db(), jan, QDate(2024, 1, 31));
        tab->TbCaixaFech->refresh();
        TFExtornaMes form(*tab);
        QCOMPARE(form.windowTitle(), QStringLiteral("Alterar Valores"));
        QCOMPARE(headers(form.GridMeses),
                 QStringList({"Mês", "Data Inicio", "Data Final", "Saldo Ini", "Créditos",
                              "Débitos", "Saldo Final"}));
        QCOMPARE(form.GridMeses->model()->rowCount(), 2);
        // Stands on the open month when the screen opens.
        QCOMPARE(form.TbCaixaFech->asInt(QStringLiteral("CdPeriodo")), feb);
        QCOMPARE(rowTexts(form.GridMeses, 0),
                 QStringList({"Janeiro", "01/01/2024", "31/01/2024", "1.000,00", "250,00", "40,50",
                              "1.209,50"}));
        QCOMPARE(headers(form.GridDepSal),
                 QStringList({"Departamento", "Saldo Inicial", "Entradas", "Saídas", "Trans. Cred.",
                              "Trans. Debi.", "Saldo Final"}));

        form.GridMeses->selectRow(0);
        QTest::mouseClick(
            form.GridMeses->viewport(), Qt::LeftButton, {},
            form.GridMeses->visualRect(form.GridMeses->model()->index(0, 0)).center());
        QCOMPARE(form.TbCaixaFech->asInt(QStringLiteral("CdPeriodo")), jan);
        // Every amount of the lists with its two decimals.
        QCOMPARE(rowTexts(form.GridDepSal, 0),
                 QStringList({"Missões", "700,00", "250,00", "0,00", "0,00", "100,00", "850,00"}));
        QCOMPARE(headers(form.GridCreditos), QStringList({"Data", "Doador", "Crédito"}));
        QCOMPARE(rowTexts(form.GridCreditos, 0).last(), QStringLiteral("250,00"));
        QCOMPARE(headers(form.GridDebitos), QStringList({"Data", "Histórico", "Débito"}));
        QCOMPARE(rowTexts(form.GridDebitos, 0), QStringList({"08/01/2024", "Despesa", "40,50"}));

        desk->answer(Desktop::Yes);
        QTest::mouseClick(form.BtnLiberar, Qt::LeftButton);
        QCOMPARE(
            texts(desk->messages()),
            QStringList({QStringLiteral("Você Deseja Realmente Fazer o EXTORNO a Partir do mês de "
                                        "Janeiro ?"),
                         QStringLiteral("Extorno concluído a partir do mês de Janeiro: 1 "
                                        "crédito(s) e 1 débito(s) voltaram a aguardar "
                                        "confirmação e 2 mês(es) foram reabertos. Corrija os "
                                        "lançamentos, confirme-os e feche os meses "
                                        "novamente.")}));
        QCOMPARE(desk->lastMessage().kind, Desktop::Kind::Information);
        QCOMPARE(
            book->count(QStringLiteral("SELECT COUNT(*) FROM CaixaFech WHERE Ok = ?"), {false}), 2);
        QCOMPARE(
            book->count(QStringLiteral("SELECT COUNT(*) FROM Creditos WHERE Baixa = ?"), {true}),
            0);
        // The months are shown as they stand now, January reopened and chosen.
        QCOMPARE(form.GridMeses->model()->rowCount(), 2);
        QCOMPARE(rowTexts(form.GridMeses, 0), QStringList({"Janeiro", "01/01/2024", "31/01/2024",
                                                           "1.000,00", "0,00", "0,00", "0,00"}));
        QCOMPARE(form.TbCaixaFech->asInt(QStringLiteral("CdPeriodo")), jan);
        QCOMPARE(form.GridCreditos->model()->rowCount(), 0);
        QCOMPARE(tab->TbCaixaFech->asInt(QStringLiteral("CdPeriodo")), jan);
        VERIFY_BOOKS(db());
    }

    // The two ways a reversal ends without changing anything; only the second asks a question.
    void reversalNothingOrNo_data() {
        QTest::addColumn<bool>("nothingConfirmed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing to reverse")
            << true << QStringLiteral("Não Existe Registros Para Extorno!");
        QTest::newRow("answered No")
            << false
            << QStringLiteral("Você Deseja Realmente Fazer o EXTORNO a Partir do mês de Janeiro ?");
    }
    void reversalNothingOrNo() {
        QFETCH(bool, nothingConfirmed);
        QFETCH(QString, shown);
        // Unconfirms the entries and clears the department totals that came from them. The
        // transfer from init stays, so a transfer alone does not count as something to reverse.
        if (nothingConfirmed) {
            db().exec(QStringLiteral("UPDATE Creditos SET Baixa = ?"), {false});
            db().exec(QStringLiteral("UPDATE Debitos SET Baixa = ?"), {false});
            db().exec(QStringLiteral("UPDATE DepartSaldo SET Entradas = 0, Saidas = 0"));
        }
        const QString before = book->dump();
        TFExtornaMes form(*tab);
        // An answer is scripted only where a question is expected; the other row must stop at its
        // message.
        if (!nothingConfirmed)
            desk->answer(Desktop::No);
        QTest::mouseClick(form.BtnLiberar, Qt::LeftButton);
        QCOMPARE(texts(desk->messages()), QStringList{shown});
        QCOMPARE(book->dump(), before);
    }
};

// Provides the main function with the QApplication that widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ClosingScreensTest)
#include "closing_screens_test.moc"
