/*
 * Turns sheets held in memory into one .xlsx file through libxlsxwriter. writeWorkbookFile opens
 * the workbook, hands the sheets to writeSheet one after another and then closes the workbook. A
 * single Formats object is shared by all the sheets, so a look used on several of them becomes one
 * library format. The first error stops the writing of sheets, but the close still has to run.
 */
#include "export/workbook_file.h"

#include <QFile>

#include <xlsxwriter.h>

#include <cerrno>
#include <utility>

namespace {

// Packs the channels as 0xRRGGBB and drops alpha: red 255, green 128, blue 0 gives 0xFF8000.
lxw_color_t toLxwColor(const QColor& color) {
    const lxw_color_t rgb = (static_cast<lxw_color_t>(color.red()) << 16) |
                            (static_cast<lxw_color_t>(color.green()) << 8) |
                            static_cast<lxw_color_t>(color.blue());
    // The library reads 0 as "no colour"; black has its own value.
    return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;
}

// Null means no number format, so Formats::get leaves the library's default in place. A date
// stored as a number shows as a date only through these codes.
const char* formatCode(NumberFormat format) {
    switch (format) {
        case NumberFormat::Amount:
            return "#,##0.00";
        case NumberFormat::Date:
            return "dd/mm/yyyy";
        case NumberFormat::DateTime:
            return "dd/mm/yyyy hh:mm";
        case NumberFormat::General:
            break;
    }
    return nullptr;
}

// One library format per distinct look across all sheets.
class Formats {
public:
    explicit Formats(lxw_workbook* workbook) : workbook_(workbook) {}

    // Null stands for the default style, and writeSheet relies on it to leave out plain empty
    // cells. The returned pointer belongs to the workbook and must not be used after
    // workbook_close.
    lxw_format* get(const CellStyle& style) {
        if (style == CellStyle{})
            return nullptr;
        // Whole styles are compared, so two sheets that each define the same bold text on the same
        // fill get the same pointer.
        for (const auto& [known, format] : made_) {
            if (known == style)
                return format;
        }
        lxw_format* format = workbook_add_format(workbook_);
        if (style.bold)
            format_set_bold(format);
        if (style.fontColor.isValid())
            format_set_font_color(format, toLxwColor(style.fontColor));
        if (style.fillColor.isValid()) {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, toLxwColor(style.fillColor));
        }
        if (const char* code = formatCode(style.format))
            format_set_num_format(format, code);
        made_.emplace_back(style, format);
        return format;
    }

private:
    lxw_workbook* workbook_;
    std::vector<std::pair<CellStyle, lxw_format*>> made_;
};

lxw_error writeSheet(lxw_workbook* workbook, Formats& formats, const Sheet& sheet) {
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name().toUtf8().constData());
    if (!worksheet)
        return LXW_ERROR_INVALID_SHEETNAME_CHARACTER;

    // Resolved once per sheet and kept in the order of styles(), because a cell stores its style
    // as an index into that list.
    std::vector<lxw_format*> looks;
    looks.reserve(sheet.styles().size());
    for (const CellStyle& style : sheet.styles())
        looks.push_back(formats.get(style));

    const auto& widths = sheet.columnWidths();
    for (size_t c = 0; c < widths.size(); ++c) {
        // A width of zero or less keeps the library's default for that column.
        if (widths[c] > 0) {
            const auto col = static_cast<lxw_col_t>(c);
            if (lxw_error e = worksheet_set_column(worksheet, col, col, widths[c], nullptr))
                return e;
        }
    }
    if (sheet.frozenRows() > 0)
        worksheet_freeze_panes(worksheet, static_cast<lxw_row_t>(sheet.frozenRows()), 0);

    // The sheet counts from 1 and the library from 0, so cell (1, 1) lands in row 0, column 0,
    // which is A1.
    for (int r = 1; r <= sheet.rowCount(); ++r) {
        for (int c = 1; c <= sheet.columnCount(); ++c) {
            const Sheet::Cell* cell = sheet.cell(r, c);
            if (!cell)
                break;  // the rest of this row was never touched
            const auto row = static_cast<lxw_row_t>(r - 1);
            const auto col = static_cast<lxw_col_t>(c - 1);
            lxw_format* look = looks[cell->style];
            lxw_error e = LXW_NO_ERROR;
            switch (cell->kind) {
                case Sheet::Cell::Kind::Text:
                    e = worksheet_write_string(worksheet, row, col, cell->text.toUtf8().constData(),
                                               look);
                    break;
                case Sheet::Cell::Kind::Number:
                    e = worksheet_write_number(worksheet, row, col, cell->number, look);
                    break;
                case Sheet::Cell::Kind::Empty:
                    // An empty cell is written only to carry a look, such as a fill.
                    if (look)
                        e = worksheet_write_blank(worksheet, row, col, look);
                    break;
            }
            if (e != LXW_NO_ERROR)
                return e;
        }
    }
    return LXW_NO_ERROR;
}

}  // namespace

bool writeWorkbookFile(const std::vector<const Sheet*>& sheets, const QString& path,
                       QString* reason, int* systemError) {
    *systemError = 0;
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* workbook = workbook_new(file.constData());
    if (!workbook) {
        *systemError = errno;
        *reason = QString::fromUtf8(lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED));
        return false;
    }

    Formats formats(workbook);
    lxw_error error = LXW_NO_ERROR;
    for (const Sheet* sheet : sheets) {
        error = writeSheet(workbook, formats, *sheet);
        if (error != LXW_NO_ERROR)
            break;
    }

    // Closing writes the file; it also frees the workbook after a failure
    // above, leaving whatever it wrote for the caller to remove.
    errno = 0;
    const lxw_error closeError = workbook_close(workbook);
    // Taken at once, since a later call could overwrite errno.
    const int closeErrno = errno;
    // An error from a sheet takes precedence: a close failure after it is not reported, and
    // systemError then stays 0.
    if (error == LXW_NO_ERROR && closeError != LXW_NO_ERROR) {
        error = closeError;
        *systemError = closeErrno;
    }
    if (error != LXW_NO_ERROR) {
        *reason = QString::fromUtf8(lxw_strerror(error));
        return false;
    }
    return true;
}
