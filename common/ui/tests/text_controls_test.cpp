#include "ui/calculator.h"
#include "ui/db_amount_edit.h"
#include "ui/db_check_box.h"
#include "ui/db_date_edit.h"
#include "ui/db_line_edit.h"
#include "ui/db_mask_edit.h"
#include "ui/db_memo.h"
#include "ui/db_rich_edit.h"
#include "ui/formats.h"
#include "ui/screen.h"
#include "ui/testing/scripted_desktop.h"
#include "ui_test_support.h"

#include <QAction>
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QToolTip>
#include <QVBoxLayout>

using namespace uitest;
using namespace zvtest;

namespace {

// One control of each kind on the person register, each with a neighbour
// to move the focus to.
class EntryScreen : public Screen {
public:
    // The name field doubles as the place the focus goes when another control is left, so it has
    // to stay able to take the focus.
    explicit EntryScreen(Dataset* people) {
        auto* layout = new QVBoxLayout(this);
        name = new DbLineEdit(people, QStringLiteral("Nome"));
        group = new DbLineEdit(people, QStringLiteral("CdGrupo"));
        amount = new DbAmountEdit(people, QStringLiteral("Valor"));
        date = new DbDateEdit(people, QStringLiteral("Data"));
        month = new DbMaskEdit(people, QStringLiteral("MesRef"));
        cnpj = new DbMaskEdit(people, QStringLiteral("CNPJ"));
        active = new DbCheckBox(QStringLiteral("Ativo"));
        active->bind(people, QStringLiteral("Ativo"));
        notes = new DbMemo;
        notes->bind(people, QStringLiteral("Obs"));
        minutes = new DbRichEdit;
        minutes->bind(people, QStringLiteral("Ata"));
        // The element type is spelled out because the pointers have different classes and no
        // common type could be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{name, group, amount, date, month, cnpj,
                                                          active, notes, minutes})
            layout->addWidget(w);
    }
    DbLineEdit* name;
    DbLineEdit* group;
    DbAmountEdit* amount;
    DbDateEdit* date;
    DbMaskEdit* month;
    DbMaskEdit* cnpj;
    DbCheckBox* active;
    DbMemo* notes;
    DbRichEdit* minutes;
};

}  // namespace

class TextControlsTest : public QObject {
    Q_OBJECT
    Fixture fx;
    std::unique_ptr<Dataset> people;
    // Declared after the dataset so that the controls are destroyed before the dataset they are
    // bound to.
    std::unique_ptr<EntryScreen> screen;

    // Line edits get their content selected, so the first key replaces the old value. The cast
    // gives null for the memo, rich text and check box, which then only receive the focus.
    void startTyping(QWidget* control) {
        control->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->selectAll();
    }
    // Leaving is what reformats an amount and checks a date. It has no effect when the name field
    // itself holds the focus.
    void leave() { screen->name->setFocus(); }

private slots:
    // Ana starts with group 1 and amount 10,00, Bruno with group 2 and 20,00; the expected texts
    // below rest on these values and on the order by Nome.
    void init() {
        fx.open();
        fx.addPerson(QStringLiteral("Ana"), 1, 10.0);
        fx.addPerson(QStringLiteral("Bruno"), 2, 20.0);
        people = std::make_unique<Dataset>(fx.db());
        people->setTable(QStringLiteral("Pessoa"));
        people->setOrder(QStringLiteral("Nome"));
        // The mask has three parts separated by semicolons: the pattern, whether its fixed
        // characters are stored, and the character shown for an empty place. With 1 the month is
        // stored as "12/2026"; with 0 the next mask stores bare digits.
        people->setEditMask(QStringLiteral("MesRef"), QStringLiteral("!00/0000;1;_"));
        people->setEditMask(QStringLiteral("CNPJ"), QStringLiteral("00.000.000/0000-00;0;_"));
        people->open();
        screen = std::make_unique<EntryScreen>(people.get());
        QVERIFY(showActive(screen.get()));
    }
    // The screen goes first because its controls are still bound to the dataset.
    void cleanup() {
        screen.reset();
        people.reset();
    }

    void typingEditsTheRowAndIsSaved() {
        ScriptedDesktop desk;
        QCOMPARE(screen->name->text(), QStringLiteral("Ana"));
        startTyping(screen->name);
        typeText(QStringLiteral("João"));
        QCOMPARE(people->state(), Dataset::State::Edit);
        // The typed text is in the dataset before the field is left or the row is saved.
        QCOMPARE(people->text(QStringLiteral("Nome")), QStringLiteral("João"));
        people->post();
        // Finding group 1 under the new name shows that Ana's own row was renamed and no other was
        // added.
        QCOMPARE(fx.stored(QStringLiteral("CdGrupo"), QStringLiteral("João")).toInt(), 1);
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    void textLongerThanTheColumnIsCut() {
        startTyping(screen->name);
        QSignalSpy limit(screen->name, &DbLineEdit::limitReached);
        typeText(QStringLiteral("Sebastiãoz"));
        QVERIFY(limit.isEmpty());
        // The edit stops at the column's size and says so at the next key.
        typeText(QStringLiteral("inho"));
        QCOMPARE(screen->name->text(), QStringLiteral("Sebastiãoz"));
        QCOMPARE(limit.size(), 4);
        QCOMPARE(limit.first().first().toInt(), 10);
        QCOMPARE(QToolTip::text(), QStringLiteral("Este campo aceita no máximo 10 caracteres."));
        // A chosen part may be typed over: no word then.
        screen->name->setSelection(9, 1);
        typeText(QStringLiteral("a"));
        QCOMPARE(limit.size(), 4);
        QCOMPARE(screen->name->text(), QStringLiteral("Sebastiãoa"));
        screen->name->setText(QStringLiteral("Sebastiãoz"));
        people->post();
        QCOMPARE(fx.stored(QStringLiteral("CdGrupo"), QStringLiteral("Sebastiãoz")).toInt(), 1);
        // A value set from elsewhere is cut the same way.
        people->setValue(QStringLiteral("Nome"), QStringLiteral("Bartolomeu de Gusmão"));
        QCOMPARE(screen->name->text(), QStringLiteral("Bartolomeu"));
        // A shown-only edit shows the start of a text longer than itself.
        screen->name->setFieldReadOnly(true);
        people->setValue(QStringLiteral("Nome"), QStringLiteral("Sebastiana"));
        QCOMPARE(screen->name->text(), QStringLiteral("Sebastiana"));
        QCOMPARE(screen->name->cursorPosition(), 0);
        screen->name->setFieldReadOnly(false);
        people->cancel();
    }

    void aSmallerLimitOfTheScreenHoldsUnderTheColumnsSize() {
        ScriptedDesktop desk;
        QSignalSpy limit(screen->name, &DbLineEdit::limitReached);
        // The screen's own limit survives moving between rows and editing.
        screen->name->setMaxLength(6);
        people->next();
        people->first();
        startTyping(screen->name);
        typeText(QStringLiteral("Joaquina"));
        QCOMPARE(screen->name->text(), QStringLiteral("Joaqui"));
        QCOMPARE(limit.last().first().toInt(), 6);
        people->post();
        QCOMPARE(fx.stored(QStringLiteral("CdGrupo"), QStringLiteral("Joaqui")).toInt(), 1);
        people->next();
        QCOMPARE(screen->name->maxLength(), 6);
        // A value stored longer than the screen's limit is shown whole.
        const int group = people->value(QStringLiteral("CdGrupo")).toInt();
        people->setValue(QStringLiteral("Nome"), QStringLiteral("Brunilde"));
        QCOMPARE(screen->name->text(), QStringLiteral("Brunilde"));
        people->post();
        QCOMPARE(fx.stored(QStringLiteral("CdGrupo"), QStringLiteral("Brunilde")).toInt(), group);
        // A limit larger than the column: the column's size is the ceiling.
        screen->name->setMaxLength(40);
        people->first();
        QCOMPARE(screen->name->maxLength(), 10);
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    void controlsFollowTheCurrentRowAndCancel() {
        people->next();
        QCOMPARE(screen->name->text(), QStringLiteral("Bruno"));
        QCOMPARE(screen->group->text(), QStringLiteral("2"));
        QCOMPARE(screen->amount->text(), QStringLiteral("20,00"));
        startTyping(screen->group);
        typeText(QStringLiteral("7x"));  // a code takes digits only
        // The x was dropped on the way in, so the field reads 7 and not an invalid code.
        QCOMPARE(people->value(QStringLiteral("CdGrupo")).toInt(), 7);
        people->cancel();
        QCOMPARE(screen->group->text(), QStringLiteral("2"));
        people->close();
        // With no row to show, the control is emptied and locked, so nothing can be typed into a
        // closed dataset.
        QCOMPARE(screen->name->text(), QString());
        QVERIFY(screen->name->isReadOnly());
    }

    // Each row gives the keys, the text just after the last key, the number held by the field and
    // the text once the focus has left. The last column switches the minus sign on.
    void amountsTypedTheBrazilianWay_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("whileTyping");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("afterLeaving");
        QTest::addColumn<bool>("allowNegative");
        QTest::newRow("thousands point and comma") << "1.234,5"
                                                   << "1.234,5" << 1234.5 << "1.234,50" << false;
        // In the row above, the point is kept because a comma follows as the decimal sign. Here no
        // comma is typed, so the point itself becomes the decimal comma and the value is 12.5, not
        // 125.
        QTest::newRow("point becomes comma") << "12.5"
                                             << "12,5" << 12.5 << "12,50" << false;
        QTest::newRow("minus ignored") << "-7"
                                       << "7" << 7.0 << "7,00" << false;
        QTest::newRow("minus kept where a balance may be negative")
            << "-7,5"
            << "-7,5" << -7.5 << "-7,50" << true;
        // Two decimals are shown after leaving, yet the field keeps all four: 0,1256 reads 0,13
        // but is stored as 0.1256.
        QTest::newRow("four decimals held") << "0,1256"
                                            << "0,1256" << 0.1256 << "0,13" << false;
    }
    void amountsTypedTheBrazilianWay() {
        QFETCH(QString, keys);
        QFETCH(QString, whileTyping);
        QFETCH(double, stored);
        QFETCH(QString, afterLeaving);
        QFETCH(bool, allowNegative);
        screen->amount->setAllowNegative(allowNegative);
        // The mask removes the vertical alignment flags, leaving only the horizontal one to
        // compare.
        QCOMPARE(screen->amount->alignment() & Qt::AlignRight, Qt::AlignRight);
        startTyping(screen->amount);
        typeText(keys);
        QCOMPARE(screen->amount->text(), whileTyping);
        QCOMPARE(people->state(), Dataset::State::Edit);
        QCOMPARE(people->asDouble(QStringLiteral("Valor")), stored);
        leave();
        QCOMPARE(screen->amount->text(), afterLeaving);
        people->post();
        // Compared after leaving and posting, which proves that the rounded text was not written
        // back over the exact value.
        QCOMPARE(fx.stored(QStringLiteral("Valor"), QStringLiteral("Ana")).toDouble(), stored);
    }

    // F2 (or the edit's button) opens the calculator on the amount shown;
    // its result goes in as typed, so the row is edited and saved with it.
    void calculatorResultGoesIntoTheAmount_data() {
        // The display column is what the calculator shows before Enter, which may be just the last
        // operand. Enter finishes the pending operation, so the stored value can differ from it.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<double>("stored");
        // The calculator starts from Ana's 10,00, so adding 2,5 gives 12,50 without clearing
        // first.
        QTest::newRow("on the amount shown") << "+2,5="
                                             << "12,50" << 12.5;
        // C drops the starting amount. Then 12*3 makes 36, the display shows the 6 just typed, and
        // Enter takes it off to leave 30.
        QTest::newRow("a new sum") << "C12*3-6"
                                   << "6" << 30.0;
        QTest::newRow("division") << "C10/4"
                                  << "4" << 2.5;
        // The backspace turns 19 into 1 and the 5 makes it 15. With 1 pending the display reads 1,
        // and Enter gives 16.
        QTest::newRow("rub out a digit") << "C19\b5+1"
                                         << "1" << 16.0;
    }
    void calculatorResultGoesIntoTheAmount() {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        QFETCH(double, stored);
        ScriptedDesktop desk;
        startTyping(screen->amount);  // Ana's 10,00
        press(Qt::Key_F2);
        // Returns the popup while it is open and null once it has closed, which the tests use to
        // wait for the closing.
        CalculatorPopup* calc = screen->amount->calculator();
        QVERIFY(calc && calc->isVisible());
        keys.replace(QStringLiteral("\\b"), QStringLiteral("\b"));
        for (const QChar k : keys)
            calc->press(k);
        QCOMPARE(calc->findChild<QLabel*>(QStringLiteral("Visor"))->text(), display);
        QTest::keyClick(calc, Qt::Key_Return);
        // The popup may need a turn of the event loop to go away, so this is polled and the
        // pointer in calc is not used again.
        QTRY_VERIFY(!screen->amount->calculator());
        QCOMPARE(screen->amount->text(), formats::amount(stored));
        QCOMPARE(people->state(), Dataset::State::Edit);
        people->post();
        QCOMPARE(fx.stored(QStringLiteral("Valor"), QStringLiteral("Ana")).toDouble(), stored);
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    // Covers three ways to end without a value: an error, a negative result and a read-only
    // amount. The row must still be in Browse after the first two.
    void calculatorWithoutAResultChangesNothing() {
        startTyping(screen->amount);
        press(Qt::Key_F2);
        CalculatorPopup* calc = screen->amount->calculator();
        QVERIFY(calc);
        for (const QChar k : QStringLiteral("C5/0="))
            calc->press(k);
        QCOMPARE(calc->findChild<QLabel*>(QStringLiteral("Visor"))->text(), QStringLiteral("Erro"));
        QTest::keyClick(calc, Qt::Key_Return);  // nothing to hand over: stays open
        QVERIFY(calc->isVisible());
        QTest::keyClick(calc, Qt::Key_Escape);
        QTRY_VERIFY(!screen->amount->calculator());
        // A negative result where the amount takes no sign is not put in.
        press(Qt::Key_F2);
        // Fetched again because the earlier popup is gone and its pointer no longer holds.
        calc = screen->amount->calculator();
        // The leading minus subtracts from the 10,00 on display, giving -10. The amount does not
        // accept a sign here, so the popup closes and the old text stays.
        for (const QChar k : QStringLiteral("-20"))
            calc->press(k);
        QTest::keyClick(calc, Qt::Key_Return);
        QTRY_VERIFY(!screen->amount->calculator());
        QCOMPARE(screen->amount->text(), QStringLiteral("10,00"));
        QCOMPARE(people->state(), Dataset::State::Browse);

        // A total shown read-only offers no calculator, neither button nor F2.
        screen->amount->setReadOnly(true);
        // The button is an action inside the edit, found by its object name. It is hidden while
        // the amount is read-only and comes back when that is lifted.
        auto* button = screen->amount->findChild<QAction*>(QStringLiteral("Calculadora"));
        QVERIFY(button && !button->isVisible());
        press(Qt::Key_F2);
        QVERIFY(!screen->amount->calculator());
        screen->amount->setReadOnly(false);
        QVERIFY(button->isVisible());
    }

    // However the box is entered, its text is selected: the first key
    // replaces it, and the screen hears that the user edited.
    void enteringAnAmountReplacesWhatItShows_data() {
        QTest::addColumn<int>("reason");
        QTest::newRow("tab") << int(Qt::TabFocusReason);
        QTest::newRow("mouse") << int(Qt::MouseFocusReason);
        QTest::newRow("set by the screen") << int(Qt::OtherFocusReason);
    }
    void enteringAnAmountReplacesWhatItShows() {
        QFETCH(int, reason);
        people->setValue(QStringLiteral("Valor"), 0.0);
        people->post();
        QCOMPARE(screen->amount->text(), QStringLiteral("0,00"));
        QSignalSpy edited(screen->amount, &QLineEdit::textEdited);
        if (reason == Qt::MouseFocusReason)
            QTest::mouseClick(screen->amount, Qt::LeftButton, {}, screen->amount->rect().center());
        else
            screen->amount->setFocus(Qt::FocusReason(reason));
        QTRY_COMPARE(screen->amount->selectedText(), QStringLiteral("0,00"));
        typeText(QStringLiteral("5"));
        QCOMPARE(edited.count(), 1);
        QCOMPARE(people->asDouble(QStringLiteral("Valor")), 5.0);
        leave();
        QCOMPARE(screen->amount->text(), QStringLiteral("5,00"));
    }

    // Focused, the box shows the decimals it holds beyond the cent; left, the
    // cents again.
    void aFocusedAmountShowsEveryDecimal() {
        people->setValue(QStringLiteral("Valor"), 52.495);
        people->post();
        QCOMPARE(screen->amount->text(), QStringLiteral("52,50"));
        screen->amount->setFocus(Qt::TabFocusReason);
        QCOMPARE(screen->amount->text(), QStringLiteral("52,495"));
        QCOMPARE(screen->amount->selectedText(), QStringLiteral("52,495"));
        leave();
        QCOMPARE(screen->amount->text(), QStringLiteral("52,50"));
    }

    // Twelve integer digits at most, typed or pasted: 999.999.999.999,99.
    void anAmountTakesTwelveIntegerDigits() {
        startTyping(screen->amount);
        typeText(QStringLiteral("9999999999999,99"));
        QCOMPARE(screen->amount->text(), QStringLiteral("999999999999,99"));
        QCOMPARE(people->asDouble(QStringLiteral("Valor")), 999999999999.99);
        startTyping(screen->amount);
        screen->amount->insert(QStringLiteral("1000000000000"));
        QCOMPARE(screen->amount->text(), QStringLiteral("999999999999,99"));
        people->cancel();
    }

    // An empty amount is stored as null and not as zero, so a missing value stays distinct from
    // 0,00.
    void anEmptiedAmountStoresNothing() {
        startTyping(screen->amount);
        press(Qt::Key_Delete);
        QVERIFY(people->isNull(QStringLiteral("Valor")));
        people->post();
        QVERIFY(fx.stored(QStringLiteral("Valor"), QStringLiteral("Ana")).isNull());
    }

    void maskedFieldsStoreWhatTheirMaskSays() {
        ScriptedDesktop desk;
        startTyping(screen->month);
        // Clears the selection made by startTyping and puts the first digit in the first place of
        // the mask.
        screen->month->setCursorPosition(0);
        typeText(QStringLiteral("122026"));
        QCOMPARE(people->text(QStringLiteral("MesRef")), QStringLiteral("12/2026"));
        startTyping(screen->cnpj);
        screen->cnpj->setCursorPosition(0);
        typeText(QStringLiteral("12345678000190"));
        QCOMPARE(screen->cnpj->displayText(), QStringLiteral("12.345.678/0001-90"));
        // The punctuation on screen belongs to the mask alone: 18 characters are shown, but only
        // the 14 digits reach the field.
        QCOMPARE(people->text(QStringLiteral("CNPJ")), QStringLiteral("12345678000190"));
        people->post();
        QCOMPARE(fx.stored(QStringLiteral("MesRef"), QStringLiteral("Ana")).toString(),
                 QStringLiteral("12/2026"));
        QCOMPARE(fx.stored(QStringLiteral("CNPJ"), QStringLiteral("Ana")).toString(),
                 QStringLiteral("12345678000190"));

        // Read back, the digits show under the mask again.
        people->next();
        // Moving away and back makes the controls load the row again, so the texts below come from
        // the field and not from what was typed.
        people->first();
        QCOMPARE(screen->cnpj->displayText(), QStringLiteral("12.345.678/0001-90"));
        QCOMPARE(screen->month->displayText(), QStringLiteral("12/2026"));
        // A row without them shows the empty mask.
        people->next();
        // Bruno has no month, so each digit place shows the blank character while the slash stays.
        QCOMPARE(screen->month->displayText(), QStringLiteral("__/____"));
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    void aMaskGivenToTheEditWins() {
        // This mask asks for digits only, whereas the dataset's own mask for the field would have
        // stored "03/2026".
        screen->month->setEditMask(QStringLiteral("00/0000;0;_"));
        startTyping(screen->month);
        screen->month->setCursorPosition(0);
        typeText(QStringLiteral("032026"));
        QCOMPARE(people->text(QStringLiteral("MesRef")), QStringLiteral("032026"));
        people->cancel();
    }

    void datesAreTypedDayMonthYearAndMayBeEmpty() {
        ScriptedDesktop desk;
        startTyping(screen->date);
        screen->date->setCursorPosition(0);
        // Only digits are typed, as the edit supplies the slashes: 05, 01 and 2026 become 5
        // January 2026.
        typeText(QStringLiteral("05012026"));
        QCOMPARE(people->value(QStringLiteral("Data")).toDate(), QDate(2026, 1, 5));
        leave();
        QCOMPARE(screen->date->text(), QStringLiteral("05/01/2026"));
        people->post();
        // The stored value comes back in the database's own form, so it is converted by column
        // type before being compared with a date.
        QCOMPARE(Dialect::fromDb(fx.stored(QStringLiteral("Data"), QStringLiteral("Ana")),
                                 ColType::Date),
                 QVariant(QDate(2026, 1, 5)));

        startTyping(screen->date);
        press(Qt::Key_Delete);
        // An emptied date is null, and leaving it raises no warning, unlike a date that is filled
        // in but does not exist.
        QVERIFY(people->isNull(QStringLiteral("Data")));
        leave();
        people->post();
        QVERIFY(fx.stored(QStringLiteral("Data"), QStringLiteral("Ana")).isNull());
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    void aDayPickedInTheCalendarIsTaken() {
        ScriptedDesktop desk;
        screen->date->setFocus();
        press(Qt::Key_F4);
        QCalendarWidget* calendar = screen->date->calendar();
        QVERIFY(calendar && calendar->isVisible());
        // Stands in for clicking a day; the Return that follows closes the calendar with this date
        // taken.
        calendar->setSelectedDate(QDate(2026, 2, 14));
        press(Qt::Key_Return);  // in the calendar
        // The calendar is used through the same pointer after closing, so it has to be hidden and
        // not deleted at once.
        QVERIFY(!calendar->isVisible());
        QCOMPARE(screen->date->text(), QStringLiteral("14/02/2026"));
        QCOMPARE(people->value(QStringLiteral("Data")).toDate(), QDate(2026, 2, 14));
        QCOMPARE(people->state(), Dataset::State::Edit);
        QCOMPARE(QApplication::focusWidget(), screen->date);
        people->cancel();
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    // The digits fill the mask correctly, but February has no day 31. The field stays null while
    // typing, and the warning waits until the focus leaves.
    void aDateThatIsNoDateIsToldAndKeepsTheFocus() {
        ScriptedDesktop desk;
        startTyping(screen->date);
        screen->date->setCursorPosition(0);
        typeText(QStringLiteral("31022026"));
        QVERIFY(people->isNull(QStringLiteral("Data")));
        leave();
        QCOMPARE(desk.messages().size(), 1);
        QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Warning);
        QCOMPARE(desk.lastMessage().text, QStringLiteral("'31/02/2026' não é uma data válida!"));
        // The focus first moves to the name field and may be brought back only in a later turn of
        // the event loop, so it is polled.
        QTRY_COMPARE(QApplication::focusWidget(), screen->date);
        people->cancel();
    }

    void checkBoxMemoAndRichTextWriteTheirFields() {
        ScriptedDesktop desk;
        QVERIFY(!screen->active->isChecked());
        screen->active->setFocus();
        press(Qt::Key_Space);
        QCOMPARE(people->value(QStringLiteral("Ativo")).toBool(), true);

        screen->notes->setFocus();
        typeText(QStringLiteral("Mudou-se para Niterói"));
        QCOMPARE(people->text(QStringLiteral("Obs")), QStringLiteral("Mudou-se para Niterói"));

        screen->minutes->setFocus();
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        // Set before typing, so that the characters that follow are bold.
        screen->minutes->setCurrentCharFormat(bold);
        typeText(QStringLiteral("Ata nº 1"));
        const QString html = people->text(QStringLiteral("Ata"));
        QVERIFY2(Qt::mightBeRichText(html), qPrintable(html));
        // The field has to hold markup that includes the weight; plain text or HTML without it
        // would lose the bold.
        QVERIFY2(html.contains(QStringLiteral("font-weight")), qPrintable(html));
        people->post();

        // Another row and back: the stored rich text shows formatted.
        people->next();
        // Bruno has no minutes and is not active, so Ana's values must not linger in the controls.
        QCOMPARE(screen->minutes->toPlainText(), QString());
        QVERIFY(!screen->active->isChecked());
        people->first();
        QCOMPARE(screen->minutes->toPlainText(), QStringLiteral("Ata nº 1"));
        QTextCursor cursor(screen->minutes->document());
        // A cursor reports the format of the character before it, so position 2 reads the second
        // letter of the text.
        cursor.setPosition(2);
        QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
        QCOMPARE(screen->notes->toPlainText(), QStringLiteral("Mudou-se para Niterói"));
        QVERIFY(screen->active->isChecked());
        // A database may keep a boolean in another type, so the raw value is converted before the
        // comparison.
        QCOMPARE(Dialect::fromDb(fx.stored(QStringLiteral("Ativo"), QStringLiteral("Ana")),
                                 ColType::Bool),
                 QVariant(true));
        ZV_VERIFY_NO_MESSAGE(desk);
    }
};

QTEST_MAIN(TextControlsTest)
#include "text_controls_test.moc"
