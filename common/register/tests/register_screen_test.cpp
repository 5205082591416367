#include "register/register_screen.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "data/migrations.h"
#include "data/testing/test_database.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/testing/scripted_desktop.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

TableDef peopleTable() {
    TableDef t;
    t.name = QStringLiteral("Pessoa");
    t.columns = {{QStringLiteral("Cod"), ColType::AutoNumber},
                 {QStringLiteral("Nome"), ColType::Text, 10, true},
                 {QStringLiteral("CdGrupo"), ColType::Int16},
                 {QStringLiteral("Ativo"), ColType::Bool}};
    return t;
}

TableDef groupTable() {
    TableDef t;
    t.name = QStringLiteral("Grupo");
    t.columns = {{QStringLiteral("Cod"), ColType::AutoNumber},
                 {QStringLiteral("Nome"), ColType::Text, 30, true}};
    return t;
}

// Qt reports a focus widget only for an active window, so tests that compare the focus or send
// keys to it have to wait for activation first.
bool showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Presses the real tool button, not its action, so a hidden or disabled button is noticed. QVERIFY
// leaves only this helper when it fails: the calling test runs on, already marked as failed.
void click(RegisterScreen& screen, RegisterScreen::Tool which) {
    QWidget* button = screen.toolBar()->widgetForAction(screen.tool(which));
    QVERIFY(button && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Adds to the text already in the edit instead of replacing it; tests that want a fresh text clear
// the edit first.
void typeInto(QWidget* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

}  // namespace

class RegisterScreenTest : public QObject {
    Q_OBJECT
    TestDatabase tdb;
    Schema schema;
    std::unique_ptr<Dataset> people;
    std::unique_ptr<Dataset> groups;

    Database& db() { return tdb.db(); }
    // Counts in the database, not in the Dataset, so a row still being typed is not included.
    int stored(const QString& table = QStringLiteral("Pessoa")) {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }
    // The entry edits carry "Edt" plus the field name as object name, and that is how the tests
    // reach them; a check box has "Chk" instead.
    DbLineEdit* nameEdit(QWidget& screen) {
        return screen.findChild<DbLineEdit*>(QStringLiteral("EdtNome"));
    }

private slots:
    void init() {
        // The datasets were made on the database that is about to be opened anew, so they go
        // before it does.
        people.reset();
        groups.reset();
        Database& d = tdb.open();
        schema = Schema();
        schema.add(peopleTable());
        schema.add(groupTable());
        d.setSchema(&schema);
        createTable(d, peopleTable());
        createTable(d, groupTable());
        people = std::make_unique<Dataset>(d);
        people->setTable(QStringLiteral("Pessoa"));
        // The order matters to tests with several rows: Ana comes before Bia and is therefore the
        // current row after opening.
        people->setOrder(QStringLiteral("Nome"));
        groups = std::make_unique<Dataset>(d);
        groups->setTable(QStringLiteral("Grupo"));
        groups->setOrder(QStringLiteral("Nome"));
    }

    // A column the engine itself refuses to leave empty: the user reads the
    // caption beside the field, never the column's name, and the row stays.
    void anEmptyColumnRefusedByTheEngineIsNamedByItsCaption() {
        TableDef cards;
        cards.name = QStringLiteral("Ficha");
        cards.columns = {{QStringLiteral("Cod"), ColType::AutoNumber},
                         {QStringLiteral("CdHistorico"), ColType::Int16},
                         {QStringLiteral("Obs"), ColType::Text, 20}};
        schema.add(cards);
        db().exec(db().engine() == Engine::SQLite
                      ? QStringLiteral("CREATE TABLE Ficha (Cod INTEGER PRIMARY KEY AUTOINCREMENT, "
                                       "CdHistorico SMALLINT NOT NULL, Obs VARCHAR(20))")
                      : QStringLiteral("CREATE TABLE Ficha (Cod SERIAL PRIMARY KEY, "
                                       "CdHistorico SMALLINT NOT NULL, Obs VARCHAR(20))"));
        Dataset table(db());
        table.setTable(QStringLiteral("Ficha"));
        ScriptedDesktop desk;
        RegisterScreen screen;
        RegisterArea* area = screen.addArea(&table);
        area->addText(QStringLiteral("Histórico +"), QStringLiteral("CdHistorico"));
        area->addText(QStringLiteral("Obs"), QStringLiteral("Obs"));
        QVERIFY(showActive(&screen));
        click(screen, RegisterScreen::New);
        typeInto(screen.findChild<DbLineEdit*>(QStringLiteral("EdtObs")), QStringLiteral("nota"));
        screen.tool(RegisterScreen::Save)->trigger();
        QCOMPARE(desk.messageTexts(),
                 QStringList{QStringLiteral("O campo 'Histórico' deve ser preenchido.")});
        QVERIFY(table.isEditing());
        QCOMPARE(stored(QStringLiteral("Ficha")), 0);
        table.cancel();
    }

    // The usual register: a refused save names the field, keeps the row in
    // edit and puts the focus on it; the steps run in the declared order.
    void refusedSaveKeepsTheRowWithFocusOnTheField() {
        ScriptedDesktop desk;
        RegisterScreen screen;
        RegisterArea* area = screen.addArea(people.get());
        area->addText(QStringLiteral("Nome"), QStringLiteral("Nome"));
        area->trimBeforeSave(QStringLiteral("Nome"));
        area->require(QStringLiteral("Nome"));
        area->beforeSave(
            [](Dataset& row) {
                if (row.text(QStringLiteral("Nome")) == QStringLiteral("Fulano"))
                    throw RuleError(QStringLiteral("Nome não aceito!"), QStringLiteral("Nome"));
            },
            Desktop::Kind::Warning);
        area->setList({QStringLiteral("Nome")});
        QVERIFY(showActive(&screen));
        DbLineEdit* name = nameEdit(screen);

        click(screen, RegisterScreen::New);
        QCOMPARE(QApplication::focusWidget(), name);
        QTest::keyClicks(name, QStringLiteral("   "));
        screen.tool(RegisterScreen::Save)->trigger();
        QCOMPARE(desk.messages().size(), 1);
        QCOMPARE(desk.lastMessage().text, QStringLiteral("O campo 'Nome' deve ser preenchido."));
        QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Information);
        QCOMPARE(people->state(), Dataset::State::Insert);
        QCOMPARE(QApplication::focusWidget(), name);
        QCOMPARE(stored(), 0);

        name->clear();
        QTest::keyClicks(name, QStringLiteral("  Fulano "));
        screen.findChild<QToolBar*>()->setFocus();  // the focus leaves the name
        click(screen, RegisterScreen::Save);
        QCOMPARE(desk.lastMessage().text, QStringLiteral("Nome não aceito!"));
        QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Warning);
        QCOMPARE(QApplication::focusWidget(), name);
        QCOMPARE(people->state(), Dataset::State::Insert);

        name->clear();
        QTest::keyClicks(name, QStringLiteral(" Ana "));
        click(screen, RegisterScreen::Save);
        QCOMPARE(desk.messages().size(), 2);
        QCOMPARE(people->state(), Dataset::State::Browse);
        QCOMPARE(db().scalar(QStringLiteral("SELECT Nome FROM Pessoa")).toString(),
                 QStringLiteral("Ana"));
    }

    // The navigator's own save and insert buttons go through the same rules.
    void navigatorButtonsTakeTheRegisterRules() {
        ScriptedDesktop desk;
        RegisterScreen screen;
        RegisterArea* area = screen.addArea(people.get());
        area->addText(QStringLiteral("Nome"), QStringLiteral("Nome"));
        area->require(QStringLiteral("Nome"), QStringLiteral("Preencha o Nome!"));
        // Checked right after the insert button below, since the value must be in the row from its
        // start and not just when it is saved.
        area->setNewRowValue(QStringLiteral("Ativo"), true);
        DbNavigator* nav =
            area->setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) |
                               DbNavigator::Insert | DbNavigator::Post | DbNavigator::Cancel);
        QVERIFY(showActive(&screen));
        QTest::mouseClick(nav->button(DbNavigator::Insert), Qt::LeftButton);
        QCOMPARE(people->state(), Dataset::State::Insert);
        QVERIFY(people->asBool(QStringLiteral("Ativo")));
        QTest::mouseClick(nav->button(DbNavigator::Post), Qt::LeftButton);
        // The whole list is compared, so a second box for the same refusal would fail the test
        // too.
        QCOMPARE(desk.messageTexts(), QStringList{QStringLiteral("Preencha o Nome!")});
        QCOMPARE(people->state(), Dataset::State::Insert);
        typeInto(nameEdit(screen), QStringLiteral("Bia"));
        QTest::mouseClick(nav->button(DbNavigator::Post), Qt::LeftButton);
        QCOMPARE(people->state(), Dataset::State::Browse);
        QCOMPARE(stored(), 1);
    }

    // Defaults of a new row hold however the row starts, and the table's own
    // insert event still runs; it is given back when the screen goes.
    void newRowValuesHoldOnEveryWayIn() {
        // Counts how often the table's own handler runs: once for the row typed on the screen,
        // once more for the row inserted after the screen has gone.
        int ownEvent = 0;
        // Set before the screen is built, so that the area finds a handler already in place.
        people->afterInsert = [&ownEvent](Dataset&) { ++ownEvent; };
        {
            ScriptedDesktop desk;
            RegisterScreen screen;
            RegisterArea* area = screen.addArea(people.get());
            area->addText(QStringLiteral("Nome"), QStringLiteral("Nome"));
            area->setNewRowValue(QStringLiteral("Ativo"), true);
            area->onNewRow([](Dataset& row) { row.setValue(QStringLiteral("CdGrupo"), 7); });
            QVERIFY(showActive(&screen));
            // Typing into the empty list starts a row by itself.
            typeInto(nameEdit(screen), QStringLiteral("Caio"));
            QCOMPARE(people->state(), Dataset::State::Insert);
            click(screen, RegisterScreen::Save);
            ZV_VERIFY_NO_MESSAGE(desk);
            // One query covers both ways of giving a value, the fixed one (Ativo) and the step
            // (CdGrupo), and looks at what was stored.
            QCOMPARE(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Pessoa WHERE Ativo = ? "
                                                "AND CdGrupo = 7"),
                                 {true})
                         .toInt(),
                     1);
            QCOMPARE(ownEvent, 1);
        }
        // The screen found the table closed, so it closed it again when it was destroyed; it has
        // to be opened before a row can be inserted.
        people->open();
        people->insert();
        // A null here shows that the area's new-row step went with the screen; otherwise the field
        // would hold 7.
        QVERIFY(people->isNull(QStringLiteral("CdGrupo")));
        QCOMPARE(ownEvent, 2);
        people->cancel();
    }

    // What is written after the row goes in the same transaction: when it
    // fails, the row is not kept either.
    void rowAndItsFollowUpLandTogether() {
        ScriptedDesktop desk;
        RegisterScreen screen;
        RegisterArea* area = screen.addArea(people.get());
        area->addText(QStringLiteral("Nome"), QStringLiteral("Nome"));
        // The step writes its own row first and fails afterwards. By then both inserts have been
        // carried out, so the zero counts below can come only from a rollback of the two together.
        area->afterWrite([](Dataset& row) {
            row.database().exec(QStringLiteral("INSERT INTO Grupo (Nome) VALUES (?)"),
                                {row.text(QStringLiteral("Nome"))});
            if (row.text(QStringLiteral("Nome")) == QStringLiteral("Falha"))
                throw DbError(QStringLiteral("disco cheio"));
        });
        area->setList({QStringLiteral("Nome")});
        QVERIFY(showActive(&screen));

        click(screen, RegisterScreen::New);
        QTest::keyClicks(nameEdit(screen), QStringLiteral("Falha"));
        click(screen, RegisterScreen::Save);
        QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Error);
        QCOMPARE(desk.lastMessage().text, QStringLiteral("disco cheio"));
        QCOMPARE(stored(), 0);
        QCOMPARE(stored(QStringLiteral("Grupo")), 0);
        // The list in memory must agree with the database and not keep a row that was rolled back.
        QCOMPARE(people->recordCount(), 0);
        // Nothing landed, and what was typed is still on the screen.
        QCOMPARE(people->state(), Dataset::State::Insert);
        QCOMPARE(nameEdit(screen)->text(), QStringLiteral("Falha"));

        // The same row is saved again with another name, which shows that a failed transaction
        // does not block the next one.
        nameEdit(screen)->clear();
        QTest::keyClicks(nameEdit(screen), QStringLiteral("Duda"));
        click(screen, RegisterScreen::Save);
        QCOMPARE(stored(), 1);
        QCOMPARE(stored(QStringLiteral("Grupo")), 1);
        // The one message is the earlier failure; the second save was silent.
        QCOMPARE(desk.messages().size(), 1);
    }

    // Another workstation removes the row while it is being changed here:
    // the save is refused with the lost-edit message and what was typed stays.
    void editOfARowRemovedElsewhereKeepsWhatWasTyped() {
        db().exec(QStringLiteral("INSERT INTO Pessoa (Nome) VALUES (?)"), {QStringLiteral("Ana")});
        ScriptedDesktop desk;
        RegisterScreen screen;
        RegisterArea* area = screen.addArea(people.get());
        area->addText(QStringLiteral("Nome"), QStringLiteral("Nome"));
        area->setList({QStringLiteral("Nome")});
        QVERIFY(showActive(&screen));

        typeInto(nameEdit(screen), QStringLiteral("bel"));
        QCOMPARE(people->state(), Dataset::State::Edit);
        {
            Database other;
            other.open(tdb.settings(), false);
            other.exec(QStringLiteral("DELETE FROM Pessoa"));
        }
        click(screen, RegisterScreen::Save);
        QCOMPARE(desk.messageTexts(),
                 QStringList{QStringLiteral(
                     "Este registro foi alterado ou removido em outra estação. A alteração não foi "
                     "salva.")});
        QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Error);
        QCOMPARE(people->state(), Dataset::State::Edit);
        QCOMPARE(nameEdit(screen)->text(), QStringLiteral("Anabel"));
        QCOMPARE(stored(), 0);
        screen.tool(RegisterScreen::Cancel)->trigger();
    }

    // Buttons follow the state; a second area stays still while the first
    // has a row in edit.
    void buttonsAndLockedAreasFollowTheState() {
        ScriptedDesktop desk;
        RegisterScreen screen;
        RegisterArea* area = screen.addArea(people.get());
        area->addText(QStringLiteral("Nome"), QStringLiteral("Nome"));
        DbGrid* list = area->setList({QStringLiteral("Nome")});
        RegisterArea* second = screen.addArea(groups.get(), QStringLiteral("Grupos"));
        second->setList({QStringLiteral("Nome")});
        // The lock runs one way: the second area waits for the first, and nothing here makes the
        // first wait for the second.
        second->lockWhileEditing(area);
        QVERIFY(showActive(&screen));
        const auto enabled = [&screen](RegisterScreen::Tool t) {
            return screen.tool(t)->isEnabled();
        };
        // At rest "Novo" is enabled and the other two are not; starting a row turns all three
        // round, and cancelling turns them back.
        QVERIFY(enabled(RegisterScreen::New) && !enabled(RegisterScreen::Save) &&
                !enabled(RegisterScreen::Cancel));
        click(screen, RegisterScreen::New);
        QVERIFY(!enabled(RegisterScreen::New) && enabled(RegisterScreen::Save) &&
                enabled(RegisterScreen::Cancel));
        // The list of the area being edited is locked as well, so the user cannot move to another
        // row halfway through an entry.
        QVERIFY(!list->isEnabled());
        QVERIFY(!second->isEnabled());
        click(screen, RegisterScreen::Cancel);
        QVERIFY(enabled(RegisterScreen::New) && list->isEnabled() && second->isEnabled());
        QCOMPARE(people->state(), Dataset::State::Browse);
    }

    // A shared table found open stays open and shows what others wrote
    // meanwhile; one opened here is closed again; an own one is closed.
    void tablesAreLeftAsFound() {
        ScriptedDesktop desk;
        // A separate Dataset over the same table as groups, so one can be closed while the other
        // stays open. It is declared outside the block so that its state can be read after the
        // screen has gone.
        Dataset own(db());
        own.setTable(QStringLiteral("Grupo"));
        // Opened before the screen exists, which makes it a table found open: useShared() reads it
        // again but does not note it for closing.
        groups->open();
        {
            RegisterScreen screen;
            screen.useShared(groups.get());
            screen.useOwn(&own);
            screen.refreshWhenLeaving(groups.get());
            // The people table is still closed here, so addArea() opens it through useShared() and
            // leaving has to close it.
            screen.addArea(people.get());
            QVERIFY(people->isOpen() && own.isOpen());
            // Written after useShared() has read the table, so the one record counted at the end
            // can come only from the refresh on leaving.
            db().exec(QStringLiteral("INSERT INTO Grupo (Nome) VALUES ('Coral')"));
            QVERIFY(showActive(&screen));
            screen.close();
        }
        QVERIFY(!people->isOpen());
        QVERIFY(!own.isOpen());
        QVERIFY(groups->isOpen());
        QCOMPARE(groups->recordCount(), 1);
    }

    // A screen destroyed without being closed first (its owner goes) still
    // closes its tables, and what that signals reaches nothing of it: the
    // part built on the register screen is gone by then.
    void tablesClosedOnDestructionReachNothingOfTheScreen() {
        ScriptedDesktop desk;
        Dataset own(db());
        own.setTable(QStringLiteral("Grupo"));
        int reached = 0;
        {
            RegisterScreen screen;
            screen.useOwn(&own);
            screen.addArea(people.get());
            auto* child = new QObject(&screen);
            for (Dataset* table : {&own, people.get()}) {
                connect(table, &Dataset::rowsReset, &screen, [&reached] { ++reached; });
                connect(table, &Dataset::rowsReset, child, [&reached] { ++reached; });
            }
            people->refresh();
            QCOMPARE(reached, 2);
            reached = 0;
        }
        QCOMPARE(reached, 0);
        QVERIFY(!people->isOpen());
        QVERIFY(!own.isOpen());
    }

    // A caption ending in " +" opens the register of its list, over this screen.
    void captionOpensTheRegisterOfItsList() {
        ScriptedDesktop desk;
        RegisterScreen screen;
        QWidget* openedOver = nullptr;
        RegisterArea* area = screen.addArea(people.get());
        // The opener just notes the parent it is given, so the test needs no second register.
        area->addChoice(
            QStringLiteral("Grupo +"), QStringLiteral("CdGrupo"),
            Choice(groups.get()).opening([&openedOver](QWidget* parent) { openedOver = parent; }));
        QVERIFY(showActive(&screen));
        // The caption is looked up by the field it belongs to, not by its text.
        QTest::mouseClick(area->captionOf(QStringLiteral("CdGrupo")), Qt::LeftButton);
        // The parent handed over is the whole screen, not the area or the caption that was
        // clicked.
        QCOMPARE(openedOver, &screen);
    }

    // A long form in two columns: the second starts at the top beside the
    // first, the area is shorter, and Tab runs down the first column first.
    void formRunsInColumnsWithTheFocusDownEach() {
        ScriptedDesktop desk;
        // Both screens get the same four entries over the same table and differ only in the column
        // break, so a difference in height comes from the layout alone.
        const auto build = [this](RegisterScreen& screen, bool columns) {
            RegisterArea* area = screen.addArea(people.get());
            area->addText(QStringLiteral("Nome"), QStringLiteral("Nome"));
            area->addText(QStringLiteral("Grupo"), QStringLiteral("CdGrupo"));
            if (columns)
                area->startNextColumn();
            area->addCheck(QStringLiteral("Ativo"), QStringLiteral("Ativo"));
            area->addShown(QStringLiteral("Cod"), QStringLiteral("Cod"));
            return area;
        };
        RegisterScreen oneColumn;
        RegisterArea* tall = build(oneColumn, false);
        RegisterScreen twoColumns;
        RegisterArea* wide = build(twoColumns, true);
        QVERIFY(showActive(&oneColumn));
        QVERIFY(showActive(&twoColumns));
        // Positions are converted to the screen's own coordinates, because a widget's pos() counts
        // from its parent and would not compare across different parents.
        const auto at = [&twoColumns](const char* name) {
            QWidget* w = twoColumns.findChild<QWidget*>(QLatin1String(name));
            return w->mapTo(&twoColumns, QPoint(0, 0));
        };
        QCOMPARE(at("ChkAtivo").y(), at("EdtNome").y());
        QVERIFY(at("ChkAtivo").x() > at("EdtNome").x() + 40);
        QVERIFY(at("EdtCod").y() > at("ChkAtivo").y());
        // Two rows beside two rows need less height than four in one column.
        QVERIFY(wide->minimumSizeHint().height() < tall->minimumSizeHint().height());

        people->open();
        people->append();
        twoColumns.findChild<QWidget*>(QStringLiteral("EdtNome"))->setFocus();
        // "ChkAtivo" stands level with "EdtNome", yet Tab must reach "EdtCdGrupo" below it first:
        // the order follows the columns, not the lines across.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("EdtCdGrupo"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ChkAtivo"));
        people->cancel();
    }

    // Deleting asks the register's question: No keeps the row.
    void removeAsksFirst() {
        db().exec(QStringLiteral("INSERT INTO Pessoa (Nome) VALUES ('Ana'), ('Bia')"));
        ScriptedDesktop desk;
        RegisterScreen screen;
        // "Remover" is not among the usual tools, so it has to be added to make the button visible
        // for the click.
        screen.setTools(RegisterScreen::Tools(RegisterScreen::kUsualTools) |
                        RegisterScreen::Remove);
        RegisterArea* area = screen.addArea(people.get());
        area->addText(QStringLiteral("Nome"), QStringLiteral("Nome"));
        area->setRemoveQuestion(QStringLiteral("Excluir este registro?"));
        QVERIFY(showActive(&screen));
        // The answer is queued before the click, because the question is asked and answered while
        // the click is being handled.
        desk.answer(Desktop::No);
        click(screen, RegisterScreen::Remove);
        QCOMPARE(desk.messageTexts(), QStringList{QStringLiteral("Excluir este registro?")});
        QCOMPARE(stored(), 2);
        desk.answer(Desktop::Yes);
        click(screen, RegisterScreen::Remove);
        QCOMPARE(stored(), 1);
        // Ana was first in name order and so the current row; Bia remaining shows that just that
        // row was deleted.
        QCOMPARE(db().scalar(QStringLiteral("SELECT Nome FROM Pessoa")).toString(),
                 QStringLiteral("Bia"));
    }

    // Leaving with a row in edit asks first: Yes stays, Cancel drops the row.
    void leavingAsksWhileARowIsInEdit() {
        ScriptedDesktop desk;
        RegisterScreen screen;
        RegisterArea* area = screen.addArea(people.get());
        area->addText(QStringLiteral("Nome"), QStringLiteral("Nome"));
        QVERIFY(showActive(&screen));
        click(screen, RegisterScreen::New);
        QTest::keyClicks(nameEdit(screen), QStringLiteral("Eva"));
        desk.answer(Desktop::Yes);
        QTest::keyClick(nameEdit(screen), Qt::Key_Escape);
        QCOMPARE(desk.lastMessage().text,
                 QStringLiteral("Deseja salvar as alterações antes de sair ?"));
        QVERIFY(screen.isVisible());
        QCOMPARE(people->state(), Dataset::State::Insert);
        desk.answer(Desktop::Cancel);
        click(screen, RegisterScreen::Exit);
        QVERIFY(!screen.isVisible());
        QCOMPARE(stored(), 0);
    }
};

QTEST_MAIN(RegisterScreenTest)
#include "register_screen_test.moc"
