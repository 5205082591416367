#pragma once

#include "export/sheet_table.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QProgressBar;
class QWidget;

// How the secretary's lists go to a spreadsheet: the list is written as a
// new .xlsx file in the exports folder (never over an earlier one), the
// screen's progress bar counts the rows as they are written, and the file
// is opened with the desktop's spreadsheet program, where the user saves
// or prints it. Three seconds after an export the bar goes back to 0.
//
// The file is complete or absent: a folder that is missing or refused, or
// a full disk, leaves no file behind and tells the user why; the list on
// the screen is never touched.
//
//     // the birthday list: "Dia", "Nome", "Fone", "Celular"
//     SpreadsheetExport* exporter = new SpreadsheetExport(ProgressBar1, this);
//     exporter->run(listSheetTable(*QryAniversario, {{"Dia", "DiaAniv", SheetColumn::Kind::Text},
//                                                    {"Nome", "Nome", SheetColumn::Kind::Text},
//                                                    ...}),
//                   "Cadastro de Membros");
class SpreadsheetExport : public QObject {
    Q_OBJECT
public:
    static constexpr int kResetDelayMs = 3000;

    // `progress` may be null (no bar on that screen).
    SpreadsheetExport(QProgressBar* progress, QWidget* screen);

    // The folder the files go to; the program's exports folder when not set.
    void setFolder(const QString& folder) { folder_ = folder; }
    QString folder() const;

    // Writes the table and opens it. False (after the message) when the
    // file could not be written.
    bool run(const SheetTable& table, const QString& listName);
    // The file the last successful export wrote.
    QString lastPath() const { return lastPath_; }

private:
    void setProgress(int value);

    QPointer<QProgressBar> progress_;
    QWidget* screen_;
    QTimer reset_;
    QString folder_;
    QString lastPath_;
};
