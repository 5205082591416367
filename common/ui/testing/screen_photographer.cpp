/*
 * Supports programs that photograph screens and look for layout faults. photographModalWhenShown()
 * is the centre: once a modal window appears it saves the picture, runs checkFits() and
 * checkCutOffText(), appends the list captions through keepCaptions() and closes the window. The
 * checks write to standard error and go on, so one bad screen does not stop the run. The other
 * functions prepare the output folder, a settings file with its own SQLite database, sample data
 * and file names.
 */
#include "ui/testing/screen_photographer.h"

#include "ui/testing/windows.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

namespace photographs {

QString pictureFolder(int argc, char* argv[], const QString& fallback) {
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : fallback;
    QDir().mkpath(folder);
    return folder;
}

std::unique_ptr<ScopedIniFile> freshSqliteSettings(const char* variable, const QString& iniName,
                                                   const QString& dbFile) {
    auto ini = std::make_unique<ScopedIniFile>(variable, iniName);
    // The database path lies in the settings file's own folder, so each ScopedIniFile leads to its
    // own database.
    ini->write({{QStringLiteral("Database/Engine"), QStringLiteral("sqlite")},
                {QStringLiteral("Database/File"), QDir(ini->folder()).filePath(dbFile)}});
    return ini;
}

QList<QPair<QString, QString>> sampleChurch(const QString& stateColumn) {
    return {{QStringLiteral("Igreja"), QStringLiteral("Igreja Batista Esperança")},
            {QStringLiteral("Endereco"), QStringLiteral("Rua das Flores, 120")},
            {QStringLiteral("Bairro"), QStringLiteral("Centro")},
            {QStringLiteral("Cidade"), QStringLiteral("Campinas")},
            {stateColumn, QStringLiteral("SP")},
            {QStringLiteral("Cep"), QStringLiteral("13010-000")}};
}

QString fileNameFor(const QString& caption) {
    QString name = caption;
    // Works on Unicode letters, so accents survive while spaces and punctuation do not: "Ação /
    // CEP's" becomes "Ação___CEP_s".
    for (QChar& c : name)
        if (!c.isLetterOrNumber())
            c = QLatin1Char('_');
    return name;
}

QString picturePath(const QString& folder, int number, const QString& caption) {
    // The number is padded to at least two digits, so 7 gives "07" and 123 stays "123". The
    // caption can go in by a second arg() because fileNameFor() has already turned any % into an
    // underscore.
    return QDir(folder).filePath(
        QStringLiteral("%1_%2.png").arg(number, 2, 10, QLatin1Char('0')).arg(fileNameFor(caption)));
}

QPointer<QTimer> photographModalWhenShown(const QString& path, QSize area, int* taken) {
    // The path and the area are copied into the callback but the counter is kept as a pointer, so
    // `taken` must outlive the wait.
    return zvtest::whenModal(
        [path, area, taken](QWidget* modal) {
            // Lets pending layout and paint events run first, so that the picture and the
            // measurements below see the finished window.
            QApplication::processEvents();
            if (modal->grab().save(path))
                ++*taken;
            checkFits(QFileInfo(path).completeBaseName(), *modal, area);
            checkCutOffText(QFileInfo(path).completeBaseName(), *modal);
            keepCaptions(path, *modal);
            // A question on closing (a row left in edit) is answered "Cancel";
            // armed before the close, which waits for the answer. The next
            // screen, already opening by then, is left alone.
            QTimer::singleShot(100, [] {
                if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    question->reject();
            });
            modal->close();
        },
        50, 2000);
}

bool checkFits(const QString& what, const QWidget& window, QSize area) {
    // The frame's size is compared, and a window exactly as big as the area still fits.
    const QSize size = window.frameGeometry().size();
    if (size.width() <= area.width() && size.height() <= area.height())
        return true;
    QTextStream(stderr) << "does not fit: " << what << " is " << size.width() << " x "
                        << size.height() << " (its layout needs "
                        << window.minimumSizeHint().width() << " x "
                        << window.minimumSizeHint().height() << "), the room is " << area.width()
                        << " x " << area.height() << "\n";
    return false;
}

int checkCutOffText(const QString& what, const QWidget& window) {
    int cut = 0;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // Asks whether the widget would show if the window did, which leaves out hidden controls
        // and the pages of tabs not in front.
        if (!w->isVisibleTo(&window) || w->width() <= 0)
            continue;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            // Wrapped text can continue on another line, and for rich text or a picture the plain
            // width says little, so these labels are not measured.
            if (label->wordWrap() || label->textFormat() == Qt::RichText ||
                !label->pixmap().isNull())
                continue;
            text = label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            text = button->text();
        } else {
            continue;
        }
        if (text.trimmed().isEmpty())
            continue;
        // A push button's hint has a least width of the style's; what counts
        // is its text, and its icon.
        int needed = w->sizeHint().width();
        if (const auto* push = qobject_cast<const QPushButton*>(w)) {
            QString shown = text;
            shown.remove(QLatin1Char('&'));
            // The & that marks the shortcut is not drawn, so it is not measured. A text 40 px wide
            // with a 16 px icon needs 40 + 8 + 16 + 4 = 68 px.
            needed = push->fontMetrics().horizontalAdvance(shown) + 8 +
                     (push->icon().isNull() ? 0 : push->iconSize().width() + 4);
        }
        // One pixel of shortage is tolerated: a need of 68 passes at a width of 67 and is reported
        // at 66.
        if (needed <= w->width() + 1)
            continue;
        ++cut;
        QTextStream(stderr) << "cut off: " << what << " / \"" << text << "\" needs " << needed
                            << " px, has " << w->width() << "\n";
    }
    return cut;
}

QString gridCaptions(const QString& what, const QWidget& window) {
    QString out;
    // A view without a model or without visible columns adds no line. Hidden columns are skipped,
    // since the user never sees their captions.
    for (const QTableView* view : window.findChildren<QTableView*>()) {
        const QAbstractItemModel* model = view->model();
        if (!model)
            continue;
        QStringList captions;
        for (int c = 0; c < model->columnCount(); ++c)
            if (!view->isColumnHidden(c))
                captions << model->headerData(c, Qt::Horizontal).toString();
        if (!captions.isEmpty())
            out += what + QStringLiteral(" / ") + view->objectName() + QStringLiteral(": ") +
                   captions.join(QStringLiteral(" | ")) + QLatin1Char('\n');
    }
    return out;
}

void keepCaptions(const QString& picturePath, const QWidget& window) {
    const QFileInfo picture(picturePath);
    QFile file(picture.dir().filePath(QStringLiteral("captions.txt")));
    // Opened for appending, so the captions of successive pictures gather in one file; an existing
    // captions.txt is continued, not replaced.
    if (file.open(QIODevice::Append | QIODevice::Text))
        QTextStream(&file) << gridCaptions(picture.completeBaseName(), window);
}

}  // namespace photographs
