#include "cells/group_page_context.h"

#include "cells/group_data.h"
#include "cells/group_rules.h"
#include "database/tab.h"
#include "host/screen_registry.h"

#include "data/db_error.h"
#include "ui/desktop.h"
#include "ui/screen.h"
#include "ui/write_access.h"

#include <QDir>

namespace {

const QString kPictureFilter = QStringLiteral(
    "All (*.gif *.jpg *.jpeg *.bmp);;CompuServe GIF Image (*.gif);;JPEG Image File (*.jpg);;"
    "Bitmaps (*.bmp)");
constexpr int kPicturePathWidth = 50;

}  // namespace

const GroupModel& GroupPageContext::model() const {
    return data.model();
}

void GroupPageContext::save(Dataset& list) const {
    if (!list.isEditing() || !WriteAccess::check(tab.db(), &screen))
        return;
    try {
        data.post(list);
    } catch (const RuleError& e) {
        screen.showRuleError(e);
    } catch (const DbError& e) {
        screen.showDbError(e);
    }
}

void GroupPageContext::remove(Dataset& list) const {
    if (!list.isOpen() || list.isEmpty() || list.isEditing() ||
        !WriteAccess::check(tab.db(), &screen))
        return;
    if (!desktop().confirm(QStringLiteral("Excluir registro?"), QString(),
                           Desktop::Yes | Desktop::No, &screen))
        return;
    try {
        list.remove();
        if (&list == &data.groups())
            data.scopeChildren();
    } catch (const RuleError& e) {
        desktop().warning(e.message(), QString(), &screen);
    } catch (const DbError& e) {
        screen.showDbError(e);
    }
}

void GroupPageContext::choosePicture(Dataset& row, const QString& field) const {
    if (!row.isOpen() || (row.isEmpty() && !row.isEditing()) ||
        !WriteAccess::check(tab.db(), &screen))
        return;
    if (!screen.attempt([&row] { row.edit(); }))
        return;
    const QString path =
        desktop().openFileName(QStringLiteral("Abrir Figura"), QString(), kPictureFilter, &screen);
    if (path.isEmpty())
        return;
    const QString stored = QDir::toNativeSeparators(path);
    // A path cut at the column's width would name another file, or none.
    if (stored.size() > kPicturePathWidth) {
        desktop().warning(QStringLiteral("O caminho da foto tem mais de %1 caracteres. Guarde a "
                                         "foto numa pasta de caminho mais curto.")
                              .arg(kPicturePathWidth),
                          QString(), &screen);
        return;
    }
    screen.attempt([&] { row.setValue(field, stored); });
}

void GroupPageContext::open(const QString& screenId) {
    if (ScreenHost* host = screenHost())
        host->openScreen(screenId);
}
