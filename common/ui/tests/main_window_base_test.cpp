/*
 * Checks the common base of main windows through a small subclass built as a program would build
 * one. Its constructor sets the addresses first, then the toolbar with one button, then three
 * status panels whose fit is chosen by the test. From there calls to the help items and clicks
 * lead to the scripted desktop or to a counter, and the panels are read back both as full text and
 * as drawn. There is no main() here; a factory function at the end hands the test object to its
 * caller.
 */
#include "ui/main_window_base.h"
#include "ui/testing/scripted_desktop.h"
#include "ui/testing/windows.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>

namespace {

const QString kSite = QStringLiteral("https://www.exemplo-de-sistemas-para-igrejas.com.br");

// A main window as a program builds one.
class Window : public MainWindowBase {
public:
    explicit Window(MainWindowBase::PanelFit fit) {
        setMakerPages({kSite, QStringLiteral("https://ajuda.example.org"),
                       QStringLiteral("https://example.org/contato"),
                       QStringLiteral("suporte@example.org")});
        buildMainToolBar(24);
        setToolButtonShape(QSize(50, 32), Qt::PointingHandCursor);
        // The button's action counts clicks, so a test can tell whether the item ran and how
        // often. It captures the window, which outlives its own buttons.
        addToolButton(QStringLiteral("ToolButton1"), style()->standardIcon(QStyle::SP_FileIcon),
                      QStringLiteral("Cadastro de Doadores"), [this] { ++clicks; });
        // Widths are in pixels. The second text is deliberately too long for its 150, so the two
        // ways of fitting give different results.
        buildStatusPanels({{120, Qt::AlignCenter, QStringLiteral("16,0530")},
                           {150, Qt::AlignCenter, kSite},
                           {150, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Cod")}},
                          fit, 2);
    }
    using MainWindowBase::openAddress;
    using MainWindowBase::setStatusPanelText;
    using MainWindowBase::toolButton;
    int clicks = 0;
};

}  // namespace

class MainWindowBaseTest : public QObject {
    Q_OBJECT
private slots:
    void helpItemsOpenTheMakersPages() {
        ScriptedDesktop desk;
        Window window(MainWindowBase::PanelFit::Shrink);
        window.openHelp();
        window.openSite();
        window.openContact();
        // Three calls open four addresses, because contact opens both the page and the mail
        // address. The latter gets its mailto: on the way, although it was set without it.
        QCOMPARE(desk.openedUrls(),
                 (QList<QUrl>{QUrl(QStringLiteral("https://ajuda.example.org")), QUrl(kSite),
                              QUrl(QStringLiteral("https://example.org/contato")),
                              QUrl(QStringLiteral("mailto:suporte@example.org"))}));
        ZV_VERIFY_NO_MESSAGE(desk);

        // A page the settings leave empty is left out, silently.
        window.setMakerPages({});
        window.openHelp();
        window.openContact();
        // Still four, so neither call opened anything after the addresses were emptied.
        QCOMPARE(desk.openedUrls().size(), 4);
        ZV_VERIFY_NO_MESSAGE(desk);
    }

    void anAddressThatCannotBeOpenedIsToldOf() {
        ScriptedDesktop desk;
        // Makes the desktop report failure for addresses, without touching a real browser.
        desk.setOpenUrlResult(false);
        Window window(MainWindowBase::PanelFit::Shrink);
        window.openContact();
        // A failed page does not stop the mail address from being tried, so there is one message
        // for each. The text names the mail address as it was set, without mailto:.
        QCOMPARE(
            desk.messageTexts(),
            (QStringList{
                QStringLiteral("Não foi possível abrir o endereço: https://example.org/contato"),
                QStringLiteral("Não foi possível abrir o endereço: suporte@example.org")}));
        QCOMPARE(desk.lastMessage().kind, Desktop::Kind::Warning);
        QVERIFY(!window.openAddress(QStringLiteral("file:///nada")));
    }

    void shrunkPanelsKeepTheirWidthAndTheWholeText() {
        ScriptedDesktop desk;
        Window window(MainWindowBase::PanelFit::Shrink);
        QLabel* site = window.statusPanel(1);
        QCOMPARE(site->objectName(), QStringLiteral("StatusPanel1"));
        QCOMPARE(site->width(), 150);
        // The panel keeps the full text apart from what its label shows, so shortening for display
        // loses nothing, and the tooltip offers the whole.
        QCOMPARE(window.statusPanelText(1), kSite);
        QCOMPARE(site->toolTip(), kSite);
        // The text is shortened at its start, so the beginning of the address is what disappears.
        QVERIFY2(!site->text().startsWith(QLatin1String("https")), qPrintable(site->text()));
        // Room for text is the width less four pixels and the frame on both sides: with a frame of
        // 1 that is 150 - 4 - 2 = 144.
        const int room = 150 - 2 * 2 - 2 * site->frameWidth();
        QVERIFY(QFontMetrics(site->font()).horizontalAdvance(site->text()) <= room);

        window.setStatusPanelText(2, QStringLiteral("Cod.: 000001 - Igreja Central"));
        QCOMPARE(window.statusPanelText(2), QStringLiteral("Cod.: 000001 - Igreja Central"));
        QCOMPARE(window.statusPanel(2)->text(), QStringLiteral("Cod.: 000001 - Igreja Central"));
        // Panels count from 0 and there are three, so 7 is out of range; asking for it yields
        // empty text and no failure.
        QCOMPARE(window.statusPanelText(7), QString());
    }

    void widenedPanelsShowTheWholeText() {
        ScriptedDesktop desk;
        Window window(MainWindowBase::PanelFit::Widen);
        QLabel* site = window.statusPanel(1);
        QCOMPARE(site->text(), kSite);
        QVERIFY(site->width() > 150);
        QVERIFY(site->width() >= site->fontMetrics().horizontalAdvance(kSite));
        // Widening applies just where it is needed: the first panel's short text fits, so its
        // width stays as given.
        QCOMPARE(window.statusPanel(0)->width(), 120);
    }

    void toolButtonsRunTheirItem() {
        ScriptedDesktop desk;
        Window window(MainWindowBase::PanelFit::Shrink);
        QVERIFY(zvtest::showActive(&window));
        QToolButton* button = window.toolButton(QStringLiteral("ToolButton1"));
        QVERIFY(button);
        QCOMPARE(button->size(), QSize(50, 32));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(button->toolTip(), QStringLiteral("Cadastro de Doadores"));
        // Resting the mouse on the button shows its hint.
        const QPoint middle = button->rect().center();
        // A tooltip event is sent directly instead of moving the mouse and waiting for the hover
        // delay.
        QHelpEvent rest(QEvent::ToolTip, middle, button->mapToGlobal(middle));
        QApplication::sendEvent(button, &rest);
        // The hint may appear a little later, so this polls until it is visible or the time runs
        // out.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Cadastro de Doadores"));
        QToolTip::hideText();
        // Without focus of its own, the button leaves the keyboard with the field being edited
        // when it is clicked.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(window.clicks, 1);
        QVERIFY(!window.mainToolBar()->isMovable());
    }
};

// The object has no parent, so it belongs to the caller, who also has to run it.
QObject* makeMainWindowBaseTest() {
    return new MainWindowBaseTest;
}

#include "main_window_base_test.moc"
