#include "data/dataset_model.h"
#include "data/db_error.h"
#include "data/testing/fifo_guard.h"
#include "ui/db_grid.h"
#include "ui/db_label.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_navigator.h"
#include "ui/db_picture.h"
#include "ui/screen.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/write_access.h"
#include "ui_test_support.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

using namespace uitest;
using namespace zvtest;

class ListControlsTest : public QObject {
    Q_OBJECT
    Fixture fx;
    // Both datasets are built on the database held by fx. Being declared after it, they are
    // destroyed before it.
    std::unique_ptr<Dataset> people;
    std::unique_ptr<Dataset> groups;
    // Codes handed out by the fixture for this run; the tests compare with these and not with
    // fixed numbers.
    int choir = 0, youth = 0, women = 0;

    Dataset* openPeople() {
        people = std::make_unique<Dataset>(fx.db());
        people->setTable(QStringLiteral("Pessoa"));
        // The row numbers used in the tests rest on this order: the person in a group comes first
        // at 0, the one without a group at 1, and the one whose group is missing at 2.
        people->setOrder(QStringLiteral("Nome"));
        people->open();
        return people.get();
    }

private slots:
    // Runs before every test function, so a test may post, delete or add rows without disturbing
    // the next one.
    void init() {
        fx.open();
        choir = fx.addGroup(QStringLiteral("Coral"));
        youth = fx.addGroup(QStringLiteral("Jovens"));
        women = fx.addGroup(QStringLiteral("Círculo de Oração"));
        fx.addPerson(QStringLiteral("Ana"), youth);
        fx.addPerson(QStringLiteral("Bruno"));
        fx.addPerson(QStringLiteral("Carla"), 999);  // a group that is gone
        groups = std::make_unique<Dataset>(fx.db());
        groups->setTable(QStringLiteral("Grupo"));
        groups->setOrder(QStringLiteral("Nome"));
        groups->open();
        openPeople();
    }
    void cleanup() {
        // The datasets go before the next init opens the fixture again. Widgets bound to them are
        // locals of the test functions and are already gone by now.
        people.reset();
        groups.reset();
    }

    void theDropDownShowsNamesAndStoresTheCode() {
        ScriptedDesktop desk;
        Screen screen;
        auto* layout = new QVBoxLayout(&screen);
        // A plain edit on the same field as the combo makes the stored code visible, so changes
        // can be followed in both directions.
        auto* code = new DbLineEdit(people.get(), QStringLiteral("CdGrupo"));
        auto* combo = new DbLookupCombo;
        combo->setListSource(groups.get(), QStringLiteral("Cod"), QStringLiteral("Nome"));
        combo->bind(people.get(), QStringLiteral("CdGrupo"));
        layout->addWidget(code);
        layout->addWidget(combo);
        QVERIFY(showActive(&screen));
        QSignalSpy picked(combo, &DbLookupCombo::keyPicked);

        // In Portuguese order, and on the row's group.
        QCOMPARE(combo->count(), 3);
        // Byte order would put "Coral" first, since the accented í sorts after o there; the list
        // has to follow the alphabet instead.
        QCOMPARE(combo->itemText(0), QStringLiteral("Círculo de Oração"));
        QCOMPARE(combo->currentText(), QStringLiteral("Jovens"));

        combo->setFocus();
        press(Qt::Key_Up);  // the user moves to the item above: "Coral"
        QCOMPARE(combo->currentText(), QStringLiteral("Coral"));
        // The choice is written to the row at once, which puts the dataset into Edit by itself.
        // The database changes only with post().
        QCOMPARE(people->value(QStringLiteral("CdGrupo")).toInt(), choir);
        QCOMPARE(people->state(), Dataset::State::Edit);
        // A single move must report a single pick; the signal is not repeated when the changed
        // field comes back to the combo.
        QCOMPARE(picked.count(), 1);
        QCOMPARE(code->text(), QString::number(choir));
        people->post();
        QCOMPARE(fx.stored(QStringLiteral("CdGrupo"), QStringLiteral("Ana")).toInt(), choir);

        // A code typed beside it picks the name; a code no group has shows none.
        code->setFocus();
        // Selecting everything makes the typed code replace the old one instead of being added to
        // it.
        code->selectAll();
        typeText(QString::number(women));
        QCOMPARE(combo->currentText(), QStringLiteral("Círculo de Oração"));
        QVERIFY(combo->containsKey(women));
        // This adds a digit to the code already typed, so 3 would become 39, which no group has.
        // The combo follows while typing, without waiting for the edit to lose focus.
        typeText(QStringLiteral("9"));
        QCOMPARE(combo->currentIndex(), -1);
        QVERIFY(!combo->containsKey(people->value(QStringLiteral("CdGrupo"))));
        // Drops the unknown code, so that moving on does not try to save it.
        people->cancel();

        people->next();  // no group
        QCOMPARE(combo->currentIndex(), -1);
        people->next();  // a group that is gone
        QCOMPARE(combo->currentIndex(), -1);
        // With nothing selected the key is null: the combo does not hand back the 999 stored in
        // the row.
        QVERIFY(combo->key().isNull());

        // A new group shows up once the list is read again.
        fx.addGroup(QStringLiteral("Diaconia"));
        groups->refresh();
        QCOMPARE(combo->count(), 4);
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    void aReadOnlyDropDownCannotBeChanged() {
        Screen screen;
        auto* layout = new QVBoxLayout(&screen);
        auto* combo = new DbLookupCombo;
        combo->setListSource(groups.get(), QStringLiteral("Cod"), QStringLiteral("Nome"));
        combo->bind(people.get(), QStringLiteral("CdGrupo"));
        combo->setFieldReadOnly(true);
        layout->addWidget(combo);
        QVERIFY(showActive(&screen));
        // Keys go straight to the combo, so the test does not depend on whether a read-only combo
        // accepts focus.
        QTest::keyClick(combo, Qt::Key_Up);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), QStringLiteral("Jovens"));
        // Besides keeping its text, the combo must not put the dataset into Edit, or the row would
        // count as changed although nothing was.
        QCOMPARE(people->state(), Dataset::State::Browse);
        // Calling showPopup() directly covers opening by mouse as well as by key; the list has to
        // stay closed.
        combo->showPopup();
        QVERIFY(!combo->view()->isVisible());
    }

    void theGridAndTheDatasetMoveTogether() {
        ScriptedDesktop desk;
        Screen screen;
        auto* layout = new QVBoxLayout(&screen);
        auto* grid = new DbGrid;
        grid->bind(people.get(), {QStringLiteral("Cod"), QStringLiteral("Nome")});
        auto* nav = new DbNavigator;
        nav->bind(people.get());
        auto* name = new DbLabel;
        name->bind(people.get(), QStringLiteral("Nome"));
        layout->addWidget(grid);
        layout->addWidget(nav);
        layout->addWidget(name);
        // The tester watches the model for the rest of the test and reports a failure when rows
        // are inserted, reset or moved without the matching model signals.
        QAbstractItemModelTester tester(grid->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(showActive(&screen));
        QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome"));
        QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(grid->currentIndex().row(), 0);

        // A click on the third row makes it the current one.
        const QRect third = grid->visualRect(grid->model()->index(2, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, third.center());
        QCOMPARE(people->recNo(), 2);
        QCOMPARE(name->text(), QStringLiteral("Carla"));
        QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);

        // Keys in the list move the dataset as well.
        grid->setFocus();
        press(Qt::Key_Up);
        QCOMPARE(people->recNo(), 1);

        // The navigator moves the dataset and the list follows.
        QVERIFY(nav->button(DbNavigator::Prior)->isEnabled());
        nav->button(DbNavigator::First)->click();
        QCOMPARE(grid->currentIndex().row(), 0);
        // On the first row there is nothing before it, so Prior is off; on the last row the same
        // holds for Next.
        QVERIFY(!nav->button(DbNavigator::Prior)->isEnabled());
        nav->button(DbNavigator::Last)->click();
        QCOMPARE(grid->selectionModel()->selectedRows().value(0).row(), 2);
        QVERIFY(!nav->button(DbNavigator::Next)->isEnabled());

        // A new row saved shows in the list and is selected.
        people->append();
        people->setValue(QStringLiteral("Nome"), QStringLiteral("Álvaro"));
        // While a new row is being entered the move buttons are off, so the row has to be saved or
        // cancelled first.
        QVERIFY(!nav->button(DbNavigator::First)->isEnabled());
        people->post();
        QCOMPARE(grid->model()->rowCount(), 4);
        // Compared with recNo() and not with a fixed number: what matters is that grid and dataset
        // agree on where the new row went.
        QCOMPARE(grid->currentIndex().row(), people->recNo());
        // Reading again sorts the rows. The name with Á goes to the top, ahead of the plain A, and
        // the selection still has to match the dataset's current row.
        people->refresh();
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("Álvaro"));
        QCOMPARE(grid->currentIndex().row(), people->recNo());
        QCOMPARE(name->text(), people->text(QStringLiteral("Nome")));
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    // A column made editable is typed into in place: the row is in edit (the
    // screen's buttons follow), Enter or leaving the row saves it, Esc drops
    // the change without closing the screen; other columns stay shown only.
    void anEditableColumnIsTypedIntoInPlace() {
        ScriptedDesktop desk;
        Screen screen;
        auto* layout = new QVBoxLayout(&screen);
        auto* grid = new DbGrid;
        grid->bind(people.get(), {QStringLiteral("Nome"), QStringLiteral("CdGrupo")});
        int saves = 0;
        bool refuse = false;
        grid->setEditableFields({QStringLiteral("CdGrupo")}, [&] {
            ++saves;
            if (refuse)
                return false;
            people->post();
            return true;
        });
        auto* exit = new QToolButton;
        auto* save = new QToolButton;
        layout->addWidget(grid);
        layout->addWidget(exit);
        layout->addWidget(save);
        screen.bindStateButtons(people.get(), {exit}, {save});
        QVERIFY(showActive(&screen));
        const auto cell = [&](int row, int column) {
            return grid->visualRect(grid->model()->index(row, column)).center();
        };

        // Ana's group typed and stored with Enter.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell(0, 1));
        typeText(QStringLiteral("7"));
        QCOMPARE(people->state(), Dataset::State::Edit);
        QVERIFY(!exit->isEnabled());
        QVERIFY(save->isEnabled());
        press(Qt::Key_Return);
        QCOMPARE(people->state(), Dataset::State::Browse);
        QCOMPARE(fx.stored(QStringLiteral("CdGrupo"), QStringLiteral("Ana")).toInt(), 7);
        QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("7"));
        QCOMPARE(people->recNo(), 0);
        QVERIFY(exit->isEnabled());
        QCOMPARE(saves, 1);

        // Esc drops what was typed, in the cell or after leaving it.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell(1, 1));
        typeText(QStringLiteral("8"));
        press(Qt::Key_Escape);
        QCOMPARE(people->state(), Dataset::State::Browse);
        QVERIFY(screen.isVisible());
        QVERIFY(fx.stored(QStringLiteral("CdGrupo"), QStringLiteral("Bruno")).isNull());
        // Typing on the name, shown only, changes nothing.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell(1, 0));
        typeText(QStringLiteral("B"));
        QCOMPARE(people->state(), Dataset::State::Browse);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell(1, 1));
        typeText(QStringLiteral("9"));
        grid->setFocus();
        QCOMPARE(people->state(), Dataset::State::Edit);
        QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("9"));
        press(Qt::Key_Escape);
        QCOMPARE(people->state(), Dataset::State::Browse);
        QVERIFY(screen.isVisible());
        QCOMPARE(people->text(QStringLiteral("Nome")), QStringLiteral("Bruno"));
        QVERIFY(fx.stored(QStringLiteral("CdGrupo"), QStringLiteral("Bruno")).isNull());

        // Leaving the row saves it through the screen; refused, the list stays.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell(1, 1));
        typeText(QStringLiteral("5"));
        refuse = true;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell(2, 0));
        QCOMPARE(people->recNo(), 1);
        QCOMPARE(grid->currentIndex().row(), 1);
        QCOMPARE(people->state(), Dataset::State::Edit);
        refuse = false;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell(2, 0));
        QCOMPARE(people->recNo(), 2);
        QCOMPARE(people->state(), Dataset::State::Browse);
        QCOMPARE(fx.stored(QStringLiteral("CdGrupo"), QStringLiteral("Bruno")).toInt(), 5);
        ZV_VERIFY_NO_MESSAGE(desk);

        // A session that may not write is told so and nothing is typed.
        fx.db().setReadOnly(true);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell(2, 1));
        typeText(QStringLiteral("4"));
        QCOMPARE(people->state(), Dataset::State::Browse);
        QCOMPARE(desk.lastMessage().text, WriteAccess::message());
    }

    // Columns are as wide as their caption and the rows first shown need
    // (no "Ministério de Lo…") while there is room, and give way so that
    // all stay in view when there is not; widths a screen gives are kept.
    void gridColumnsShowTheirTextWhole() {
        const QString longName = QStringLiteral("Ministério de Louvor Infantil");
        fx.addGroup(longName);
        groups->refresh();
        DbGrid grid;
        grid.resize(900, 300);
        grid.bind(groups.get(),
                  {QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Cod")});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const QFontMetrics metrics(grid.font());
        QVERIFY2(grid.columnWidth(1) > metrics.horizontalAdvance(longName),
                 qPrintable(QString::number(grid.columnWidth(1))));
        QVERIFY(grid.columnWidth(0) < 100);  // a code needs little room
        QVERIFY(grid.columnWidth(0) >
                metrics.horizontalAdvance(grid.model()->headerData(0, Qt::Horizontal).toString()));

        // Read again: the widths the user sees stay put.
        const int before = grid.columnWidth(1);
        grid.setColumnWidth(1, before + 50);
        groups->refresh();
        QCOMPARE(grid.columnWidth(1), before + 50);

        // A narrow list: the long names give way, every column stays in view.
        DbGrid narrow;
        narrow.resize(260, 200);
        narrow.bind(groups.get(),
                    {QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Cod")});
        narrow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&narrow));
        const int inView = narrow.viewport()->width();
        QVERIFY2(narrow.columnWidth(0) + narrow.columnWidth(1) < inView,
                 qPrintable(QStringLiteral("%1 + %2 in %3")
                                .arg(narrow.columnWidth(0))
                                .arg(narrow.columnWidth(1))
                                .arg(inView)));
        QVERIFY(narrow.columnWidth(0) >= narrow.horizontalHeader()->sectionSizeHint(0));

        // Widths a screen gives are the least a column gets: a wide one is
        // kept, a narrow one still shows its caption and its rows whole.
        DbGrid given;
        given.resize(900, 300);
        given.setColumnWidths({30, 60, 200});
        given.bind(groups.get(),
                   {QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Cod")});
        QVERIFY(given.columnWidth(1) > metrics.horizontalAdvance(longName));
        QVERIFY(given.columnWidth(0) >= given.horizontalHeader()->sectionSizeHint(0));
        QVERIFY(given.columnWidth(0) > 30);
        QVERIFY(given.columnWidth(2) >= 200);

        // A list that opens empty fits its columns when its first rows arrive.
        const QString filter = groups->filter();
        groups->close();
        groups->setFilter(QStringLiteral("Nome = ?"), {QStringLiteral("nobody")});
        groups->open();
        DbGrid empty;
        empty.resize(900, 300);
        empty.setColumnWidths({30, 60, 30});
        empty.bind(groups.get(),
                   {QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Cod")});
        QCOMPARE(empty.columnWidth(1), qMax(60, empty.horizontalHeader()->sectionSizeHint(1)));
        groups->close();
        groups->setFilter(filter);
        groups->open();
        QVERIFY2(empty.columnWidth(1) > metrics.horizontalAdvance(longName),
                 qPrintable(QString::number(empty.columnWidth(1))));
    }

    void leavingARefusedRowInTheGridSaysWhy() {
        ScriptedDesktop desk;
        Screen screen;
        auto* layout = new QVBoxLayout(&screen);
        auto* grid = new DbGrid;
        grid->bind(people.get(), {QStringLiteral("Nome")});
        layout->addWidget(grid);
        QVERIFY(showActive(&screen));
        people->setValue(QStringLiteral("Nome"), QString());  // required
        const QRect second = grid->visualRect(grid->model()->index(1, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(desk.messages().size(), 1);
        QCOMPARE(desk.lastMessage().text, QStringLiteral("O campo 'Nome' deve ser preenchido."));
        QCOMPARE(people->recNo(), 0);
        QCOMPARE(grid->currentIndex().row(), 0);
        people->cancel();
    }

    // Delete shows only where a screen names it, and deletes only after a Yes.
    void theNavigatorDeletesAfterAYes() {
        ScriptedDesktop desk;
        QVERIFY(!DbNavigator().button(DbNavigator::Delete));
        // Delete has to be added to the move buttons explicitly; a navigator made without
        // arguments returns null for it.
        DbNavigator nav(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Delete);
        nav.bind(people.get());
        QToolButton* remove = nav.button(DbNavigator::Delete);
        QVERIFY(remove && remove->isEnabled());
        QCOMPARE(people->text(QStringLiteral("Nome")), QStringLiteral("Ana"));

        // The answer must be queued before the click, because the question is asked and answered
        // while click() runs.
        desk.answer(Desktop::No);
        remove->click();
        QCOMPARE(desk.messageTexts(), QStringList{QStringLiteral("Excluir registro?")});
        QCOMPARE(fx.db().scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 3);

        desk.answer(Desktop::Yes);
        remove->click();
        QCOMPARE(fx.db().scalar(QStringLiteral("SELECT count(*) FROM Pessoa")).toInt(), 2);
        // An invalid value means that no row has this name any more: the deleted row is the one
        // that was current, not just any of the three.
        QVERIFY(!fx.stored(QStringLiteral("Cod"), QStringLiteral("Ana")).isValid());
        QCOMPARE(people->recordCount(), 2);

        // Nothing to delete while a row is edited, nor in an empty table.
        people->edit();
        QVERIFY(!remove->isEnabled());
        people->cancel();
        QVERIFY(remove->isEnabled());
        // This empties the table behind the dataset's back, so refresh() is needed before the
        // navigator can notice.
        fx.db().exec(QStringLiteral("DELETE FROM Pessoa"));
        people->refresh();
        QVERIFY(!remove->isEnabled());
    }

    // A screen routes a button through its own rules; an empty action gives
    // the button back its own.
    void aScreenPutsItsOwnActionOnAButton() {
        ScriptedDesktop desk;
        DbNavigator nav(DbNavigator::Insert | DbNavigator::Post | DbNavigator::Cancel);
        nav.bind(people.get());
        int saves = 0;
        // The action replaces the button's own work and does not come before it: after the click
        // the counter is 1, but the row is still being edited and nothing is stored.
        nav.setAction(DbNavigator::Post, [&saves] { ++saves; });
        people->edit();
        people->setValue(QStringLiteral("Nome"), QStringLiteral("Ana Paula"));
        QToolButton* post = nav.button(DbNavigator::Post);
        post->click();
        QCOMPARE(saves, 1);
        QVERIFY(people->isEditing());
        QVERIFY(!fx.stored(QStringLiteral("Cod"), QStringLiteral("Ana Paula")).isValid());
        ZV_VERIFY_NO_MESSAGE(desk);

        // A refusal from the screen's rules is shown as the navigator's own would be.
        nav.setAction(DbNavigator::Post, [] {
            // The action may simply throw; the navigator catches the error, shows its text and
            // leaves the row in edit, so the user can correct it.
            throw RuleError(QStringLiteral("Informe a congregação!"), QStringLiteral("CdGrupo"));
        });
        post->click();
        QCOMPARE(desk.messageTexts(), QStringList{QStringLiteral("Informe a congregação!")});
        QVERIFY(people->isEditing());

        nav.setAction(DbNavigator::Post, {});
        post->click();
        QVERIFY(!people->isEditing());
        QVERIFY(fx.stored(QStringLiteral("Cod"), QStringLiteral("Ana Paula")).isValid());
        // The counter still at 1 shows that the removed action did not run along with the button's
        // own save.
        QCOMPARE(saves, 1);
    }

    void aPictureThatCannotBeReadLeavesTheBoxBlank() {
        ScriptedDesktop desk;
        QTemporaryDir folder;
        const QString good = folder.filePath(QStringLiteral("foto.png"));
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        QVERIFY(image.save(good));
        const QString notAPicture = folder.filePath(QStringLiteral("quebrada.png"));
        {
            QFile f(notAPicture);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a picture");
        }
        Screen screen;
        auto* layout = new QVBoxLayout(&screen);
        auto* picture = new DbPicture;
        picture->bind(people.get(), QStringLiteral("Foto"));
        layout->addWidget(picture);
        screen.resize(200, 200);
        QVERIFY(showActive(&screen));

        QVERIFY(!picture->hasPicture());  // empty path
        people->setValue(QStringLiteral("Foto"), good);
        QVERIFY(picture->hasPicture());
        QVERIFY(!picture->pixmap().isNull());
        people->setValue(QStringLiteral("Foto"), folder.filePath(QStringLiteral("sumiu.jpg")));
        QVERIFY(!picture->hasPicture());
        QVERIFY(picture->pixmap().isNull());
        people->setValue(QStringLiteral("Foto"), notAPicture);
        QVERIFY(!picture->hasPicture());
        // A FIFO, a device or a folder stored as the photo: blank, and no wait.
        FifoGuard fifo(folder.filePath(QStringLiteral("fila.jpg")));
        QVERIFY(fifo.made());
        people->setValue(QStringLiteral("Foto"), good);
        people->setValue(QStringLiteral("Foto"), fifo.path());
        QVERIFY(!fifo.readerWaited());
        QVERIFY(!picture->hasPicture());
        QVERIFY(picture->pixmap().isNull());
        for (const QString& special : {QStringLiteral("/dev/zero"), folder.path()}) {
            people->setValue(QStringLiteral("Foto"), good);
            people->setValue(QStringLiteral("Foto"), special);
            QVERIFY2(!picture->hasPicture(), qPrintable(special));
        }
        people->cancel();
        ZV_VERIFY_NO_MESSAGE(desk);
    }
};

QTEST_MAIN(ListControlsTest)
#include "list_controls_test.moc"
