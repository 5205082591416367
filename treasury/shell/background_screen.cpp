#include "shell/background_screen.h"

#include "shell/church_settings_screen.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "ui/db_line_edit.h"
#include "ui/db_navigator.h"
#include "ui/db_picture.h"
#include "ui/desktop.h"
#include "ui/picture_file.h"
#include "ui/write_access.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTelaFundo = QStringLiteral("TelaFundo");

}  // namespace

QString TFFundoTela::caption() {
    return QStringLiteral("Fundo de Tela");
}

QString TFFundoTela::notFoundText() {
    return QStringLiteral("Figura de fundo não encontrada!");
}

TFFundoTela::TFFundoTela(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setObjectName(QStringLiteral("TFFundoTela"));
    setWindowTitle(caption());
    Dataset* settings = tab.TbZelvara;

    auto* main = new QVBoxLayout(this);
    ImgFundo = new DbPicture(this);
    ImgFundo->setObjectName(QStringLiteral("ImgFundo"));
    ImgFundo->setMinimumSize(320, 200);
    ImgFundo->setFrameShape(QFrame::StyledPanel);
    main->addWidget(ImgFundo, 1);

    auto* path = new QHBoxLayout;
    path->addWidget(new QLabel(QStringLiteral("Local da Imagem (bmp)"), this));
    EdTelaFundo = new DbLineEdit(settings, kTelaFundo, this);
    EdTelaFundo->setObjectName(QStringLiteral("EdTelaFundo"));
    // The path cannot be typed: it changes through the search and clear buttons, which also keep
    // the preview and main window in step with it.
    EdTelaFundo->setFieldReadOnly(true);
    EdTelaFundo->setFocusPolicy(Qt::NoFocus);
    path->addWidget(EdTelaFundo, 1);
    main->addLayout(path);

    auto* buttons = new QHBoxLayout;
    Navigator = new DbNavigator(DbNavigator::Post | DbNavigator::Cancel, this);
    Navigator->setObjectName(QStringLiteral("Navigator"));
    Navigator->bind(settings);
    // Replaces the navigator's own post action, so saving goes through the write access check in
    // ToolPostClick.
    Navigator->setAction(DbNavigator::Post, [this] { ToolPostClick(); });
    buttons->addWidget(Navigator);
    buttons->addStretch(1);
    const auto button = [this, buttons](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    BtnPesquisar = button("BtnPesquisar", QStringLiteral("Pesquisar"));
    BtnLimpar = button("BtnLimpar", QStringLiteral("Limpar"));
    BtnSair = button("BtnSair", QStringLiteral("Sair"));
    main->addLayout(buttons);

    connect(BtnPesquisar, &QPushButton::clicked, this, &TFFundoTela::BtnPesquisarClick);
    connect(BtnLimpar, &QPushButton::clicked, this, &TFFundoTela::BtnLimparClick);
    connect(BtnSair, &QPushButton::clicked, this, &TFFundoTela::close);
    // The destructor calls FormClose too, which covers a screen destroyed without this signal;
    // closed_ makes the second call harmless.
    connect(this, &Screen::closed, this, &TFFundoTela::FormClose);
    resize(560, 420);
}

TFFundoTela::~TFFundoTela() {
    FormClose();
}

void TFFundoTela::FormShow() {
    Dataset* settings = tab_.TbZelvara;
    // An open dataset is refreshed so that the screen starts from the stored row, not from values
    // read earlier.
    attempt([settings] {
        if (settings->isOpen())
            settings->refresh();
        else
            settings->open();
    });
    // The dataset may still be closed if the attempt above failed; the path then counts as empty
    // and no picture is looked up.
    const QString stored = settings->isOpen() ? settings->text(kTelaFundo) : QString();
    if (stored.isEmpty())
        return;
    if (!PictureFile::exists(stored)) {
        desktop().information(notFoundText(), QString(), this);
        return;
    }
    ImgFundo->setPath(PictureFile::resolve(stored));
}

void TFFundoTela::BtnPesquisarClick() {
    Dataset* settings = tab_.TbZelvara;
    if (!WriteAccess::check(*settings, this))
        return;
    const QString chosen = desktop().openFileName(QStringLiteral("Tela de Fundo"), QString(),
                                                  TFUsuario::pictureFilter(), this);
    if (chosen.isEmpty())
        return;
    const QString file = QFileInfo(chosen).absoluteFilePath();
    // The field is set before any picture changes, so a failure here leaves the preview and the
    // main window as they were.
    if (!attempt([settings, file] { settings->setValue(kTelaFundo, file); }))
        return;
    // A file that PictureFile does not find empties the preview, yet its path stays in the field
    // and is still passed to the main window.
    ImgFundo->setPath(PictureFile::exists(file) ? file : QString());
    if (background_.show)
        background_.show(file);
}

void TFFundoTela::BtnLimparClick() {
    Dataset* settings = tab_.TbZelvara;
    if (!WriteAccess::check(*settings, this))
        return;
    // An invalid QVariant stores null rather than a path; FormShow reads an empty text as no
    // picture chosen and gives no message.
    if (!attempt([settings] { settings->setValue(kTelaFundo, QVariant()); }))
        return;
    ImgFundo->setPath(QString());
    if (background_.clear)
        background_.clear();
}

void TFFundoTela::ToolPostClick() {
    Dataset* settings = tab_.TbZelvara;
    // With no edit pending there is nothing to save, so the access check is not even made.
    if (!settings->isEditing() || !WriteAccess::check(*settings, this))
        return;
    post(*settings);
}

void TFFundoTela::FormClose() {
    if (closed_)
        return;
    closed_ = true;
    // This also runs from the destructor, where an escaping exception would end the program, so a
    // database error while cancelling is dropped.
    try {
        // Without "Salvar" the path is not kept; the main window keeps the
        // picture it shows for the rest of the run.
        if (tab_.TbZelvara->isEditing())
            tab_.TbZelvara->cancel();
    } catch (const DbError&) {
    }
}

void openBackgroundScreen(TTab& tab, QWidget* parent) {
    TFFundoTela screen(tab, parent);
    screen.setBackground(mainBackgroundOf(parent));
    screen.FormShow();
    screen.exec();
}
