#pragma once

#include "report/report_item.h"

#include <functional>
#include <memory>
#include <vector>

class ReportSource;

// A horizontal strip of a page that the engine prints as a whole: the
// page header, a detail line, a group footer... Its height is the given
// one or the lowest item's bottom, whichever is larger; stretching items
// can make it taller still.
class Band {
public:
    using Condition = std::function<bool(const ReportContext&)>;

    Band& setHeight(double mm) {
        height_ = mm;
        return *this;
    }
    double height() const { return height_; }

    Band& add(ReportItem item) {
        items_.push_back(std::move(item));
        return *this;
    }
    const std::vector<ReportItem>& items() const { return items_; }
    void clear() {
        items_.clear();
        children_.clear();
        height_ = 0;
    }

    // A band printed right after this one, for the same row.
    Band& addChild() {
        children_.push_back(std::make_unique<Band>());
        return *children_.back();
    }
    const std::vector<std::unique_ptr<Band>>& children() const { return children_; }

    // Prints the band only for the rows where the condition holds.
    Band& setPrintWhen(Condition condition) {
        printWhen_ = std::move(condition);
        return *this;
    }
    bool printsFor(const ReportContext& context) const {
        return !printWhen_ || printWhen_(context);
    }

    bool isUsed() const { return height_ > 0 || !items_.empty(); }

private:
    double height_ = 0;
    std::vector<ReportItem> items_;
    std::vector<std::unique_ptr<Band>> children_;
    Condition printWhen_;
};

// Rows that share the value of a field print between a header and a footer;
// the footer's totals add up the group's rows. The rows must come sorted by it.
struct Group {
    QString field;
    Band header;
    Band footer;
    bool newPage = false;  // each group after the first starts a page
};

// Rows of their own printed under each main row (a family's relatives, a
// member's history), between an optional header and footer.
struct SubDetail {
    using SourceFactory =
        std::function<std::shared_ptr<const ReportSource>(const ReportContext& master)>;
    SourceFactory source;
    Band header;
    Band detail;
    Band footer;
    bool printWhenEmpty = false;  // header and footer even with no rows
};

// Detail lines as labels: filled across the columns row by row. A width or
// height of 0 takes the page's width split among the columns, or the detail
// band's height. rows = 0 puts as many rows on a page as fit.
struct LabelLayout {
    int columns = 1;
    int rows = 0;
    double labelWidth = 0;
    double labelHeight = 0;
    double columnGap = 0;
    double rowGap = 0;
};
