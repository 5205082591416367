#pragma once

#include "report/report.h"
#include "report/report_source.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

class Database;
class TTab;

// The member record sheet ("Ficha de Membro"): the member's general,
// personal and church data with the photo, the family, the history and the
// church's pastors. One sheet per member, in the order given: a full A4
// page each, or half a page each (two to a page) with a compact header.
class MemberSheets {
public:
    enum class Layout { FullPage, HalfPage };

    MemberSheets(TTab& tab, const QVariantList& registros, Layout layout = Layout::FullPage);

    Report& report() { return *report_; }
    int sheetCount() const { return rows_->rowCount(); }

    // The family as the sheet prints it: each member of the family (the
    // member included) as "name - kinship / " on one line, then, when the
    // family has relatives who are not members, "Outros Familiares:" and
    // the relatives the same way. Empty without a family.
    static QString familyText(Database& db, const QVariant& cdFamilia);

private:
    void loadRows(TTab& tab, const QVariantList& registros);
    void buildFullPage(TTab& tab);
    void buildHalfPage(TTab& tab);

    std::shared_ptr<MemoryReportSource> rows_;
    std::unique_ptr<Report> report_;
};
