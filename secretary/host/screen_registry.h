#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class Screen;
class TTab;

// Every screen that a menu entry, a tool button or another screen opens is
// known by an id, its class name ("TFCadMem"). The one table of them is
// installSecretaryScreens() (screen_table.cpp): a screen that is built puts
// its maker there; until then asking for it says "Em construção.".
enum class ScreenKind {
    Mdi,    // a child of the main window, at most one at a time, listed in "Janelas"
    Modal,  // created, shown modally and freed (backup, church settings)
};

struct ScreenDef {
    ScreenKind kind = ScreenKind::Mdi;
    // Makes the screen over the main window's data module; the parent is
    // the main window's work area. Empty while the screen is not built yet.
    std::function<Screen*(TTab& tab, QWidget* parent)> create;
    // Runs after the screen was made or brought forward, with what the
    // request asked for ("Etiqueta": the birthday screen shows its labels
    // button). Optional.
    std::function<void(Screen& screen, const QString& variant)> request;
    // Whether the open screen has its entry in "Janelas" (a few do not).
    bool listedInWindows = true;
};

template <class S>
Screen* makeScreen(TTab& tab, QWidget* parent) {
    return new S(tab, parent);
}

// The definitions of a screen opened as a child of the main window and of
// one run modally; without a maker, the screen is not built yet.
inline ScreenDef mdiScreen(std::function<Screen*(TTab&, QWidget*)> create = nullptr) {
    return {ScreenKind::Mdi, std::move(create), nullptr};
}
inline ScreenDef modalScreen(std::function<Screen*(TTab&, QWidget*)> create = nullptr) {
    return {ScreenKind::Modal, std::move(create), nullptr};
}

namespace ScreenRegistry {

void define(const QString& id, ScreenDef def);
// The definition in force; nullptr for an id nobody defined.
const ScreenDef* find(const QString& id);
bool isBuilt(const QString& id);
QStringList ids();
// Tests put their own screens in place of one; the previous definition is
// returned so that it can be put back.
ScreenDef replace(const QString& id, ScreenDef def);

}  // namespace ScreenRegistry

// Where the screens open: the main window. Screens of every folder open
// others through it ("Bairro +" opens the neighbourhood register).
class ScreenHost {
public:
    virtual ~ScreenHost() = default;
    // Brings an open MDI screen forward or makes it; runs a modal one; says
    // "Em construção." for a screen not built yet. Returns the MDI screen,
    // nullptr otherwise.
    virtual Screen* openScreen(const QString& id, const QString& variant = QString()) = 0;
    // The open MDI screen with that id; nullptr while it is closed.
    virtual Screen* openedScreen(const QString& id) const = 0;
};

ScreenHost* screenHost();
void setScreenHost(ScreenHost* host);
