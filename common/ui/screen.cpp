#include "ui/screen.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "ui/field_link.h"
#include "ui/state_buttons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QChildEvent>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace {

// Dynamic property that marks a control whose Enter is its own: keepEnterIn() sets it, and
// handleKey() and keyPressEvent() read it.
const char* const kKeepsEnter = "zvKeepsEnter";

QString appTitle() {
    return QGuiApplication::applicationDisplayName();
}

Screen* screenOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* s = qobject_cast<Screen*>(w))
            return s;
    return nullptr;
}

// Brings the tab pages (and stacked pages) that hold a control to the front.
void reveal(QWidget* control, QWidget* root) {
    // Climbs from the control to the root, so nested pages are all brought up. A QTabWidget keeps
    // its pages in an inner QStackedWidget; the tab widget is asked in that case, so that its tab
    // bar follows.
    for (QWidget* w = control; w && w != root; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stack)
            continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(w);
        else
            stack->setCurrentWidget(w);
    }
}

bool focusFieldWithin(QWidget* root, const QString& field, Dataset* dataset) {
    if (!root || field.isEmpty())
        return false;
    QWidget* best = nullptr;
    int bestScore = -1;
    for (FieldLink* link : root->findChildren<FieldLink*>()) {
        if (link->field().compare(field, Qt::CaseInsensitive) != 0)
            continue;
        if (dataset && link->dataset() != dataset)
            continue;
        QWidget* control = link->control();
        // A control that refuses focus can still be reached if it has a focus proxy.
        if (control->focusPolicy() == Qt::NoFocus && !control->focusProxy())
            continue;
        // An enabled, writable control on show is the one the user expects.
        const int score = (control->isEnabled() ? 4 : 0) + (link->canWrite() ? 2 : 0) +
                          (control->isVisibleTo(root) ? 1 : 0);
        // Being enabled weighs most, then writable, then visible. An enabled, writable control on
        // a hidden tab scores 6 and beats a visible read-only one with 5, since reveal() can bring
        // its tab forward. On a tie the first one found stays.
        if (score > bestScore) {
            best = control;
            bestScore = score;
        }
    }
    if (!best)
        return false;
    reveal(best, root);
    best->setFocus(Qt::OtherFocusReason);
    return true;
}

}  // namespace

Screen::Screen(QWidget* parent) : QDialog(parent) {}

Screen::~Screen() = default;

void Screen::keepEnterIn(QWidget* control) {
    control->setProperty(kKeepsEnter, true);
}

QString Screen::saveQuestion() {
    return QStringLiteral("Deseja salvar as alterações antes de sair ?");
}

void Screen::watchForUnsavedChanges(Dataset* dataset) {
    if (dataset && !watched_.contains(dataset))
        watched_ << dataset;
}

StateButtons* Screen::bindStateButtons(Dataset* dataset, const QList<QObject*>& whileBrowsing,
                                       const QList<QObject*>& whileEditing) {
    return new StateButtons(dataset, whileBrowsing, whileEditing, this);
}

// --------------------------------------------------------------- messages

void Screen::showDbError(const DbError& error) {
    ::showDbError(error, this);
}

void Screen::showRuleError(const RuleError& error, Desktop::Kind kind) {
    desktop().message(kind, appTitle(), error.message(), Desktop::Ok, Desktop::Ok, this);
    focusField(error.field());
}

bool Screen::focusField(const QString& field, Dataset* dataset) {
    return focusFieldWithin(this, field, dataset);
}

// True only when the action ran to its end. Rule and database errors are shown here and give
// false; other exceptions pass on to the caller.
bool Screen::attempt(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const RuleError& e) {
        showRuleError(e);
    } catch (const DbError& e) {
        showDbError(e);
    }
    return false;
}

bool Screen::post(Dataset& dataset) {
    return attempt([&dataset] { dataset.post(); });
}

void showDbError(const DbError& error, QWidget* near) {
    desktop().error(error.text(), appTitle(), near);
}

void showRuleError(const RuleError& error, QWidget* near, Desktop::Kind kind) {
    if (Screen* screen = screenOf(near)) {
        screen->showRuleError(error, kind);
        return;
    }
    desktop().message(kind, appTitle(), error.message(), Desktop::Ok, Desktop::Ok, near);
    // With no Screen around `near`, the field is sought in its whole window; a null `near` gets
    // the message alone.
    if (near)
        focusFieldWithin(near->window(), error.field(), nullptr);
}

// --------------------------------------------------------------- closing

bool Screen::queryClose() {
    bool editing = false;
    for (const QPointer<Dataset>& d : watched_)
        editing = editing || (d && d->isEditing());
    if (!editing)
        return true;
    // Without the question, pending edits are discarded silently.
    if (askToSave_) {
        const Desktop::Button answer =
            desktop().message(Desktop::Kind::Question, appTitle(), saveQuestion(),
                              Desktop::Yes | Desktop::Cancel, Desktop::NoButton, this);
        // Yes saves nothing here: it returns false, so the screen stays open with its edits still
        // pending. Any other answer cancels the edits and lets the screen close.
        if (answer == Desktop::Yes)
            return false;
    }
    discardChanges();
    return true;
}

void Screen::discardChanges() {
    for (const QPointer<Dataset>& d : watched_)
        if (d && d->isEditing())
            d->cancel();
}

int Screen::titleWidth() const {
    // Window managers draw titles in a bold face of about the desktop's size;
    // the icon, the three buttons and the frame take the rest.
    constexpr int kFrameAndButtons = 150;
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(windowTitle()) + kFrameAndButtons;
}

void Screen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (widenedToTitle_ || !isWindow())
        return;
    widenedToTitle_ = true;
    const QScreen* shownOn = screen();
    const int room = shownOn ? shownOn->availableGeometry().width() : 1366;
    const int wanted = qMin(titleWidth(), room);
    if (width() < wanted && maximumWidth() >= wanted)
        resize(wanted, height());
}

void Screen::keepOnScreen() {
    if (!isWindow() || !screen())
        return;
    if (layout())
        layout()->activate();
    const QRect room = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const int frameExtra = frame.height() - height();
    if (frame.height() > room.height())
        resize(width(), qMax(minimumHeight(), room.height() - frameExtra));
    QRect now = frameGeometry();
    QPoint to = now.topLeft();
    if (now.bottom() > room.bottom())
        to.setY(qMax(room.top(), room.bottom() - now.height() + 1));
    if (now.right() > room.right())
        to.setX(qMax(room.left(), room.right() - now.width() + 1));
    if (to != now.topLeft())
        move(to);
}

void Screen::closeEvent(QCloseEvent* event) {
    // Already closed by its own close() (a sub-window asking again), or in
    // the middle of closing: nothing more to ask.
    if (closing_ || !isVisible()) {
        event->accept();
        return;
    }
    bool mayClose = false;
    // An error while asking or discarding counts as a no: mayClose stays false and the screen
    // remains open.
    try {
        mayClose = queryClose();
    } catch (const RuleError& e) {
        showRuleError(e);
    } catch (const DbError& e) {
        showDbError(e);
    }
    if (!mayClose) {
        event->ignore();
        return;
    }
    // QDialog::closeEvent() calls reject(), which this class turns into close(). The flag sends
    // that inner call on to QDialog::reject(), so the closing does not start over.
    closing_ = true;
    QDialog::closeEvent(event);  // ends exec() through reject()
    closing_ = false;
    event->accept();
    emit closed();
    // Inside the secretary's MDI frame the sub-window goes with its screen;
    // later, since closing it may delete this screen.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        // The sub-window is the timer's context, so the call is dropped if it is destroyed first.
        QTimer::singleShot(0, sub, [sub] {
            if (sub->isVisible())
                sub->close();
        });
    }
}

// A rejection from outside becomes a close(), so the question about unsaved changes is not
// bypassed.
void Screen::reject() {
    if (closing_)
        QDialog::reject();
    else
        close();
}

// --------------------------------------------------------------- keys

void Screen::childEvent(QChildEvent* event) {
    QDialog::childEvent(event);
    if (event->added())
        watch(event->child());
}

// Children that a widget already had when it joined the screen are reached by walking down; those
// added later are caught in eventFilter(). Qt keeps a filter installed twice only once.
void Screen::watch(QObject* object) {
    if (!object->isWidgetType())
        return;
    object->installEventFilter(this);
    for (QObject* child : object->children())
        watch(child);
}

bool Screen::isMine(QWidget* widget) const {
    // Not a drop-down's popup (a window of its own), not a screen inside this one.
    return widget->window() == window() && screenOf(widget) == this;
}

bool Screen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        watch(static_cast<QChildEvent*>(event)->child());
    } else if (event->type() == QEvent::KeyPress) {
        auto* target = qobject_cast<QWidget*>(watched);
        // A key not taken by the focused control travels up to its parents;
        // handle it once, where it landed.
        if (target && target == QApplication::focusWidget() && isMine(target))
            return handleKey(target, static_cast<QKeyEvent*>(event));
    }
    return QDialog::eventFilter(watched, event);
}

bool Screen::handleKey(QWidget* target, QKeyEvent* event) {
    // The keypad's Enter carries KeypadModifier and must count as a plain Enter; with Shift, Ctrl
    // or Alt the key is left to the control.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier)
        return false;
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && enterMovesFocus_) {
        if (qobject_cast<QTextEdit*>(target) || qobject_cast<QPlainTextEdit*>(target))
            return false;  // a new line
        if (target->property(kKeepsEnter).toBool())
            return false;
        auto* button = qobject_cast<QAbstractButton*>(target);
        // Check boxes and radio buttons are passed over like fields, so Enter moves on from them
        // without changing them; other buttons are clicked.
        if (button && !qobject_cast<QCheckBox*>(button) && !qobject_cast<QRadioButton*>(button)) {
            button->click();
            return true;
        }
        focusNextChild();
        return true;
    }
    if (key == Qt::Key_Escape && escapeCloses_) {
        close();
        return true;
    }
    return false;
}

void Screen::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // Enter and Escape are accepted even when nothing is done with them, because QDialog would
    // otherwise press its default button on Enter and call reject() on Escape, whatever
    // escapeCloses_ says.
    if (mods == Qt::NoModifier && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // Left unused by a control that keeps Enter (a list emits activated()
        // and passes the key on): it stays there.
        QWidget* focused = QApplication::focusWidget();
        const bool kept = focused && focused->property(kKeepsEnter).toBool();
        if (enterMovesFocus_ && !kept)
            focusNextChild();
        event->accept();
        return;
    }
    if (mods == Qt::NoModifier && key == Qt::Key_Escape) {
        if (escapeCloses_)
            close();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
