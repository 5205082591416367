#pragma once

#include "export/sheet.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

// A new workbook built in memory and written to an .xlsx file in one go.
// Saving goes through a temporary file in the target folder that is renamed
// only once complete: a failed save (missing folder, no permission, full
// disk) leaves nothing under the final name and reports why.
class Spreadsheet {
public:
    enum class ExistingFile { Keep, Replace };

    Spreadsheet();
    ~Spreadsheet();
    Spreadsheet(const Spreadsheet&) = delete;
    Spreadsheet& operator=(const Spreadsheet&) = delete;

    // The sheet with that name, added at the end when there is none. Names
    // are made acceptable to spreadsheet programs (at most 31 characters,
    // none of []:*?/\) and compared ignoring case, as those programs do.
    Sheet& sheet(const QString& name);
    // The first sheet, "Planilha1" when none was added yet.
    Sheet& firstSheet();
    int sheetCount() const { return static_cast<int>(sheets_.size()); }
    Sheet& sheetAt(int index) { return *sheets_.at(index); }

    // Writes the workbook to path. With Keep an existing file is left alone
    // and the save fails. On failure *error gets a sentence for the user.
    bool save(const QString& path, QString* error = nullptr,
              ExistingFile existing = ExistingFile::Keep) const;

    // Writes the workbook into folder under exportFileName(listName, when),
    // taking the next free number when the name is already used.
    bool saveNewExport(const QString& folder, const QString& listName, const QDateTime& when,
                       QString* savedPath, QString* error = nullptr) const;

    static QString safeSheetName(const QString& name);

private:
    // Writes the workbook to a fresh hidden file in folder; finalPath is the
    // name the user will know it by, for the messages.
    bool writeTemporary(const QString& folder, const QString& finalPath, QString* tempPath,
                        QString* error) const;

    std::vector<std::unique_ptr<Sheet>> sheets_;
};
