#pragma once

#include <QList>
#include <QString>

class ListReportBuilder;
class QueryList;

// One column of a member query, declared once for the grid and the list
// report. A column shown in only one of them says so: its other part is
// left out (`shown` false in the grid, no width in the report).
struct MemberColumn {
    struct Grid {
        Grid(QString caption_ = {}, int width_ = 0, QString format_ = {})
            : caption(std::move(caption_)), width(width_), format(std::move(format_)) {}
        static Grid hidden() {
            Grid grid;
            grid.shown = false;
            return grid;
        }
        QString caption;  // empty: the field's own
        int width = 0;    // pixels, 0 for the default
        QString format;
        bool shown = true;
    };
    struct Print {
        Print(QString caption_ = {}, double width_ = 0, QString format_ = {})
            : caption(std::move(caption_)), width(width_), format(std::move(format_)) {}
        QString caption;
        double width = 0;  // millimetres; 0: not printed
        QString format;
    };

    QString field;
    Grid grid;
    Print print;
};

using MemberColumns = QList<MemberColumn>;

namespace membercolumns {

inline const QString kDate = QStringLiteral("dd/MM/yyyy");
inline const QString kNumber = QStringLiteral("00000");

// Grid only / report only.
MemberColumn gridOnly(const QString& field, MemberColumn::Grid grid = {});
MemberColumn printOnly(const QString& field, MemberColumn::Print print);

// The grid's columns, in their order.
QueryList& show(QueryList& list, const MemberColumns& columns);
// The report's columns, in their order.
ListReportBuilder print(ListReportBuilder builder, const MemberColumns& columns);

}  // namespace membercolumns
