#include "host/screen_registry.h"

#include <QHash>

namespace {

QHash<QString, ScreenDef>& definitions() {
    static QHash<QString, ScreenDef> map;
    return map;
}

ScreenHost* currentHost = nullptr;

}  // namespace

namespace ScreenRegistry {

void define(const QString& id, ScreenDef def) {
    definitions().insert(id, std::move(def));
}

const ScreenDef* find(const QString& id) {
    const auto it = definitions().constFind(id);
    return it == definitions().constEnd() ? nullptr : &*it;
}

bool isBuilt(const QString& id) {
    const ScreenDef* def = find(id);
    return def && def->create;
}

QStringList ids() {
    QStringList out = definitions().keys();
    out.sort();
    return out;
}

ScreenDef replace(const QString& id, ScreenDef def) {
    ScreenDef previous = definitions().value(id);
    define(id, std::move(def));
    return previous;
}

}  // namespace ScreenRegistry

ScreenHost* screenHost() {
    return currentHost;
}

void setScreenHost(ScreenHost* host) {
    currentHost = host;
}
