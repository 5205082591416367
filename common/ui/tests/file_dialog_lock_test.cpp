#include "ui/system_desktop.h"

#include "data/app_settings.h"
#include "ui/testing/posix_locks.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <sys/stat.h>

using zvtest::locksHeldOnDatabase;

namespace {

// Another workstation: the engine's own shell, in a process of its own.
QString otherWorkstation(const QString& file, const QString& sql) {
    QProcess p;
    p.start(QStringLiteral("sqlite3"),
            {QStringLiteral("-cmd"), QStringLiteral(".timeout 5000"), file, sql});
    if (!p.waitForFinished(15000) || p.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

}  // namespace

// Showing the database's folder in a file dialog must leave the engine's
// locks alone: Qt's stock dialog reads every file it lists to guess its
// type, and closing those descriptors dropped this process's locks, so that
// another workstation deleted the log under it and its later saves were lost.
class FileDialogLockTest : public QObject {
    Q_OBJECT
private slots:
    void everyDialogListsByNameOnly() {
        using Mode = SystemDesktop::FileDialogMode;
        for (Mode mode : {Mode::Open, Mode::Save, Mode::Folder}) {
            const auto dialog = SystemDesktop::makeFileDialog(mode, QStringLiteral("Pesquisar"),
                                                              QString(), QString(), nullptr);
            QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
            QVERIFY(dialog->iconProvider());
            QCOMPARE(dialog->iconProvider()->type(QFileInfo(QStringLiteral("/proc/locks"))),
                     QStringLiteral("Arquivo"));
        }
    }

    // A dialog the screen gives no folder starts in the settings' folder for
    // its kind, never in the working folder (which may hold the database).
    void dialogsWithoutAFolderStartElsewhere() {
        QTemporaryDir data;
        QTemporaryDir pictures;
        QTemporaryDir documents;
        const QString working = QDir::currentPath();
        QVERIFY(QDir::setCurrent(data.path()));
        {
            QFile ini(data.filePath(QStringLiteral("Teste.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write(QStringLiteral("[Folders]\nPictures=%1\nDocuments=%2\n")
                          .arg(pictures.path(), documents.path())
                          .toUtf8());
        }
        AppSettings::setCurrent(AppSettings(QStringLiteral("Teste.ini"),
                                            QStringLiteral("ZV_NO_INI"),
                                            QStringLiteral("Teste-dados.db"), data.path()));
        using Mode = SystemDesktop::FileDialogMode;
        const auto picture =
            SystemDesktop::makeFileDialog(Mode::Open, QStringLiteral("Tela de Fundo"), QString(),
                                          QStringLiteral("Imagens (*.png *.jpg *.bmp)"), nullptr);
        const auto pdf = SystemDesktop::makeFileDialog(Mode::Save, QStringLiteral("Salvar PDF"),
                                                       QStringLiteral("Relatório.pdf"),
                                                       QStringLiteral("PDF (*.pdf)"), nullptr);
        AppSettings::clearCurrent();
        QDir::setCurrent(working);
        QCOMPARE(picture->directory().absolutePath(), QDir(pictures.path()).absolutePath());
        QCOMPARE(pdf->directory().absolutePath(), QDir(documents.path()).absolutePath());
        QCOMPARE(pdf->selectedFiles().value(0),
                 QDir(documents.path()).filePath(QStringLiteral("Relatório.pdf")));
    }

    void dialogOnTheDatabaseFolderKeepsTheLocks_data() {
        QTest::addColumn<QString>("journal");
        QTest::newRow("write-ahead log") << QStringLiteral("WAL");
        QTest::newRow("rollback journal") << QStringLiteral("DELETE");
    }
    void dialogOnTheDatabaseFolderKeepsTheLocks() {
        QFETCH(QString, journal);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Zelvara-dados.db"));
        {
            QSqlDatabase c =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            c.setDatabaseName(file);
            c.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
            QVERIFY(c.open());
            QSqlQuery q(c);
            QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode=") + journal));
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE T (A integer)")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO T (A) VALUES (1)")));
            // With a rollback journal the engine holds its lock inside a
            // transaction only: the dialog is shown during a read.
            const bool rollbackJournal = journal == QLatin1String("DELETE");
            if (rollbackJournal) {
                QVERIFY(q.exec(QStringLiteral("BEGIN")));
                QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM T")) && q.next());
            }
            const int before = locksHeldOnDatabase(file);
            QVERIFY2(before > 0, "the engine holds no lock to lose");

            QTimer::singleShot(1500, [] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    d->reject();
            });
            SystemDesktop real;
            QCOMPARE(real.openFileName(QStringLiteral("Pesquisar"), dir.path(),
                                       QStringLiteral("Todos (*)"), nullptr),
                     QString());
            // Losing them is the fault; the engine may well split or add a
            // range meanwhile (seen once on a loaded machine).
            const int after = locksHeldOnDatabase(file);
            QVERIFY2(after >= before,
                     qPrintable(QStringLiteral("locks %1 -> %2").arg(before).arg(after)));
            if (rollbackJournal)
                QVERIFY(q.exec(QStringLiteral("COMMIT")));

            QCOMPARE(otherWorkstation(file, QStringLiteral("INSERT INTO T (A) VALUES (2);")),
                     QString());
            QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM T")) && q.next());
            QCOMPARE(q.value(0).toInt(), 2);
            QVERIFY2(q.exec(QStringLiteral("INSERT INTO T (A) VALUES (3)")),
                     qPrintable(q.lastError().text()));
            // The other workstation has closed; what this one saved is there.
            QCOMPARE(otherWorkstation(file, QStringLiteral("SELECT group_concat(A) FROM "
                                                           "(SELECT A FROM T ORDER BY A);")),
                     QStringLiteral("1,2,3"));
            q.finish();
            c.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        QCOMPARE(otherWorkstation(file, QStringLiteral("SELECT count(*) FROM T;")),
                 QStringLiteral("3"));
    }
};

QObject* makeFileDialogLockTest() {
    return new FileDialogLockTest;
}

#include "file_dialog_lock_test.moc"
