#pragma once

#include "members_fixture.h"

#include "members/address_copy_screen.h"
#include "members/family_screen.h"
#include "members/member_screen.h"
#include "members/member_search_screen.h"

#include <QHash>
#include <QPointer>

// The main window as far as the member screens need it: the register, the
// search, the families and the address copy are made for real (one of each
// at a time); anything else is only recorded.
class MemberScreensHost : public ScreenHost {
public:
    explicit MemberScreensHost(TTab& tab) : tab_(tab) { setScreenHost(this); }
    ~MemberScreensHost() override {
        setScreenHost(nullptr);
        for (const QPointer<Screen>& s : open_)
            delete s.data();
    }
    Screen* openScreen(const QString& id, const QString& variant) override {
        asked << (variant.isEmpty() ? id : id + QLatin1Char(':') + variant);
        // A screen closed a moment ago waits to be deleted: it counts as gone.
        if (Screen* s = open_.value(id); s && s->isVisible())
            return s;
        Screen* s = nullptr;
        if (id == QLatin1String("TFCadMem"))
            s = new TFCadMem(tab_, nullptr);
        else if (id == QLatin1String("TFConsMembros"))
            s = new TFConsMembros(tab_, nullptr);
        else if (id == QLatin1String("TFFamilias"))
            s = new TFFamilias(tab_, nullptr);
        else if (id == QLatin1String("TFCopiaEndereco"))
            s = new TFCopiaEndereco(tab_, nullptr);
        if (s) {
            s->setAttribute(Qt::WA_DeleteOnClose);
            s->show();
            open_.insert(id, s);
        }
        return s;
    }
    Screen* openedScreen(const QString& id) const override {
        Screen* s = open_.value(id);
        return s && s->isVisible() ? s : nullptr;
    }

    template <class S>
    S* opened(const QString& id) const {
        return qobject_cast<S*>(openedScreen(id));
    }
    QStringList asked;

private:
    TTab& tab_;
    QHash<QString, QPointer<Screen>> open_;
};
