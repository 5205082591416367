/*
 * Sets up the register of group types by describing it to the general lookup register, with the
 * table and titles chosen by the model. After that it adds the rules for saving, including a hook
 * that numbers new types where the model wants it.
 */
#include "cells/group_type_register.h"

#include "cells/group_rules.h"
#include "database/tab.h"

#include "data/dataset.h"
#include "register/register_area.h"

namespace {

// A free function, because the base class needs the definition before any member of this object
// can be used.
LookupRegisterDef typeRegister(TTab& tab, const GroupModel& model) {
    LookupRegisterDef def;
    def.objectName =
        model.isCells() ? QStringLiteral("FCelulaTipo") : QStringLiteral("FEscolaTipo");
    def.caption = model.typeCaption;
    def.table = model.isCells() ? tab.TbCelulaTipo : tab.TbEscolaTipo;
    def.entries = {{QStringLiteral("Nome"), QStringLiteral("Nome")}};
    def.listFields = {QStringLiteral("Nome")};
    def.enterMovesFocus = true;
    return def;
}

}  // namespace

GroupTypeRegister::GroupTypeRegister(TTab& tab, const GroupModel& model, QWidget* parent)
    : LookupRegister(tab, typeRegister(tab, model), parent) {
    area()->require(QStringLiteral("Nome"));
    area()->trimBeforeSave(QStringLiteral("Nome"));
    if (model.numbersTypes) {
        Database& db = tab.db();
        const QString table = model.typeTable;
        // The table name is copied since the hook outlives this constructor; the database is held
        // by reference and must outlive the register.
        area()->beforeSave([&db, table](Dataset& row) {
            // Only a new row without a code is numbered. Existing codes stay, because groups point
            // to their type by them.
            if (row.state() == Dataset::State::Insert && row.isNull(QStringLiteral("Cod")))
                row.setValue(QStringLiteral("Cod"), grouprules::nextCode(db, table));
        });
    }
}
