/*
 * Gives a main window its tool bar, its status panels and its way of opening the maker's pages.
 * The tool bar has to be built before buttons are added, and a button shape applies only to
 * buttons added after it was set. Each status panel keeps its whole text in a property of its
 * label, because the label itself may show a shortened form. Addresses go out through desktop(),
 * and openAddress() turns a failure into a warning.
 */
#include "ui/main_window_base.h"

#include "ui/desktop.h"
#include "ui/main_tool_bar.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {

const char* const kFullText = "fullText";
const QString kMailto = QStringLiteral("mailto:");

}  // namespace

QString addressNotOpenedText(const QString& address) {
    const QString shown = address.startsWith(kMailto) ? address.mid(kMailto.size()) : address;
    return QStringLiteral("Não foi possível abrir o endereço: ") + shown;
}

MainWindowBase::MainWindowBase(QWidget* parent) : QMainWindow(parent) {}

MainWindowBase::~MainWindowBase() = default;

// --- tool bar --------------------------------------------------------------------

QToolBar* MainWindowBase::buildMainToolBar(int iconSize) {
    toolBar_ = addMainToolBar(this, iconSize);
    return toolBar_;
}

void MainWindowBase::setToolButtonShape(QSize size, Qt::CursorShape cursor) {
    buttonSize_ = size;
    buttonCursor_ = cursor;
}

QAction* MainWindowBase::addToolButton(const QString& name, const QIcon& icon, const QString& hint,
                                       std::function<void()> onClick) {
    Q_ASSERT(toolBar_);
    QToolButton* button = makeMainToolButton(toolBar_, name, icon, hint);
    if (buttonSize_.isValid())
        button->setFixedSize(buttonSize_);
    button->setCursor(buttonCursor_);
    connect(button, &QToolButton::clicked, this, [onClick = std::move(onClick)] { onClick(); });
    // The returned action stands for the button in the bar: showing or hiding the button has to go
    // through it, as QToolBar expects for added widgets.
    return toolBar_->addWidget(button);
}

QToolButton* MainWindowBase::toolButton(const QString& name) const {
    return toolBar_ ? toolBar_->findChild<QToolButton*>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

// --- status panels ---------------------------------------------------------------

void MainWindowBase::buildStatusPanels(const QList<StatusPanel>& panels, PanelFit fit, int margin) {
    // Set before the loop, because setStatusPanelText() reads it to choose between plain and
    // fitted text.
    fit_ = fit;
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(false);
    for (int i = 0; i < panels.size(); ++i) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setAlignment(panels.at(i).alignment);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setContentsMargins(margin, 0, margin, 0);
        const bool last = i == panels.size() - 1;
        int width = panels.at(i).width;
        // A text 100 pixels wide with margin 3 and frame 1 needs 100 + 6 + 2 + 4 = 112, so a width
        // of 80 grows to 112 and one of 150 stays.
        if (fit == PanelFit::Widen)
            width = qMax(width, label->fontMetrics().horizontalAdvance(panels.at(i).text) +
                                    2 * margin + 2 * label->frameWidth() + 4);
        // The last panel stretches over the remaining room, so it gets only a lower limit; its
        // maximum stays open, and fitPanelText() therefore does not shorten its text.
        if (last)
            label->setMinimumWidth(width);
        else
            label->setFixedWidth(width);
        bar->addWidget(label, last ? 1 : 0);
        // The label needs its width and its entry in the list before its text is set, since
        // setStatusPanelText() finds it by index and fits the text to that width.
        panels_ << label;
        setStatusPanelText(i, panels.at(i).text);
    }
}

QString MainWindowBase::statusPanelText(int panel) const {
    const QLabel* label = panels_.value(panel);
    return label ? label->property(kFullText).toString() : QString();
}

void MainWindowBase::setStatusPanelText(int panel, const QString& text) {
    QLabel* label = panels_.value(panel);
    if (!label)
        return;
    label->setProperty(kFullText, text);
    if (fit_ == PanelFit::Widen) {
        label->setText(text);
        return;
    }
    label->setToolTip(text);
    fitPanelText(label);
}

void MainWindowBase::fitPanelText(QLabel* label) {
    // An address reads without its scheme; what still does not fit ends in "…".
    QString shown = label->property(kFullText).toString();
    if (shown.startsWith(QLatin1String("https://")))
        shown = shown.mid(8);
    else if (shown.startsWith(QLatin1String("http://")))
        shown = shown.mid(7);
    if (label->maximumWidth() < QWIDGETSIZE_MAX) {
        const int room = label->maximumWidth() - label->contentsMargins().left() -
                         label->contentsMargins().right() - 2 * label->frameWidth();
        // A slightly smaller letter first, so a usual address shows whole.
        QFont font = statusBar()->font();
        // Starting from the status bar's font, not the label's, keeps the shrinking from adding up
        // over several calls. From 10 points the loop goes down in quarter steps to 8.5 at the
        // least, the first size not above 8.6.
        const qreal normal = font.pointSizeF();
        while (QFontMetrics(font).horizontalAdvance(shown) > room &&
               font.pointSizeF() > normal * 0.86)
            font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
        shown = QFontMetrics(font).elidedText(shown, Qt::ElideRight, room);
    }
    label->setText(shown);
}

// --- the maker's pages -----------------------------------------------------------

bool MainWindowBase::openAddressQuietly(const QString& address) {
    // An empty address counts as opened, so a page that is not set causes no warning.
    return address.isEmpty() || desktop().openUrl(QUrl(address));
}

bool MainWindowBase::openAddress(const QString& address) {
    if (openAddressQuietly(address))
        return true;
    desktop().warning(addressNotOpenedText(address), QString(), this);
    return false;
}

bool MainWindowBase::openMail(const QString& email) {
    // The empty case is caught before the scheme is added, since "mailto:" alone would no longer
    // count as empty.
    return email.isEmpty() || openAddress(kMailto + email);
}

void MainWindowBase::openHelp() {
    openAddress(maker_.help);
}

void MainWindowBase::openSite() {
    openAddress(maker_.site);
}

void MainWindowBase::openContact() {
    // The mail is worth a try also when the page did not open.
    openAddress(maker_.contact);
    openMail(maker_.email);
}
