#include "cashbook/testing/church_screen_test.h"
#include "cashbook_fixture.h"
#include "screen_test_support.h"

#include "cashbook/debit_data.h"
#include "cashbook/debit_screen.h"
#include "cashbook/voucher_panel.h"

#include "cashbook/voucher_panel.h"
#include "data/dataset.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_picture.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/windows.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace cashtest;
using namespace screentest;
using namespace treasurytest;
using namespace zvtest;

class DebitScreenTest : public QObject, ChurchScreenTest<TFDebito> {
    Q_OBJECT

    QAction* tool(const char* name) { return w<QAction>(name); }
    Dataset* debits() { return church.tab().TbDebi; }
    QString label(const char* name) { return w<QLabel>(name)->text(); }

    // An entry screen opens on the open period (FormCreate) before it shows.
    bool openScreen() {
        screen = std::make_unique<TFDebito>(church.tab());
        if (!screen->FormCreate())
            return false;
        return showActive(screen.get());
    }
    void typeInto(const char* control, const QString& text) { retype(w<QWidget>(control), text); }
    void choose(const char* combo, const QString& name) {
        QVERIFY2(pick(w<DbLookupCombo>(combo), name), qPrintable(name));
    }
    QStringList items(const char* combo) {
        QStringList out;
        auto* c = w<DbLookupCombo>(combo);
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    void typeValidDebit(const QString& amount) {
        choose("CbCongreg", QStringLiteral("Sede"));
        choose("CbDepart", QStringLiteral("Missões"));
        choose("CbDesp1", QStringLiteral("Manutenção"));
        choose("CbDesp2", QStringLiteral("Pintura"));
        typeInto("EdHistorico", QStringLiteral("Tinta para o salão"));
        typeInto("EdDebito", amount);
        choose("CbForma", QStringLiteral("Dinheiro"));
    }

private slots:
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    void newDebitIsTypedAndSaved() {
        church.addDebit(church.deptA, 40, QDate(2024, 3, 12));
        church.addDebit(church.deptA, 99, QDate(2024, 2, 1));
        QVERIFY(openScreen());
        QCOMPARE(screen->windowTitle(), QStringLiteral("Cadastro de Débitos ( - )"));
        QCOMPARE(tool("ToolPrint")->text(), QStringLiteral("Relatório"));
        // Only the March debit of 40 is listed and totalled; the 99 of February lies outside the
        // period.
        QCOMPARE(w<DbGrid>("GridGeral")->model()->rowCount(), 1);
        QCOMPARE(label("LbDebitos"), QStringLiteral("40,00"));

        QVERIFY(clickAction(tool("ToolInsert")));
        QCOMPARE(focused(), w<QWidget>("CbCongreg"));
        QCOMPARE(w<DbDateEdit>("EdData")->text(), QStringLiteral("15/03/2024"));
        // Tab passes over the department's code and, with "Auto Data", the date.
        press(Qt::Key_Tab);
        QCOMPARE(focused(), w<QWidget>("CbDepart"));
        press(Qt::Key_Tab);
        QCOMPARE(focused(), w<QWidget>("CbDesp1"));
        w<QWidget>("EdDoc")->setFocus();
        press(Qt::Key_Tab);
        QCOMPARE(focused(), w<QWidget>("EdObs"));
        press(Qt::Key_Backtab);
        QCOMPARE(focused(), w<QWidget>("EdDoc"));
        typeValidDebit(QStringLiteral("250.75"));
        QVERIFY(clickAction(tool("ToolPost")));
        ZV_VERIFY_NO_MESSAGE(*desk);
        QSqlQuery q = church.db().exec(
            QStringLiteral(
                "SELECT CdCongreg, CdDepart, CdDesp1, CdDesp2, Historico, Debito, Baixa, "
                "MesRef, CdForPagto, Data FROM Debitos WHERE Debito = ?"),
            {250.75});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), church.congregation1);
        QCOMPARE(q.value(1).toInt(), church.deptB);
        QCOMPARE(q.value(2).toInt(), church.expenseGroup1);
        QCOMPARE(q.value(3).toInt(), church.expenseItem1);
        QCOMPARE(q.value(4).toString(), QStringLiteral("Tinta para o salão"));
        QCOMPARE(q.value(6).toBool(), false);
        // MesRef was not typed: it follows from the entry's date, 15/03/2024 giving 03/2024.
        QCOMPARE(q.value(7).toString(), QStringLiteral("03/2024"));
        QCOMPARE(q.value(8).toInt(), church.formOfPayment);
        QCOMPARE(Dialect::dateAt(q, 9), QDate(2024, 3, 15));
        // The totals follow the save without reopening: 40,00 + 250,75 = 290,75, which leaves
        // 709,25 out of 1000,00.
        QCOMPARE(label("LbDebitos"), QStringLiteral("290,75"));
        QCOMPARE(label("LbSaldoHoje"), QStringLiteral("709,25"));
        // The period's debits of the same expense group.
        QCOMPARE(w<DbGrid>("GridDetalhe")->model()->rowCount(), 2);
    }

    void checksWarnAndFocusTheField() {
        QVERIFY(openScreen());
        QVERIFY(clickAction(tool("ToolInsert")));
        QVERIFY(clickAction(tool("ToolPost")));
        // A blank record stops at the first failed check, so one message is expected and not one
        // for each empty field.
        QCOMPARE(desk->messageTexts(), QStringList{QStringLiteral("Qual a Congregação ?")});
        QCOMPARE(desk->lastMessage().kind, Desktop::Kind::Warning);
        QCOMPARE(focused(), w<QWidget>("CbCongreg"));
        // The desktop keeps adding to its record, so it is cleared to leave only the message of
        // the second post.
        desk->clearRecord();
        typeValidDebit(QStringLiteral("0"));
        QVERIFY(clickAction(tool("ToolPost")));
        QCOMPARE(desk->messageTexts(),
                 QStringList{QStringLiteral("Valor não pode ser igual ou menor que zero!")});
        QCOMPARE(desk->lastMessage().kind, Desktop::Kind::Plain);
        QCOMPARE(focused(), w<QWidget>("EdDebito"));
        QCOMPARE(debits()->state(), Dataset::State::Insert);
    }

    // The date is checked against today only on leaving its edit.
    void futureDateIsSavedWhenTheDateEditWasNotLeft() {
        QVERIFY(openScreen());
        QVERIFY(clickAction(tool("ToolInsert")));
        typeValidDebit(QStringLiteral("12"));
        // The date goes in last, so the focus is still in EdData when the post runs. Typing it
        // before typeValidDebit would move the focus on and set off the check.
        typeInto("EdData", QStringLiteral("28032024"));
        QVERIFY(clickAction(tool("ToolPost")));
        ZV_VERIFY_NO_MESSAGE(*desk);
        QCOMPARE(
            Dialect::fromDb(church.value(QStringLiteral("SELECT Data FROM Debitos")), ColType::Date)
                .toDate(),
            QDate(2024, 3, 28));
    }

    void itemListFollowsTheChosenGroup() {
        QVERIFY(openScreen());
        QVERIFY(clickAction(tool("ToolInsert")));
        w<QWidget>("CbDesp2")->setFocus();
        QVERIFY(items("CbDesp2").isEmpty());  // no group chosen
        choose("CbDesp1", QStringLiteral("Água e Luz"));
        choose("CbDesp2", QStringLiteral("Conta de Luz"));
        QCOMPARE(debits()->asInt(QStringLiteral("CdDesp2")), church.otherGroupItem);
        // Conta de Luz does not belong to the new group, so changing the group drops the chosen
        // item: CdDesp2 falls to 0 and the combo shows no text.
        choose("CbDesp1", QStringLiteral("Manutenção"));
        QCOMPARE(debits()->asInt(QStringLiteral("CdDesp2")), 0);
        QCOMPARE(w<DbLookupCombo>("CbDesp2")->currentText(), QString());
        w<QWidget>("CbDesp2")->setFocus();
        QCOMPARE(focused(), w<QWidget>("CbDesp2"));
        QCOMPARE(items("CbDesp2"),
                 (QStringList{QStringLiteral("Elétrica"), QStringLiteral("Pintura")}));
        w<QWidget>("EdHistorico")->setFocus();
        QCOMPARE(focused(), w<QWidget>("EdHistorico"));
        QCOMPARE(items("CbDesp2").size(), 4);  // every item again, for the names
        // The form-of-payment drop-down narrows the item list the same way.
        w<QWidget>("CbForma")->setFocus();
        QCOMPARE(focused(), w<QWidget>("CbForma"));
        QCOMPARE(items("CbDesp2"),
                 (QStringList{QStringLiteral("Elétrica"), QStringLiteral("Pintura")}));
        w<QWidget>("EdHistorico")->setFocus();
        QCOMPARE(items("CbDesp2").size(), 4);
    }

    // A deleted debit gives up its number: its Baixa reads null and the next insert gets the same
    // Cod. The fields must then start blank, or values of the old debit would turn up in the new
    // one.
    void removedDebitComesBackEmptyOnNovo() {
        const int cod = church.addDebit(church.deptA, 80, QDate(2024, 3, 3));
        church.db().exec(QStringLiteral("UPDATE Debitos SET Imagem = ? WHERE Cod = ?"),
                         {QStringLiteral("/tmp/recibo.png"), cod});
        QVERIFY(openScreen());
        QCOMPARE(w<QPushButton>("BtnVer")->text(), QStringLiteral("# Ver"));
        desk->answer(Desktop::Yes);
        QVERIFY(clickAction(tool("ToolDelete")));
        QVERIFY(church.baixa(QStringLiteral("Debitos"), cod).isNull());
        QCOMPARE(w<DbGrid>("GridGeral")->model()->rowCount(), 0);

        QVERIFY(clickAction(tool("ToolInsert")));
        QCOMPARE(debits()->asInt(QStringLiteral("Cod")), cod);
        // Both readings are tested: the value must count as code 0 and its text must be empty, so
        // a field showing a written 0 fails too.
        for (const char* field :
             {"CdCongreg", "CdDepart", "CdDesp1", "CdDesp2", "Historico", "Debito", "Imagem"})
            QVERIFY2(entries::codeOf(debits()->value(QString::fromLatin1(field))) == 0 &&
                         debits()->text(QString::fromLatin1(field)).isEmpty(),
                     field);
        QCOMPARE(w<QPushButton>("BtnVer")->text(), QStringLiteral("? img "));
        QVERIFY(!w<QPushButton>("BtnDesconectar")->isEnabled());
    }

    void voucherPictureIsAttachedShownAndLetGo() {
        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("recibo.png"));
        // The size of 40 x 30 identifies the picture later, when the viewer's pixmap is expected
        // to have the same measures.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(picture));

        QVERIFY(openScreen());
        QVERIFY(clickAction(tool("ToolInsert")));
        typeValidDebit(QStringLiteral("15"));
        // With no picture attached, BtnVer asks for a file; once there is a path, the same button
        // opens the viewer.
        desk->answerFileName(picture);
        QTest::mouseClick(w<QPushButton>("BtnVer"), Qt::LeftButton);
        QCOMPARE(desk->fileDialogs().size(), 1);
        QCOMPARE(w<DbLineEdit>("EdImagem")->text(), picture);
        QCOMPARE(w<QPushButton>("BtnVer")->text(), QStringLiteral("# Ver"));
        QVERIFY(w<QPushButton>("BtnDesconectar")->isEnabled());
        QVERIFY(!w<DbPicture>("ImgVoucher")->hasPicture());
        // Attaching a file fills in its path only; the preview stays empty until this box is
        // ticked.
        w<QCheckBox>("ChkVer")->setChecked(true);
        QVERIFY(w<DbPicture>("ImgVoucher")->hasPicture());
        QVERIFY(clickAction(tool("ToolPost")));
        ZV_VERIFY_NO_MESSAGE(*desk);
        QCOMPARE(church.value(QStringLiteral("SELECT Imagem FROM Debitos")).toString(), picture);

        // Looking at it opens a window of the program, never the system's viewer.
        QTest::mouseClick(w<QPushButton>("BtnVer"), Qt::LeftButton);
        QVERIFY(desk->openedUrls().isEmpty());
        auto* viewer = zvtest::shownWindow<VoucherViewer>();
        QVERIFY(viewer);
        QCOMPARE(viewer->findChild<QLabel*>(QStringLiteral("ImgComprovante"))->pixmap().size(),
                 QSize(40, 30));
        viewer->close();

        // No leaves the record in Browse. Yes empties the field and puts the record in Edit, so
        // the removal still needs a post to be stored.
        desk->answer(Desktop::No);
        QTest::mouseClick(w<QPushButton>("BtnDesconectar"), Qt::LeftButton);
        QCOMPARE(desk->lastMessage().text,
                 QStringLiteral("Tem certeza que deseja remover a imagem desta conta ?"));
        QCOMPARE(debits()->state(), Dataset::State::Browse);
        desk->answer(Desktop::Yes);
        QTest::mouseClick(w<QPushButton>("BtnDesconectar"), Qt::LeftButton);
        QCOMPARE(debits()->state(), Dataset::State::Edit);
        QVERIFY(debits()->text(QStringLiteral("Imagem")).isEmpty());
        QVERIFY(!w<DbPicture>("ImgVoucher")->hasPicture());
        QCOMPARE(w<QPushButton>("BtnVer")->text(), QStringLiteral("? img "));
    }

    void listByExpenseGroupFollowsTheCurrentDebit() {
        // Group 1 has three debits and group 2 has one. The 13 is dated in February, so the detail
        // list counts 2 for group 1 and not 3.
        church.addDebit(church.deptA, 10, QDate(2024, 3, 1), false, church.expenseGroup1);
        church.addDebit(church.deptA, 11, QDate(2024, 3, 2), false, church.expenseGroup2);
        church.addDebit(church.deptA, 12, QDate(2024, 3, 3), false, church.expenseGroup1);
        church.addDebit(church.deptA, 13, QDate(2024, 2, 3), false, church.expenseGroup1);
        QVERIFY(openScreen());
        auto* general = w<DbGrid>("GridGeral");
        auto* detail = w<DbGrid>("GridDetalhe");
        QCOMPARE(detail->model()->rowCount(), 2);  // the latest debit's group in March
        // Row 1 of the three March rows is the middle one by date, the 11 of group 2, which leaves
        // 1 row in the detail list.
        clickRow(general, 1);
        QCOMPARE(debits()->asInt(QStringLiteral("CdDesp1")), church.expenseGroup2);
        QCOMPARE(detail->model()->rowCount(), 1);
    }

    void confirmationAddsToSaidas() {
        QVERIFY(openScreen());
        QVERIFY(clickAction(tool("ToolConfirm")));
        QCOMPARE(desk->messageTexts(),
                 QStringList{QStringLiteral("Não existe dados para lançamento !")});
        QCOMPARE(desk->lastMessage().title, QStringLiteral("Informação"));
        QCOMPARE(desk->lastMessage().kind, Desktop::Kind::Information);
        // The next debits are written straight to the database, so this screen is closed and a new
        // one loads them.
        screen.reset();

        church.addDebit(church.deptB, 50, QDate(2024, 3, 2));
        church.addDebit(church.deptB, 25, QDate(2024, 3, 3));
        QVERIFY(openScreen());
        desk->clearRecord();
        desk->answer(Desktop::Yes);
        QVERIFY(clickAction(tool("ToolConfirm")));
        QCOMPARE(desk->lastMessage().text, QStringLiteral("Confirmação Concluída!"));
        // Both debits are in the same department: 50 + 25 = 75, which is 750000 at 10000 units to
        // one.
        QCOMPARE(church.balance(QStringLiteral("Saidas"), church.deptB), Money::fromUnits(750000));
        QCOMPARE(w<DbGrid>("GridGeral")->model()->rowCount(), 0);
        VERIFY_BOOKS(church.db());
    }

    void waitingListIsPrintedWithItsTotal() {
        church.addDebit(church.deptB, 310.2, QDate(2024, 3, 2));
        church.addDebit(church.deptA, 9.8, QDate(2024, 3, 5));
        church.addDebit(church.deptA, 500, QDate(2024, 2, 5));  // another month: not listed
        QTemporaryDir folder;
        desk->setPdfFolder(folder.path());
        QVERIFY(openScreen());
        QVERIFY(clickAction(tool("ToolPrint")));
        QCOMPARE(desk->documents().size(), 1);
        const QString text = pdftest::pdfText(desk->documents().first().pdfPath);
        QVERIFY2(text.contains(QStringLiteral("Lista de Debitos Aguardando Confirmação")),
                 qPrintable(text));
        for (const char* caption : {"Obs / Departamento", "Valor", "Histórico / Despesa"})
            QVERIFY2(text.contains(QString::fromUtf8(caption)), caption);
        // simplified() folds runs of white space from the column layout, so phrases can be
        // matched. The description has the amount with a dot, 310.2, while the amount column
        // prints 310,20.
        const QString first = pdftest::lineWith(text, QStringLiteral("310,20")).simplified();
        QVERIFY2(first.contains(QStringLiteral("Pagamento 310.2")) &&
                     first.contains(QStringLiteral("02/03/2024")),
                 qPrintable(first));
        QVERIFY(text.contains(QStringLiteral("Missões")));
        QVERIFY(text.contains(QStringLiteral("Manutenção")));
        QVERIFY(text.contains(QStringLiteral("Registros: 2")));
        // 310,20 + 9,80 = 320,00; with the February debit the total would be 820,00.
        QCOMPARE(pdftest::lineWith(text, QStringLiteral("TOTAL")).simplified(),
                 QStringLiteral("TOTAL 320,00"));
    }

    // The screen must undo what it set on the shared tab: autoData goes off and the dataset is
    // closed. Reopening it then shows 2 rows and not 1, the January debit included, which proves
    // that the period filter is gone.
    void closingGivesTheSharedDebitsBack() {
        church.addDebit(church.deptA, 10, QDate(2024, 3, 1));
        church.addDebit(church.deptA, 20, QDate(2024, 1, 1));
        QVERIFY(openScreen());
        QVERIFY(church.tab().autoData);
        QCOMPARE(debits()->recordCount(), 1);
        screen->close();
        screen.reset();
        QVERIFY(!church.tab().autoData);
        QVERIFY(!debits()->isOpen());
        debits()->open();
        QCOMPARE(debits()->recordCount(), 2);
    }
};

QTEST_MAIN(DebitScreenTest)
#include "debit_screen_test.moc"
