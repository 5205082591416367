#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// The pictures the programs keep as file paths (church logo, background,
// payment vouchers, member photos). A stored path is read as a picture and
// nothing else: it is never run, never handed to the desktop to open, and a
// missing, unreadable or non-picture file simply gives an empty picture (the
// caller decides whether that deserves a message).
class PictureFile {
public:
    // The file a stored path names: an absolute path as it is, a relative
    // one inside the program's folder (AppSettings::programFolder()).
    // Windows separators ("Fotos\joao.jpg") are understood. Empty for an
    // empty path.
    static QString resolve(const QString& storedPath);
    static QString resolve(const QString& storedPath, const QString& programFolder);

    // Whether a file may be read as a picture at all: a readable regular
    // file that is not the open database nor one of its companions
    // ("-wal", "-shm", "-journal"). Decided without opening the file.
    static bool mayRead(const QString& file);

    // True when the stored path names a readable picture.
    static bool exists(const QString& storedPath);
    static bool exists(const QString& storedPath, const QString& programFolder);

    // The picture, or a null image/pixmap when the path is empty or the
    // file is missing, unreadable, not a regular file or not a picture.
    static QImage load(const QString& storedPath);
    static QImage load(const QString& storedPath, const QString& programFolder);
    static QPixmap loadPixmap(const QString& storedPath);
    // Read no larger than `bound` (proportions kept; a smaller picture is
    // not enlarged): a photo from a camera shown in a small place costs the
    // memory of that place only.
    static QImage loadFitted(const QString& storedPath, const QSize& bound);
};
