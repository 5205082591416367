/*
 * Shows the logo, program name, version and two contact addresses, and opens an address on the
 * desktop when its label is clicked. The constructor fills maker_ once, and both the label texts
 * and the click slots read from it, so the address shown is the address opened. An empty address
 * makes its click do nothing.
 */
#include "shell/about_screen.h"

#include "shell/main_window.h"
#include "shell/shell_resources.h"
#include "ui/click_label.h"
#include "ui/desktop.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

TFAutor::TFAutor(QWidget* parent) : Screen(parent), maker_(MakerAddresses::current()) {
    setObjectName(QStringLiteral("FAutor"));
    setWindowTitle(QStringLiteral("Desenvolvimento"));
    // Must come before the pixmap is loaded, because the logo is read from a :/shell resource
    // path.
    initShellResources();

    auto* logo = new ClickLabel(QString(), this);
    logo->setObjectName(QStringLiteral("ImgLogo"));
    logo->setPixmap(QPixmap(QStringLiteral(":/shell/login.jpg")));
    logo->setFixedSize(132, 180);
    logo->setScaledContents(true);

    auto* name = new QLabel(QStringLiteral("<b>Zelvara</b> - Tesouraria de Igreja"), this);
    auto* version = new QLabel(QStringLiteral("Versão ") + TFMenu::versionText(), this);
    auto* site = new ClickLabel(maker_.site, this);
    site->setObjectName(QStringLiteral("LblSite"));
    auto* email = new ClickLabel(maker_.email, this);
    email->setObjectName(QStringLiteral("LblEmail"));
    for (ClickLabel* link : {site, email})
        link->setStyleSheet(QStringLiteral("color: #1565c0; text-decoration: underline;"));
    auto* close = new QPushButton(QStringLiteral("Fechar"), this);
    close->setAutoDefault(false);

    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(version);
    text->addSpacing(12);
    text->addWidget(new QLabel(QStringLiteral("Site:"), this));
    text->addWidget(site);
    text->addWidget(new QLabel(QStringLiteral("Contato:"), this));
    text->addWidget(email);
    text->addStretch(1);
    text->addWidget(close, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(logo);
    layout->addLayout(text, 1);

    connect(logo, &ClickLabel::clicked, this, &TFAutor::ImgLogoClick);
    connect(site, &ClickLabel::clicked, this, &TFAutor::LblSiteClick);
    connect(email, &ClickLabel::clicked, this, &TFAutor::LblEmailClick);
    connect(close, &QPushButton::clicked, this, &TFAutor::close);
}

// The logo is a second link to the site, so it shares the empty check made there.
void TFAutor::ImgLogoClick() {
    LblSiteClick();
}

void TFAutor::LblSiteClick() {
    if (!maker_.site.isEmpty())
        desktop().openUrl(QUrl(maker_.site));
}

// The mailto: prefix turns the address into a link for writing a message; without the check, an
// empty address would still open a bare mailto: link.
void TFAutor::LblEmailClick() {
    if (!maker_.email.isEmpty())
        desktop().openUrl(QUrl(QStringLiteral("mailto:") + maker_.email));
}
