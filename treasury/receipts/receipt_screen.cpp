#include "receipts/receipt_screen.h"

#include "cashbook/entry_widgets.h"
#include "cashbook/open_period.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "database/treasury_church.h"
#include "payables/classification_choices.h"
#include "receipts/receipt_print.h"
#include "receipts/receipt_rules.h"
#include "report/report_source.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_memo.h"
#include "ui/db_navigator.h"
#include "ui/desktop.h"
#include "ui/write_access.h"
#include "widgets/widget_makers.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

using Kind = ClassificationChoices::Kind;

namespace {

constexpr int kDescriptionLength = 200;

// Serves both the grid and the printed rows. The order matters: FormCreate leaves out the entry at
// position 3, Descric, by its position.
const QStringList& receiptFields() {
    static const QStringList fields{
        QStringLiteral("Cod"),     QStringLiteral("Data"),       QStringLiteral("Valor"),
        QStringLiteral("Descric"), QStringLiteral("Favorecido"), QStringLiteral("Endereco"),
        QStringLiteral("Bairro"),  QStringLiteral("Cidade"),     QStringLiteral("Doc")};
    return fields;
}

DbLineEdit* lineEdit(QWidget* parent, Dataset* row, const QString& name, const QString& field) {
    auto* e = new DbLineEdit(row, field, parent);
    e->setObjectName(name);
    return e;
}

// For the details of the selected receipt: the field cannot be changed, and the Tab key passes
// over it.
DbLineEdit* shownOnly(QWidget* parent, Dataset* row, const QString& field) {
    auto* e = new DbLineEdit(row, field, parent);
    e->setFieldReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

}  // namespace

QString TFRecibo::caption() {
    return QStringLiteral("Emissão de Recibos");
}

TFRecibo::TFRecibo(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setObjectName(QStringLiteral("TFRecibo"));
    setWindowTitle(caption());
    TbRecibo = new Dataset(tab.db(), this);
    QryRecibo = new Dataset(tab.db(), this);
    QryRecibo->setDisplayFormat(QStringLiteral("Cod"), QStringLiteral("0000"));
    for (const auto& [name, key, table] :
         {std::tuple{"k_Congreg", "CdCongreg", "Congreg"},
          std::tuple{"k_Depart", "CdDepart", "Depart"}, std::tuple{"k_Desp1", "CdDesp1", "Desp1"},
          std::tuple{"k_Desp2", "CdDesp2", "Desp2"}})
        QryRecibo->addKeyLookup(QString::fromLatin1(name), QString::fromLatin1(key),
                                QString::fromLatin1(table), QStringLiteral("Cod"),
                                QStringLiteral("Nome"));
    choices_ = new ClassificationChoices(tab, TbRecibo, this);

    auto* main = new QVBoxLayout(this);
    auto* bar = textToolBar(this);
    const auto tool = [bar](const QString& name, const QString& text) {
        return addNamedAction(bar, name, text);
    };
    ToolInsert = tool(QStringLiteral("ToolInsert"), QStringLiteral("Novo"));
    ToolCancel = tool(QStringLiteral("ToolCancel"), QStringLiteral("Cancelar"));
    ToolPost = tool(QStringLiteral("ToolPost"), QStringLiteral("Salvar"));
    bar->addSeparator();
    ToolExit = tool(QStringLiteral("ToolExit"), QStringLiteral("Sair"));
    main->addWidget(bar);

    // Upper part: the receipt being issued or changed.
    auto* upper = new QHBoxLayout;
    main->addLayout(upper);
    auto* receiptBox = new QGroupBox(this);
    auto* r = new QGridLayout(receiptBox);
    upper->addWidget(receiptBox, 3);
    EdRecibo = new QLineEdit(this);
    EdRecibo->setObjectName(QStringLiteral("EdRecibo"));
    EdRecibo->setReadOnly(true);
    EdRecibo->setFocusPolicy(Qt::NoFocus);
    EdRecibo->setMaximumWidth(70);
    EdData = new DbDateEdit(TbRecibo, QStringLiteral("Data"), this);
    EdData->setObjectName(QStringLiteral("EdData"));
    EdData->setMaximumWidth(110);
    auto* EdValor = new DbAmountEdit(TbRecibo, QStringLiteral("Valor"), this);
    EdValor->setObjectName(QStringLiteral("EdValor"));
    EdValor->setMaximumWidth(130);
    r->addWidget(new QLabel(QStringLiteral("Recibo"), this), 0, 0);
    r->addWidget(EdRecibo, 0, 1);
    r->addWidget(new QLabel(QStringLiteral("Data"), this), 0, 2);
    r->addWidget(EdData, 0, 3);
    r->addWidget(new QLabel(QStringLiteral("Valor"), this), 0, 4);
    r->addWidget(EdValor, 0, 5);
    r->addWidget(new QLabel(QStringLiteral("Descrição (200 caracteres - 3 parágrafos)"), this), 1,
                 0, 1, 6);
    MemoDescric = new DbMemo(this);
    MemoDescric->setObjectName(QStringLiteral("MemoDescric"));
    MemoDescric->bind(TbRecibo, QStringLiteral("Descric"));
    MemoDescric->setMaximumHeight(64);
    r->addWidget(MemoDescric, 2, 0, 1, 6);
    int row = 3;
    for (const auto& [name, caption, field] :
         {std::tuple{"EdFavorecido", "Favorecido", "Favorecido"},
          std::tuple{"EdEndereco", "Endereco", "Endereco"},
          std::tuple{"EdBairro", "Bairro", "Bairro"}, std::tuple{"EdCidade", "Cidade", "Cidade"},
          std::tuple{"EdDocumento", "Documento (RG / CPF / CNPJ)", "Doc"}}) {
        r->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
        r->addWidget(
            lineEdit(this, TbRecibo, QString::fromLatin1(name), QString::fromLatin1(field)), row, 1,
            1, 5);
        ++row;
    }

    auto* right = new QVBoxLayout;
    upper->addLayout(right, 2);
    auto* cash = new QGroupBox(QStringLiteral("  Saida de Caixa  "), this);
    auto* c = new QGridLayout(cash);
    row = 0;
    for (const auto& [kind, name, caption, field] :
         {std::tuple{Kind::Congregation, "CbCongreg", "Congregação +", "CdCongreg"},
          std::tuple{Kind::Department, "CbDepart", "Departamento +", "CdDepart"},
          std::tuple{Kind::ExpenseGroup, "CbDesp1", "Despesa Geral +", "CdDesp1"},
          std::tuple{Kind::ExpenseItem, "CbDesp2", "Sub Despesa +", "CdDesp2"}}) {
        DbLookupCombo* combo =
            choices_->add(kind, QString::fromLatin1(name), QString::fromUtf8(caption),
                          QString::fromLatin1(field));
        c->addWidget(choices_->label(kind), row, 0);
        c->addWidget(combo, row, 1);
        ++row;
    }
    c->addWidget(new QLabel(QStringLiteral("Histórico"), this), row, 0);
    c->addWidget(lineEdit(this, TbRecibo, QStringLiteral("EdHistor"), QStringLiteral("Histor")),
                 row++, 1);
    c->addWidget(new QLabel(QStringLiteral("Obs"), this), row, 0);
    c->addWidget(lineEdit(this, TbRecibo, QStringLiteral("EdObs"), QStringLiteral("Obs")), row++,
                 1);
    right->addWidget(cash);
    auto* periodBox = new QGroupBox(QStringLiteral(" Período "), this);
    auto* p = new QHBoxLayout(periodBox);
    LbPeriodo = new QLabel(this);
    LbPeriodo->setObjectName(QStringLiteral("LbPeriodo"));
    p->addWidget(LbPeriodo);
    right->addWidget(periodBox);

    // Lower part: the receipts found.
    LowerBox = new QGroupBox(this);
    LowerBox->setObjectName(QStringLiteral("LowerBox"));
    auto* lower = new QVBoxLayout(LowerBox);
    auto* search = new QHBoxLayout;
    EdDataIni = new DbDateEdit(this);
    EdDataIni->setObjectName(QStringLiteral("EdDataIni"));
    EdDataFim = new DbDateEdit(this);
    EdDataFim->setObjectName(QStringLiteral("EdDataFim"));
    BtnPesquisa = new QPushButton(QStringLiteral("Pesquisa"), this);
    BtnPesquisa->setObjectName(QStringLiteral("BtnPesquisa"));
    search->addWidget(new QLabel(QStringLiteral("Data Inicial"), this));
    search->addWidget(EdDataIni);
    search->addWidget(new QLabel(QStringLiteral("Data Final"), this));
    search->addWidget(EdDataFim);
    search->addWidget(BtnPesquisa);
    search->addStretch(1);
    lower->addLayout(search);
    auto* found = new QHBoxLayout;
    lower->addLayout(found, 1);
    auto* listSide = new QVBoxLayout;
    found->addLayout(listSide, 3);
    GridRecibo = new DbGrid(this);
    GridRecibo->setObjectName(QStringLiteral("GridRecibo"));
    listSide->addWidget(GridRecibo, 1);
    NavRecibo = new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons), this);
    NavRecibo->bind(QryRecibo);
    listSide->addWidget(NavRecibo);
    auto* detail = new QVBoxLayout;
    found->addLayout(detail, 2);
    auto* description = new DbMemo(this);
    description->setObjectName(QStringLiteral("MemoDescricFound"));
    description->bind(QryRecibo, QStringLiteral("Descric"));
    description->setFieldReadOnly(true);
    description->setMaximumHeight(60);
    detail->addWidget(description);
    auto* cashCopy = new QGroupBox(QStringLiteral("  Saida de Caixa  "), this);
    auto* cc = new QGridLayout(cashCopy);
    // Two columns of three, so the screen fits a 1366 x 768 screen.
    row = 0;
    for (const auto& [caption, field] :
         {std::pair{"Congregação", "k_Congreg"}, std::pair{"Departamento", "k_Depart"},
          std::pair{"Despesa Geral", "k_Desp1"}, std::pair{"Sub Despesa", "k_Desp2"},
          std::pair{"Histórico", "Histor"}, std::pair{"Obs", "Obs"}}) {
        const int column = (row / 3) * 2;
        cc->addWidget(new QLabel(QString::fromUtf8(caption), this), row % 3, column);
        cc->addWidget(shownOnly(this, QryRecibo, QString::fromLatin1(field)), row % 3, column + 1);
        ++row;
    }
    cc->setColumnStretch(1, 1);
    cc->setColumnStretch(3, 1);
    detail->addWidget(cashCopy);
    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString& name, const QString& text) {
        QPushButton* b = plainButton(text, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    BtnImprimir = button(QStringLiteral("BtnImprimir"), QStringLiteral("Imprimir"));
    BtnEnviarEmail = button(QStringLiteral("BtnEnviarEmail"), QStringLiteral("Enviar por E-mail"));
    BtnAlterar = button(QStringLiteral("BtnAlterar"), QStringLiteral("Alterar"));
    BtnLancar = button(QStringLiteral("BtnLancar"), QStringLiteral("Lançar no Caixa"));
    BtnCancelar = button(QStringLiteral("BtnCancelar"), QStringLiteral("Cancelar"));
    ChkTodos = new QCheckBox(QStringLiteral("Todos"), this);
    ChkTodos->setObjectName(QStringLiteral("ChkTodos"));
    buttons->addWidget(ChkTodos);
    detail->addLayout(buttons);
    main->addWidget(LowerBox, 1);
    ChkImprimirNumero = new QCheckBox(QStringLiteral("Imprimir Número"), this);
    ChkImprimirNumero->setObjectName(QStringLiteral("ChkImprimirNumero"));
    ChkImprimirNumero->setChecked(true);
    main->addWidget(ChkImprimirNumero);

    watchForUnsavedChanges(TbRecibo);
    QList<QObject*> browsing;
    browsing << ToolInsert << LowerBox;
    bindStateButtons(TbRecibo, browsing, QList<QObject*>{ToolCancel, ToolPost});
    connect(ToolInsert, &QAction::triggered, this, &TFRecibo::ToolInsertClick);
    connect(ToolCancel, &QAction::triggered, this, &TFRecibo::ToolCancelClick);
    connect(ToolPost, &QAction::triggered, this, &TFRecibo::ToolPostClick);
    connect(ToolExit, &QAction::triggered, this, &Screen::close);
    connect(BtnPesquisa, &QPushButton::clicked, this, &TFRecibo::BtnPesquisaClick);
    connect(BtnAlterar, &QPushButton::clicked, this, &TFRecibo::BtnAlterarClick);
    connect(BtnLancar, &QPushButton::clicked, this, &TFRecibo::BtnLancarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFRecibo::BtnCancelarClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFRecibo::BtnImprimirClick);
    connect(BtnEnviarEmail, &QPushButton::clicked, this, &TFRecibo::BtnEnviarEmailClick);
    connect(QryRecibo, &Dataset::currentChanged, this, &TFRecibo::QryReciboAfterScroll);
    connect(QryRecibo, &Dataset::rowsReset, this, &TFRecibo::QryReciboAfterScroll);
    connect(TbRecibo, &Dataset::currentChanged, this, &TFRecibo::showNumber);
    connect(TbRecibo, &Dataset::stateChanged, this, &TFRecibo::showNumber);
    connect(TbRecibo, &Dataset::rowsReset, this, &TFRecibo::showNumber);
    // The description holds at most 200 characters.
    connect(MemoDescric, &DbMemo::textChanged, this, [this] {
        const QString text = MemoDescric->toPlainText();
        if (text.size() <= kDescriptionLength)
            return;
        MemoDescric->setPlainText(text.left(kDescriptionLength));
        QTextCursor end = MemoDescric->textCursor();
        end.movePosition(QTextCursor::End);
        MemoDescric->setTextCursor(end);
    });
    connect(this, &Screen::closed, this, [this] {
        TbRecibo->close();
        QryRecibo->close();
        choices_->closeLists();
    });
    resize(1100, 660);
}

// Returns false when no cash period is open or the data could not be opened, and the caller then
// does not show the screen. The dates must be set before the first search, because
// BtnPesquisaClick reads them from the two edits.
bool TFRecibo::FormCreate() {
    const std::optional<CashPeriod> period = currentOpenPeriod(tab_);
    if (!period) {
        desktop().warning(QStringLiteral("Não existe período aberto no caixa!"), QString(), this);
        return false;
    }
    LbPeriodo->setText(period->describe());
    EdDataIni->setDate(period->first);
    EdDataFim->setDate(period->last);
    return attempt([this] {
        choices_->openLists();
        // Leaves the upper part open but without a row until Novo or Alterar is used.
        receipts::prepareEditor(*TbRecibo);
        BtnPesquisaClick();
        // Nine fields less Descric leave eight columns, matching the eight widths below. The
        // description has its own memo beside the grid. A field added to receiptFields() needs a
        // width here as well.
        GridRecibo->bind(QryRecibo, receiptFields().mid(0, 3) + receiptFields().mid(4));
        GridRecibo->setColumnWidths({50, 80, 80, 180, 160, 100, 100, 100});
    });
}

// Zero stands for no receipt, whether the list is closed or empty; callers test for it before
// doing anything.
int TFRecibo::selected() const {
    if (!QryRecibo->isOpen() || QryRecibo->isEmpty())
        return 0;
    return QryRecibo->asInt(QStringLiteral("Cod"));
}

// A row that exists but has no Cod yet also shows empty, because numberText gives an empty text
// for null.
void TFRecibo::showNumber() {
    EdRecibo->setText(TbRecibo->isOpen() && TbRecibo->recNo() >= 0
                          ? receipts::numberText(TbRecibo->value(QStringLiteral("Cod")))
                          : QString());
}

void TFRecibo::QryReciboAfterScroll() {
    // A receipt posted or cancelled is no longer changed or posted.
    const bool open = selected() != 0 && !QryRecibo->asBool(QStringLiteral("BaixaOk"));
    BtnAlterar->setEnabled(open);
    BtnLancar->setEnabled(open);
}

void TFRecibo::BtnPesquisaClick() {
    const QDate first = EdDataIni->date();
    const QDate last = EdDataFim->date();
    // The focus goes to the date that is missing; with both missing, to the initial one. The list
    // already shown stays as it was.
    if (!first.isValid() || !last.isValid()) {
        desktop().information(QStringLiteral("Defina a data inicial e a data final!"), QString(),
                              this);
        (first.isValid() ? EdDataFim : EdDataIni)->setFocus();
        return;
    }
    attempt([this, first, last] { receipts::openList(*QryRecibo, first, last); });
    // Done even when the search failed, so the buttons fit whatever the list holds now.
    QryReciboAfterScroll();
}

// Filters on number 0, which this screen uses for no receipt, so the editor stays open on an empty
// set.
void TFRecibo::emptyUpperPart() {
    attempt([this] {
        TbRecibo->setFilter(QStringLiteral("Cod = ?"), {0});
        TbRecibo->open();
    });
}

void TFRecibo::ToolInsertClick() {
    if (!WriteAccess::check(tab_.db(), this))
        return;
    // Asked again at each use instead of keeping the period found when the screen opened, which
    // may no longer be the open one.
    const std::optional<CashPeriod> period = currentOpenPeriod(tab_);
    if (!period)
        return;
    // The focus moves only if the new row was really started.
    if (attempt([this, &period] { receipts::startNew(*TbRecibo, tab_.today(), *period); }))
        EdData->setFocus();
}

void TFRecibo::ToolCancelClick() {
    // The edit has to end before the filter is changed and the row let go.
    TbRecibo->cancel();
    emptyUpperPart();
}

// Returns true only when the receipt was written. On every other way out, a refusal, a failure or
// the answer No, the upper part is not emptied, so the user can correct the receipt and try again.
bool TFRecibo::ToolPostClick() {
    if (!TbRecibo->isEditing() || !WriteAccess::check(tab_.db(), this))
        return false;
    const std::optional<CashPeriod> period = currentOpenPeriod(tab_);
    if (!period)
        return false;
    // Checked before the question, so the user is not asked to confirm a receipt that cannot be
    // saved.
    try {
        receipts::checkSave(*TbRecibo, *period);
    } catch (const RuleError& e) {
        showRuleError(e, Desktop::Kind::Warning);
        return false;
    }
    if (desktop().message(Desktop::Kind::Question, windowTitle(),
                          QStringLiteral("Tem certeza que deseja salvar o Recibo?"),
                          Desktop::Yes | Desktop::No, Desktop::Yes, this) != Desktop::Yes)
        return false;
    // The write can still be refused here: a receipt posted or cancelled elsewhere during the edit
    // comes back as a RuleError from save.
    try {
        receipts::save(*TbRecibo);
    } catch (const RuleError& e) {
        showRuleError(e, Desktop::Kind::Warning);
        return false;
    } catch (const DbError& e) {
        showDbError(e);
        return false;
    }
    emptyUpperPart();
    // Repeats the search with the dates on the screen; a receipt saved with a date outside them
    // does not appear in the list.
    BtnPesquisaClick();
    return true;
}

// Reads the receipt again from the table by its number, so the edit starts from the stored values
// and not from the list, which may be older.
void TFRecibo::BtnAlterarClick() {
    const int number = selected();
    if (number == 0 || !WriteAccess::check(tab_.db(), this))
        return;
    attempt([this, number] {
        TbRecibo->setFilter(QStringLiteral("Cod = ?"), {number});
        TbRecibo->open();
        // The receipt may have gone since the list was read; then there is no row to edit.
        if (!TbRecibo->isEmpty())
            TbRecibo->edit();
    });
    EdData->setFocus();
}

// Refusals appear as warnings, and Yes is the default answer. The same period and number go to the
// check and to the posting.
void TFRecibo::BtnLancarClick() {
    changeSelected(
        {receipts::checkPosting, Desktop::Kind::Warning, Desktop::Kind::Question,
         QStringLiteral("Tem certeza que deseja Lançar este Recibo no Caixa de Débitos?"),
         Desktop::Yes, receipts::post});
}

// The defaults are turned round here: refusals are plain information, while the question is a
// warning with No as its default, so pressing Enter by habit cancels nothing.
void TFRecibo::BtnCancelarClick() {
    changeSelected({receipts::checkCancel, Desktop::Kind::Information, Desktop::Kind::Warning,
                    QStringLiteral("Tem certeza que deseja CANCELAR este Recibo ???"), Desktop::No,
                    receipts::cancel});
}

void TFRecibo::changeSelected(const ReceiptChange& what) {
    const int number = selected();
    if (number == 0 || !WriteAccess::check(tab_.db(), this))
        return;
    const std::optional<CashPeriod> period = currentOpenPeriod(tab_);
    if (!period)
        return;
    try {
        what.check(tab_.db(), number, *period);
    } catch (const RuleError& e) {
        if (what.refusal == Desktop::Kind::Warning)
            desktop().warning(e.message(), QString(), this);
        else
            desktop().information(e.message(), QString(), this);
        return;
    } catch (const DbError& e) {
        showDbError(e);
        return;
    }
    if (desktop().message(what.questionKind, windowTitle(), what.question,
                          Desktop::Yes | Desktop::No, what.answerByDefault, this) != Desktop::Yes)
        return;
    attempt([this, number, &period, &what] { what.change(tab_.db(), number, *period); });
    attempt([this] { QryRecibo->refresh(); });
    QryReciboAfterScroll();
    // Not the next button ("Cancelar") once "Lançar no Caixa" is disabled.
    GridRecibo->setFocus();
}

// The position in the menu is what PrintModel hands to fromMenu, so the captions must stay in the
// order of menuCaptions(). The menu is local, which is enough because exec waits until it closes.
void TFRecibo::BtnImprimirClick() {
    QMenu menu(this);
    const QStringList captions = ReceiptPrintOptions::menuCaptions();
    for (int i = 0; i < captions.size(); ++i)
        connect(menu.addAction(captions.at(i)), &QAction::triggered, this,
                [this, i] { PrintModel(i); });
    menu.exec(QCursor::pos());
}

void TFRecibo::PrintModel(int index) {
    if (selected() == 0) {
        desktop().information(QStringLiteral("Não existe registro para impressão!"), QString(),
                              this);
        return;
    }
    // The selected receipt, or with "Todos" every receipt found.
    auto rows = std::make_shared<MemoryReportSource>();
    const int first = ChkTodos->isChecked() ? 0 : QryRecibo->recNo();
    const int last = ChkTodos->isChecked() ? QryRecibo->recordCount() - 1 : QryRecibo->recNo();
    for (int at = first; at <= last; ++at) {
        // Values are read by row number, so the selection does not have to move through the list.
        // The keys are the field names the receipt report expects.
        QVariantMap row;
        for (const QString& field : receiptFields())
            row.insert(field, QryRecibo->valueAt(at, QryRecibo->fieldIndex(field)));
        rows->appendRow(row);
    }
    // The report is owned here and passed on by reference, so it lasts until preview returns; the
    // rows are shared with it.
    std::unique_ptr<Report> report =
        receiptReport(ReceiptPrintOptions::fromMenu(index, ChkImprimirNumero->isChecked()),
                      treasuryChurch(*tab_.TbZelvara), rows);
    desktop().preview(*report, this);
}

void openReceiptScreen(TTab& tab, QWidget* parent) {
    TFRecibo screen(tab, parent);
    if (screen.FormCreate())
        screen.exec();
}
