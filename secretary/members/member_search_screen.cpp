#include "members/member_search_screen.h"

#include "database/tab.h"
#include "host/screen_registry.h"
#include "members/member_search.h"

#include "data/dataset.h"
#include "ui/db_grid.h"
#include "ui/db_label.h"
#include "ui/desktop.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

QString appTitle() {
    return QGuiApplication::applicationDisplayName();
}

// The member number stands out in maroon.
class MaroonDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call fills the whole option, palette included, so the colours must be set after it.
    // Selected rows get a pale red, since maroon would be hard to read on a dark highlight.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->palette.setColor(QPalette::Text, QColor(128, 0, 0));
        option->palette.setColor(QPalette::HighlightedText, QColor(255, 200, 200));
    }
};

}  // namespace

TFConsMembros::TFConsMembros(TTab& tab, QWidget* parent)
    : Screen(parent), tab_(tab), search_(new MemberSearch(tab.db(), this)) {
    setObjectName(QStringLiteral("FConsMembros"));
    setWindowTitle(QStringLiteral("Consulta de Membros"));

    // The entries are the column names themselves and go back to run() as currentText(). A
    // reworded or translated entry would no longer match columns() and would be refused with a
    // RuleError.
    CmbCampo = new QComboBox(this);
    CmbCampo->setObjectName(QStringLiteral("CmbCampo"));
    CmbCampo->addItems(MemberSearch::columns());
    EdtTexto = new QLineEdit(this);
    EdtTexto->setObjectName(QStringLiteral("EdtTexto"));
    EdtTexto->installEventFilter(this);

    auto* modes = new QGroupBox(QStringLiteral(" Forma de Pesquisa "), this);
    auto* modeRow = new QHBoxLayout(modes);
    RbContenha = new QRadioButton(QStringLiteral("Contenha"), modes);
    RbContenha->setObjectName(QStringLiteral("RbContenha"));
    RbPrimeiraLetra = new QRadioButton(QStringLiteral("Primeira Letra"), modes);
    RbPrimeiraLetra->setObjectName(QStringLiteral("RbPrimeiraLetra"));
    RbUltimaLetra = new QRadioButton(QStringLiteral("Última Letra"), modes);
    RbUltimaLetra->setObjectName(QStringLiteral("RbUltimaLetra"));
    RbExatamente = new QRadioButton(QStringLiteral("Exatamente"), modes);
    RbExatamente->setObjectName(QStringLiteral("RbExatamente"));
    // The group is exclusive, so once Contenha is checked below, one mode stays chosen at any
    // time.
    auto* group = new QButtonGroup(modes);
    for (QRadioButton* b : {RbContenha, RbPrimeiraLetra, RbUltimaLetra, RbExatamente}) {
        group->addButton(b);
        modeRow->addWidget(b);
    }
    RbContenha->setChecked(true);

    BtnPesquisa = new QPushButton(QStringLiteral("Pesquisa"), this);
    BtnPesquisa->setObjectName(QStringLiteral("BtnPesquisa"));
    BtnOk = new QPushButton(QStringLiteral("OK"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnNovo = new QPushButton(QStringLiteral("Novo"), this);
    BtnNovo->setObjectName(QStringLiteral("BtnNovo"));
    // In a dialog, an auto-default button that has the focus is pressed by Enter; these are kept
    // out of that.
    for (QPushButton* b : {BtnPesquisa, BtnOk, BtnNovo})
        b->setAutoDefault(false);
    // Both stay hidden until showRegisterButtons(true) is called.
    BtnOk->setVisible(false);
    BtnNovo->setVisible(false);

    PnlQuantidade = new QLabel(QStringLiteral("000"), this);
    PnlQuantidade->setObjectName(QStringLiteral("PnlQuantidade"));
    PnlQuantidade->setToolTip(QStringLiteral("Quantidade de Registros"));
    PnlQuantidade->setFrameShape(QFrame::Panel);
    PnlQuantidade->setFrameShadow(QFrame::Sunken);
    PnlQuantidade->setAlignment(Qt::AlignCenter);
    PnlQuantidade->setMinimumWidth(60);

    // Label and grid share the object that run() reopens, so nothing has to be bound again after a
    // search.
    Dataset* result = &search_->result();
    LblNome = new DbLabel(this);
    LblNome->setObjectName(QStringLiteral("LblNome"));
    LblNome->bind(result, QStringLiteral("Nome"));
    QFont large = LblNome->font();
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    LblNome->setFont(large);

    Grid = new DbGrid(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->bind(result, {QStringLiteral("Registro"), QStringLiteral("Codigo"),
                        QStringLiteral("Nome"), QStringLiteral("Fone"), QStringLiteral("Celular")});
    // Column 0 is Registro because it comes first in the bind list; reordering that list means
    // changing this index and the widths below. The view does not take ownership of a delegate, so
    // the grid is made its parent.
    Grid->setItemDelegateForColumn(0, new MaroonDelegate(Grid));
    Grid->setColumnWidths({60, 80, 300, 110, 110});

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Campo para pesquisa"), this), 0, 0);
    form->addWidget(CmbCampo, 1, 0);
    form->addWidget(new QLabel(QStringLiteral("Texto para pesquisa"), this), 0, 1);
    form->addWidget(EdtTexto, 1, 1);
    form->addWidget(modes, 2, 0, 1, 2);
    form->setColumnStretch(1, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(BtnPesquisa);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnNovo);
    buttons->addWidget(PnlQuantidade);
    buttons->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(LblNome);
    layout->addWidget(Grid, 1);

    connect(BtnPesquisa, &QPushButton::clicked, this, &TFConsMembros::BtnPesquisaClick);
    connect(BtnOk, &QPushButton::clicked, this, &TFConsMembros::BtnOkClick);
    connect(BtnNovo, &QPushButton::clicked, this, &TFConsMembros::BtnNovoClick);

    // Opened once the label and the grid are bound, so that they start on the empty result.
    attempt([this] { search_->open(); });
    resize(720, 520);
}

// search_ is a child of this screen too, created before the controls, and QObject deletes children
// in order of creation, so the data would otherwise go first. Only direct children are listed: the
// radio buttons are deleted by their group box, and listing them as well would delete them twice.
TFConsMembros::~TFConsMembros() {
    // The controls go before the data they show.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void TFConsMembros::showRegisterButtons(bool show) {
    BtnOk->setVisible(show);
    BtnNovo->setVisible(show);
}

// Pads with zeros to three digits without cutting larger counts: 7 gives "007" and 1250 gives
// "1250".
void TFConsMembros::showCounter(int count) {
    PnlQuantidade->setText(QStringLiteral("%1").arg(count, 3, 10, QLatin1Char('0')));
}

// Empty text stops here, so the -1 that run() returns for it never reaches the counter, and the
// previous rows and count stay.
void TFConsMembros::BtnPesquisaClick() {
    const QString text = EdtTexto->text();
    if (text.isEmpty())
        return;
    MemberSearch::Mode mode = MemberSearch::Mode::Contains;
    if (RbPrimeiraLetra->isChecked())
        mode = MemberSearch::Mode::StartsWith;
    else if (RbUltimaLetra->isChecked())
        mode = MemberSearch::Mode::EndsWith;
    else if (RbExatamente->isChecked())
        mode = MemberSearch::Mode::Word;
    // Filled by the lambda through its reference; the counter changes only when attempt() reports
    // success, so a failed search leaves the old count.
    int found = 0;
    if (attempt([&] { found = search_->run(CmbCampo->currentText(), mode, text); }))
        showCounter(found);
}

void TFConsMembros::BtnOkClick() {
    const Dataset& result = search_->result();
    if (!result.isOpen() || result.isEmpty())
        return;
    const QVariant registro = result.value(QStringLiteral("Registro"));
    ScreenHost* host = screenHost();
    if (!host)
        return;
    if (auto* members =
            dynamic_cast<MemberRegisterLink*>(host->openScreen(QStringLiteral("TFCadMem"))))
        members->GoToMember(registro);
}

// Needs no current record, unlike BtnOkClick, so it also works when a search found nobody.
void TFConsMembros::BtnNovoClick() {
    if (!desktop().confirm(QStringLiteral("Você deseja incluir um novo membro?"), appTitle(),
                           Desktop::Yes | Desktop::No, this))
        return;
    if (ScreenHost* host = screenHost())
        host->openScreen(QStringLiteral("TFCadMem"));
}

// Runs before the line edit handles the event. Entering by Tab or mouse clears the text, while
// returning from another window or from a popup such as the context menu keeps it. The type is
// tested first because the cast to QFocusEvent is valid only for focus events.
bool TFConsMembros::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EdtTexto && event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A new search starts from an empty text; coming back to the window does not count.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            EdtTexto->clear();
    }
    // The event is passed on, not consumed here, so the edit can still take the focus as usual.
    return Screen::eventFilter(watched, event);
}
