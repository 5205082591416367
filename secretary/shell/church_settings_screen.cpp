/*
 * Builds a modal editor over the data module's TbOrvel. The labels and edits are bound to that
 * dataset, so Save and Cancel act on the whole row at once. The logo previews are separate: they
 * are given a path by code, from the stored row when the screen opens or is cancelled and from the
 * picture dialog when a file is chosen. The constructor creates the widgets, then connects them,
 * and calls FormCreate last because that one fills the previews.
 */
#include "shell/church_settings_screen.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "shell/main_window.h"
#include "ui/db_label.h"
#include "ui/db_line_edit.h"
#include "ui/db_picture.h"
#include "ui/desktop.h"
#include "ui/field_link.h"
#include "ui/tool_button.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Columns of the settings row that keep the paths of logo 1 and logo 2.
const QString kLogo1 = QStringLiteral("LogoLink");
const QString kLogo2 = QStringLiteral("LogoOrg");

}  // namespace

namespace {

// Climbs from the given widget through its parents and takes the answer from the first main window
// it meets. When there is none, as with a null parent, the loop ends and the user counts as no
// master, so the identification stays read-only.
bool masterOfTheSession(QWidget* parent) {
    for (QWidget* w = parent; w; w = w->parentWidget())
        if (const auto* menu = qobject_cast<const TFMenu*>(w))
            return menu->loggedInAsMaster();
    return false;
}

}  // namespace

// Settles the master flag before any widget is built, since the flag decides between edits and
// labels.
TFRegistro::TFRegistro(TTab& tab, QWidget* parent)
    : TFRegistro(tab, masterOfTheSession(parent), parent) {}

// The dataset is borrowed from the data module: this class neither creates nor deletes it.
TFRegistro::TFRegistro(TTab& tab, bool master, QWidget* parent)
    : Screen(parent), orvel_(tab.TbOrvel) {
    setObjectName(QStringLiteral("FRegistro"));
    setWindowTitle(QStringLiteral("Registro"));
    setModal(true);

    ToolCancelar = makeToolButton(this, QStringLiteral("ToolCancelar"), QStringLiteral("Cancelar"),
                                  QStyle::SP_DialogCancelButton);
    ToolSalvar = makeToolButton(this, QStringLiteral("ToolSalvar"), QStringLiteral("Salvar"),
                                QStyle::SP_DialogSaveButton);
    ToolSair = makeToolButton(this, QStringLiteral("ToolSair"), QStringLiteral("Sair"),
                              QStyle::SP_DialogCloseButton);
    auto* tools = new QHBoxLayout;
    tools->addWidget(ToolCancelar);
    tools->addWidget(ToolSalvar);
    tools->addStretch(1);
    tools->addWidget(ToolSair);

    // The identification, shown as it is stored.
    auto* church = new QGroupBox(QStringLiteral("Igreja"), this);
    auto* churchLines = new QGridLayout(church);
    // One field of the identification and its place, counted in logical columns; a logical column
    // is two grid columns, one for the caption and one for the value.
    struct Shown {
        const char* caption;
        const char* field;
        int row;
        int column;
        int span;
    };
    const Shown identity[] = {
        {"Igreja", "Igreja", 0, 0, 3}, {"Endereço", "Endereco", 1, 0, 3},
        {"Bairro", "Bairro", 2, 0, 1}, {"Cidade", "Cidade", 2, 2, 1},
        {"UF", "Uf", 3, 0, 1},         {"CEP", "Cep", 3, 2, 1},
    };
    for (const Shown& shown : identity) {
        const QString field = QString::fromLatin1(shown.field);
        QWidget* label = nullptr;
        if (master) {
            // A master keeps the identification as the church changes.
            auto* e = new DbLineEdit(orvel_, field, church);
            e->setObjectName(QStringLiteral("Edt") + field);
            // Only edits enter this list, so without master rights edit("Igreja") returns null.
            edits_ << e;
            label = e;
        } else {
            auto* shownLabel = new DbLabel(church);
            shownLabel->setObjectName(QStringLiteral("Lbl") + field);
            shownLabel->bind(orvel_, field);
            label = shownLabel;
        }
        if (field == QLatin1String("Igreja")) {
            QFont f = label->font();
            f.setBold(true);
            label->setFont(f);
        }
        // Captions such as "Endereço" hold accented letters and are read as UTF-8; the field names
        // are plain ASCII.
        auto* caption = new QLabel(QString::fromUtf8(shown.caption), church);
        caption->setStyleSheet(QStringLiteral("color: #555;"));
        churchLines->addWidget(caption, shown.row, shown.column * 2);
        // Cidade, at logical column 2, has its caption in grid column 4 and its value in 5.
        // Igreja, with span 3, has its value start in column 1 and cover 3 * 2 - 1 = 5 columns, up
        // to the same right edge.
        churchLines->addWidget(label, shown.row, shown.column * 2 + 1, 1, shown.span * 2 - 1);
    }
    // Columns 1 and 5 hold the values of the left and right halves and share the spare width
    // equally.
    churchLines->setColumnStretch(1, 1);
    churchLines->setColumnStretch(5, 1);

    // Makes a bound edit and records it in edits_, where edit() looks it up by field; an edit left
    // out of that list could not be found.
    const auto edit = [this](const QString& field, QWidget* parentWidget) {
        auto* e = new DbLineEdit(orvel_, field, parentWidget);
        e->setObjectName(QStringLiteral("Edt") + field);
        edits_ << e;
        return e;
    };
    auto* people = new QGroupBox(QStringLiteral("Responsáveis"), this);
    auto* grid = new QGridLayout(people);
    struct Row {
        const char* nameCaption;
        const char* name;
        const char* functionCaption;
        const char* function;
        const char* phoneCaption;
        const char* phone;
    };
    const Row rows[] = {
        {"Pastor 1", "Pastor", "Função do Pastor", "FunPst", "Fone do Pastor", "FonePst"},
        {"Pastor 2", "Pastor2", "Função do Pastor", "FunPst2", "Fone do Pastor", "FonePst2"},
        {"Secretario(a)", "Secretario", nullptr, nullptr, "Fone Secretario(a)", "FoneSecr"},
        {"Tesoureiro(a)", "Tesoureiro", nullptr, nullptr, "FoneTesoureiro(a)", "FoneTes"},
    };
    // A person takes two grid rows, captions above edits. The first uses rows 0 and 1, the second
    // 2 and 3, and after four people r is 8, so the CNPJ caption lands on row 8 and its edit on 9.
    int r = 0;
    for (const Row& row : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(row.nameCaption), people), r, 0);
        grid->addWidget(new QLabel(QString::fromUtf8(row.phoneCaption), people), r, 2);
        grid->addWidget(edit(QString::fromLatin1(row.name), people), r + 1, 0);
        // The secretary and the treasurer have no function field, so the middle column stays empty
        // beside them.
        if (row.function) {
            grid->addWidget(new QLabel(QString::fromUtf8(row.functionCaption), people), r, 1);
            grid->addWidget(edit(QString::fromLatin1(row.function), people), r + 1, 1);
        }
        grid->addWidget(edit(QString::fromLatin1(row.phone), people), r + 1, 2);
        r += 2;
    }
    grid->addWidget(new QLabel(QStringLiteral("CNPJ"), people), r, 0);
    grid->addWidget(edit(QStringLiteral("CNPJ"), people), r + 1, 0);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 2);

    // The preview and the buttons are passed by reference because the lambda creates them and
    // stores them in the members. Those members hold no valid pointer before it runs, so both
    // calls must come before the connects and FormCreate.
    const auto logoBox = [this](int logo, const QString& field, DbPicture*& preview,
                                QPushButton*& btnNovo, QPushButton*& btnLimpar) {
        auto* box = new QGroupBox(QStringLiteral("Imagem do Logotipo %1").arg(logo), this);
        auto* path = new DbLabel(box);
        path->setObjectName(QStringLiteral("Lbl") + field);
        path->bind(orvel_, field);
        path->setWordWrap(true);
        path->setTextInteractionFlags(Qt::TextSelectableByMouse);
        preview = new DbPicture(box);
        preview->setObjectName(QStringLiteral("ImgLogo%1").arg(logo));
        preview->setFixedSize(120, 90);
        preview->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        preview->setFrameShape(QFrame::StyledPanel);
        preview->setAlignment(Qt::AlignCenter);
        btnNovo = new QPushButton(QStringLiteral("Novo"), box);
        btnNovo->setObjectName(QStringLiteral("BtnNovo%1").arg(logo));
        // Push buttons in a dialog are auto-default in Qt, so without this Enter in an edit could
        // open the picture dialog.
        btnNovo->setAutoDefault(false);
        btnLimpar = new QPushButton(QStringLiteral("Limpar"), box);
        btnLimpar->setObjectName(QStringLiteral("BtnLimpar%1").arg(logo));
        btnLimpar->setAutoDefault(false);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(btnNovo);
        buttons->addWidget(btnLimpar);
        buttons->addStretch(1);
        auto* side = new QVBoxLayout;
        side->addWidget(new QLabel(QStringLiteral("Logo %1 : Formato 4x3").arg(logo), box));
        side->addWidget(path, 1);
        side->addLayout(buttons);
        auto* layout = new QHBoxLayout(box);
        layout->addWidget(preview, 0, Qt::AlignTop);
        layout->addLayout(side, 1);
        return box;
    };
    auto* logos = new QHBoxLayout;
    logos->addWidget(logoBox(1, kLogo1, ImgLogo1, BtnNovo1, BtnLimpar1));
    logos->addWidget(logoBox(2, kLogo2, ImgLogo2, BtnNovo2, BtnLimpar2));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(church);
    layout->addWidget(people);
    layout->addLayout(logos);
    setMinimumWidth(680);

    watchForUnsavedChanges(orvel_);
    bindStateButtons(orvel_, {}, {ToolCancelar, ToolSalvar});
    connect(ToolCancelar, &QToolButton::clicked, this, &TFRegistro::ToolCancelarClick);
    connect(ToolSalvar, &QToolButton::clicked, this, &TFRegistro::ToolSalvarClick);
    connect(ToolSair, &QToolButton::clicked, this, &TFRegistro::close);
    connect(BtnNovo1, &QPushButton::clicked, this, &TFRegistro::BtnNovo1Click);
    connect(BtnNovo2, &QPushButton::clicked, this, &TFRegistro::BtnNovo2Click);
    connect(BtnLimpar1, &QPushButton::clicked, this, &TFRegistro::BtnLimpar1Click);
    connect(BtnLimpar2, &QPushButton::clicked, this, &TFRegistro::BtnLimpar2Click);
    FormCreate();
}

QString TFRegistro::pictureFilter() {
    return QStringLiteral(
        "All (*.gif *.jpg *.bmp *.wmf);;CompuServe GIF Image (*.gif);;JPEG Image File (*.jpg);;"
        "Bitmaps (*.bmp);;Metafiles (*.wmf)");
}

// Field names are compared without regard to case, so "uf" finds the edit of "Uf". The result is
// null when no edit shows the field, and callers have to check for that.
DbLineEdit* TFRegistro::edit(const QString& field) const {
    for (DbLineEdit* e : edits_)
        if (e->fieldLink()->field().compare(field, Qt::CaseInsensitive) == 0)
            return e;
    return nullptr;
}

void TFRegistro::FormCreate() {
    if (!attempt([this] {
            // The dataset is shared and may be open already, so it is opened only when needed. If
            // opening fails, the previews are not filled.
            if (!orvel_->isOpen())
                orvel_->open();
        }))
        return;
    showStoredLogos();
}

void TFRegistro::showStoredLogos() {
    ImgLogo1->setPath(orvel_->text(kLogo1));
    ImgLogo2->setPath(orvel_->text(kLogo2));
}

// Subtracting half the window from the middle of the free screen area gives the top left corner:
// with the middle at (960, 540) and a window of 680 by 600, rect().center() is (339, 299) and the
// window moves to (621, 241).
void TFRegistro::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // Centred on the desktop, not on the main window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFRegistro::chooseLogo(const QString& field, DbPicture* preview) {
    // Editing starts before the dialog opens, so when the row cannot be edited the user is not
    // asked for a picture that could not be kept.
    if (!attempt([this] { orvel_->edit(); }))
        return;
    const QString current = orvel_->text(field);
    // The dialog starts where the current picture lies: "/home/igreja/logo.gif" gives
    // "/home/igreja". With no picture the folder is passed empty.
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const QString path =
        desktop().openFileName(QStringLiteral("Imagem do Logotipo"), folder, pictureFilter(), this);
    // An empty path means no file was chosen; the field and the preview keep what they had.
    if (path.isEmpty())
        return;
    // Zero stands for an unknown field or one without a width, and the check is then skipped. With
    // a width of 100, a path of 100 characters is accepted and one of 101 refused.
    const int width = orvel_->fieldInfo(field) ? orvel_->fieldInfo(field)->size : 0;
    if (width > 0 && path.size() > width) {
        // A path cut at the column's width would point nowhere.
        desktop().warning(QStringLiteral("O caminho da imagem é longo demais para ser guardado "
                                         "(máximo de %1 caracteres):\n%2")
                              .arg(width)
                              .arg(path),
                          QString(), this);
        return;
    }
    preview->setPath(path);
    // This changes the row being edited; the path is stored for good only when the user saves.
    attempt([this, &field, &path] { orvel_->setValue(field, path); });
}

void TFRegistro::clearLogo(const QString& field) {
    // An invalid QVariant puts null in the column, not an empty text.
    attempt([this, &field] { orvel_->setValue(field, QVariant()); });
}

void TFRegistro::BtnNovo1Click() {
    chooseLogo(kLogo1, ImgLogo1);
}

void TFRegistro::BtnNovo2Click() {
    chooseLogo(kLogo2, ImgLogo2);
}

void TFRegistro::BtnLimpar1Click() {
    clearLogo(kLogo1);
}

void TFRegistro::BtnLimpar2Click() {
    clearLogo(kLogo2);
}

void TFRegistro::ToolSalvarClick() {
    if (!post(*orvel_))
        return;
    if (orvel_->text(kLogo1).isEmpty())
        ImgLogo1->setPath(QString());
}

void TFRegistro::ToolCancelarClick() {
    // Cancel has to come first, because showStoredLogos reads the dataset and would otherwise find
    // the unsaved paths.
    orvel_->cancel();
    // The previews show again what is stored.
    showStoredLogos();
}
