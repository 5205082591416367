#pragma once

#include <QList>
#include <QMainWindow>
#include <QSize>
#include <QString>

#include <functional>

class QIcon;
class QLabel;
class QToolBar;
class QToolButton;

// What the main windows of both programs share: the main tool bar, the
// status panels along the bottom, and the Help items that open the maker's
// pages with the desktop's default handler.
class MainWindowBase : public QMainWindow {
    Q_OBJECT
public:
    // The maker's pages the Help items open; an empty one is left out.
    struct MakerPages {
        QString site;
        QString help;
        QString contact;  // the contact page ("Contato" opens it, then a new mail)
        QString email;
    };

    // One panel of the status bar. The last panel takes the rest of the bar.
    struct StatusPanel {
        int width;
        Qt::Alignment alignment;
        QString text;
    };
    // What a panel does with a text wider than itself.
    enum class PanelFit {
        // Keeps its width: an address loses its "https://", the letter gets up
        // to a seventh smaller, and what still does not fit ends in "…"; the
        // whole text is the tooltip.
        Shrink,
        // Widens to show the text whole.
        Widen,
    };

    explicit MainWindowBase(QWidget* parent = nullptr);
    ~MainWindowBase() override;

    void setMakerPages(const MakerPages& pages) { maker_ = pages; }
    const MakerPages& makerPages() const { return maker_; }

    QToolBar* mainToolBar() const { return toolBar_; }
    // The whole text of a panel (also where the panel shows less); empty
    // for a panel that is not there.
    QString statusPanelText(int panel) const;
    QLabel* statusPanel(int panel) const { return panels_.value(panel); }
    int statusPanelCount() const { return int(panels_.size()); }

public slots:
    // "Ajuda" › "Help": the maker's online help page.
    void openHelp();
    // "Ajuda" › "Site": the maker's web site.
    void openSite();
    // "Ajuda" › "Contato": the contact page, then a new mail to the maker.
    void openContact();

protected:
    // The tool bar across the top, fixed in place, icons of `iconSize`.
    QToolBar* buildMainToolBar(int iconSize);
    // Size and cursor of the picture buttons added after this call (an
    // empty size leaves them at their natural size).
    void setToolButtonShape(QSize size, Qt::CursorShape cursor);
    // Adds a picture button named `name` with `hint` as its tooltip that runs
    // `onClick`; returns its place on the bar (to hide it, for one).
    QAction* addToolButton(const QString& name, const QIcon& icon, const QString& hint,
                           std::function<void()> onClick);
    QToolButton* toolButton(const QString& name) const;

    // The status bar's panels, named StatusPanel0, StatusPanel1, …; `margin`
    // is the room left and right of the text.
    void buildStatusPanels(const QList<StatusPanel>& panels, PanelFit fit, int margin);
    void setStatusPanelText(int panel, const QString& text);

    // Opens a web page, "mailto:" address, file or folder with its default
    // handler. When the desktop cannot, says so and returns false; an empty
    // address is skipped (true).
    bool openAddress(const QString& address);
    // The same without the message, where nobody waits for the page (the
    // site opened as the program ends).
    bool openAddressQuietly(const QString& address);
    // A new mail to `email` (nothing when it is empty).
    bool openMail(const QString& email);

private:
    void fitPanelText(QLabel* label);

    MakerPages maker_;
    QToolBar* toolBar_ = nullptr;
    QSize buttonSize_;
    Qt::CursorShape buttonCursor_ = Qt::ArrowCursor;
    QList<QLabel*> panels_;
    PanelFit fit_ = PanelFit::Shrink;
};

// The message when an address cannot be opened.
QString addressNotOpenedText(const QString& address);
