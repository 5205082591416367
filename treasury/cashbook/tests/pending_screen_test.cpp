#include "cashbook/testing/church_screen_test.h"
#include "screen_test_support.h"

#include "cashbook/pending_rules.h"
#include "cashbook/pending_screen.h"

#include "data/db_error.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_navigator.h"
#include "ui/testing/scripted_desktop.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSqlQuery>
#include <QToolButton>

using namespace treasurytest;
using namespace zvtest;

// The pending items through the real screen: the settlement date kept in the
// period, the one posting of the debit with its item, the archive.
class PendingScreenTest : public QObject, ChurchScreenTest<TFPendencia> {
    Q_OBJECT

    void click(DbNavigator::Button button) {
        QToolButton* b = w<DbNavigator>("Navigator")->button(button);
        // A disabled button would ignore the mouse click without a sign, so its state is tested
        // first.
        QVERIFY(b && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void type(const char* control, const QString& text) { retype(w<QWidget>(control), text); }
    void choose(const char* combo, const QString& name) {
        QVERIFY2(pick(w<DbLookupCombo>(combo), name), qPrintable(name));
    }
    // CbDesp1 goes before CbDesp2, whose list depends on the group. The amount is typed with a
    // decimal comma and is read back from the debit as 150.5.
    void typeItem() {
        type("EdDoc", QStringLiteral("NF12"));
        type("EdHistorico", QStringLiteral("Conserto do telhado"));
        type("EdValor", QStringLiteral("150,50"));
        choose("CbDesp1", QStringLiteral("Manutenção"));
        choose("CbDesp2", QStringLiteral("Pintura"));
        choose("CbDepart", QStringLiteral("Missões"));
        choose("CbCongreg", QStringLiteral("Sede"));
    }
    int debits() { return church.count(QStringLiteral("SELECT COUNT(*) FROM Debitos")); }
    // Writes an item directly to the table, worth 80.0 and dated 02/03/2024. A null dataBaixa with
    // baixa false makes one that still waits for settlement. The returned number serves as its Cod
    // in later queries.
    int addItem(const QString& historico, const QVariant& dataBaixa, bool baixa) {
        return church.insert(
            QStringLiteral("INSERT INTO Pend (CdCongreg, CdDepart, CdDesp1, CdDesp2, Doc, Data, "
                           "Historico, Obs, Valor, DataBaixa, Baixa) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {church.congregation1, church.deptA, church.expenseGroup1, church.expenseItem1,
             QStringLiteral("D1"), QDate(2024, 3, 2), historico, QString(), 80.0, dataBaixa,
             baixa});
    }

private slots:
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    void aTickedItemIsClampedThenPostedOnceWithItsDebit() {
        openScreen();
        QCOMPARE(w<QLineEdit>("EdPeriodoIni")->text(), QStringLiteral("01/03/2024"));
        QCOMPARE(w<QLineEdit>("EdPeriodoFim")->text(), QStringLiteral("31/03/2024"));
        click(DbNavigator::Insert);
        QCOMPARE(w<DbDateEdit>("EdData")->text(), QStringLiteral("15/03/2024"));
        typeItem();
        w<QCheckBox>("ChkLancar")->setChecked(true);

        // No settlement date: moved to the first day, nothing stored yet.
        click(DbNavigator::Post);
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Data Baixa estava fora do período e foi atualizada!"));
        QCOMPARE(w<DbDateEdit>("EdDataBaixa")->text(), QStringLiteral("01/03/2024"));
        QCOMPARE(church.count(QStringLiteral("SELECT COUNT(*) FROM Pend")), 0);
        QCOMPARE(debits(), 0);

        click(DbNavigator::Post);
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Item lançado no Cadastro de Débitos!"));
        QVERIFY(!w<QCheckBox>("ChkLancar")->isChecked());
        QCOMPARE(debits(), 1);
        QSqlQuery d = church.db().exec(
            QStringLiteral("SELECT Data, Debito, Baixa, Historico, Doc, CdDepart, CdDesp1, "
                           "CdDesp2, CdCongreg, MesRef, CdForPagto FROM Debitos"));
        QVERIFY(d.next());
        QCOMPARE(d.value(0).toDate(), QDate(2024, 3, 1));
        QCOMPARE(d.value(1).toDouble(), 150.5);
        QCOMPARE(d.value(2).toBool(), false);
        QCOMPARE(d.value(3).toString(), QStringLiteral("Conserto do telhado"));
        QCOMPARE(d.value(4).toString(), QStringLiteral("NF12"));
        QCOMPARE(d.value(5).toInt(), church.deptB);
        QCOMPARE(d.value(6).toInt(), church.expenseGroup1);
        QCOMPARE(d.value(7).toInt(), church.expenseItem1);
        QCOMPARE(d.value(8).toInt(), church.congregation1);
        // A debit made from an item has no reference month and no form of payment.
        QVERIFY(d.value(9).isNull() || d.value(9).toString().isEmpty());
        QVERIFY(d.value(10).isNull());
        QCOMPARE(church.value(QStringLiteral("SELECT Baixa FROM Pend")).toBool(), true);

        // Settled, the item left the pending view for the archive.
        QCOMPARE(church.tab().db().scalar(QStringLiteral("SELECT COUNT(*) FROM Pend")).toInt(), 1);
        QCOMPARE(w<DbGrid>("GridPend")->model()->rowCount(), 0);
        QCOMPARE(w<QLabel>("counter")->text(), QStringLiteral("0"));
        QTest::mouseClick(w<QRadioButton>("RbArquivo"), Qt::LeftButton);
        QCOMPARE(w<DbGrid>("GridPend")->model()->rowCount(), 1);
        QCOMPARE(w<QLabel>("counter")->text(), QStringLiteral("1"));

        // Saving the archived item again with the box ticked posts nothing.
        type("EdObs", QStringLiteral("de novo"));
        w<QCheckBox>("ChkLancar")->setChecked(true);
        click(DbNavigator::Post);
        QCOMPARE(desk->lastMessage().kind, Desktop::Kind::Warning);
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Este item já foi baixado e está no arquivo; ele não é lançado "
                                "novamente no Cadastro de "
                                "Débitos."));
        QCOMPARE(debits(), 1);
    }

    void settlingWithoutTheBoxArchivesAndWritesNoDebit() {
        const int item = addItem(QStringLiteral("Luz de fevereiro"), QVariant(), false);
        openScreen();
        QCOMPARE(w<QLabel>("counter")->text(), QStringLiteral("1"));
        // 20/03 lies inside the period, so a single post is enough and no message about the date
        // appears.
        type("EdDataBaixa", QStringLiteral("20032024"));
        click(DbNavigator::Post);
        ZV_VERIFY_NO_MESSAGE(*desk);
        QCOMPARE(church.baixa(QStringLiteral("Pend"), item).toBool(), true);
        QCOMPARE(church.value(QStringLiteral("SELECT DataBaixa FROM Pend WHERE Cod = ?"), {item})
                     .toDate(),
                 QDate(2024, 3, 20));
        QCOMPARE(debits(), 0);
        QCOMPARE(w<QLabel>("counter")->text(), QStringLiteral("0"));
    }

    void aFailedItemSaveLeavesNoDebitAndTheRetryPostsOne() {
        const int item = addItem(QStringLiteral("Gás"), QVariant(), false);
        openScreen();
        bool failOnce = true;
        screen->items()->beforePost = [&failOnce](Dataset&) {
            if (std::exchange(failOnce, false))
                throw DbError(QStringLiteral("Falha forçada ao gravar o item."));
        };
        type("EdDataBaixa", QStringLiteral("10032024"));
        w<QCheckBox>("ChkLancar")->setChecked(true);
        click(DbNavigator::Post);
        QCOMPARE(desk->lastMessage().kind, Desktop::Kind::Error);
        QVERIFY(desk->lastMessage().text.contains(QStringLiteral("Falha forçada")));
        QCOMPARE(debits(), 0);
        QCOMPARE(church.baixa(QStringLiteral("Pend"), item).toBool(), false);
        QVERIFY(screen->items()->isEditing());

        click(DbNavigator::Post);
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Item lançado no Cadastro de Débitos!"));
        QCOMPARE(debits(), 1);
        QCOMPARE(church.value(QStringLiteral("SELECT Data FROM Debitos")).toDate(),
                 QDate(2024, 3, 10));
        QCOMPARE(church.baixa(QStringLiteral("Pend"), item).toBool(), true);
    }

    void anItemSettledAtAnotherWorkstationIsNotPostedAgain() {
        const int item = addItem(QStringLiteral("Água"), QVariant(), false);
        openScreen();
        type("EdDataBaixa", QStringLiteral("12032024"));
        w<QCheckBox>("ChkLancar")->setChecked(true);
        church.db().exec(QStringLiteral("UPDATE Pend SET Baixa = ?, DataBaixa = ? WHERE Cod = ?"),
                         {true, QDate(2024, 3, 11), item});
        click(DbNavigator::Post);
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Este item já foi baixado e está no arquivo; ele não é lançado "
                                "novamente no Cadastro de "
                                "Débitos."));
        QCOMPARE(debits(), 0);
        click(DbNavigator::Cancel);
    }

    void theSettlementDateIsKeptInThePeriod_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("kept");
        QTest::newRow("before the period") << QStringLiteral("28022024") << QDate(2024, 3, 1);
        QTest::newRow("after the period") << QStringLiteral("01042024") << QDate(2024, 3, 31);
    }
    void theSettlementDateIsKeptInThePeriod() {
        QFETCH(QString, typed);
        QFETCH(QDate, kept);
        addItem(QStringLiteral("Telefone"), QVariant(), false);
        openScreen();
        type("EdDataBaixa", typed);
        w<QCheckBox>("ChkLancar")->setChecked(true);
        click(DbNavigator::Post);
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Data Baixa estava fora do período e foi atualizada!"));
        QCOMPARE(w<DbDateEdit>("EdDataBaixa")->date(), kept);
        QCOMPARE(debits(), 0);
        click(DbNavigator::Post);
        QCOMPARE(church.value(QStringLiteral("SELECT Data FROM Debitos")).toDate(), kept);
    }

    void aReadOnlySessionIsToldBeforeTyping() {
        openScreen();
        church.db().setReadOnly(true);
        click(DbNavigator::Insert);
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Este usuário não tem permissão para salvar: a sessão é somente de "
                                "leitura e nada foi "
                                "alterado."));
        QVERIFY(!screen->items()->isEditing());
        church.db().setReadOnly(false);
    }

    void theItemListOffersOnlyTheGroupsActiveItems() {
        openScreen();
        click(DbNavigator::Insert);
        choose("CbDesp1", QStringLiteral("Manutenção"));
        auto* items = w<DbLookupCombo>("CbDesp2");
        // The list is narrowed when the combo gains the focus, so it is read only after this step.
        items->setFocus();
        QCoreApplication::processEvents();
        QStringList offered;
        // The blank entry is skipped and the rest is sorted, so the check covers which items are
        // offered and not their order.
        for (int i = 0; i < items->count(); ++i)
            if (!items->itemText(i).isEmpty())
                offered << items->itemText(i);
        offered.sort();
        QCOMPARE(offered, (QStringList{QStringLiteral("Elétrica"), QStringLiteral("Pintura")}));
        click(DbNavigator::Cancel);
    }
};

// Takes the place of a main function, so a program can run this class along with others. The
// application object must exist before the call.
int runPendingScreenTest(int argc, char** argv) {
    PendingScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "pending_screen_test.moc"
