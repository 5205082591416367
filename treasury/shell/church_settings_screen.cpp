#include "shell/church_settings_screen.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "shell/main_window.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_mask_edit.h"
#include "ui/db_navigator.h"
#include "ui/db_picture.h"
#include "ui/desktop.h"
#include "ui/field_link.h"
#include "ui/picture_file.h"
#include "ui/write_access.h"

#include <QAction>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kCod = QStringLiteral("Cod");
const QString kNome = QStringLiteral("Nome");

// A caption over its field, row after row.
class FieldColumn {
public:
    // The layout is installed on the page, which then owns it, so this helper can be a short-lived
    // local in the page builders.
    explicit FieldColumn(QWidget* page) : page_(page), grid_(new QGridLayout(page)) {}
    void add(const QString& caption, QWidget* field) {
        // The caption uses row_ without advancing it; the increment on the next line keeps caption
        // and field in the same row.
        grid_->addWidget(new QLabel(caption, page_), row_, 0);
        grid_->addWidget(field, row_++, 1);
    }
    void addAcross(QWidget* w) { grid_->addWidget(w, row_++, 0, 1, 2); }
    // Call this after the last add: row_ is then the first unused row, and giving it the stretch
    // keeps the fields together at the top.
    void end() {
        grid_->setRowStretch(row_, 1);
        grid_->setColumnStretch(1, 1);
    }

private:
    QWidget* page_;
    QGridLayout* grid_;
    int row_ = 0;
};

}  // namespace

QString TFUsuario::caption() {
    return QStringLiteral("Usuario");
}

// Qt splits the text at each double semicolon into one choice of the dialog, so a new format needs
// its own entry and a pattern in the first, combined one.
QString TFUsuario::pictureFilter() {
    return QStringLiteral(
        "All (*.gif *.png *.jpg *.bmp);;GIF Image (*.gif);;Portable Network Graphics (*.png);;"
        "JPEG Image File (*.jpg);;Bitmaps (*.bmp)");
}

// The order of construction matters. QryDoadores must exist before personPage gives it to the
// combos, and picturesPage must have filled in BtnTelaFundo and BtnLogotipo before they are
// connected.
TFUsuario::TFUsuario(TTab& tab, bool master, QWidget* parent)
    : Screen(parent), tab_(tab), master_(master) {
    setObjectName(QStringLiteral("TFUsuario"));
    setWindowTitle(caption());

    QryDoadores = new Dataset(tab.db(), this);
    QryDoadores->setObjectName(QStringLiteral("QryDoadores"));
    QryDoadores->setTable(QStringLiteral("Doador"));
    QryDoadores->setOrder(kNome);

    auto* main = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    Navigator = new DbNavigator(DbNavigator::Post | DbNavigator::Cancel, this);
    Navigator->setObjectName(QStringLiteral("Navigator"));
    bar->addWidget(Navigator);
    bar->addSeparator();
    ToolExit = bar->addAction(QStringLiteral("Sair"));
    ToolExit->setObjectName(QStringLiteral("ToolExit"));
    main->addWidget(bar);

    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    // The tabs must be added in the order of enum Page, because setPage casts the enum to a tab
    // index: Igreja is 0 and Imagens is 4.
    Pages->addTab(churchPage(), QStringLiteral("Igreja"));
    Pages->addTab(personPage(QStringLiteral("Pastor(a)"), QStringLiteral("CdPastor"), "Pastor"),
                  QStringLiteral("Pastor"));
    Pages->addTab(
        personPage(QStringLiteral("Tesoureiro(a)"), QStringLiteral("CdTesoureiro"), "Tesoureiro"),
        QStringLiteral("Tesoureiro"));
    Pages->addTab(
        personPage(QStringLiteral("Secretario(a)"), QStringLiteral("CdSecretario"), "Secretario"),
        QStringLiteral("Secretaria"));
    Pages->addTab(picturesPage(), QStringLiteral("Imagens"));
    main->addWidget(Pages, 1);

    Dataset* settings = tab.TbZelvara;
    Navigator->bind(settings);
    // Both buttons run the screen's own methods, so saving from the navigator passes the
    // write-access check in ToolPostClick.
    Navigator->setAction(DbNavigator::Post, [this] { ToolPostClick(); });
    Navigator->setAction(DbNavigator::Cancel, [this] { ToolCancelClick(); });
    watchForUnsavedChanges(settings);
    connect(ToolExit, &QAction::triggered, this, &TFUsuario::close);
    connect(BtnTelaFundo, &QPushButton::clicked, this, &TFUsuario::BtnTelaFundoClick);
    connect(BtnLogotipo, &QPushButton::clicked, this, &TFUsuario::BtnLogotipoClick);
    connect(this, &Screen::closed, this, &TFUsuario::FormClose);

    // The settings row as it stands now, and the donors to choose from.
    attempt([this, settings] {
        settings->refresh();
        if (!settings->isOpen())
            settings->open();
        QryDoadores->open();
    });
    // The signals are connected only below, so the opening above has not filled these parts; this
    // first fill is done by hand.
    showPeople();
    showPictures();
    // One list can hold these signals only while their member pointers have the same type, so a
    // signal with other parameters needs its own connect.
    for (auto signal : {&Dataset::currentChanged, &Dataset::rowsReset, &Dataset::stateChanged}) {
        connect(settings, signal, this, &TFUsuario::showPeople);
        connect(settings, signal, this, &TFUsuario::showPictures);
    }
    connect(settings, &Dataset::valueChanged, this, &TFUsuario::showPeople);
    connect(settings, &Dataset::valueChanged, this, &TFUsuario::showPictures);
    resize(640, 420);
}

// Covers a screen destroyed without a closed signal; after a normal close the closed_ flag makes
// this call do nothing. The child datasets are still alive here, since QObject deletes children
// after this body has run.
TFUsuario::~TFUsuario() {
    FormClose();
}

QWidget* TFUsuario::churchPage() {
    auto* page = new QWidget(this);
    FieldColumn rows(page);
    Dataset* settings = tab_.TbZelvara;
    // Each name serves as column, caption and object name at once: "Cep" gives the caption Cep and
    // the object EdCep. Renaming a caption therefore means separating it from the column first.
    for (const char* name : {"Igreja", "Endereco", "Bairro", "Cidade", "UF", "Cep"}) {
        const QString field = QString::fromLatin1(name);
        auto* edit = new DbLineEdit(settings, field, page);
        edit->setObjectName(QStringLiteral("Ed") + field);
        // The identification is the church's own; only a master corrects it.
        edit->setFieldReadOnly(!master_);
        // Without a focus policy the field is also left out of tabbing and clicking, so the
        // keyboard goes straight to fields that can be edited.
        if (!master_)
            edit->setFocusPolicy(Qt::NoFocus);
        if (field == QStringLiteral("UF"))
            edit->setUpperCase(true);
        rows.add(field, edit);
    }
    // From here down the fields do not depend on master_.
    EdCNPJ = new DbMaskEdit(settings, QStringLiteral("CNPJ"), page);
    EdCNPJ->setObjectName(QStringLiteral("EdCNPJ"));
    rows.add(QStringLiteral("CNPJ"), EdCNPJ);
    for (const char* name : {"Fone", "Mail", "Site"}) {
        const QString field = QString::fromLatin1(name);
        auto* edit = new DbLineEdit(settings, field, page);
        edit->setObjectName(QStringLiteral("Ed") + field);
        rows.add(field, edit);
    }
    rows.end();
    return page;
}

// Builds one page for one office. It appends to people_ and personFields_ together, and showPeople
// pairs the two by index, so neither list may gain an entry without the other.
QWidget* TFUsuario::personPage(const QString& caption, const QString& field, const char* name) {
    auto* page = new QWidget(this);
    FieldColumn rows(page);
    auto* combo = new DbLookupCombo(page);
    combo->setObjectName(QStringLiteral("Cb") + QString::fromLatin1(name));
    // The list shows donors by Nome, while Cod is the key that goes into the settings column given
    // in field, such as CdPastor.
    combo->setListSource(QryDoadores, kCod, kNome);
    combo->bind(tab_.TbZelvara, field);
    combo->setToolTip(QStringLiteral("F7 = Limpar"));
    // Lets eventFilter see F7 before the combo does.
    combo->installEventFilter(this);
    personCombos_ << combo;
    rows.add(caption, combo);

    // The chosen donor's address, with the neighbourhood, city and state by name.
    auto* person = new Dataset(tab_.db(), this);
    person->setObjectName(QStringLiteral("Qry") + QString::fromLatin1(name));
    person->setTable(QStringLiteral("Doador"));
    // The lookups add columns under names of their own. CdBairro finds a Bairro row by Cod and
    // yields its Nome; Cida_de and U_F both follow CdCidade, taking the name and the state from
    // the same Cidade row.
    person->addKeyLookup(QStringLiteral("Bair_ro"), QStringLiteral("CdBairro"),
                         QStringLiteral("Bairro"), kCod, kNome);
    person->addKeyLookup(QStringLiteral("Cida_de"), QStringLiteral("CdCidade"),
                         QStringLiteral("Cidade"), kCod, kNome);
    person->addKeyLookup(QStringLiteral("U_F"), QStringLiteral("CdCidade"),
                         QStringLiteral("Cidade"), kCod, QStringLiteral("UF"));
    // Only a starting filter: the dataset stays closed here, and showPeople sets the chosen code
    // and opens it.
    person->setFilter(QStringLiteral("Cod = ?"), {0});
    people_ << person;
    personFields_ << field;

    const QList<QPair<QString, QString>> shown = {
        {QStringLiteral("Endereco"), QStringLiteral("Endereco")},
        {QStringLiteral("Bairro"), QStringLiteral("Bair_ro")},
        {QStringLiteral("Cidade"), QStringLiteral("Cida_de")},
        {QStringLiteral("UF"), QStringLiteral("U_F")},
        {QStringLiteral("Cep"), QStringLiteral("Cep")},
        {QStringLiteral("Fone"), QStringLiteral("Fone")},
        {QStringLiteral("Celular"), QStringLiteral("Celular")},
        {QStringLiteral("Email"), QStringLiteral("Email")},
        {QStringLiteral("DataNasc"), QStringLiteral("DataNasc")},
    };
    // These edits show the donor's own row, not the settings row, so they are read-only. The
    // object name joins the office and the column, as in PastorBair_ro.
    for (const auto& [label, column] : shown) {
        auto* edit = new DbLineEdit(person, column, page);
        edit->setObjectName(QString::fromLatin1(name) + column);
        edit->setFieldReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        rows.add(label, edit);
    }
    rows.end();
    return page;
}

QWidget* TFUsuario::picturesPage() {
    auto* page = new QWidget(this);
    auto* layout = new QGridLayout(page);
    Dataset* settings = tab_.TbZelvara;
    // The last three parameters are references to member pointers, so each call fills in the
    // members that the constructor connects and showPictures uses. For the field Logotipo the
    // objects are named EdLogotipo, BtnLogotipo and ImgLogotipo.
    const auto pictureBox = [page, settings](const QString& title, const QString& field,
                                             DbLineEdit*& path, DbPicture*& preview,
                                             QPushButton*& choose) {
        auto* box = new QGroupBox(title, page);
        auto* g = new QGridLayout(box);
        path = new DbLineEdit(settings, field, box);
        path->setObjectName(QStringLiteral("Ed") + field);
        choose = new QPushButton(QStringLiteral("..."), box);
        choose->setObjectName(QStringLiteral("Btn") + field);
        // Keeps Enter in a line edit of the dialog from pressing this button and opening the file
        // dialog.
        choose->setAutoDefault(false);
        preview = new DbPicture(box);
        preview->setObjectName(QStringLiteral("Img") + field);
        preview->setMinimumSize(160, 120);
        preview->setFrameShape(QFrame::StyledPanel);
        g->addWidget(path, 0, 0);
        g->addWidget(choose, 0, 1);
        g->addWidget(preview, 1, 0, 1, 2);
        return box;
    };
    layout->addWidget(pictureBox(QStringLiteral("Tela de Fundo"), QStringLiteral("TelaFundo"),
                                 EdTelaFundo, ImgTelaFundo, BtnTelaFundo),
                      0, 0);
    layout->addWidget(pictureBox(QStringLiteral("Logotipo [4 x 3]"), QStringLiteral("Logotipo"),
                                 EdLogotipo, ImgLogotipo, BtnLogotipo),
                      0, 1);
    layout->setRowStretch(1, 1);
    return page;
}

// Runs after every connected settings signal, so it queries only where the code differs. If
// CdPastor goes from 3 to 8, the pastor is read again while the treasurer and secretary are
// skipped.
void TFUsuario::showPeople() {
    // FormClose closes and reopens the settings with the signals still connected; closed_ keeps
    // that from opening the person datasets again.
    if (closed_ || !tab_.TbZelvara->isOpen())
        return;
    for (int i = 0; i < people_.size(); ++i) {
        Dataset* person = people_.at(i);
        const QVariant chosen = tab_.TbZelvara->value(personFields_.at(i));
        // No choice counts as code 0. A dataset not yet read has no "cod" property, which also
        // converts to 0, so the isOpen test below is what lets the first read happen.
        const int cod = chosen.isNull() ? 0 : chosen.toInt();
        // Read again only when the choice changed.
        if (person->isOpen() && person->property("cod").toInt() == cod)
            continue;
        person->setProperty("cod", cod);
        attempt([person, cod] {
            person->setFilter(QStringLiteral("Cod = ?"), {cod});
            person->open();
        });
    }
}

void TFUsuario::showPictures() {
    if (closed_ || !tab_.TbZelvara->isOpen())
        return;
    // Through the picture loader: only a readable picture file is shown.
    const auto show = [](DbPicture* preview, const QString& stored) {
        // A file that is not found passes an empty path, so the preview does not keep the path of
        // the previous picture.
        preview->setPath(PictureFile::exists(stored) ? PictureFile::resolve(stored) : QString());
    };
    show(ImgTelaFundo, tab_.TbZelvara->text(QStringLiteral("TelaFundo")));
    show(ImgLogotipo, tab_.TbZelvara->text(QStringLiteral("Logotipo")));
}

void TFUsuario::setPage(Page page) {
    Pages->setCurrentIndex(int(page));
}

// Callers must stop on false, which means that writing was refused or that edit() failed. An edit
// already under way is continued, so values changed in other fields are kept.
bool TFUsuario::startEditing() {
    Dataset* settings = tab_.TbZelvara;
    if (!WriteAccess::check(*settings, this))
        return false;
    return attempt([settings] {
        if (!settings->isEditing())
            settings->edit();
    });
}

// Write access is settled before the file dialog opens, so nobody picks a file that cannot be set.
// Cancelling the dialog leaves the values alone, but the row stays in edit state.
void TFUsuario::BtnTelaFundoClick() {
    if (!startEditing())
        return;
    const QString chosen =
        desktop().openFileName(QStringLiteral("Tela de Fundo"), QString(), pictureFilter(), this);
    if (chosen.isEmpty())
        return;
    // An absolute path keeps the stored value independent of the program's working directory.
    const QString file = QFileInfo(chosen).absoluteFilePath();
    tab_.TbZelvara->setValue(QStringLiteral("TelaFundo"), file);
    // The callback may be empty, as when setBackground was not called. When present, it changes
    // the main window at once, before the row is saved.
    if (background_.show)
        background_.show(file);
}

void TFUsuario::BtnLogotipoClick() {
    if (!startEditing())
        return;
    const QString chosen =
        desktop().openFileName(QStringLiteral("Logotipo"), QString(), pictureFilter(), this);
    if (chosen.isEmpty())
        return;
    tab_.TbZelvara->setValue(QStringLiteral("Logotipo"), QFileInfo(chosen).absoluteFilePath());
}

// Does nothing when no edit is in progress. Access is checked again here because typing in a bound
// field does not pass through startEditing.
void TFUsuario::ToolPostClick() {
    Dataset* settings = tab_.TbZelvara;
    if (!settings->isEditing() || !WriteAccess::check(*settings, this))
        return;
    post(*settings);
}

void TFUsuario::ToolCancelClick() {
    attempt([this] { tab_.TbZelvara->cancel(); });
}

// Only F7 on one of the person combos is handled: in CbPastor it sets CdPastor to null, which
// showPeople reads as code 0. The key is consumed even when editing is refused; other events go on
// to Screen.
bool TFUsuario::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F7) {
        if (auto* combo = qobject_cast<DbLookupCombo*>(watched);
            combo && personCombos_.contains(combo)) {
            // F7 clears the choice.
            if (startEditing())
                tab_.TbZelvara->setValue(combo->fieldLink()->field(), QVariant());
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void TFUsuario::FormClose() {
    if (closed_)
        return;
    // Set before any dataset is touched, so the signals raised below find the screen closed and a
    // second call returns at once.
    closed_ = true;
    // The destructor also comes through here, and an exception leaving a destructor would end the
    // program.
    try {
        QryDoadores->close();
        for (Dataset* person : people_)
            person->close();
        // Every screen sees the values saved here.
        Dataset* settings = tab_.TbZelvara;
        // Unsaved changes are dropped before the dataset is closed and opened again.
        if (settings->isEditing())
            settings->cancel();
        settings->close();
        settings->open();
    } catch (const DbError&) {
        // Closing: nothing left to tell the user.
    }
}

void openChurchSettingsScreen(TTab& tab, QWidget* parent, TFUsuario::Page page) {
    auto* menu = parent ? qobject_cast<TFMenu*>(parent->window()) : nullptr;
    TFUsuario screen(tab, menu && menu->session().master, parent);
    screen.setBackground(mainBackgroundOf(parent));
    screen.setPage(page);
    screen.exec();
}
