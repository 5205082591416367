#include "screen_fixture.h"

#include "shell/background_picture.h"
#include "shell/background_screen.h"
#include "shell/church_settings_screen.h"
#include "shell/main_window.h"
#include "shell/settings_screens.h"

#include "calendar/calendar_screen.h"
#include "data/dataset.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_mask_edit.h"
#include "ui/db_navigator.h"
#include "ui/db_picture.h"
#include "ui/testing/typing.h"
#include "ui/testing/windows.h"

#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace zvtest;

// The church settings and the background screen through the real screens:
// who may change what, the people chosen among the donors, the pictures
// chosen and what the main window is told at once.
class SettingsScreensTest : public QObject {
    Q_OBJECT
    ScreenFixture f;
    // Lives as long as the test object, so the pictures of all tests share it and need names of
    // their own where the content matters.
    QTemporaryDir folder;
    QStringList shown;  // what the main window's background was told
    int cleared = 0;
    // Key of the inactive donor, set anew by init().
    int inactiveDonor = 0;

    MainBackground recorder() {
        return {[this](const QString& file) { shown << file; }, [this] { ++cleared; }};
    }
    // Writes a real 64 x 48 picture, since the screens load the file they are given. The size is
    // checked again where the main window shows it.
    QString picture(const QString& name) {
        const QString path = folder.filePath(name);
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        image.save(path);
        return path;
    }
    template <class T>
    static T* w(QWidget* screen, const char* name) {
        return child<T>(screen, QString::fromLatin1(name));
    }
    // The button must be enabled, because a click on a disabled one would do nothing and the test
    // would fail later in a less obvious place.
    static void click(QWidget* screen, DbNavigator::Button button) {
        QToolButton* b = w<DbNavigator>(screen, "Navigator")->button(button);
        QVERIFY(b && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Asks the database and not the dataset, so a value that is typed but not yet saved does not
    // appear. The column name is put into the text because SQL parameters can only stand for
    // values.
    QVariant stored(const QString& column) {
        return f.db->scalar(QStringLiteral("SELECT %1 FROM Zelvara WHERE Cod = 1").arg(column));
    }

private slots:
    void init() {
        f.start();
        shown.clear();
        cleared = 0;
        // Puts the pictures and the pastor back to null, so each test begins with nothing chosen.
        f.db->exec(QStringLiteral("UPDATE Zelvara SET Igreja = ?, Cidade = ?, TelaFundo = NULL, "
                                  "Logotipo = NULL, CdPastor = NULL WHERE Cod = 1"),
                   {QStringLiteral("Igreja Batista Central"), QStringLiteral("Campinas")});
        const int bairro =
            f.db->insertReturning(QStringLiteral("INSERT INTO Bairro (Nome) VALUES (?)"),
                                  {QStringLiteral("Cambuí")}, QStringLiteral("Cod"))
                .toInt();
        const int cidade =
            f.db->insertReturning(QStringLiteral("INSERT INTO Cidade (Nome, UF) VALUES (?, ?)"),
                                  {QStringLiteral("Valinhos"), QStringLiteral("SP")},
                                  QStringLiteral("Cod"))
                .toInt();
        f.db->exec(QStringLiteral("INSERT INTO Doador (Nome, Ativo) VALUES (?, ?)"),
                   {QStringLiteral("Ana Souza"), true});
        // Only this donor has an address, district and city, so the fields beside the pastor can
        // be filled from no other row.
        inactiveDonor =
            f.db->insertReturning(
                    QStringLiteral("INSERT INTO Doador (Nome, Ativo, Endereco, CdBairro, CdCidade, "
                                   "Cep, Fone) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {QStringLiteral("Pedro Antigo"), false, QStringLiteral("Rua Sete, 70"), bairro,
                     cidade, QStringLiteral("13100-000"), QStringLiteral("3232-0000")},
                    QStringLiteral("Cod"))
                .toInt();
        // Lets the data module see the row as it was just written by SQL.
        f.tab->TbZelvara->refresh();
    }
    void cleanup() {
        // The desktop may be missing if start() did not get that far. The check has to come before
        // stop(), which destroys the desktop.
        if (f.desk)
            f.desk->verifyAllUsed();
        f.stop();
    }

    void theIdentificationIsReadOnlyExceptForAMaster() {
        {
            // Opened without master rights: the church name is locked, but the CNPJ can still be
            // changed and saved.
            TFUsuario screen(*f.tab, false);
            QVERIFY(showActive(&screen));
            QVERIFY(w<DbLineEdit>(&screen, "EdIgreja")->isReadOnly());
            QCOMPARE(w<DbLineEdit>(&screen, "EdIgreja")->text(),
                     QStringLiteral("Igreja Batista Central"));
            typeInto(w<DbMaskEdit>(&screen, "EdCNPJ"), QStringLiteral("12345678000190"));
            click(&screen, DbNavigator::Post);
            // The mask is for display only: 12345678000190 is shown as 12.345.678/0001-90, while
            // the column keeps the bare digits, as the check below the block shows.
            QCOMPARE(w<DbMaskEdit>(&screen, "EdCNPJ")->text(),
                     QStringLiteral("12.345.678/0001-90"));
        }
        QCOMPARE(stored(QStringLiteral("CNPJ")).toString(), QStringLiteral("12345678000190"));
        {
            TFUsuario screen(*f.tab, true);
            QVERIFY(showActive(&screen));
            auto* name = w<DbLineEdit>(&screen, "EdIgreja");
            QVERIFY(!name->isReadOnly());
            name->setFocus();
            // Selects the old name so that the typing replaces it instead of adding to it.
            name->selectAll();
            typeText(QStringLiteral("Igreja Batista da Paz"));
            click(&screen, DbNavigator::Post);
        }
        QCOMPARE(stored(QStringLiteral("Igreja")).toString(),
                 QStringLiteral("Igreja Batista da Paz"));
        ZV_VERIFY_NO_MESSAGE(*f.desk);
    }

    void anInactiveDonorMayBePastorAndShowsTheAddress() {
        TFUsuario screen(*f.tab, false);
        QVERIFY(showActive(&screen));
        screen.setPage(TFUsuario::Pastor);
        auto* pastor = w<DbLookupCombo>(&screen, "CbPastor");
        pastor->setFocus();
        const int i = pastor->findText(QStringLiteral("Pedro Antigo"));
        // An index of -1 would mean that the list leaves inactive donors out.
        QVERIFY(i >= 0);
        pastor->setCurrentIndex(i);
        // Lets pending events run, so the address fields have followed the new choice before they
        // are read.
        QCoreApplication::processEvents();
        QCOMPARE(w<DbLineEdit>(&screen, "PastorEndereco")->text(), QStringLiteral("Rua Sete, 70"));
        QCOMPARE(w<DbLineEdit>(&screen, "PastorBair_ro")->text(), QStringLiteral("Cambuí"));
        QCOMPARE(w<DbLineEdit>(&screen, "PastorCida_de")->text(), QStringLiteral("Valinhos"));
        QCOMPARE(w<DbLineEdit>(&screen, "PastorU_F")->text(), QStringLiteral("SP"));
        click(&screen, DbNavigator::Post);
        // The row stores the donor's key; the name and address on the page are only looked up
        // through it.
        QCOMPARE(stored(QStringLiteral("CdPastor")).toInt(), inactiveDonor);

        // F7 clears the choice.
        pastor->setFocus();
        press(Qt::Key_F7);
        QVERIFY(w<DbLineEdit>(&screen, "PastorEndereco")->text().isEmpty());
        click(&screen, DbNavigator::Post);
        // Null and 0 both count as no pastor, so the test does not fix which of the two is
        // written.
        QVERIFY(stored(QStringLiteral("CdPastor")).isNull() ||
                stored(QStringLiteral("CdPastor")).toInt() == 0);
    }

    void picturesAreChosenShownAndSavedWithSalvar() {
        const QString background = picture(QStringLiteral("fundo.png"));
        const QString logo = picture(QStringLiteral("logo.png"));
        TFUsuario screen(*f.tab, false);
        screen.setBackground(recorder());
        screen.setPage(TFUsuario::Imagens);
        QVERIFY(showActive(&screen));
        // Queued first, because the file dialog is asked for while the click is being handled.
        f.desk->answerFileName(background);
        QTest::mouseClick(w<QPushButton>(&screen, "BtnTelaFundo"), Qt::LeftButton);
        // The main window is told on choosing, before anything is saved.
        QCOMPARE(shown, QStringList{background});
        QVERIFY(w<DbPicture>(&screen, "ImgTelaFundo")->hasPicture());
        f.desk->answerFileName(logo);
        QTest::mouseClick(w<QPushButton>(&screen, "BtnLogotipo"), Qt::LeftButton);
        QVERIFY(w<DbPicture>(&screen, "ImgLogotipo")->hasPicture());
        QCOMPARE(f.desk->fileDialogs().first().filter, TFUsuario::pictureFilter());
        // Still null after both choices: only the Post below writes the two paths.
        QVERIFY(stored(QStringLiteral("TelaFundo")).isNull());
        click(&screen, DbNavigator::Post);
        QCOMPARE(stored(QStringLiteral("TelaFundo")).toString(), background);
        QCOMPARE(stored(QStringLiteral("Logotipo")).toString(), logo);
    }

    void closingWithAChangeAsksAndCancelDropsIt() {
        TFUsuario screen(*f.tab, false);
        QVERIFY(showActive(&screen));
        typeInto(w<DbLineEdit>(&screen, "EdFone"), QStringLiteral("3333"));
        f.desk->answer(Desktop::Cancel);
        screen.close();
        QCOMPARE(f.desk->lastMessage().text,
                 QStringLiteral("Deseja salvar as alterações antes de sair ?"));
        QVERIFY(stored(QStringLiteral("Fone")).toString().isEmpty());
        // Closed, the data module's settings row is read again for every screen.
        QVERIFY(f.tab->TbZelvara->isOpen());
        QVERIFY(!f.tab->TbZelvara->isEditing());
    }

    void logoOfTheChurchOpensOnThePicturesPage() {
        int page = -1;
        whenModal([&page](QWidget* modal) {
            page = child<QTabWidget>(modal, QStringLiteral("Pages"))->currentIndex();
            static_cast<QDialog*>(modal)->close();
        });
        for (const ScreenEntry& entry : settingsScreens())
            if (entry.screenClass == QStringLiteral("TFUsuario/Imagens"))
                entry.open(*f.tab, nullptr);
        QCOMPARE(page, int(TFUsuario::Imagens));
    }

    void theBackgroundScreenShowsClearsAndKeepsOnlyWhatIsSaved() {
        // No file of this name is created in the folder, so the stored picture counts as missing
        // when the screen opens.
        f.db->exec(QStringLiteral("UPDATE Zelvara SET TelaFundo = ? WHERE Cod = 1"),
                   {folder.filePath(QStringLiteral("sumiu.bmp"))});
        const QString chosen = picture(QStringLiteral("novo.png"));
        {
            TFFundoTela screen(*f.tab);
            screen.setBackground(recorder());
            // Called directly, so the message about the missing picture can be checked before the
            // window is shown.
            screen.FormShow();
            QCOMPARE(f.desk->lastMessage().text, QStringLiteral("Figura de fundo não encontrada!"));
            QVERIFY(showActive(&screen));
            f.desk->answerFileName(chosen);
            QTest::mouseClick(w<QPushButton>(&screen, "BtnPesquisar"), Qt::LeftButton);
            QCOMPARE(shown, QStringList{chosen});
            QVERIFY(w<DbPicture>(&screen, "ImgFundo")->hasPicture());
            QCOMPARE(w<DbLineEdit>(&screen, "EdTelaFundo")->text(), chosen);
            // Saving here gives the second block a stored picture that exists.
            click(&screen, DbNavigator::Post);
        }
        QCOMPARE(stored(QStringLiteral("TelaFundo")).toString(), chosen);
        {
            // "Limpar" then "Sair" without "Salvar": gone for this run only.
            TFFundoTela screen(*f.tab);
            screen.setBackground(recorder());
            screen.FormShow();
            QVERIFY(showActive(&screen));
            QTest::mouseClick(w<QPushButton>(&screen, "BtnLimpar"), Qt::LeftButton);
            QCOMPARE(cleared, 1);
            QVERIFY(!w<DbPicture>(&screen, "ImgFundo")->hasPicture());
            QTest::mouseClick(w<QPushButton>(&screen, "BtnSair"), Qt::LeftButton);
            QVERIFY(!screen.isVisible());
        }
        // "Limpar" told the main window but was never posted, so the saved path is unchanged and
        // would be used again next time.
        QCOMPARE(stored(QStringLiteral("TelaFundo")).toString(), chosen);
    }

    void theMainWindowShowsTheChosenPictureAtOnceAndNoneAfterLimpar() {
        const QString chosen = picture(QStringLiteral("igreja.png"));
        TFMenu menu(*f.tab, MakerAddresses{});
        menu.setLoginOnShow(false);
        QVERIFY(showActive(&menu));
        BackgroundPicture* background = menu.backgroundPicture();
        QVERIFY(background->showsBuiltIn());
        TFFundoTela screen(*f.tab, &menu);
        screen.setBackground(mainBackgroundOf(&menu));
        screen.FormShow();
        f.desk->answerFileName(chosen);
        QTest::mouseClick(child<QPushButton>(&screen, QStringLiteral("BtnPesquisar")),
                          Qt::LeftButton);
        QVERIFY(!background->showsBuiltIn());
        QCOMPARE(background->pixmap().size(), QSize(64, 48));
        QTest::mouseClick(child<QPushButton>(&screen, QStringLiteral("BtnLimpar")), Qt::LeftButton);
        QVERIFY(!background->isVisible());
        screen.close();
    }

    void aReadOnlySessionIsToldBeforeChoosingAPicture() {
        TFFundoTela screen(*f.tab);
        screen.FormShow();
        QVERIFY(showActive(&screen));
        f.db->setReadOnly(true);
        QTest::mouseClick(w<QPushButton>(&screen, "BtnPesquisar"), Qt::LeftButton);
        QCOMPARE(f.desk->lastMessage().text,
                 QStringLiteral("Este usuário não tem permissão para salvar: a sessão é somente de "
                                "leitura e nada foi "
                                "alterado."));
        QVERIFY(f.desk->fileDialogs().isEmpty());
        f.db->setReadOnly(false);
    }
};

QTEST_MAIN(SettingsScreensTest)
#include "settings_screens_test.moc"
