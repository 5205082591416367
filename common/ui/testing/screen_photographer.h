#pragma once

#include "data/testing/ini_file.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>

class QTimer;
class QWidget;

// What the two screenshot programs share: they open every screen the menus
// offer at 1366 x 768 and keep a picture of each, so that a screen is looked
// at the way a user sees it; a window that does not fit is named.
namespace photographs {

// The screen the pictures are taken for, and the room a window has on it:
// less a task bar (40 px) and the window's own title bar (28 px), which the
// pictures do not show. A maximised main window is this big.
inline constexpr QSize kScreenSize{1366, 768};
inline constexpr QSize kWindowRoom{1366, 768 - 40 - 28};

// The folder the pictures go to: the first argument, else `fallback`;
// made when missing.
QString pictureFolder(int argc, char* argv[], const QString& fallback);

// A settings file, named by the environment variable `variable`, that points
// the program at a new SQLite database `dbFile` of its own (never the
// church's); it lasts as long as the object.
std::unique_ptr<ScopedIniFile> freshSqliteSettings(const char* variable, const QString& iniName,
                                                   const QString& dbFile);

// The church of the pictures (column, value); `stateColumn` is how the
// program's settings table names the state.
QList<QPair<QString, QString>> sampleChurch(const QString& stateColumn);

// A file name made of `caption`: letters and digits kept, the rest "_".
QString fileNameFor(const QString& caption);

// Numbered picture path in `folder`: "07_TFCeps_CEP_s.png".
QString picturePath(const QString& folder, int number, const QString& caption);

// Waits (up to two seconds) for a modal window; when one shows it is
// photographed into `path`, checked against `area` and closed, and a question
// it leaves (a row left in edit) is closed too. Each picture saved adds one to
// `*taken`. The timer deletes itself; delete it sooner if nothing came.
QPointer<QTimer> photographModalWhenShown(const QString& path, QSize area, int* taken);

// Says on standard error, naming `what`, when `window` (its frame) is wider or
// taller than `area`; returns whether it fits.
bool checkFits(const QString& what, const QWidget& window, QSize area);

// Says on standard error, naming `what`, every caption, button and tick box
// of `window` shown narrower than its text; returns how many.
int checkCutOffText(const QString& what, const QWidget& window);

// The column captions of every list in `window`, one list a line, after
// `what`.
QString gridCaptions(const QString& what, const QWidget& window);
// Adds them to captions.txt beside the picture at `picturePath`, where a raw
// column name ("DataNasc", "CdMem") is easy to spot.
void keepCaptions(const QString& picturePath, const QWidget& window);

}  // namespace photographs
