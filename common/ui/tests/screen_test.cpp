#include "ui/screen.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_memo.h"
#include "ui/db_navigator.h"
#include "ui/db_rich_edit.h"
#include "ui/testing/scripted_desktop.h"
#include "ui_test_support.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace uitest;
using namespace zvtest;

namespace {

// A register screen as the programs build them: fields on two pages, a list,
// a navigator and the four buttons.
class PeopleScreen : public Screen {
public:
    // The order of creation counts: name comes before notes on the first page, and the tests
    // expect Enter on name to land on notes. The group and minutes fields sit on the second page
    // so that tests can check a field whose page is not in front.
    explicit PeopleScreen(Dataset* people, QWidget* parent = nullptr) : Screen(parent) {
        setWindowTitle(QStringLiteral("Cadastro de Pessoas"));
        auto* layout = new QVBoxLayout(this);
        auto* pages = new QTabWidget(this);
        auto* first = new QWidget;
        auto* firstLayout = new QVBoxLayout(first);
        name = new DbLineEdit(people, QStringLiteral("Nome"));
        notes = new DbMemo;
        notes->bind(people, QStringLiteral("Obs"));
        firstLayout->addWidget(name);
        firstLayout->addWidget(notes);
        auto* second = new QWidget;
        auto* secondLayout = new QVBoxLayout(second);
        group = new DbLineEdit(people, QStringLiteral("CdGrupo"));
        minutes = new DbRichEdit;
        minutes->bind(people, QStringLiteral("Ata"));
        secondLayout->addWidget(group);
        secondLayout->addWidget(minutes);
        pages->addTab(first, QStringLiteral("Dados"));
        pages->addTab(second, QStringLiteral("Outros"));
        tabs = pages;
        layout->addWidget(pages);
        list = new DbGrid(this);
        list->bind(people, {QStringLiteral("Nome")});
        layout->addWidget(list);
        navigator = new DbNavigator(this);
        navigator->bind(people);
        layout->addWidget(navigator);
        newButton = new QPushButton(QStringLiteral("Novo"), this);
        saveButton = new QPushButton(QStringLiteral("Salvar"), this);
        cancelButton = new QPushButton(QStringLiteral("Cancelar"), this);
        layout->addWidget(newButton);
        layout->addWidget(saveButton);
        layout->addWidget(cancelButton);
        removeAction = new QAction(QStringLiteral("Remover"), this);
        watchForUnsavedChanges(people);
        // The first list is enabled while browsing, the second while a row is edited or inserted.
        // With the dataset closed neither applies, so New and Save are both off. An action goes in
        // the same list as the widgets.
        bindStateButtons(people, {newButton, removeAction, list, navigator},
                         {saveButton, cancelButton});
    }
    DbLineEdit* name;
    DbMemo* notes;
    DbLineEdit* group;
    DbRichEdit* minutes;
    QTabWidget* tabs;
    DbGrid* list;
    DbNavigator* navigator;
    QPushButton* newButton;
    QPushButton* saveButton;
    QPushButton* cancelButton;
    QAction* removeAction;
};

}  // namespace

class ScreenTest : public QObject {
    Q_OBJECT
    Fixture fx;
    // Declared after the fixture so that it is destroyed before the database it reads from.
    std::unique_ptr<Dataset> people;

private slots:
    // The title of message boxes is compared with this name, so it has to be set before the first
    // test runs.
    void initTestCase() { QApplication::setApplicationDisplayName(QStringLiteral("Zelvara")); }

    // Rows are ordered by Nome, so every test starts on Ana with Bruno next. The dataset is
    // rebuilt each time, so edits and hooks left by one test do not reach another.
    void init() {
        fx.open();
        fx.addPerson(QStringLiteral("Ana"));
        fx.addPerson(QStringLiteral("Bruno"));
        people = std::make_unique<Dataset>(fx.db());
        people->setTable(QStringLiteral("Pessoa"));
        people->setOrder(QStringLiteral("Nome"));
        people->open();
    }
    void cleanup() { people.reset(); }

    // Typing into the memo puts the row into edit, and it stays so until the cancel near the end.
    // The later steps therefore run with the browsing controls disabled, which is why some are
    // enabled by hand.
    void enterMovesOnLikeTabButStaysInEditors() {
        ScriptedDesktop desk;
        PeopleScreen screen(people.get());
        QVERIFY(showActive(&screen));
        // A QLineEdit emits returnPressed when Enter reaches it, so a count of zero shows the
        // screen took the key first.
        QSignalSpy returnPressed(screen.name, &QLineEdit::returnPressed);
        QSignalSpy saveClicked(screen.saveButton, &QPushButton::clicked);
        screen.name->setFocus();

        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), screen.notes);
        QCOMPARE(returnPressed.count(), 0);  // swallowed
        QCOMPARE(saveClicked.count(), 0);    // and no default button pressed

        // In the memo Enter is a new line.
        typeText(QStringLiteral("linha"));
        press(Qt::Key_Return);
        typeText(QStringLiteral("dois"));
        QCOMPARE(QApplication::focusWidget(), screen.notes);
        QCOMPARE(people->text(QStringLiteral("Obs")), QStringLiteral("linha\ndois"));

        // In the rich-text editor too.
        screen.tabs->setCurrentIndex(1);
        // The second page had to come forward first, since a widget on a hidden page cannot take
        // the focus.
        screen.minutes->setFocus();
        press(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), screen.minutes);
        // An empty text document already has one block, so a single Enter makes two.
        QCOMPARE(screen.minutes->document()->blockCount(), 2);

        // The keypad's Enter moves on as well, and a focused button is pressed.
        screen.group->setFocus();
        press(Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(QApplication::focusWidget() != screen.group);
        // Set by hand so that this step does not rest on the dataset's state; a disabled button
        // would take neither the focus nor the key.
        screen.saveButton->setEnabled(true);
        screen.saveButton->setFocus();
        press(Qt::Key_Return);
        QCOMPARE(saveClicked.count(), 1);
        QCOMPARE(QApplication::focusWidget(), screen.saveButton);

        // A list that chooses with Enter keeps it.
        Screen::keepEnterIn(screen.list);
        // The view emits this signal itself when Enter reaches it, so one emission together with
        // unchanged focus shows that the key was left to the list.
        QSignalSpy chosen(screen.list, &QAbstractItemView::activated);
        // The row is still being edited, which disables the list, and a disabled list cannot take
        // the focus.
        screen.list->setEnabled(true);
        screen.list->setFocus();
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), screen.list);
        QCOMPARE(chosen.count(), 1);
        people->cancel();
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    // Since exec blocks, the key has to be sent from a timer that fires inside the modal loop. The
    // result 99 is neither Accepted nor Rejected, so both emergency exits fail the comparison
    // instead of passing as an Escape.
    void escapeEndsTheModalScreen() {
        ScriptedDesktop desk;
        PeopleScreen screen(people.get());
        QSignalSpy closed(&screen, &Screen::closed);
        QTimer::singleShot(0, &screen, [&] {
            screen.activateWindow();
            // Keys need an active window. If the screen does not get there, the loop is ended at
            // once.
            if (!QTest::qWaitForWindowActive(&screen))
                return screen.done(99);
            screen.name->setFocus();
            press(Qt::Key_Escape);
        });
        // The screen is the timer's context, so the call is dropped if the screen is destroyed
        // before the five seconds are up.
        QTimer::singleShot(5000, &screen, [&] { screen.done(99); });  // a stuck test ends
        QCOMPARE(screen.exec(), int(QDialog::Rejected));
        QCOMPARE(closed.count(), 1);
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    // Yes does not save by itself: it keeps the screen open with the row still in edit. Cancel
    // discards the change and lets the screen close.
    void closingWhileEditingAsksToSave_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("Yes keeps the screen open") << int(Desktop::Yes) << true;
        QTest::newRow("Cancel drops the change and closes") << int(Desktop::Cancel) << false;
    }
    void closingWhileEditingAsksToSave() {
        QFETCH(int, answer);
        QFETCH(bool, staysOpen);
        ScriptedDesktop desk;
        PeopleScreen screen(people.get());
        QVERIFY(showActive(&screen));
        screen.name->setFocus();
        // With the old name selected, the first key replaces it, so the field holds "Zé" and
        // nothing of "Ana".
        screen.name->selectAll();
        typeText(QStringLiteral("Zé"));
        QCOMPARE(people->state(), Dataset::State::Edit);

        // Queued before Escape because the question is raised and answered while the key is being
        // handled; the checks follow without waiting.
        desk.answer(Desktop::Button(answer));
        press(Qt::Key_Escape);

        QCOMPARE(desk.messages().size(), 1);
        const ScriptedDesktop::Message asked = desk.lastMessage();
        QCOMPARE(asked.kind, Desktop::Kind::Question);
        QCOMPARE(asked.title, QStringLiteral("Zelvara"));
        QCOMPARE(asked.text, QStringLiteral("Deseja salvar as alterações antes de sair ?"));
        QCOMPARE(asked.buttons, Desktop::Buttons(Desktop::Yes | Desktop::Cancel));
        QCOMPARE(screen.isVisible(), staysOpen);
        if (staysOpen) {
            QCOMPARE(people->state(), Dataset::State::Edit);
            QCOMPARE(screen.name->text(), QStringLiteral("Zé"));
            people->post();
            // The lookup goes by the person's name, so a positive Cod proves that the post reached
            // the database. In the other branch a null shows that no such row was written.
            QCOMPARE(fx.stored(QStringLiteral("Cod"), QStringLiteral("Zé")).toInt() > 0, true);
        } else {
            QCOMPARE(people->state(), Dataset::State::Browse);
            QCOMPARE(people->text(QStringLiteral("Nome")), QStringLiteral("Ana"));
            QVERIFY(fx.stored(QStringLiteral("Cod"), QStringLiteral("Zé")).isNull());
        }
    }

    void closingWhileBrowsingAsksNothing() {
        ScriptedDesktop desk;
        PeopleScreen screen(people.get());
        QVERIFY(showActive(&screen));
        QVERIFY(screen.close());
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    void toolButtonsFollowTheState() {
        ScriptedDesktop desk;
        PeopleScreen screen(people.get());
        QVERIFY(showActive(&screen));
        // Checks both groups at once, the second being the opposite of the first. A failed
        // comparison returns from the lambda only, so the test itself carries on to its next step.
        auto browsingOnly = [&](bool browsing) {
            QCOMPARE(screen.newButton->isEnabled(), browsing);
            QCOMPARE(screen.removeAction->isEnabled(), browsing);
            QCOMPARE(screen.list->isEnabled(), browsing);
            QCOMPARE(screen.navigator->isEnabled(), browsing);
            QCOMPARE(screen.saveButton->isEnabled(), !browsing);
            QCOMPARE(screen.cancelButton->isEnabled(), !browsing);
        };
        browsingOnly(true);

        screen.name->setFocus();
        typeText(QStringLiteral("x"));
        browsingOnly(false);
        // Saving through the screen turns a failure into a message and a false result, so true
        // here means the row was written.
        QVERIFY(screen.post(*people));
        browsingOnly(true);

        // Inserting counts as editing for the buttons, although the dataset state differs.
        people->append();
        browsingOnly(false);
        people->cancel();
        browsingOnly(true);

        // Closed is neither browsing nor editing, so the helper does not fit and both sides are
        // checked as disabled.
        people->close();
        QVERIFY(!screen.newButton->isEnabled());
        QVERIFY(!screen.saveButton->isEnabled());
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    void aRefusedSaveShowsWhyAndFocusesTheField() {
        ScriptedDesktop desk;
        PeopleScreen screen(people.get());
        QVERIFY(showActive(&screen));
        people->append();
        screen.newButton->setFocus();
        QVERIFY(!screen.post(*people));
        QCOMPARE(desk.messages().size(), 1);
        QCOMPARE(desk.lastMessage().text, QStringLiteral("O campo 'Nome' deve ser preenchido."));
        QCOMPARE(QApplication::focusWidget(), screen.name);
        QCOMPARE(people->state(), Dataset::State::Insert);

        // A field on a page not in front: the page comes forward.
        people->beforePost = [](Dataset&) {
            throw RuleError(QStringLiteral("Defina o Grupo !"), QStringLiteral("cdgrupo"));
        };
        people->setValue(QStringLiteral("Nome"), QStringLiteral("Carla"));
        QVERIFY(!screen.post(*people));
        QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Information);
        QCOMPARE(desk.lastMessage().text, QStringLiteral("Defina o Grupo !"));
        QCOMPARE(screen.tabs->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), screen.group);
        people->cancel();
    }

    // The screen's attempt runs the callable and returns false when it throws, after showing the
    // error. It works here on a screen that was never shown.
    void dataLayerErrorsShowInTheErrorBox() {
        ScriptedDesktop desk;
        PeopleScreen screen(people.get());
        QVERIFY(
            !screen.attempt([&] { fx.db().exec(QStringLiteral("SELECT * FROM NoSuchTable")); }));
        QCOMPARE(desk.messages().size(), 1);
        QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Error);
        QCOMPARE(desk.lastMessage().title, QStringLiteral("Zelvara"));
        // Only the table name is looked for, in either case, so the rest of the wording may vary.
        QVERIFY(
            desk.lastMessage().text.contains(QStringLiteral("NoSuchTable"), Qt::CaseInsensitive));
    }

    // The secretary shows the same screens inside MDI sub-windows.
    // A narrow screen of its own opens wide enough for its title; a wide one
    // keeps its width.
    void aScreenIsAsWideAsItsTitle() {
        Screen narrow;
        narrow.setWindowTitle(QStringLiteral("Cadastro de Departamentos"));
        narrow.resize(120, 200);
        QVERIFY(zvtest::showActive(&narrow));
        QFont bold = QApplication::font();
        bold.setBold(true);
        QVERIFY(narrow.width() > QFontMetrics(bold).horizontalAdvance(narrow.windowTitle()));
        QCOMPARE(narrow.width(), narrow.titleWidth());
        Screen wide;
        wide.setWindowTitle(QStringLiteral("Bairro"));
        wide.resize(700, 200);
        QVERIFY(zvtest::showActive(&wide));
        QCOMPARE(wide.width(), 700);
    }

    // A screen that grows past the bottom of the screen comes back inside it.
    void aGrownScreenStaysOnTheScreen() {
        Screen grown;
        auto* layout = new QVBoxLayout(&grown);
        auto* panel = new QWidget;
        panel->setMinimumHeight(200);
        layout->addWidget(panel);
        QVERIFY(zvtest::showActive(&grown));
        const QRect room = grown.screen()->availableGeometry();
        grown.move(room.left() + 10, room.bottom() - 120);
        grown.keepOnScreen();
        QVERIFY2(
            grown.frameGeometry().bottom() <= room.bottom(),
            qPrintable(
                QStringLiteral("%1 > %2").arg(grown.frameGeometry().bottom()).arg(room.bottom())));
        QVERIFY(grown.frameGeometry().top() >= room.top());
    }

    // The secretary shows the same screens inside MDI sub-windows.
    void insideAnMdiSubWindow() {
        ScriptedDesktop desk;
        QMdiArea area;
        area.resize(800, 600);
        // Created on the heap because the sub-window takes the screen as its child, and the area
        // deletes both at the end.
        auto* screen = new PeopleScreen(people.get());
        QMdiSubWindow* sub = area.addSubWindow(screen);
        QVERIFY(showActive(&area));
        sub->show();
        screen->name->setFocus();
        QVERIFY(screen->name->hasFocus());
        press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), screen->notes);

        screen->name->setFocus();
        typeText(QStringLiteral("Ângela"));
        desk.answer(Desktop::Yes);
        // The sub-window asks the widget inside it to close and stays when that is refused, so the
        // screen's question also guards the sub-window.
        QVERIFY(!sub->close());  // Yes: stays
        QCOMPARE(desk.messages().size(), 1);
        desk.answer(Desktop::Cancel);
        QVERIFY(sub->close());
        QCOMPARE(people->state(), Dataset::State::Browse);
        QCOMPARE(desk.messages().size(), 2);
    }

    void escapeClosesTheMdiSubWindow() {
        ScriptedDesktop desk;
        QMdiArea area;
        area.resize(800, 600);
        // Both pointers are guarded because closing may delete the objects; they then turn null
        // and can still be tested.
        QPointer<PeopleScreen> screen = new PeopleScreen(people.get());
        screen->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QMdiSubWindow> sub = area.addSubWindow(screen);
        QVERIFY(showActive(&area));
        sub->show();
        screen->name->setFocus();
        press(Qt::Key_Escape);
        // Closing and deletion may finish in a later turn of the event loop, hence the polling.
        // The null test comes first because the sub-window may already be gone.
        QTRY_VERIFY(!sub || !sub->isVisible());
        QTRY_VERIFY(screen.isNull());
        QCOMPARE(area.subWindowList().size(), 0);
        ZV_VERIFY_NO_MESSAGE(desk);
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so its generated moc code has to be
// included after it.
QTEST_MAIN(ScreenTest)
#include "screen_test.moc"
