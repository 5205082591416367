/*
 * Draws the logo in code and shows it above the version text and two links. The screen keeps its
 * own copy of the maker's addresses, so the caller's object need not outlive the constructor.
 * Clicks on the labels end in openUrl of the desktop.
 */
#include "shell/credits_screen.h"

#include "shell/main_window.h"

#include "ui/click_label.h"
#include "ui/desktop.h"

#include <QLinearGradient>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The maker's mark, drawn: a rounded plate with the name.
QPixmap makerLogo() {
    QPixmap pixmap(240, 90);
    // A new pixmap has undefined content, and the corners outside the rounded plate are never
    // painted.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 90);
    fill.setColorAt(0, QColor(0x2b, 0x7a, 0x8c));
    fill.setColorAt(1, QColor(0x10, 0x2a, 0x4c));
    p.setBrush(fill);
    p.setPen(Qt::NoPen);
    // One pixel is left free on each side, 238 by 88 inside 240 by 90, so the smoothed edge is not
    // cut off.
    p.drawRoundedRect(QRectF(1, 1, 238, 88), 16, 16);
    QFont f(QStringLiteral("DejaVu Serif"));
    // A size in pixels keeps the name in proportion to the fixed pixmap whatever the screen's
    // resolution.
    f.setPixelSize(44);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, 240, 90), Qt::AlignCenter, QStringLiteral("Orvel"));
    return pixmap;
}

}  // namespace

TFCreditos::TFCreditos(const MakerAddresses& maker, QWidget* parent)
    : Screen(parent), maker_(maker) {
    setObjectName(QStringLiteral("FCreditos"));
    setWindowTitle(QStringLiteral("Créditos"));

    ImgLogo = new ClickLabel(QString(), this);
    ImgLogo->setObjectName(QStringLiteral("ImgLogo"));
    ImgLogo->setPixmap(makerLogo());
    ImgLogo->setAlignment(Qt::AlignCenter);
    auto* program = new QLabel(
        QStringLiteral("Orvel - Secretaria de Igreja\nVersão ") + TFMenu::versionText(), this);
    program->setAlignment(Qt::AlignCenter);
    // The address is escaped because the label text is HTML, where "&" or "<" would be read as
    // markup. The href is only "#", since the click handler opens the real address.
    LblSite =
        new ClickLabel(QStringLiteral("<a href='#'>%1</a>").arg(maker.site.toHtmlEscaped()), this);
    LblSite->setObjectName(QStringLiteral("LblSite"));
    LblSite->setAlignment(Qt::AlignCenter);
    LblEmail =
        new ClickLabel(QStringLiteral("<a href='#'>%1</a>").arg(maker.email.toHtmlEscaped()), this);
    LblEmail->setObjectName(QStringLiteral("LblEmail"));
    LblEmail->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ImgLogo);
    layout->addWidget(program);
    layout->addSpacing(8);
    layout->addWidget(LblSite);
    layout->addWidget(LblEmail);
    setMinimumWidth(300);

    connect(ImgLogo, &ClickLabel::clicked, this, &TFCreditos::ImgLogoClick);
    connect(LblSite, &ClickLabel::clicked, this, &TFCreditos::ImgLogoClick);
    connect(LblEmail, &ClickLabel::clicked, this, &TFCreditos::LblEmailClick);
}

void TFCreditos::ImgLogoClick() {
    // Serves both the logo and the web link; without an address a click does nothing.
    if (!maker_.site.isEmpty())
        desktop().openUrl(QUrl(maker_.site));
}

void TFCreditos::LblEmailClick() {
    if (!maker_.email.isEmpty())
        desktop().openUrl(QUrl(QStringLiteral("mailto:") + maker_.email));
}
