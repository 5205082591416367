#include "cashbook/testing/church_screen_test.h"
#include "screen_test_support.h"

#include "cashbook/entry_query_screen.h"
#include "cashbook/voucher_panel.h"

#include "query/date_range_picker.h"
#include "query/month_year_picker.h"
#include "query/query_list.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_picture.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace treasurytest;
using namespace zvtest;

// The entry query through the real screen: what each search lists, its
// counts and totals, the remark and voucher stored from it, the printed lists.
class EntryQueryScreenTest : public QObject, ChurchScreenTest<TFConsCreDeb> {
    Q_OBJECT

    void chooseMonth(const QString& item, int year) {
        // Setting the year and month does not search; the button click does. The item Ano stands
        // for the whole year. A name missing from the combo gives index -1, which clears its
        // selection.
        auto* picker = screen->findChild<MonthYearPicker*>(QStringLiteral("simples"));
        QVERIFY(picker);
        picker->yearSpin()->setValue(year);
        picker->monthCombo()->setCurrentIndex(picker->monthCombo()->findText(item));
        QTest::mouseClick(w<QPushButton>("BtnPesquisaSimples"), Qt::LeftButton);
    }
    // Either date may be an empty string, which leaves that end of the range open. The edits are
    // written with setText, so no keys are sent.
    void searchDates(const QString& first, const QString& last) {
        auto* dates = screen->findChild<DateRangePicker*>(QStringLiteral("personalizada"));
        QVERIFY(dates);
        dates->firstEdit()->setText(first);
        dates->lastEdit()->setText(last);
        QTest::mouseClick(w<QPushButton>("BtnPesquisaPersonalizada"), Qt::LeftButton);
    }
    QString cell(QueryList* list, int row, int column) {
        const QAbstractItemModel* m = list->grid()->model();
        return m->data(m->index(row, column)).toString();
    }

private slots:
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    void aWholeYearFindsItsFirstAndLastDay() {
        // The days just outside the year, 31/12/2023 and 01/01/2025, must drop out: 20 + 30 = 50
        // in 2 credits, not 100 in 4.
        church.addCredit(church.deptA, 10, QDate(2023, 12, 31));
        church.addCredit(church.deptA, 20, QDate(2024, 1, 1));
        church.addCredit(church.deptB, 30, QDate(2024, 12, 31), true);
        church.addCredit(church.deptA, 40, QDate(2025, 1, 1));
        church.addDebit(church.deptA, 5.25, QDate(2024, 6, 30));
        openScreen();
        chooseMonth(QStringLiteral("Ano"), 2024);
        QCOMPARE(screen->credits()->counterText(), QStringLiteral("002"));
        QCOMPARE(screen->credits()->totalValue(QStringLiteral("Total Créditos")).toDouble(), 50.0);
        QCOMPARE(screen->debits()->counterText(), QStringLiteral("001"));
        QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("description"))->text(),
                 QStringLiteral("Ano - 2024"));
    }

    // Qt calls this function for the table, then runs the test of the same name once per row, with
    // init and cleanup around each run.
    void theCustomSearchListsEntriesNotFreeRows_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("credits");
        QTest::addColumn<double>("creditTotal");
        QTest::addColumn<int>("debits");
        // With no limits the credits are 10 + 20 + 30 = 60, and both debits, 7 and 8, are listed.
        QTest::newRow("both empty") << QString() << QString() << 3 << 60.0 << 2;
        // From 10/03 on there are 20 + 30 = 50 in credits and the debit of 20/03; the first day
        // itself counts.
        QTest::newRow("only the first")
            << QStringLiteral("10/03/2024") << QString() << 2 << 50.0 << 1;
        QTest::newRow("only the last")
            << QString() << QStringLiteral("09/03/2024") << 1 << 10.0 << 1;
        // Both ends are inclusive, so a range of one day still finds the 20 entered on it; no
        // debit has that date.
        QTest::newRow("equal dates")
            << QStringLiteral("10/03/2024") << QStringLiteral("10/03/2024") << 1 << 20.0 << 0;
    }
    void theCustomSearchListsEntriesNotFreeRows() {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, credits);
        QFETCH(double, creditTotal);
        QFETCH(int, debits);
        church.addCredit(church.deptA, 10, QDate(2024, 3, 1));
        church.addCredit(church.deptA, 20, QDate(2024, 3, 10));
        church.addCredit(church.deptB, 30, QDate(2024, 3, 31), true);
        // Free rows must stay out of the lists and counts even when both dates are empty;
        // otherwise that row of the table would find 4 credits.
        church.addFreeCredit();
        church.addDebit(church.deptA, 7, QDate(2024, 3, 2));
        church.addDebit(church.deptA, 8, QDate(2024, 3, 20));
        church.addFreeDebit();
        openScreen();
        searchDates(first, last);
        ZV_VERIFY_NO_MESSAGE(*desk);
        QCOMPARE(screen->credits()->count(), credits);
        QCOMPARE(screen->credits()->grid()->model()->rowCount(), credits);
        QCOMPARE(screen->credits()->totalValue(QStringLiteral("Total Créditos")).toDouble(),
                 creditTotal);
        QCOMPARE(screen->debits()->count(), debits);
        QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("description"))->text(),
                 first + QStringLiteral(" - ") + last);
    }

    void aFinalDateBeforeTheInitialOneIsRefused() {
        church.addCredit(church.deptA, 10, QDate(2024, 3, 1));
        openScreen();
        searchDates(QStringLiteral("20/03/2024"), QStringLiteral("19/03/2024"));
        QCOMPARE(desk->lastMessage().kind, Desktop::Kind::Error);
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Período Inválido, data inicial menor que data final!"));
        // The range is refused before a search takes place, so the list is still unsearched and
        // not merely empty.
        QVERIFY(!screen->credits()->isSearched());
    }

    void inactiveNamesShowAndTheRemarkIsStoredOnMoving() {
        // This earliest credit becomes row 0. It is given an inactive donor and offering, and its
        // department is switched off afterwards; the names must still show for such entries.
        const int first = church.addCredit(church.deptB, 10, QDate(2024, 3, 1));
        church.addCredit(church.deptA, 20, QDate(2024, 3, 2));
        church.db().exec(
            QStringLiteral("UPDATE Creditos SET CdDoador = ?, CdOferta = ? WHERE Cod = ?"),
            {church.inactiveDonor, church.inactiveOffering, first});
        church.db().exec(QStringLiteral("UPDATE Depart SET Ativo = ? WHERE Cod = ?"),
                         {false, church.deptB});
        openScreen();
        chooseMonth(QStringLiteral("Março"), 2024);
        QueryList* credits = screen->credits();
        QCOMPARE(cell(credits, 0, 2), QStringLiteral("Carlos Antigo"));
        QCOMPARE(cell(credits, 0, 3), QStringLiteral("Campanha Antiga"));
        QCOMPARE(credits->dataset()->text(QStringLiteral("Departamen_to")),
                 QStringLiteral("Missões"));

        // The typed text lands after the remark already there, obs 10. Clicking another row is
        // what stores it; no save button is pressed.
        typeInto(w<DbLineEdit>("EdObsCred"), QStringLiteral(" corrigida"));
        screentest::clickRow(credits->grid(), 1);
        QCOMPARE(church.value(QStringLiteral("SELECT Obs FROM Creditos WHERE Cod = ?"), {first})
                     .toString(),
                 QStringLiteral("obs 10 corrigida"));
    }

    void theVoucherIsShownInsideTheProgramAndStoredAtOnce() {
        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("nota.png"));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(picture));
        const int debit = church.addDebit(church.deptA, 7, QDate(2024, 3, 2));
        openScreen();
        chooseMonth(QStringLiteral("Março"), 2024);
        screen->pages()->setCurrentIndex(1);
        auto* ver = w<QPushButton>("BtnVer");
        QCOMPARE(ver->text(), QStringLiteral("? img "));

        desk->answerFileName(picture);
        QTest::mouseClick(ver, Qt::LeftButton);
        QCOMPARE(church.value(QStringLiteral("SELECT Imagem FROM Debitos WHERE Cod = ?"), {debit})
                     .toString(),
                 picture);
        QCOMPARE(ver->text(), QStringLiteral("# Ver"));

        // Looking at it opens a window of the program, never the system's viewer.
        QTest::mouseClick(ver, Qt::LeftButton);
        QVERIFY(desk->openedUrls().isEmpty());
        auto* viewer = zvtest::shownWindow<VoucherViewer>();
        QVERIFY(viewer);
        QCOMPARE(viewer->findChild<QLabel*>(QStringLiteral("ImgComprovante"))->pixmap().size(),
                 QSize(40, 30));
        viewer->close();

        desk->answer(Desktop::Yes);
        QTest::mouseClick(w<QPushButton>("BtnDesconectar"), Qt::LeftButton);
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Tem certeza que deseja remover a imagem desta conta ?"));
        QVERIFY(church.value(QStringLiteral("SELECT Imagem FROM Debitos WHERE Cod = ?"), {debit})
                    .toString()
                    .isEmpty());
    }

    void aMissingVoucherFileGivesAMessage() {
        const int debit = church.addDebit(church.deptA, 7, QDate(2024, 3, 2));
        church.db().exec(QStringLiteral("UPDATE Debitos SET Imagem = ? WHERE Cod = ?"),
                         {QStringLiteral("/nao/existe/nota.jpg"), debit});
        openScreen();
        chooseMonth(QStringLiteral("Março"), 2024);
        screen->pages()->setCurrentIndex(1);
        QTest::mouseClick(w<QPushButton>("BtnVer"), Qt::LeftButton);
        QCOMPARE(
            desk->lastMessage().text,
            QStringLiteral("A imagem do comprovante não foi encontrada: /nao/existe/nota.jpg"));
        QVERIFY(desk->openedUrls().isEmpty());
    }

    void bothListsPrintWithTheirTotals() {
        church.addDebit(church.deptA, 1234.5, QDate(2024, 3, 2));
        church.addDebit(church.deptB, 65.5, QDate(2024, 3, 9), true);
        church.addCredit(church.deptB, 300, QDate(2024, 3, 3));
        church.addCredit(church.deptA, 20.25, QDate(2024, 3, 4), true);
        openScreen();
        chooseMonth(QStringLiteral("Março"), 2024);
        QTemporaryDir folder;
        desk->setPdfFolder(folder.path());
        QVERIFY(clickAction(screen->printTool()));
        screen->pages()->setCurrentIndex(1);
        QVERIFY(clickAction(screen->printTool()));
        QCOMPARE(desk->documents().size(), 2);
        const QString credits = pdftest::pdfText(desk->documents().first().pdfPath);
        QVERIFY2(credits.contains(QStringLiteral("Lista de Créditos: Março - 2024")),
                 qPrintable(credits));
        QVERIFY(credits.contains(QStringLiteral("Doador / Observação")));
        QVERIFY(credits.contains(QStringLiteral("Ana Souza")));
        QVERIFY(credits.contains(QStringLiteral("Missões")));
        QVERIFY(
            pdftest::lineWith(credits, QStringLiteral("TOTAL")).contains(QStringLiteral("320,25")));
        const QString text = pdftest::pdfText(desk->documents().at(1).pdfPath);
        QVERIFY2(text.contains(QStringLiteral("Lista de Débitos: Março - 2024")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Histórico / Obs")));
        QVERIFY(text.contains(QStringLiteral("Igreja Evangélica Esperança")));
        QVERIFY(text.contains(QStringLiteral("Pagamento 1234.5")));
        const QString total = pdftest::lineWith(text, QStringLiteral("TOTAL")).simplified();
        QVERIFY2(total.contains(QStringLiteral("1.300,00")), qPrintable(total));
        // Both previews open beside the screen, which goes on searching.
        QVERIFY(desk->documents().at(0).apart && desk->documents().at(1).apart);
        screen->pages()->setCurrentIndex(0);
        chooseMonth(QStringLiteral("Abril"), 2024);
        QCOMPARE(screen->list()->count(), 0);
        chooseMonth(QStringLiteral("Março"), 2024);
        QCOMPARE(screen->list()->count(), 2);
    }
};

// The widgets need an application object and qExec does not create one, so the caller must have
// made it. The result is 0 when no test failed.
int runEntryQueryScreenTest(int argc, char** argv) {
    EntryQueryScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "entry_query_screen_test.moc"
