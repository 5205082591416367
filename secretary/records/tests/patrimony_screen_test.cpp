#include "records/patrimony_screens.h"

#include "database/membership_schema.h"
#include "database/tab.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/migrations.h"
#include "data/testing/test_database.h"
#include "report/testing/pdf_text.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_navigator.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace zvtest;

class SecretaryPatrimonyTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    // Built on the database that init() opens, and dropped in cleanup() before the next test opens
    // it again.
    std::unique_ptr<TTab> tab;
    // Key of the function "Louvor", set anew by init() because the row is inserted for each test.
    int louvor = 0;

    Database& db() { return tab->db(); }
    // Inserts straight into the table, past the screen's own checks, and returns the generated
    // key. Quantity is 2 and value 15 for each item, which makes 30 per item in the report's
    // total. A function of 0 stands for an item without one. Local is not set and stays null.
    int addItem(const QString& name, double numero, int function) {
        return db()
            .insertReturning(QStringLiteral("INSERT INTO Patrimonio (Numero, Nome, Quantidade, "
                                            "Valor, CdFunEcles, Responsavel, Ativo) VALUES "
                                            "(?, ?, 2, 15, ?, 'Irmã Rute', ?)"),
                             {numero, name, function, true}, QStringLiteral("Cod"))
            .toInt();
    }
    // Counts in the table and not in the screen's list, so a row still being typed does not count.
    int count() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM Patrimonio")).toInt(); }
    DbNavigator* navigator(TFPatrimonio& screen) { return screen.mainArea()->navigator(); }

private slots:
    void init() {
        Database& d = tdb.open();
        tab = std::make_unique<TTab>(d);
        louvor =
            d.insertReturning(QStringLiteral("INSERT INTO FuncEcles1 (Nome) VALUES ('Louvor')"), {},
                              QStringLiteral("Cod"))
                .toInt();
    }
    void cleanup() { tab.reset(); }

    // Description and quantity are required here; nothing is saved without them.
    void requiredFields() {
        ScriptedDesktop desk;
        TFPatrimonio screen(*tab);
        QVERIFY(showActive(&screen));
        QTest::mouseClick(navigator(screen)->button(DbNavigator::Insert), Qt::LeftButton);
        typeText(QStringLiteral("5"));
        QTest::mouseClick(navigator(screen)->button(DbNavigator::Post), Qt::LeftButton);
        QCOMPARE(desk.lastMessage().text, QStringLiteral("O campo 'Nome' deve ser preenchido."));
        typeInto(screen.findChild<DbLineEdit*>(QStringLiteral("EdtNome")),
                 QStringLiteral("Púlpito"));
        QTest::mouseClick(navigator(screen)->button(DbNavigator::Post), Qt::LeftButton);
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral("O campo 'Quantidade' deve ser preenchido."));
        QCOMPARE(count(), 0);
        typeInto(screen.findChild<DbLineEdit*>(QStringLiteral("EdtQuantidade")),
                 QStringLiteral("1"));
        QTest::mouseClick(navigator(screen)->button(DbNavigator::Post), Qt::LeftButton);
        QCOMPARE(count(), 1);
        QCOMPARE(db().scalar(QStringLiteral("SELECT Ativo FROM Patrimonio")).toBool(), true);
    }

    // A number taken is refused by the database, in the screen's own words
    // naming the item that has it; nothing saved.
    void numberTakenIsRefused() {
        const int teclado = addItem(QStringLiteral("Teclado"), 5, louvor);
        ScriptedDesktop desk;
        TFPatrimonio screen(*tab);
        QVERIFY(showActive(&screen));
        QTest::mouseClick(navigator(screen)->button(DbNavigator::Insert), Qt::LeftButton);
        typeText(QStringLiteral("5"));
        typeInto(screen.findChild<DbLineEdit*>(QStringLiteral("EdtNome")),
                 QStringLiteral("Bateria"));
        typeInto(screen.findChild<DbLineEdit*>(QStringLiteral("EdtQuantidade")),
                 QStringLiteral("1"));
        QTest::mouseClick(navigator(screen)->button(DbNavigator::Post), Qt::LeftButton);
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral("Este número já está cadastrado no registo:%1").arg(teclado));
        QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Warning);
        QCOMPARE(count(), 1);
        QVERIFY(screen.items()->isEditing());
        desk.answer(Desktop::Cancel);  // the closing question: drop the new item
        screen.close();
        QCOMPARE(count(), 1);
    }

    // Items can be deleted here, after the navigator's question.
    void deleteAsksFirst() {
        addItem(QStringLiteral("Teclado"), 5, louvor);
        ScriptedDesktop desk;
        TFPatrimonio screen(*tab);
        QVERIFY(showActive(&screen));
        // The answer has to be waiting before the click, since the question is asked while the
        // click is handled. No keeps the row, and the same click answered with Yes removes it.
        desk.answer(Desktop::No);
        QTest::mouseClick(navigator(screen)->button(DbNavigator::Delete), Qt::LeftButton);
        QCOMPARE(count(), 1);
        desk.answer(Desktop::Yes);
        QTest::mouseClick(navigator(screen)->button(DbNavigator::Delete), Qt::LeftButton);
        QCOMPARE(count(), 0);
    }

    // Closing with a change asks, as every register does.
    void closingWithAChangeAsks() {
        addItem(QStringLiteral("Teclado"), 5, louvor);
        ScriptedDesktop desk;
        TFPatrimonio screen(*tab);
        QVERIFY(showActive(&screen));
        typeInto(screen.findChild<DbLineEdit*>(QStringLiteral("EdtLocal")),
                 QStringLiteral("Sala 2"));
        desk.answer(Desktop::Cancel);
        screen.close();
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral("Deseja salvar as alterações antes de sair ?"));
        QVERIFY(db().scalar(QStringLiteral("SELECT Local FROM Patrimonio")).isNull());
    }

    // The report names the item without "Nome:" and without the code; the
    // labels print name, function, person responsible and code, no captions.
    void printouts() {
        pdftest::failOnCutOffText();
        const int cod = addItem(QStringLiteral("Teclado Yamaha"), 5, louvor);
        addItem(QStringLiteral("Microfone"), 6, 0);
        ScriptedDesktop desk;
        QTemporaryDir dir;
        desk.setPdfFolder(dir.path());
        TFPatrimonio screen(*tab);
        QVERIFY(showActive(&screen));
        screen.PageControl1->setCurrentIndex(1);
        screen.ChkTodos->setChecked(true);
        QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("BtnRelatorio")),
                          Qt::LeftButton);
        QCOMPARE(desk.documents().size(), 1);
        QVERIFY(!desk.documents().last().apart);  // the secretary's preview is modal
        QString text = pdftest::pdfText(desk.documents().last().pdfPath);
        QVERIFY2(text.contains(QStringLiteral("Relatório do Patrimônio")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Teclado Yamaha")));
        QVERIFY(text.contains(QStringLiteral("Sem Função Eclesiástica")));
        QVERIFY(!text.contains(QStringLiteral("Nome:")));
        QVERIFY(!text.contains(QStringLiteral("Código:")));
        QCOMPARE(pdftest::lineWith(text, QStringLiteral("Total Geral:")).simplified(),
                 QStringLiteral("Total Geral: 60,00"));

        screen.ChkTodos->setChecked(false);
        QVERIFY(screen.reportList()->locate(QStringLiteral("Cod"), cod));
        QTest::mouseClick(screen.findChild<QPushButton*>(QStringLiteral("BtnEtiquetas")),
                          Qt::LeftButton);
        QCOMPARE(desk.documents().size(), 2);
        text = pdftest::pdfText(desk.documents().last().pdfPath);
        for (const QString& shown : {QStringLiteral("Teclado Yamaha"), QStringLiteral("Louvor"),
                                     QStringLiteral("Irmã Rute"), QString::number(cod)})
            QVERIFY2(text.contains(shown), qPrintable(shown + " in " + text));
        QVERIFY(!text.contains(QStringLiteral("Microfone")));
        QVERIFY(!text.contains(QStringLiteral("Nr:")));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc output is included below.
QTEST_MAIN(SecretaryPatrimonyTest)
#include "patrimony_screen_test.moc"
