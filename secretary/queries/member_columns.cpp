#include "queries/member_columns.h"

#include "query/query_list.h"
#include "report/list_report_builder.h"

namespace membercolumns {

MemberColumn gridOnly(const QString& field, MemberColumn::Grid grid) {
    return {field, std::move(grid), {}};
}

MemberColumn printOnly(const QString& field, MemberColumn::Print print) {
    return {field, MemberColumn::Grid::hidden(), std::move(print)};
}

QueryList& show(QueryList& list, const MemberColumns& columns) {
    for (const MemberColumn& c : columns)
        if (c.grid.shown)
            list.column(c.field, c.grid.caption, c.grid.width, c.grid.format);
    return list;
}

ListReportBuilder print(ListReportBuilder builder, const MemberColumns& columns) {
    for (const MemberColumn& c : columns)
        if (c.print.width > 0)
            builder.column(c.print.caption, c.field, c.print.width, c.print.format);
    return builder;
}

}  // namespace membercolumns
