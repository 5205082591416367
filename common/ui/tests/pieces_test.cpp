#include "data/connection_settings.h"
#include "data/database.h"
#include "ui/db_line_edit.h"
#include "ui/db_picture.h"
#include "ui/picture_file.h"
#include "ui/screen.h"
#include "ui/testing/posix_locks.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/write_access.h"
#include "ui_test_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace uitest;

namespace {

// A register screen whose "Novo" asks the guard first, as every writing screen does.
class PeopleScreen : public Screen {
public:
    // The screen keeps the dataset's pointer without owning it, so the dataset has to outlive the
    // screen.
    explicit PeopleScreen(Dataset* people) : people_(people) {
        setWindowTitle(QStringLiteral("Cadastro de Pessoas"));
        auto* layout = new QVBoxLayout(this);
        name = new DbLineEdit(people, QStringLiteral("Nome"));
        newButton = new QPushButton(QStringLiteral("Novo"), this);
        layout->addWidget(name);
        layout->addWidget(newButton);
        connect(newButton, &QPushButton::clicked, this, &PeopleScreen::ToolInsertClick);
        watchForUnsavedChanges(people);
    }
    void ToolInsertClick() {
        // The check comes before append(). The other way round, a refused session would already be
        // in an empty new row that it could never save.
        if (!WriteAccess::check(*people_, this))
            return;
        people_->append();
        // Focus moves after the row exists, so what is typed next goes into the new row.
        name->setFocus();
    }
    DbLineEdit* name;
    QPushButton* newButton;

private:
    Dataset* people_;
};

QImage sample(int width, int height) {
    // RGB32 images start out uninitialised, so the fill is needed for a defined content.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    return image;
}

}  // namespace

class PiecesTest : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        // Saving a picture does not create its folder, so the sub-folder has to exist first.
        QDir(folder_.path()).mkpath(QStringLiteral("Fotos"));
        QVERIFY(sample(30, 20).save(folder_.filePath(QStringLiteral("logo.png"))));
        QVERIFY(sample(20, 40).save(folder_.filePath(QStringLiteral("Fotos/joao.png"))));
        QFile text(folder_.filePath(QStringLiteral("leia.png")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("isto não é uma figura");
        text.close();
        // A script under a picture's name: reading it must not run it.
        QFile script(folder_.filePath(QStringLiteral("roda.png")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n")
                         .arg(folder_.filePath(QStringLiteral("rodou")))
                         .toUtf8());
        script.close();
        // The owner's execute right matters: if loading did start the file, it would succeed and
        // leave "rodou" behind, which the test looks for.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A pipe would block a reader for good.
        QCOMPARE(
            ::mkfifo(QFile::encodeName(folder_.filePath(QStringLiteral("cano.png"))).constData(),
                     0600),
            0);
    }

    void picturesAreReadByStoredPath_data() {
        QTest::addColumn<QString>("stored");
        // One column serves two checks: a valid size means the picture must load with exactly that
        // size, and an invalid one means load() and exists() must both come back negative.
        QTest::addColumn<QSize>("size");  // invalid: an empty picture
        QTest::newRow("relative to the program's folder") << "logo.png" << QSize(30, 20);
        QTest::newRow("in a sub-folder") << "Fotos/joao.png" << QSize(20, 40);
        // Stored paths may carry backslashes, which are ordinary name characters on Linux; unless
        // converted, the file would not be found.
        QTest::newRow("windows separators") << "Fotos\\joao.png" << QSize(20, 40);
        // An absolute path is used as it stands, not joined to the folder. The folder exists by
        // now, since initTestCase runs before the tables are filled.
        QTest::newRow("absolute path")
            << folder_.filePath(QStringLiteral("logo.png")) << QSize(30, 20);
        QTest::newRow("blanks around") << "  logo.png " << QSize(30, 20);
        QTest::newRow("empty") << "" << QSize();
        QTest::newRow("missing file") << "Fotos/maria.png" << QSize();
        QTest::newRow("a folder") << "Fotos" << QSize();
        QTest::newRow("not a picture") << "leia.png" << QSize();
        QTest::newRow("a program") << "roda.png" << QSize();
        // Opening a pipe with no writer waits without end, so the kind of file has to be known
        // before it is opened.
        QTest::newRow("a pipe") << "cano.png" << QSize();
    }
    void picturesAreReadByStoredPath() {
        QFETCH(QString, stored);
        QFETCH(QSize, size);
        ScriptedDesktop desk;
        const QImage image = PictureFile::load(stored, folder_.path());
        QCOMPARE(image.isNull(), !size.isValid());
        if (size.isValid())
            QCOMPARE(image.size(), size);
        // exists() asks whether there is a picture, not just a file: the folder and the text file
        // are on disk and still count as absent.
        QCOMPARE(PictureFile::exists(stored, folder_.path()), size.isValid());
        // Nothing is shown, opened or started for a stored path.
        ZV_VERIFY_NO_MESSAGE(desk);
        QVERIFY(desk.openedUrls().isEmpty());
        QVERIFY(desk.startedPrograms().isEmpty());
        QVERIFY(!QFile::exists(folder_.filePath(QStringLiteral("rodou"))));
    }

    void resolvedPathsLieInTheProgramsFolder() {
        // An empty path stays empty; joined to the folder it would name the folder itself.
        QCOMPARE(PictureFile::resolve(QString(), folder_.path()), QString());
        QCOMPARE(PictureFile::resolve(QStringLiteral("Fotos\\joao.png"), folder_.path()),
                 folder_.filePath(QStringLiteral("Fotos/joao.png")));
        // Without a second argument the path is taken from the folder of the running program, not
        // from the current directory.
        QCOMPARE(PictureFile::resolve(QStringLiteral("logo.png")),
                 QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("logo.png")));
    }

    // A stored path naming the open database, one of its companions or a
    // link to them is never opened: closing that descriptor would drop the
    // engine's locks. Closed again, the file is an ordinary one.
    void theOpenDatabaseIsNeverReadAsAPicture() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Zelvara-dados.db"));
        ConnectionSettings settings;
        settings.engine = Engine::SQLite;
        settings.sqliteFile = file;
        Database db;
        db.open(settings);
        db.exec(QStringLiteral("CREATE TABLE T (A integer)"));
        db.exec(QStringLiteral("INSERT INTO T (A) VALUES (1)"));
        const QString hardLink = dir.filePath(QStringLiteral("foto.png"));
        QCOMPARE(
            ::link(QFile::encodeName(file).constData(), QFile::encodeName(hardLink).constData()),
            0);
        const QString symLink = dir.filePath(QStringLiteral("atalho.jpg"));
        QVERIFY(QFile::link(file + QStringLiteral("-wal"), symLink));
        const QStringList live = {file,
                                  file + QStringLiteral("-wal"),
                                  file + QStringLiteral("-shm"),
                                  file + QStringLiteral("-journal"),
                                  dir.filePath(QStringLiteral("./Zelvara-dados.db")),
                                  hardLink,
                                  symLink};
        const int before = zvtest::locksHeldOnDatabase(file);
        QVERIFY2(before > 0, "the engine holds no lock to lose");
        DbPicture picture;
        for (const QString& path : live) {
            QVERIFY2(!PictureFile::mayRead(path), qPrintable(path));
            QVERIFY(PictureFile::load(path).isNull());
            QVERIFY(!PictureFile::exists(path));
            picture.setPath(path);
            QVERIFY(!picture.hasPicture());
        }
        const int after = zvtest::locksHeldOnDatabase(file);
        QVERIFY2(after >= before,
                 qPrintable(QStringLiteral("locks %1 -> %2").arg(before).arg(after)));
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM T")).toInt(), 1);
        db.close();
        QVERIFY(PictureFile::mayRead(file));
        QVERIFY(PictureFile::mayRead(hardLink));
    }

    void largePicturesAreReadAtTheSizeTheyAreShown() {
        const QString big = folder_.filePath(QStringLiteral("grande.png"));
        QVERIFY(sample(800, 400).save(big));
        // The proportions are kept: 800 x 400 has to shrink by 8 to fit the width of 100, which
        // leaves a height of 50.
        QCOMPARE(PictureFile::loadFitted(big, QSize(100, 100)).size(), QSize(100, 50));
        // A small one is not enlarged.
        QCOMPARE(
            PictureFile::loadFitted(folder_.filePath(QStringLiteral("logo.png")), QSize(100, 100))
                .size(),
            QSize(30, 20));
    }

    // A read-only session is told so when it asks for "Novo", before typing anything.
    void readOnlySessionIsStoppedBeforeTyping_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("full session") << false;
        QTest::newRow("read-only session") << true;
    }
    void readOnlySessionIsStoppedBeforeTyping() {
        QFETCH(bool, readOnly);
        Fixture fixture;
        Database& db = fixture.open();
        fixture.addPerson(QStringLiteral("Ana"));
        Dataset people(db);
        people.setTable(QStringLiteral("Pessoa"));
        people.open();
        db.setReadOnly(readOnly);
        ScriptedDesktop desk;
        PeopleScreen screen(&people);
        QVERIFY(zvtest::showActive(&screen));

        QTest::mouseClick(screen.newButton, Qt::LeftButton);
        if (readOnly) {
            QCOMPARE(desk.messages().size(), 1);
            QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Warning);
            QCOMPARE(desk.lastMessage().text,
                     QStringLiteral("Este usuário não tem permissão para salvar: a sessão é "
                                    "somente de leitura e nada foi "
                                    "alterado."));
            QCOMPARE(people.state(), Dataset::State::Browse);
            QCOMPARE(people.text(QStringLiteral("Nome")), QStringLiteral("Ana"));
            QVERIFY(!WriteAccess::allowed(db));
        } else {
            ZV_VERIFY_NO_MESSAGE(desk);
            QCOMPARE(people.state(), Dataset::State::Insert);
            QCOMPARE(zvtest::focused(), static_cast<QWidget*>(screen.name));
            zvtest::typeText(QStringLiteral("Bia"));
            people.post();
            QCOMPARE(fixture.stored(QStringLiteral("Nome"), QStringLiteral("Bia")).toString(),
                     QStringLiteral("Bia"));
        }
        db.setReadOnly(false);
    }
};

QTEST_MAIN(PiecesTest)
#include "pieces_test.moc"
