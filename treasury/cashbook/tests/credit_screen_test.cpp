#include "cashbook/testing/church_screen_test.h"
#include "cashbook_fixture.h"
#include "screen_test_support.h"

#include "cashbook/credit_data.h"
#include "cashbook/credit_screen.h"
#include "cashbook/register_links.h"

#include "data/dataset.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_mask_edit.h"
#include "ui/testing/scripted_desktop.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>

#include <functional>
#include <vector>

using namespace cashtest;
using namespace screentest;
using namespace treasurytest;
using namespace zvtest;

class CreditScreenTest : public QObject, ChurchScreenTest<TFCredito> {
    Q_OBJECT

    QAction* tool(const char* name) { return w<QAction>(name); }
    Dataset* credits() { return screen->credits().QryCred; }
    QString label(const char* name) { return w<QLabel>(name)->text(); }

    // An entry screen opens on the open period (FormCreate) before it shows.
    bool openScreen() {
        screen = std::make_unique<TFCredito>(church.tab());
        if (!screen->FormCreate())
            return false;
        return showActive(screen.get());
    }
    void typeInto(const char* control, const QString& text) { retype(w<QWidget>(control), text); }
    void choose(const char* combo, const QString& name) {
        QVERIFY2(pick(w<DbLookupCombo>(combo), name), qPrintable(name));
    }
    // Everything a valid credit needs, typed into the screen after "Novo".
    void typeValidCredit(int donor, const QString& amount) {
        typeInto("EdCdDoador", QString::number(donor));
        press(Qt::Key_Tab);
        typeInto("EdCdOferta", QString::number(church.offering));
        press(Qt::Key_Tab);
        typeInto("EdCdDepart", QString::number(church.deptA));
        press(Qt::Key_Tab);
        typeInto("EdObs", QStringLiteral("Culto de domingo"));
        typeInto("EdCredito", amount);
        choose("CbForma", QStringLiteral("Dinheiro"));
    }

    // "Novo" and a donor: with the donor code still empty, leaving it sends
    // the focus to the donor drop-down whatever the user clicked.
    void startCredit() {
        QVERIFY(clickAction(tool("ToolInsert")));
        typeInto("EdCdDoador", QString::number(church.donor1));
        press(Qt::Key_Tab);
    }

private slots:
    void init() { startTest(); }
    void cleanup() {
        finishTest();
        registerLinks() = RegisterLinks();
    }

    void opensOnTheOpenPeriod() {
        // Four rows that separate the rules: 100 waiting and 50 already confirmed both count as
        // March credits, 70 from February counts nowhere, and the debit of 30 belongs to another
        // department but still lowers the balance.
        church.addCredit(church.deptA, 100, QDate(2024, 3, 10));
        church.addCredit(church.deptA, 50, QDate(2024, 3, 2), true);
        church.addCredit(church.deptA, 70, QDate(2024, 2, 2));
        church.addDebit(church.deptB, 30, QDate(2024, 3, 4));
        QVERIFY(openScreen());
        QCOMPARE(screen->windowTitle(), QStringLiteral("Cadastro de Créditos ( + )"));
        // Every tool button is on the bar (none behind the overflow arrow),
        // and the window still fits a 1366 x 768 screen.
        for (const char* name : {"ToolInsert", "ToolDelete", "ToolCancel", "ToolPost", "ToolPrint",
                                 "ToolConfirm", "ToolExit"}) {
            QWidget* button = w<QToolBar>("ToolBar")->widgetForAction(tool(name));
            QVERIFY2(button && button->isVisible(), name);
        }
        QVERIFY(screen->minimumSizeHint().width() <= 1366);
        QVERIFY(screen->minimumSizeHint().height() <= 768);
        QCOMPARE(label("LbPeriodo"), QStringLiteral("01/03/2024 a 31/03/2024"));
        QCOMPARE(label("LbSaldoIni"), QStringLiteral("1.000,00"));
        QCOMPARE(label("LbCreditos"), QStringLiteral("150,00"));
        QCOMPARE(label("LbDebitos"), QStringLiteral("30,00"));
        // 1.000,00 opening balance + 150,00 credits - 30,00 debits = 1.120,00.
        QCOMPARE(label("LbSaldoHoje"), QStringLiteral("1.120,00"));
        QCOMPARE(focused(), w<QWidget>("BtnNovo"));
        QVERIFY(w<QCheckBox>("ChkAutoData")->isChecked());
        // The grid lists only what still waits for confirmation, so the confirmed 50 is in the
        // credit total but not here.
        QCOMPARE(w<DbGrid>("GridGeral")->model()->rowCount(), 1);
        QCOMPARE(w<DbGrid>("GridGeral")->model()->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("Doador"));
        QVERIFY(tool("ToolInsert")->isEnabled());
        QVERIFY(!tool("ToolPost")->isEnabled());
        QVERIFY(!w<QProgressBar>("ProgressBar")->isVisible());
        ZV_VERIFY_NO_MESSAGE(*desk);
    }

    void newCreditIsTypedAndSaved() {
        QVERIFY(openScreen());
        QTest::mouseClick(w<QPushButton>("BtnNovo"), Qt::LeftButton);
        QCOMPARE(focused(), w<QWidget>("EdCdDoador"));
        // While a credit is being typed the tools swap: saving becomes possible and starting
        // another from the toolbar does not.
        QVERIFY(tool("ToolPost")->isEnabled());
        QVERIFY(!tool("ToolInsert")->isEnabled());
        // Both proposals come ready filled: the month of the open period, and today's date, 15
        // March, which lies inside it.
        QCOMPARE(w<DbMaskEdit>("EdMesRef")->maskedValue(), QStringLiteral("03/2024"));
        QCOMPARE(w<DbDateEdit>("EdData")->text(), QStringLiteral("15/03/2024"));
        typeValidCredit(church.donor2, QStringLiteral("1234.5"));
        // Congregation and ministry come from the donor.
        QCOMPARE(w<DbLookupCombo>("CbCongreg")->currentText(), QStringLiteral("Jardim Aurora"));
        QCOMPARE(w<DbLookupCombo>("CbMinisterio")->currentText(), QStringLiteral("Diaconia"));
        QCOMPARE(w<DbLookupCombo>("CbOferta")->currentText(), QStringLiteral("Dízimo"));
        QVERIFY(clickAction(tool("ToolPost")));
        ZV_VERIFY_NO_MESSAGE(*desk);
        QCOMPARE(credits()->state(), Dataset::State::Browse);
        // Reads the table directly, not through the screen's dataset, to prove that the values
        // reached the database. The column order here fixes the indexes used below.
        QSqlQuery q = church.db().exec(
            QStringLiteral("SELECT CdDoador, CdCongreg, CdMinisterio, CdOferta, CdDepart, Credito, "
                           "Baixa, CdMes, Data, MesRef, Obs, CdForPagto FROM Creditos"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), church.donor2);
        QCOMPARE(q.value(1).toInt(), church.congregation2);
        QCOMPARE(q.value(2).toInt(), church.ministry2);
        QCOMPARE(q.value(3).toInt(), church.offering);
        QCOMPARE(q.value(4).toInt(), church.deptA);
        QCOMPARE(q.value(5).toDouble(), 1234.5);
        QCOMPARE(q.value(6).toBool(), false);
        QCOMPARE(q.value(7).toInt(), 3);
        QCOMPARE(Dialect::dateAt(q, 8), QDate(2024, 3, 15));
        QCOMPARE(q.value(9).toString(), QStringLiteral("03/2024"));
        QCOMPARE(q.value(10).toString(), QStringLiteral("Culto de domingo"));
        QCOMPARE(q.value(11).toInt(), church.formOfPayment);
        // One save must write exactly one row.
        QVERIFY(!q.next());
        QCOMPARE(label("LbCreditos"), QStringLiteral("1.234,50"));
        // 1.000,00 + 1.234,50 = 2.234,50; the labels are refreshed by the save itself, without
        // reopening the screen.
        QCOMPARE(label("LbSaldoHoje"), QStringLiteral("2.234,50"));
        QCOMPARE(w<DbGrid>("GridDetalhe")->model()->rowCount(), 1);

        // The large "Novo" while typing saves first, then starts the next one.
        QTest::mouseClick(w<QPushButton>("BtnNovo"), Qt::LeftButton);
        typeValidCredit(church.donor1, QStringLiteral("10"));
        QTest::mouseClick(w<QPushButton>("BtnNovo"), Qt::LeftButton);
        ZV_VERIFY_NO_MESSAGE(*desk);
        // Two rows stored while the dataset is in Insert again: the third credit exists only in
        // the dataset until it is saved.
        QCOMPARE(church.count(QStringLiteral("SELECT COUNT(*) FROM Creditos")), 2);
        QCOMPARE(credits()->state(), Dataset::State::Insert);
        QCOMPARE(focused(), w<QWidget>("EdCdDoador"));
    }

    // The donor drop-down lists the active donors' names alone, in name
    // order, without reading the donors' whole rows; a donor picked by name
    // fills the code, brings the congregation, and is saved and shown.
    void donorIsPickedFromTheListOfNames() {
        QVERIFY(openScreen());
        Dataset* names = church.tab().TbDoadorNome;
        QVERIFY(names->isOpen());
        QCOMPARE(names->fieldCount(), 2);
        QVERIFY(!church.tab().TbDoador->isOpen());
        auto* donors = w<DbLookupCombo>("CbDoador");
        QCOMPARE(donors->count(), 2);
        QCOMPARE(donors->itemText(0), QStringLiteral("Ana Souza"));
        QCOMPARE(donors->itemText(1), QStringLiteral("Bruno Lima"));

        QTest::mouseClick(w<QPushButton>("BtnNovo"), Qt::LeftButton);
        choose("CbDoador", QStringLiteral("Bruno Lima"));
        QCOMPARE(w<DbLineEdit>("EdCdDoador")->text(), QString::number(church.donor2));
        QCOMPARE(w<DbLookupCombo>("CbCongreg")->currentText(), QStringLiteral("Jardim Aurora"));
        typeInto("EdCdOferta", QString::number(church.offering));
        press(Qt::Key_Tab);
        typeInto("EdCdDepart", QString::number(church.deptA));
        press(Qt::Key_Tab);
        typeInto("EdCredito", QStringLiteral("25"));
        choose("CbForma", QStringLiteral("Dinheiro"));
        QVERIFY(clickAction(tool("ToolPost")));
        ZV_VERIFY_NO_MESSAGE(*desk);
        QCOMPARE(church.count(QStringLiteral("SELECT COUNT(*) FROM Creditos WHERE CdDoador = ? AND "
                                             "CdCongreg = ?"),
                              {church.donor2, church.congregation2}),
                 1);
        QAbstractItemModel* grid = w<DbGrid>("GridGeral")->model();
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->index(0, 2).data().toString(), QStringLiteral("Bruno Lima"));
        QCOMPARE(donors->currentText(), QStringLiteral("Bruno Lima"));
    }

    void refusedSaveKeepsTheRowAndFocusesTheField() {
        QVERIFY(openScreen());
        QVERIFY(clickAction(tool("ToolInsert")));
        QVERIFY(clickAction(tool("ToolPost")));
        QCOMPARE(desk->messageTexts(), QStringList{QStringLiteral("Defina o Doador/Dizimista !")});
        QCOMPARE(desk->lastMessage().kind, Desktop::Kind::Information);
        // The focus goes to the donor drop-down, not to the code edit beside it.
        QCOMPARE(focused(), w<QWidget>("CbDoador"));
        QCOMPARE(credits()->state(), Dataset::State::Insert);

        // Forgets the first refusal, so that the checks below see only messages from the second
        // attempt.
        desk->clearRecord();
        // Everything is valid except the amount, so zero is the one reason left to refuse. The row
        // stays in Insert and nothing is stored.
        typeValidCredit(church.donor1, QStringLiteral("0"));
        QVERIFY(clickAction(tool("ToolPost")));
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Valor não pode ser igual ou menor que zero!"));
        QCOMPARE(desk->lastMessage().title, QStringLiteral("Informação"));
        QCOMPARE(focused(), w<QWidget>("EdCredito"));
        QCOMPARE(church.count(QStringLiteral("SELECT COUNT(*) FROM Creditos")), 0);
    }

    // "Salvar" pressed again and again, each time mending what it named:
    // the checks come in their order, each with its focus. (A date after
    // today cannot be typed at all: leaving the date edit puts today back.)
    void saveChecksComeInOrder() {
        // Today is moved past the end of March so that 5 April can be typed: it is after the
        // period, yet not after today, and so gets past the date edit and reaches the save check.
        church.setToday(QDate(2024, 4, 20));
        QVERIFY(openScreen());
        w<QCheckBox>("ChkAutoData")->setChecked(false);
        QVERIFY(clickAction(tool("ToolInsert")));
        // Month 13 is put straight into the dataset, bypassing the edit, and waits there until the
        // earlier checks have all been mended.
        credits()->setValue(QStringLiteral("MesRef"), QStringLiteral("13/2024"));
        struct Step {
            const char* message;
            const char* focus;
            std::function<void()> mend;
        };
        // The order of this table is the order of the checks on saving. A new or moved check needs
        // its step at the same place, with a mend that cures that fault alone.
        const std::vector<Step> steps = {
            {"Defina o Doador/Dizimista !", "CbDoador",
             [&] {
                 typeInto("EdCdDoador", QString::number(church.donor1));
                 press(Qt::Key_Tab);
             }},
            {"Data não pode ser menor que a Data inicial do período!", "EdData",
             [&] { typeInto("EdData", QStringLiteral("05042024")); }},
            {"Data não pode ser maior que a Data final do período!", "EdData",
             [&] { typeInto("EdData", QStringLiteral("20032024")); }},
            {"Defina o Campo Oferta !", "CbOferta",
             [&] { choose("CbOferta", QStringLiteral("Dízimo")); }},
            {"Defina o Campo Departamento !", "CbDepart",
             [&] { choose("CbDepart", QStringLiteral("Missões")); }},
            {"Valor não pode ser igual ou menor que zero!", "EdCredito",
             [&] { typeInto("EdCredito", QStringLiteral("10")); }},
            {"Defina o Campo Mês de Referência !", "EdMesRef",
             [&] { typeInto("EdMesRef", QStringLiteral("032024")); }},
            {"Defina a Forma de Recebimento !", "CbForma",
             [&] { choose("CbForma", QStringLiteral("Dinheiro")); }},
        };
        for (const Step& step : steps) {
            desk->clearRecord();
            QVERIFY(clickAction(tool("ToolPost")));
            // Exactly one message per press: the first failed check stops the save, even though
            // later fields are still wrong.
            QCOMPARE(desk->messageTexts(), QStringList{QString::fromUtf8(step.message)});
            QCOMPARE(focused(), w<QWidget>(step.focus));
            QCOMPARE(credits()->state(), Dataset::State::Insert);
            step.mend();
        }
        desk->clearRecord();
        QVERIFY(clickAction(tool("ToolPost")));
        ZV_VERIFY_NO_MESSAGE(*desk);
        QCOMPARE(church.count(QStringLiteral(
                                  "SELECT COUNT(*) FROM Creditos WHERE Baixa = ? AND Credito = ?"),
                              {false, 10.0}),
                 1);
    }

    void amountTakesPointAsCommaAndNoMinus() {
        QVERIFY(openScreen());
        startCredit();
        // Both minus signs are dropped and the point becomes a comma, so "-12.5-" reads 12,5.
        typeInto("EdCredito", QStringLiteral("-12.5-"));
        QCOMPARE(w<DbAmountEdit>("EdCredito")->text(), QStringLiteral("12,5"));
        // The field already holds 12.5 while typing; leaving the edit only changes the display, to
        // two decimals.
        QCOMPARE(credits()->asDouble(QStringLiteral("Credito")), 12.5);
        press(Qt::Key_Tab);
        QCOMPARE(w<DbAmountEdit>("EdCredito")->text(), QStringLiteral("12,50"));
    }

    void removedRowIsReusedAndGivenBack() {
        const int first = church.addCredit(church.deptA, 10, QDate(2024, 3, 5));
        church.addCredit(church.deptA, 20, QDate(2024, 3, 6));
        QVERIFY(openScreen());
        // Deleting works on the current record, so the row is selected first and its Cod checked.
        clickRow(w<DbGrid>("GridGeral"), 0);
        QCOMPARE(credits()->asInt(QStringLiteral("Cod")), first);

        desk->answer(Desktop::No);
        QVERIFY(clickAction(tool("ToolDelete")));
        // Baixa has three states in this test: false while a credit waits, true once confirmed,
        // and null when removed. Answering No leaves it at false.
        QCOMPARE(church.baixa(QStringLiteral("Creditos"), first), QVariant(false));
        desk->answer(Desktop::Yes);
        QVERIFY(clickAction(tool("ToolDelete")));
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Tem certeza que deseja Deletar este Registro?"));
        QCOMPARE(desk->lastMessage().kind, Desktop::Kind::Warning);
        // Removing keeps the row in the table and sets Baixa to null. It drops out of the grid and
        // the total, 30 - 10 = 20,00.
        QVERIFY(church.baixa(QStringLiteral("Creditos"), first).isNull());
        QCOMPARE(w<DbGrid>("GridGeral")->model()->rowCount(), 1);
        QCOMPARE(label("LbCreditos"), QStringLiteral("20,00"));

        QVERIFY(clickAction(tool("ToolInsert")));
        // A new credit takes over the removed row, with the same Cod, instead of adding one. The
        // old donor and amount must not show through.
        QCOMPARE(credits()->asInt(QStringLiteral("Cod")), first);
        QCOMPARE(w<DbLineEdit>("EdCdDoador")->text(), QString());
        QCOMPARE(w<DbAmountEdit>("EdCredito")->text(), QString());
        QVERIFY(clickAction(tool("ToolCancel")));
        // Cancelling returns the row to its removed state, ready to be reused again, and the grid
        // still shows just the other credit.
        QVERIFY(church.baixa(QStringLiteral("Creditos"), first).isNull());
        QCOMPARE(w<DbGrid>("GridGeral")->model()->rowCount(), 1);

        // Closing while typing, answering Cancel, gives the row back as well.
        QVERIFY(clickAction(tool("ToolInsert")));
        QCOMPARE(credits()->asInt(QStringLiteral("Cod")), first);
        typeInto("EdObs", QStringLiteral("desisti"));
        desk->clearRecord();
        desk->answer(Desktop::Cancel);
        QVERIFY(clickAction(tool("ToolExit")));
        QCOMPARE(desk->messageTexts(),
                 QStringList{QStringLiteral("Deseja salvar as alterações antes de sair ?")});
        QVERIFY(!screen->isVisible());
        QVERIFY(church.baixa(QStringLiteral("Creditos"), first).isNull());
        // The note typed before closing must not survive in the row that was given back.
        QVERIFY(church.value(QStringLiteral("SELECT Obs FROM Creditos WHERE Cod = ?"), {first})
                    .isNull());
        // Still the two rows from the start: removing and reusing neither deleted nor added any.
        QCOMPARE(church.count(QStringLiteral("SELECT COUNT(*) FROM Creditos")), 2);
        VERIFY_BOOKS(church.db());
    }

    void closingQuestionAnsweredYesKeepsTheScreen() {
        QVERIFY(openScreen());
        QVERIFY(clickAction(tool("ToolInsert")));
        // Nothing has been typed, so there is no valid credit to save. After Yes the window stays
        // open and the row is still in Insert, so the entry is not lost.
        desk->answer(Desktop::Yes);
        screen->close();
        QVERIFY(screen->isVisible());
        QCOMPARE(credits()->state(), Dataset::State::Insert);
    }

    void removeWithNothingWaiting() {
        QVERIFY(openScreen());
        QVERIFY(clickAction(tool("ToolDelete")));
        // With an empty list the user gets this notice alone, and is not asked to confirm a
        // deletion.
        QCOMPARE(desk->messageTexts(),
                 QStringList{QStringLiteral("Não existe Registro para Deletar!")});
    }

    // The open period is 1 to 31 March. A today outside it is moved to the nearer end: 20 April
    // gives 31/03/2024 and 20 February gives 01/03/2024.
    void autoDataClampsTheDateAndTabSkipsIt_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("after the period") << QDate(2024, 4, 20) << "31/03/2024";
        QTest::newRow("before the period") << QDate(2024, 2, 20) << "01/03/2024";
    }
    void autoDataClampsTheDateAndTabSkipsIt() {
        QFETCH(QDate, today);
        QFETCH(QString, proposed);
        church.setToday(today);
        QVERIFY(openScreen());
        startCredit();
        QCOMPARE(w<DbDateEdit>("EdData")->text(), proposed);
        // With the box ticked the date fills itself, so Tab from the form of payment passes over
        // EdData; once unticked, EdData is the next stop.
        w<QWidget>("CbForma")->setFocus();
        press(Qt::Key_Tab);
        QCOMPARE(focused(), w<QWidget>("ChkAutoData"));
        w<QCheckBox>("ChkAutoData")->setChecked(false);
        w<QWidget>("CbForma")->setFocus();
        press(Qt::Key_Return);  // Enter moves on as Tab does
        QCOMPARE(focused(), w<QWidget>("EdData"));
    }

    void dateAfterTodayIsPutBackOnLeaving() {
        QVERIFY(openScreen());
        startCredit();
        // 20 March lies inside the period but after today, the 15th, so it is the limit of today
        // that is tested, not the period.
        typeInto("EdData", QStringLiteral("20032024"));
        press(Qt::Key_Tab);
        QCOMPARE(desk->messageTexts(),
                 QStringList{QStringLiteral("A data não pode ser superior a de hoje!")});
        QCOMPARE(w<DbDateEdit>("EdData")->text(), QStringLiteral("15/03/2024"));
        QCOMPARE(focused(), w<QWidget>("EdData"));
    }

    // An impossible date keeps its text and its own message, press after press.
    void impossibleDateKeepsItsMessageUntilMended() {
        QVERIFY(openScreen());
        startCredit();
        typeValidCredit(church.donor1, QStringLiteral("10"));
        w<QCheckBox>("ChkAutoData")->setChecked(false);
        typeInto("EdData", QStringLiteral("31022024"));
        const QString impossible = QStringLiteral("'31/02/2024' não é uma data válida!");
        // The counter hides the press() helper inside this loop, so keys cannot be sent with it
        // here.
        for (int press = 1; press <= 2; ++press) {
            QVERIFY(clickAction(tool("ToolPost")));
            QCoreApplication::processEvents();
            // The record is not cleared between rounds, so it must hold one copy after the first
            // press and two after the second: a single message each time, with no other check
            // adding its own.
            QCOMPARE(desk->messageTexts(), QStringList(press, impossible));
            QCOMPARE(w<DbDateEdit>("EdData")->text(), QStringLiteral("31/02/2024"));
            QCOMPARE(focused(), w<QWidget>("EdData"));
        }
        QCOMPARE(church.count(QStringLiteral("SELECT COUNT(*) FROM Creditos")), 0);
        // Mended, it saves.
        typeInto("EdData", QStringLiteral("12032024"));
        desk->clearRecord();
        QVERIFY(clickAction(tool("ToolPost")));
        ZV_VERIFY_NO_MESSAGE(*desk);
        QCOMPARE(church.count(QStringLiteral("SELECT COUNT(*) FROM Creditos")), 1);
    }

    void emptyDonorCodeSendsTheFocusToTheDropDown() {
        QVERIFY(openScreen());
        QVERIFY(clickAction(tool("ToolInsert")));
        w<QWidget>("EdObs")->setFocus();
        QCOMPARE(focused(), w<QWidget>("CbDoador"));
        ZV_VERIFY_NO_MESSAGE(*desk);
    }

    void unknownCodesAreRefused() {
        QVERIFY(openScreen());
        QVERIFY(clickAction(tool("ToolInsert")));
        // This donor is in the table but inactive, and the screen treats it as not found. Both the
        // edit and the dataset field are emptied, so the refused code cannot be saved.
        typeInto("EdCdDoador", QString::number(church.inactiveDonor));
        press(Qt::Key_Tab);
        QCOMPARE(desk->messageTexts(), QStringList{QStringLiteral("Doador não Encontrado!")});
        QCOMPARE(w<DbLineEdit>("EdCdDoador")->text(), QString());
        QVERIFY(credits()->isNull(QStringLiteral("CdDoador")));
        QCOMPARE(focused(), w<QWidget>("CbDoador"));
        desk->clearRecord();
        // The focus stands on CbDoador by now, so moving to the offering does not leave the empty
        // donor code, which would pull the focus back.
        typeInto("EdCdOferta", QString::number(church.inactiveOffering));
        press(Qt::Key_Tab);
        QCOMPARE(desk->messageTexts(), QStringList{QStringLiteral("Oferta não Encontrada!")});
        QCOMPARE(focused(), w<QWidget>("CbOferta"));
    }

    void referenceMonthFarBackIsAcceptedAfterTheWarning() {
        QVERIFY(openScreen());
        QVERIFY(clickAction(tool("ToolInsert")));
        typeValidCredit(church.donor1, QStringLiteral("5"));
        // For a March 2024 period, two months before is January; December 2023 is earlier still
        // and brings the warning.
        typeInto("EdMesRef", QStringLiteral("122023"));
        press(Qt::Key_Tab);
        QCOMPARE(desk->messageTexts(),
                 QStringList{QStringLiteral(
                     "Confira: Mês de Referência menor que 2 meses antes deste período ! ?")});
        QVERIFY(clickAction(tool("ToolPost")));
        // The record was not cleared, so a size of 1 shows that saving neither repeated the
        // warning nor refused the month.
        QCOMPARE(desk->messages().size(), 1);
        QCOMPARE(church.value(QStringLiteral("SELECT MesRef FROM Creditos")).toString(),
                 QStringLiteral("12/2023"));
    }

    void confirmationThroughTheScreen() {
        church.addCredit(church.deptA, 50, QDate(2024, 3, 2));
        church.addCredit(church.deptA, 25, QDate(2024, 3, 9));
        QVERIFY(openScreen());
        desk->answer(Desktop::No);
        QVERIFY(clickAction(tool("ToolConfirm")));
        // Copied at once, because later messages replace the last one.
        const ScriptedDesktop::Message question = desk->lastMessage();
        QCOMPARE(question.title, QStringLiteral("Confirmação"));
        QCOMPARE(question.text, QStringLiteral("Tem certeza que deseja confirmar lançamentos ?"));
        QCOMPARE(question.defaultButton, Desktop::No);
        QCOMPARE(
            church.count(QStringLiteral("SELECT COUNT(*) FROM Creditos WHERE Baixa = ?"), {false}),
            2);

        // Start values the bar cannot leave by chance: if the closing message never came, the
        // checks below would fail.
        int shownValue = -1, shownMaximum = -1;
        bool barShown = false;
        // The bar is visible only during the confirmation, so it is read from inside the closing
        // message. The callback refers to local variables and stays installed until the desk is
        // reset; other messages leave it at the first test.
        desk->onMessage([&](const ScriptedDesktop::Message& m) {
            if (m.text != QStringLiteral("Confirmação Concluída!"))
                return;
            auto* bar = w<QProgressBar>("ProgressBar");
            barShown = bar->isVisible();
            shownValue = bar->value();
            shownMaximum = bar->maximum();
        });
        desk->answer(Desktop::Yes);
        QVERIFY(clickAction(tool("ToolConfirm")));
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Confirmação Concluída!"));
        QVERIFY(barShown);
        // One step for each of the two waiting credits, and the bar is full when the message
        // appears.
        QCOMPARE(shownMaximum, 2);
        QCOMPARE(shownValue, 2);
        QVERIFY(!w<QProgressBar>("ProgressBar")->isVisible());
        // 50 + 25 = 75,00, and Money counts 10000 units to one, which gives 750000.
        QCOMPARE(church.balance(QStringLiteral("Entradas"), church.deptA),
                 Money::fromUnits(750000));
        QCOMPARE(w<DbGrid>("GridGeral")->model()->rowCount(), 0);
        VERIFY_BOOKS(church.db());

        desk->clearRecord();
        // The first confirmation left nothing waiting, so a second one reports that and does not
        // book the amounts again.
        QVERIFY(clickAction(tool("ToolConfirm")));
        QCOMPARE(desk->messageTexts(),
                 QStringList{QStringLiteral("Não existe dados para lançamento!")});
    }

    void captionAsksForConfirmationAfterSixDays_data() {
        QTest::addColumn<QDate>("latest");
        QTest::addColumn<QString>("caption");
        QTest::newRow("seven days old")
            << QDate(2024, 3, 8)
            << "Cadastro de Créditos ( + ) / Você precisa de confirmar os lançamentos!";
        QTest::newRow("six days old") << QDate(2024, 3, 9) << "Cadastro de Créditos ( + )";
    }
    void captionAsksForConfirmationAfterSixDays() {
        QFETCH(QDate, latest);
        QFETCH(QString, caption);
        church.addCredit(church.deptA, 1, QDate(2024, 3, 1));
        church.addCredit(church.deptA, 1, latest);
        QVERIFY(openScreen());
        QCOMPARE(screen->windowTitle(), caption);
        // Confirmed, nothing waits: the reminder goes.
        desk->answer(Desktop::Yes);
        QVERIFY(clickAction(tool("ToolConfirm")));
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Confirmação Concluída!"));
        QCOMPARE(screen->windowTitle(), QStringLiteral("Cadastro de Créditos ( + )"));
    }

    // Another workstation posts and the month before is put right meanwhile:
    // this screen's summary follows at its next confirmation or save.
    void summaryIsReadAgainAfterConfirmingAndSaving() {
        church.addCredit(church.deptA, 100, QDate(2024, 3, 10));
        QVERIFY(openScreen());
        QCOMPARE(label("LbCreditos"), QStringLiteral("100,00"));
        church.addCredit(church.deptA, 80, QDate(2024, 3, 11));
        church.db().exec(QStringLiteral("UPDATE CaixaFech SET SaldoIni = 1020 WHERE Ok = ?"),
                         {false});
        desk->answer(Desktop::Yes);
        QVERIFY(clickAction(tool("ToolConfirm")));
        QCOMPARE(label("LbSaldoIni"), QStringLiteral("1.020,00"));
        QCOMPARE(label("LbCreditos"), QStringLiteral("180,00"));
        QCOMPARE(label("LbSaldoHoje"), QStringLiteral("1.200,00"));
        church.addCredit(church.deptA, 20, QDate(2024, 3, 12));
        church.db().exec(QStringLiteral("UPDATE CaixaFech SET SaldoIni = 1000 WHERE Ok = ?"),
                         {false});
        screen->FormActivate();  // back from a register or another window
        QCOMPARE(label("LbCreditos"), QStringLiteral("200,00"));
        QCOMPARE(label("LbSaldoIni"), QStringLiteral("1.000,00"));
    }

    void waitingListIsPrintedWithItsTotal() {
        church.addCredit(church.deptA, 1200.5, QDate(2024, 3, 2));
        church.addCredit(church.deptB, 75, QDate(2024, 3, 9));
        QTemporaryDir folder;
        // Printing goes to a PDF in this folder. QTemporaryDir deletes it when the test returns,
        // so the text has to be read before then.
        desk->setPdfFolder(folder.path());
        QVERIFY(openScreen());
        QVERIFY(clickAction(tool("ToolPrint")));
        QCOMPARE(desk->documents().size(), 1);
        const QString text = pdftest::pdfText(desk->documents().first().pdfPath);
        QVERIFY2(text.contains(QStringLiteral("Lista de Creditos Aguardando Confirmação")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Igreja Evangélica Esperança")));
        QVERIFY(text.contains(QStringLiteral("Registros: 2")));
        QVERIFY(text.contains(QStringLiteral("Pag: 1")));
        for (const char* caption :
             {"Doc", "Oferta / Departamento", "Valor", "Data", "Doador / Observação"})
            QVERIFY2(text.contains(QString::fromUtf8(caption)), caption);
        // Finds the printed line by its amount and folds runs of spaces, so the column spacing
        // does not matter. Date, offering and donor must stand on that same line.
        const QString first = pdftest::lineWith(text, QStringLiteral("1.200,50")).simplified();
        QVERIFY2(first.contains(QStringLiteral("Dízimo")) &&
                     first.contains(QStringLiteral("02/03/2024")) &&
                     first.contains(QStringLiteral("Ana Souza")),
                 qPrintable(first));
        QVERIFY(text.contains(QStringLiteral("Tesouraria Geral")));
        QVERIFY(text.contains(QStringLiteral("obs 75")));
        // 1.200,50 + 75,00 = 1.275,50.
        QCOMPARE(pdftest::lineWith(text, QStringLiteral("TOTAL")).simplified(),
                 QStringLiteral("TOTAL 1.275,50"));
    }

    void registerLabelsOpenTheirRegister() {
        QVERIFY(openScreen());
        QTest::mouseClick(w<QLabel>("LbNome"), Qt::LeftButton);
        QCOMPARE(desk->messageTexts(), QStringList{QStringLiteral("Em construção.")});

        QWidget* opened = nullptr;
        registerLinks().donors = [&](TTab&, QWidget* parent) {
            opened = parent;
            church.insert(QStringLiteral("INSERT INTO Doador (Nome, Ativo) VALUES (?, ?)"),
                          {QStringLiteral("Débora Nova"), true});
        };
        QTest::mouseClick(w<QLabel>("LbNome"), Qt::LeftButton);
        QCOMPARE(opened, screen.get());
        QVERIFY(w<DbLookupCombo>("CbDoador")->findText(QStringLiteral("Débora Nova")) >= 0);
    }
};

// Supplies main() with the Qt application. The .moc include below it is needed because the class
// with Q_OBJECT is declared in a .cpp file, and it has to come after the class.
QTEST_MAIN(CreditScreenTest)
#include "credit_screen_test.moc"
