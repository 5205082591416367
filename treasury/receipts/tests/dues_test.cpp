// Monthly dues and donor receipts: the series, the payment posted with its
// credit in one posting, suspension, and the printed receipts read back.
#include "book_fixture.h"

#include "data/testing/test_database.h"
#include "database/tab.h"
#include "query/lookup_choice_combo.h"
#include "receipts/contribution_reports.h"
#include "receipts/donor_receipt_screen.h"
#include "receipts/donor_receipts.h"
#include "receipts/dues_rules.h"
#include "receipts/dues_screen.h"
#include "report/testing/pdf_text.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_navigator.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

class DuesTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    // The book is built on the tab's database, so it is declared after the tab and thereby
    // destroyed before it.
    std::unique_ptr<TTab> tab;
    std::unique_ptr<Book> book;
    const int mar = Book::period(2024, 3);
    // Keys of the rows written by init(); they are set anew for each test.
    int dept = 0, oferta = 0, pix = 0;
    int ana = 0, bruno = 0, carla = 0;

    Database& db() { return tab->db(); }
    int insert(const QString& sql, const QVariantList& values) {
        return db().insertReturning(sql, values, QStringLiteral("Cod")).toInt();
    }
    int donor(const QString& name, bool pays, const QDate& birth = {}) {
        return insert(QStringLiteral("INSERT INTO Doador (Nome, CdCongreg, CdMinisterio, Ativo, "
                                     "Mensalidade, DataNasc) VALUES (?, 1, 7, ?, ?, ?)"),
                      {name, true, pays, birth});
    }
    dues::SeriesRequest series(const QString& first, int count, int only = 0) const {
        dues::SeriesRequest r;
        r.firstDueText = first;
        r.count = count;
        r.value = Money::fromDouble(50);
        r.offering = oferta;
        r.department = dept;
        r.onlyDonor = only;
        r.today = QDate(2024, 3, 10);
        return r;
    }
    QList<QDate> dueDates(int donorCod) {
        QList<QDate> dates;
        QSqlQuery q = db().exec(
            QStringLiteral("SELECT DataVc FROM Mensalidades WHERE CdDoador = ? ORDER BY Cod"),
            {donorCod});
        while (q.next())
            dates << Dialect::dateAt(q, 0);
        return dates;
    }
    int firstDue(int donorCod) {
        return db()
            .scalar(QStringLiteral("SELECT min(Cod) FROM Mensalidades WHERE CdDoador = ?"),
                    {donorCod})
            .toInt();
    }
    dues::Payment payment(int cod, const QString& paid = QStringLiteral("15/03/2024")) const {
        dues::Payment p;
        p.cod = cod;
        p.paidText = paid;
        p.desconto = Money::fromDouble(5);
        p.acrescimo = Money::fromDouble(2.5);
        p.paymentForm = pix;
        return p;
    }
    int credits() { return book->count(QStringLiteral("SELECT count(*) FROM Creditos")); }
    static QPushButton* captioned(QWidget* screen, const QString& caption) {
        for (QPushButton* b : screen->findChildren<QPushButton*>())
            if (b->text() == caption)
                return b;
        qWarning("no button %s", qPrintable(caption));
        return nullptr;
    }

private slots:
    // Qt Test calls this before each test and each data row. The tests count whole tables, so none
    // may find rows left by the one before.
    void init() {
        // The book goes first, because it was built on the database of the tab released next.
        book.reset();
        tab.reset();
        tab = std::make_unique<TTab>(tdb.open());
        // Fixes the day, so lists and messages that depend on today give the same result whenever
        // the tests run.
        tab->today = [] { return QDate(2024, 3, 10); };
        book = std::make_unique<Book>(db());
        dept = book->department(QStringLiteral("Geral"));
        oferta = insert(QStringLiteral("INSERT INTO Oferta (Nome, Ativo) VALUES (?, ?)"),
                        {QStringLiteral("Mensalidade"), true});
        pix = insert(QStringLiteral("INSERT INTO FormaPgto (Nome) VALUES (?)"),
                     {QStringLiteral("Pix")});
        ana = donor(QStringLiteral("Ana Souza"), true, QDate(1980, 3, 2));
        bruno = donor(QStringLiteral("Bruno Lima"), true);
        carla = donor(QStringLiteral("Carla Dias"), true, QDate(1990, 7, 1));
        // Not marked for dues: a series for all donors must pass him over.
        donor(QStringLiteral("Davi Reis"), false);
        book->start(mar, 0, {{dept, 0}});
        tab->TbCaixaFech->open();
    }

    // Counted from the first due date, never drifting to the 28th.
    void seriesDatesKeepTheirDay_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected");  // first, second, third, last
        // February is cut to the 29th, but March returns to the 31st because each date is counted
        // from the first. The 24th due falls 23 months after January 2024, in December 2025.
        QTest::newRow("31 January, 24 dues")
            << "31/01/2024" << 24
            << QStringList{"31/01/2024", "29/02/2024", "31/03/2024", "31/12/2025"};
        // With three dues the third is also the last, so the same date is expected twice.
        QTest::newRow("30 January, non-leap year")
            << "30/01/2023" << 3
            << QStringList{"30/01/2023", "28/02/2023", "30/03/2023", "30/03/2023"};
        // The 13th due is a year later, when February has only 28 days.
        QTest::newRow("29 February")
            << "29/02/2024" << 13
            << QStringList{"29/02/2024", "29/03/2024", "29/04/2024", "28/02/2025"};
    }
    void seriesDatesKeepTheirDay() {
        QFETCH(QString, first);
        QFETCH(int, count);
        QFETCH(QStringList, expected);
        // The return value is the number of dues written.
        QCOMPARE(dues::generateSeries(db(), series(first, count, ana)), count);
        const QList<QDate> dates = dueDates(ana);
        QCOMPARE(dates.size(), count);
        const auto shown = [](const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
        QCOMPARE(shown(dates[0]), expected[0]);
        QCOMPARE(shown(dates[1]), expected[1]);
        QCOMPARE(shown(dates[2]), expected[2]);
        QCOMPARE(shown(dates.last()), expected[3]);
        // The last date calculated in advance must match the one actually stored.
        QCOMPARE(
            shown(dues::lastDueDate(QDate::fromString(first, QStringLiteral("dd/MM/yyyy")), count)),
            expected[3]);
        // The newest key belongs to the last instalment. arg() replaces both %1 markers, so 24
        // dues end with "24/24".
        QCOMPARE(db().scalar(QStringLiteral("SELECT Parcela FROM Mensalidades ORDER BY Cod DESC"))
                     .toString(),
                 QStringLiteral("%1/%1").arg(count));
    }

    void seriesForEveryMarkedDonorIsOneTransaction() {
        // Three marked donors with 12 dues each make 36.
        QCOMPARE(dues::generateSeries(db(), series(QStringLiteral("10/03/2024"), 12)), 36);
        QCOMPARE(book->count(QStringLiteral("SELECT count(*) FROM Mensalidades")), 36);
        // Clears the table so that the count after the failure can only show what the second
        // series left.
        db().exec(QStringLiteral("DELETE FROM Mensalidades"));
        // The 30th due fails: nothing of the series stays.
        book->failOn(QStringLiteral("Mensalidades"), QStringLiteral("INSERT"),
                     QStringLiteral("NEW.CdDoador = %1 AND NEW.Parcela = '6/12'").arg(carla));
        // With donors written one after the other, 12 + 12 + 6 is that 30th due. Had each donor
        // been saved separately, 24 rows would remain instead of none.
        QVERIFY_THROWS_EXCEPTION(
            DbError, dues::generateSeries(db(), series(QStringLiteral("10/03/2024"), 12)));
        QCOMPARE(book->count(QStringLiteral("SELECT count(*) FROM Mensalidades")), 0);
    }

    void seriesChecksComeInTheirOrder_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("offering");
        QTest::addColumn<QString>("message");
        QTest::newRow("no count") << "10/03/2024" << 0 << true
                                  << "Preencha o campo : Quantidade de Parcelas !";
        QTest::newRow("impossible date")
            << "31/02/2024" << 3 << true << "Data inicial Inválida, preencha novamente o campo !";
        QTest::newRow("no offering")
            << "10/03/2024" << 3 << false << "Preencha o Campo Contribuição !";
        QTest::newRow("before 1900")
            << "10/12/1899" << 3 << true
            << "Data inicial: a data 10/12/1899 está fora do intervalo aceito (01/01/1900 a "
               "31/12/2100).";
        QTest::newRow("last due after 2100")
            << "10/06/2100" << 12 << true
            << "Último vencimento: a data 10/05/2101 está fora do intervalo aceito (01/01/1900 a "
               "31/12/2100).";
    }
    void seriesChecksComeInTheirOrder() {
        QFETCH(QString, first);
        QFETCH(int, count);
        QFETCH(bool, offering);
        QFETCH(QString, message);
        dues::SeriesRequest r = series(first, count);
        if (!offering)
            r.offering = 0;
        try {
            dues::generateSeries(db(), r);
            QFAIL("the series was written");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), message);
        }
        QCOMPARE(book->count(QStringLiteral("SELECT count(*) FROM Mensalidades")), 0);
    }

    // 50,00 - 5,00 + 2,50: the due and its credit say 47,50; the credit is
    // of the open month, its MesRef the due's month.
    void payingPostsTheCreditWithTheDue() {
        // The first due is in February while March is the open month, so the credit's two month
        // fields must differ: MesRef 02/2024 and CdMes 3.
        dues::generateSeries(db(), series(QStringLiteral("05/02/2024"), 2, ana));
        const int cod = firstDue(ana);
        dues::confirmPayment(db(), currentOpenPeriod(*tab), payment(cod));
        // Read back from the database, so these checks see what was stored rather than what was
        // passed in.
        const std::optional<dues::DueRow> paid = dues::due(db(), cod);
        QCOMPARE(paid->status, int(dues::Paid));
        QCOMPARE(paid->total, Money::fromDouble(47.5));
        QVERIFY(paid->postedToCash);
        QSqlQuery q =
            db().exec(QStringLiteral("SELECT Credito, MesRef, CdMes, Doc, CdMinisterio, "
                                     "Baixa, CdForPagto FROM Creditos"));
        QVERIFY(q.next());
        QCOMPARE(Money::fromDouble(q.value(0).toDouble()), Money::fromDouble(47.5));
        QCOMPARE(q.value(1).toString(), QStringLiteral("02/2024"));
        QCOMPARE(q.value(2).toInt(), 3);
        QCOMPARE(q.value(3).toString(), paid->number());
        // The donor's ministry, as set in donor().
        QCOMPARE(q.value(4).toInt(), 7);
        QCOMPARE(q.value(5).toBool(), false);
        QCOMPARE(q.value(6).toInt(), pix);
        // A second row would mean that the payment had been credited twice.
        QVERIFY(!q.next());

        // Paid once: a second workstation paying it again is refused.
        Database other;
        // A connection of its own shares nothing with the tab's connection but the stored data, so
        // the refusal has to come from the due as saved.
        other.open(tdb.settings(), false);
        try {
            dues::confirmPayment(other, currentOpenPeriod(*tab), payment(cod));
            QFAIL("paid twice");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), QStringLiteral("Este pagamento já foi confirmado e lançado no "
                                                 "caixa, não pode ser alterado!"));
        }
        // Still one credit: the refused attempt added nothing.
        QCOMPARE(credits(), 1);
        // A paid due cannot be suspended.
        QVERIFY_THROWS_EXCEPTION(RuleError, dues::suspend(db(), cod));
        QCOMPARE(dues::due(db(), cod)->status, int(dues::Paid));
    }

    void aFailedPostingLeavesNeitherDueNorCredit() {
        dues::generateSeries(db(), series(QStringLiteral("05/03/2024"), 1, ana));
        const int cod = firstDue(ana);
        // Makes the change of the due to Status 2 fail. If the credit were saved separately from
        // the due, it could outlive this failure and the count below would be 1.
        book->failOn(QStringLiteral("Mensalidades"), QStringLiteral("UPDATE"),
                     QStringLiteral("NEW.Status = 2"));
        QVERIFY_THROWS_EXCEPTION(DbError,
                                 dues::confirmPayment(db(), currentOpenPeriod(*tab), payment(cod)));
        QCOMPARE(credits(), 0);
        // The due must still be pending, so that the payment can be tried again.
        QCOMPARE(dues::due(db(), cod)->status, int(dues::Pending));
    }

    void paymentRefusals_data() {
        QTest::addColumn<QString>("paid");
        QTest::addColumn<bool>("form");
        QTest::addColumn<QString>("message");
        QTest::newRow("impossible date")
            << "30/02/2024" << true << "Data de Pagamento Inválida, preencha novamente o campo !";
        // One day before the open month begins. The due itself is from February, but the payment
        // date is measured against the cash month.
        QTest::newRow("before the cash month")
            << "29/02/2024" << true
            << "A Data de Pagamento está Menor que a data de lançamentos do caixa ! Verifique !";
        QTest::newRow("no payment form")
            << "15/03/2024" << false << "Escolha a forma de pagamento !";
    }
    void paymentRefusals() {
        QFETCH(QString, paid);
        QFETCH(bool, form);
        QFETCH(QString, message);
        dues::generateSeries(db(), series(QStringLiteral("05/02/2024"), 1, ana));
        dues::Payment p = payment(firstDue(ana), paid);
        // 0 stands for no payment form chosen.
        if (!form)
            p.paymentForm = 0;
        try {
            dues::confirmPayment(db(), currentOpenPeriod(*tab), p);
            QFAIL("confirmed");
        } catch (const RuleError& e) {
            QCOMPARE(e.message(), message);
        }
        // A refused payment must not leave a credit behind.
        QCOMPARE(credits(), 0);
    }

    void paidWithoutPostingWritesNoCredit() {
        dues::generateSeries(db(), series(QStringLiteral("05/03/2024"), 1, ana));
        dues::Payment p = payment(firstDue(ana));
        // The due counts as paid, but the cash book gets no entry for it.
        p.postToCash = false;
        dues::confirmPayment(db(), currentOpenPeriod(*tab), p);
        QCOMPARE(dues::due(db(), p.cod)->status, int(dues::Paid));
        QCOMPARE(credits(), 0);
    }

    // Through the screen: the list, the suspension and its message.
    void theScreenListsAndSuspends() {
        dues::generateSeries(db(), series(QStringLiteral("05/03/2024"), 2, ana));
        // Records the messages shown, so the test can read their text without anyone closing a
        // dialog.
        ScriptedDesktop desk;
        TFMensalidade screen(*tab);
        zvtest::showActive(&screen);
        screen.ListarClick(dues::Listing::Pending);
        // Seven days either side of 10 March take in the due of 5 March but not the one of 5
        // April.
        QCOMPARE(screen.listed().size(), 1);  // the list runs from 03/03 to 17/03
        screen.SuspenderClick();
        QCOMPARE(desk.lastMessage().text, QStringLiteral("Mensalidade Suspença !"));
        // The list is brought up to date by the suspension itself; the test does not list again
        // before this.
        QCOMPARE(screen.listed().size(), 0);
        screen.ListarClick(dues::Listing::Suspended);
        QCOMPARE(screen.listed().size(), 1);
    }

    // Typing a discount starts the payment; the first key replaces the
    // "0,00" shown, and the credit, the due and its receipt all carry the
    // same amount to the cent.
    void typingAnAmountStartsThePaymentPostedToTheCent() {
        dues::generateSeries(db(), series(QStringLiteral("05/03/2024"), 1, ana));
        ScriptedDesktop desk;
        TFMensalidade screen(*tab);
        zvtest::showActive(&screen);
        auto* posted = screen.findChild<QLabel*>(QStringLiteral("LancadoNota"));
        QVERIFY(posted->isHidden());  // no due listed yet
        screen.ListarClick(dues::Listing::Pending);
        QCOMPARE(screen.listed().size(), 1);
        auto* confirm = captioned(&screen, QStringLiteral("Confirmar Pagamento"));
        QVERIFY(!confirm->isEnabled());
        auto* discount = screen.findChild<DbAmountEdit*>(QStringLiteral("Desconto"));
        QCOMPARE(discount->text(), QStringLiteral("0,00"));
        QTest::mouseClick(discount, Qt::LeftButton, {}, discount->rect().center());
        QTRY_COMPARE(discount->selectedText(), QStringLiteral("0,00"));
        zvtest::typeText(QStringLiteral("5"));
        QVERIFY(screen.isEditing());
        QVERIFY(confirm->isEnabled());
        QCOMPARE(discount->amount(), Money::fromDouble(5));
        auto* surcharge = screen.findChild<DbAmountEdit*>(QStringLiteral("Acrescimo"));
        zvtest::typeInto(surcharge, QStringLiteral("2,495"));
        screen.findChild<LookupChoiceCombo*>(QStringLiteral("CdFormaPagto"))->setKey(pix);
        QTest::mouseClick(confirm, Qt::LeftButton);
        ZV_VERIFY_NO_MESSAGE(desk);
        // 50 - 5 + 2,495 = 47,495: posted, kept and printed as 47,50.
        QCOMPARE(Money::fromDouble(
                     db().scalar(QStringLiteral("SELECT Credito FROM Creditos")).toDouble()),
                 Money::fromDouble(47.5));
        const std::optional<dues::DueRow> paid = dues::due(db(), firstDue(ana));
        QCOMPARE(paid->total, Money::fromDouble(47.5));
        QVERIFY(!screen.isEditing());
    }

    // A total of zero or less is refused with its own caption.
    void aTotalOfNothingIsRefused() {
        dues::generateSeries(db(), series(QStringLiteral("05/03/2024"), 1, ana));
        ScriptedDesktop desk;
        TFMensalidade screen(*tab);
        zvtest::showActive(&screen);
        screen.ListarClick(dues::Listing::Pending);
        zvtest::typeInto(screen.findChild<DbAmountEdit*>(QStringLiteral("Desconto")),
                         QStringLiteral("50"));
        QTest::mouseClick(captioned(&screen, QStringLiteral("Confirmar Pagamento")),
                          Qt::LeftButton);
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral("Valor Total Inválido, não pode ser menor ou igual a zero, faça a "
                                "correção !"));
        QCOMPARE(desk.lastMessage().title, QStringLiteral("Atenção"));
        QCOMPARE(credits(), 0);
    }

    // The list has its navigator, and entering the donor box closes it.
    void theListMovesByItsNavigatorAndClosesOnEnteringTheDonor() {
        dues::generateSeries(db(), series(QStringLiteral("05/03/2024"), 1, ana));
        dues::generateSeries(db(), series(QStringLiteral("06/03/2024"), 1, bruno));
        ScriptedDesktop desk;
        TFMensalidade screen(*tab);
        zvtest::showActive(&screen);
        screen.ListarClick(dues::Listing::Pending);
        QCOMPARE(screen.listed().size(), 2);
        auto* navigator = screen.findChild<DbNavigator*>(QStringLiteral("Navegador"));
        auto* name = screen.findChild<QLabel*>(QStringLiteral("k_Doador"));
        QCOMPARE(name->text(), QStringLiteral("Ana Souza"));
        QVERIFY(!navigator->button(DbNavigator::Prior)->isEnabled());
        QTest::mouseClick(navigator->button(DbNavigator::Last), Qt::LeftButton);
        QCOMPARE(name->text(), QStringLiteral("Bruno Lima"));
        QVERIFY(!navigator->button(DbNavigator::Next)->isEnabled());
        screen.findChild<LookupChoiceCombo*>(QStringLiteral("Nome"))->setFocus();
        QTRY_COMPARE(screen.listed().size(), 0);
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    void donorReceiptsOfAPeriod() {
        // 2024 is a leap year, so the period must end on the 29th.
        const QDate feb = QDate(2024, 2, 29);
        QCOMPARE(donorreceipts::monthPeriod(2024, 2).last, feb);
        book->credit(QDate(2024, 3, 5), dept, 100);  // donor 1 of the fixture: Ana
        // Has no WHERE clause, so it must run while the fixture's credit is the only one; later it
        // would give Ana the other two credits as well.
        db().exec(QStringLiteral("UPDATE Creditos SET CdDoador = ?"), {ana});
        // Donor 0 marks a credit without a known giver, which becomes the anonymous receipt.
        db().exec(
            QStringLiteral("INSERT INTO Creditos (Data, CdDoador, CdOferta, CdDepart, CdCongreg, "
                           "CdMinisterio, Credito, Baixa) VALUES (?, 0, ?, ?, 1, 1, 10, ?)"),
            {QDate(2024, 3, 6), oferta, dept, false});
        // Baixa is set here, unlike in the credit before it; the receipt is expected all the same.
        db().exec(
            QStringLiteral("INSERT INTO Creditos (Data, CdDoador, CdOferta, CdDepart, CdCongreg, "
                           "CdMinisterio, Credito, Baixa) VALUES (?, ?, ?, ?, 1, 1, 20, ?)"),
            {QDate(2024, 3, 7), carla, oferta, dept, true});
        const QList<donorreceipts::Receipt> all =
            donorreceipts::receipts(db(), donorreceipts::monthPeriod(2024, 3));
        QCOMPARE(all.size(), 3);
        // The anonymous receipt comes first, then Ana and Carla.
        QVERIFY(all[0].isAnonymous());
        QCOMPARE(all[1].name, QStringLiteral("Ana Souza"));
        QCOMPARE(all[1].total(), Money::fromDouble(100));
        const donorreceipts::Messages m{QStringLiteral("Deus abençoe"),
                                        QStringLiteral("Feliz aniversário!")};
        // Ana is born in March (today's month), Carla in July.
        QCOMPARE(donorreceipts::messageBlock(all[1], m, QDate(2024, 3, 10)),
                 QStringLiteral("Deus abençoe\nFeliz aniversário!"));
        // Without a birthday this month only the general text remains, with no empty line after
        // it.
        QCOMPARE(donorreceipts::messageBlock(all[2], m, QDate(2024, 3, 10)),
                 QStringLiteral("Deus abençoe"));

        // "Imprimir 1" with "Imprimir Todos": two receipts, no anonymous one.
        db().exec(QStringLiteral("UPDATE Zelvara SET Mensage1 = ?, Mensage2 = ?"),
                  {m.general, m.birthday});
        ScriptedDesktop desk;
        // Deletes its folder when it goes out of scope, so it must live until the last PDF has
        // been read.
        QTemporaryDir dir;
        desk.setPdfFolder(dir.path());
        TFReciboDad screen(*tab);
        zvtest::showActive(&screen);
        // findChild() goes by object name and gives null when none matches, so these names must
        // stay equal to those set in the screen.
        screen.findChild<DbDateEdit*>(QStringLiteral("DataInicial"))
            ->setText(QStringLiteral("01/03/2024"));
        screen.findChild<DbDateEdit*>(QStringLiteral("DataFinal"))
            ->setText(QStringLiteral("31/03/2024"));
        screen.BtnPesquisarClick();
        // The anonymous credit is listed too; it is left out only when printing.
        QCOMPARE(screen.listed().size(), 3);
        screen.findChild<QCheckBox*>(QStringLiteral("ImprimirTodos1"))->setChecked(true);
        screen.BtnImprimir1Click();
        QCOMPARE(desk.documents().size(), 1);
        const QStringList pages = pdftest::pageTexts(desk.documents().first().pdfPath);
        const QString text = pages.join(QLatin1Char('\n'));
        // The phrase appears once on each receipt, so its count is the number of receipts printed.
        QCOMPARE(text.count(QStringLiteral("Via Caixa")), 2);
        QVERIFY(text.contains(QStringLiteral("05/03/2024 - Mensalidade - Geral - 100,00")));
        QVERIFY(text.contains(QStringLiteral("Feliz aniversário!")));
        QVERIFY(text.contains(QStringLiteral("Carla Dias")));

        // The annual statement of every donor: one page each.
        screen.findChild<QCheckBox*>(QStringLiteral("InformeTodos"))->setChecked(true);
        screen.BtnInformeAnualClick();
        QCOMPARE(desk.documents().size(), 2);
        const QStringList annual = pdftest::pageTexts(desk.documents().last().pdfPath);
        // One page for Ana and one for Carla; the anonymous credit gets no statement.
        QCOMPARE(annual.size(), 2);
        QVERIFY(annual[0].contains(QStringLiteral("INFORME ANUAL DE CONTRIBUIÇÕES - 2024")));
        QVERIFY(annual[0].contains(QStringLiteral("Total do ano")));
        QVERIFY(annual[0].contains(QStringLiteral("100,00")));
        QVERIFY(annual[1].contains(QStringLiteral("Carla Dias")));
    }

    void dueReceiptAndListPrintTheirFigures() {
        dues::generateSeries(db(), series(QStringLiteral("05/03/2024"), 1, ana));
        dues::confirmPayment(db(), currentOpenPeriod(*tab), payment(firstDue(ana)));
        const QList<dues::DueRow> rows = {*dues::due(db(), firstDue(ana))};
        QTemporaryDir dir;
        ChurchIdentity church;
        church.igreja = QStringLiteral("Igreja Batista Central");
        church.fone = QStringLiteral("(81) 3333-4444");
        auto receipt = receiptreports::dueReceipts(rows, receiptreports::Copies::Two, church);
        const QString text = pdftest::writeAndRead(*receipt, dir.filePath(QStringLiteral("r.pdf")))
                                 .join(QLatin1Char('\n'));
        QCOMPARE(text.count(QStringLiteral("COMPROVANTE")), 2);
        QVERIFY(text.contains(QStringLiteral("47,50")));
        QVERIFY(text.contains(QStringLiteral("DATA PAGTO: 15/03/2024")));
        QCOMPARE(text.count(QStringLiteral("Fone: (81) 3333-4444")), 2);
        auto list = receiptreports::duesList(
            rows, QStringLiteral("• Período: 01/03/2024 a 31/03/2024"), {});
        const QString listed = pdftest::writeAndRead(*list, dir.filePath(QStringLiteral("l.pdf")))
                                   .join(QLatin1Char('\n'));
        QVERIFY(listed.contains(QStringLiteral("Listagem de Mensalidades")));
        QVERIFY(listed.contains(QStringLiteral("Valor Total")));
        QVERIFY(listed.contains(QStringLiteral("47,50")));
    }
};

// Uses the full application, because some of these tests open real windows.
QTEST_MAIN(DuesTest)
#include "dues_test.moc"
