#include "queries/query_screens.h"

#include "queries/member_query_catalog.h"
#include "queries/member_query_screen.h"

#include "host/screen_registry.h"

QList<MemberQueryDef> memberQueryCatalog() {
    return memberQueryForms() + birthdayQueries() + memberLabelScreens();
}

MemberQueryScreen* makeMemberQuery(const QString& id, TTab& tab, QWidget* parent) {
    for (const MemberQueryDef& def : memberQueryCatalog()) {
        if (def.id == id) {
            auto* screen = new MemberQueryScreen(tab, parent);
            // The object name swaps the first two letters for one F: "TFConsIdade" gives
            // "FConsIdade".
            screen->setObjectName(QStringLiteral("F") + id.mid(2));
            def.declare(*screen);
            return screen;
        }
    }
    return nullptr;
}

void installMemberQueryScreens() {
    for (const MemberQueryDef& def : memberQueryCatalog()) {
        const QString id = def.id;
        ScreenDef screen;
        screen.kind = ScreenKind::Mdi;
        screen.create = [id](TTab& tab, QWidget* parent) -> Screen* {
            return makeMemberQuery(id, tab, parent);
        };
        screen.request = [](Screen& opened, const QString& variant) {
            auto* query = qobject_cast<MemberQueryScreen*>(&opened);
            if (query && query->onRequest && !variant.isEmpty())
                query->onRequest(variant);
        };
        // The age-band list keeps no entry in "Janelas".
        screen.listedInWindows = id != QLatin1String("TFFaixaEtaria");
        ScreenRegistry::define(id, screen);
    }
}
