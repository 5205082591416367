#include "receipts/dues_screen.h"

#include "ui/db_navigator.h"

#include "cashbook/open_period.h"
#include "data/database.h"
#include "data/db_error.h"
#include "data/text_fold.h"
#include "database/tab.h"
#include "database/treasury_church.h"
#include "query/lookup_choice_combo.h"
#include "receipts/contribution_reports.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/desktop.h"
#include "widgets/widget_makers.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Controle de Mensalidades");
const QString kDate = QStringLiteral("dd/MM/yyyy");

// An invalid date becomes an empty string, so the payment date of an unpaid due leaves its cell
// blank, as does a last due date that cannot be worked out.
QString shown(const QDate& d) {
    return d.isValid() ? d.toString(kDate) : QString();
}

// The donors' list refuses Delete: rows are neither added nor removed here.
class DonorTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    // Delete stops here with a warning and does not reach the base class; the remaining keys are
    // passed on, so moving through the rows by keyboard still works.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Delete ||
            (event->key() == Qt::Key_Delete && event->modifiers() & Qt::ControlModifier)) {
            desktop().warning(dues::cannotRemoveDonorText(), QStringLiteral("Atenção"), this);
            return;
        }
        QTableWidget::keyPressEvent(event);
    }
};

}  // namespace

TFMensalidade::TFMensalidade(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setWindowTitle(kTitle);
    auto* root = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->addTab(buildListPage(), QStringLiteral("   Consulta e Baixa   "));
    pages_->addTab(buildSeriesPage(), QStringLiteral("   Lançamentos   "));
    root->addWidget(pages_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    QPushButton* exit = plainButton(QStringLiteral("Sair"), this);
    connect(exit, &QPushButton::clicked, this, &TFMensalidade::close);
    bottom->addWidget(exit);
    root->addLayout(bottom);
    // This waits until both pages are built: readDonors fills widgets of the second page, and
    // stopEditing enables or disables widgets of both, launch_ on one and selection_, list_ and
    // the payment buttons on the other.
    readDonors();
    stopEditing();
    resize(1050, 680);
}

// Nothing is deleted by hand, because the widgets, the model and the button group have Qt parents
// that destroy them.
TFMensalidade::~TFMensalidade() = default;

// --- "   Lançamentos   " ---------------------------------------------------------

QWidget* TFMensalidade::buildSeriesPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* find = new QHBoxLayout;
    find->addWidget(new QLabel(QStringLiteral("Localizar Doadores"), page));
    search_ = new QLineEdit(page);
    search_->setObjectName(QStringLiteral("Localizar"));
    find->addWidget(search_, 1);
    QPushButton* all = plainButton(QStringLiteral("Ver Todos"), page);
    find->addWidget(all);
    layout->addLayout(find);
    connect(search_, &QLineEdit::textEdited, this, &TFMensalidade::EdtLocalizarChange);
    connect(all, &QPushButton::clicked, this, &TFMensalidade::BtnVerTodosClick);

    donors_ = new DonorTable(0, 4, page);
    donors_->setObjectName(QStringLiteral("Doadores"));
    donors_->setHorizontalHeaderLabels({QStringLiteral("Cod"), QStringLiteral("Nome"),
                                        QStringLiteral("Congregação"),
                                        QStringLiteral("Mensalidade")});
    donors_->verticalHeader()->hide();
    donors_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Turning off the edit triggers blocks text editing but not the check box in column 3, which
    // Qt toggles through the item's ItemIsUserCheckable flag.
    donors_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    donors_->setSelectionBehavior(QAbstractItemView::SelectRows);
    donors_->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(donors_, 1);
    // A click on the mark is saved at once, with no separate save step. The signal also fires
    // while readDonors inserts items, so without the showing_ test loading the list would write
    // each mark straight back to the database.
    connect(donors_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (showing_ || item->column() != 3)
            return;
        attempt([&] {
            dues::setMark(tab_.db(), donors_->item(item->row(), 0)->data(Qt::UserRole).toInt(),
                          item->checkState() == Qt::Checked);
        });
    });

    auto* marks = new QHBoxLayout;
    donorCount_ = new QLabel(page);
    donorCount_->setObjectName(QStringLiteral("ContaDoadores"));
    marks->addWidget(donorCount_);
    marks->addStretch();
    // The three handlers have the same member-pointer type, so one braced list of pairs can build
    // and connect the buttons in a single loop.
    for (const auto& [caption, handler] :
         {std::pair{QStringLiteral("Selecionar Todos"), &TFMensalidade::BtnSelecionarTodosClick},
          std::pair{QStringLiteral("Desmarcar Todos"), &TFMensalidade::BtnDesmarcarTodosClick},
          std::pair{QStringLiteral("Inverter Seleção"), &TFMensalidade::BtnInverterClick}}) {
        QPushButton* b = plainButton(caption, page);
        connect(b, &QPushButton::clicked, this, handler);
        marks->addWidget(b);
    }
    layout->addLayout(marks);

    auto* series = new QGroupBox(page);
    auto* grid = new QGridLayout(series);
    firstDue_ = new DbDateEdit(series);
    // Object names on this screen double as lookup keys: when a rule fails, the handler searches
    // for a child whose name equals e.field() and gives it the focus. After a rename findChild
    // would return null and the focus jump would be skipped without any message.
    firstDue_->setObjectName(QStringLiteral("DataVctoInicial"));
    count_ = new QSpinBox(series);
    count_->setObjectName(QStringLiteral("QtdParcelas"));
    // A series is capped at 24 instalments here. The box starts at 0, so an untouched count
    // reaches dues::checkSeries as 0.
    count_->setRange(0, 24);
    lastDue_ = new QLineEdit(series);
    lastDue_->setObjectName(QStringLiteral("VctoFinal"));
    lastDue_->setReadOnly(true);
    value_ = new DbAmountEdit(series);
    value_->setObjectName(QStringLiteral("Valor"));
    offering_ = new LookupChoiceCombo(tab_.db(), QStringLiteral("Oferta"), QStringLiteral("Cod"),
                                      QStringLiteral("Nome"), series);
    offering_->setObjectName(QStringLiteral("CdOferta"));
    // The filter has to be in place before reload so that inactive rows stay out of the choices;
    // clearing the choice afterwards makes the user pick one. The department combo follows the
    // same order.
    offering_->setFilter(SqlCondition::equals(QStringLiteral("Ativo"), true));
    offering_->reload();
    offering_->clearChoice();
    department_ = new LookupChoiceCombo(tab_.db(), QStringLiteral("Depart"), QStringLiteral("Cod"),
                                        QStringLiteral("Nome"), series);
    department_->setObjectName(QStringLiteral("CdDepart"));
    department_->setFilter(SqlCondition::equals(QStringLiteral("Ativo"), true));
    department_->reload();
    department_->clearChoice();
    onlyCurrent_ = new QCheckBox(QStringLiteral("Lançar Somente para Registro Atual"), series);
    onlyCurrent_->setObjectName(QStringLiteral("SomenteAtual"));
    launch_ = plainButton(QStringLiteral("Lançar Parcelas"), series);
    grid->addWidget(new QLabel(QStringLiteral("Data Vcto Inicial"), series), 0, 0);
    grid->addWidget(firstDue_, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Qtd Parcelas"), series), 0, 1);
    grid->addWidget(count_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Vcto Final"), series), 0, 2);
    grid->addWidget(lastDue_, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Valor"), series), 0, 3);
    grid->addWidget(value_, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Contribuição / Oferta"), series), 2, 0, 1, 2);
    grid->addWidget(offering_, 3, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Departamento"), series), 2, 2, 1, 2);
    grid->addWidget(department_, 3, 2, 1, 2);
    grid->addWidget(onlyCurrent_, 4, 0, 1, 2);
    grid->addWidget(launch_, 4, 3);
    layout->addWidget(series);
    // The last due date depends on two inputs, so both are connected: any text change in the first
    // date, leaving that field, and any change of the count.
    connect(firstDue_, &DbDateEdit::exited, this, &TFMensalidade::updateLastDue);
    connect(firstDue_, &QLineEdit::textChanged, this, &TFMensalidade::updateLastDue);
    connect(count_, &QSpinBox::valueChanged, this, &TFMensalidade::updateLastDue);
    connect(launch_, &QPushButton::clicked, this, &TFMensalidade::BtnLancarParcelasClick);
    return page;
}

// Rebuilds the donor table from the database, limited to active donors and to the search text when
// there is one. Anything that changes marks in bulk calls this afterwards, since the table itself
// is not updated by those operations.
void TFMensalidade::readDonors() {
    // Held until the table is complete, so that the itemChanged handler ignores the marks set
    // below.
    showing_ = true;
    donors_->setRowCount(0);
    // The left join keeps donors who have no matching Congreg row; their third column is then null
    // and shows as empty. Two columns are called Nome, which is why the values are read by
    // position.
    QString sql = QStringLiteral(
        "Select d.Cod, d.Nome, g.Nome, d.Mensalidade From Doador d "
        "Left Join Congreg g On g.Cod = d.CdCongreg Where d.Ativo = ?");
    QVariantList params = {true};
    if (!search_->text().trimmed().isEmpty()) {
        sql += QStringLiteral(" and ") + Dialect::fold(QStringLiteral("d.Nome")) +
               QStringLiteral(" like ? escape '\\'");
        // The wildcards typed by the user are escaped so that they match literally. The backslash
        // has to be doubled first, or the ones added for % and _ would be doubled too. Typing a_b
        // gives a\_b, and the bound pattern becomes %a\_b%.
        QString typed = search_->text().trimmed();
        typed.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('%'), QStringLiteral("\\%"))
            .replace(QLatin1Char('_'), QStringLiteral("\\_"));
        // The text is folded here and the column is folded in the SQL, so both sides are compared
        // in the same form; the surrounding % signs find the text anywhere in the name.
        params << QStringLiteral("%") + foldText(typed) + QStringLiteral("%");
    }
    sql += QStringLiteral(" Order By ") + Dialect::fold(QStringLiteral("d.Nome"));
    QSqlQuery q = tab_.db().exec(sql, params);
    while (q.next()) {
        const int row = donors_->rowCount();
        donors_->insertRow(row);
        auto* cod = new QTableWidgetItem(q.value(0).toString());
        // The code is also stored as an integer under UserRole, where the mark handler,
        // listedDonors and the launch read it without parsing the visible text.
        cod->setData(Qt::UserRole, q.value(0).toInt());
        donors_->setItem(row, 0, cod);
        donors_->setItem(row, 1, new QTableWidgetItem(q.value(1).toString()));
        donors_->setItem(row, 2, new QTableWidgetItem(q.value(2).toString()));
        auto* mark = new QTableWidgetItem;
        mark->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        mark->setCheckState(q.value(3).toBool() ? Qt::Checked : Qt::Unchecked);
        donors_->setItem(row, 3, mark);
    }
    // Pads to three digits with zeros: 7 donors show as 007, while 1234 stays 1234.
    donorCount_->setText(QStringLiteral("%1").arg(donors_->rowCount(), 3, 10, QLatin1Char('0')));
    // Selecting the first row gives the option to launch for the current donor a valid target
    // whenever the list is not empty.
    if (donors_->rowCount() > 0)
        donors_->selectRow(0);
    showing_ = false;
}

// Returns the codes in table order, so a search in force narrows the result to the donors it left
// visible.
QList<int> TFMensalidade::listedDonors() const {
    QList<int> codes;
    for (int row = 0; row < donors_->rowCount(); ++row)
        codes << donors_->item(row, 0)->data(Qt::UserRole).toInt();
    return codes;
}

void TFMensalidade::EdtLocalizarChange() {
    attempt([&] { readDonors(); });
}

void TFMensalidade::BtnVerTodosClick() {
    search_->clear();
    // Clearing the field from code emits textChanged but not textEdited, so EdtLocalizarChange
    // does not run and the list must be read again explicitly.
    attempt([&] { readDonors(); });
}

void TFMensalidade::BtnSelecionarTodosClick() {
    attempt([&] {
        // No list of codes is passed, so the search text does not narrow this operation; donors
        // hidden by the search are not spared.
        dues::markAllActive(tab_.db(), true);
        readDonors();
    });
}

void TFMensalidade::BtnDesmarcarTodosClick() {
    attempt([&] {
        dues::markAllActive(tab_.db(), false);
        readDonors();
    });
}

void TFMensalidade::BtnInverterClick() {
    attempt([&] {
        // Unlike the two bulk marks above, the inversion receives the codes now in the table, so
        // an active search limits which donors are flipped.
        dues::invertMarks(tab_.db(), listedDonors());
        readDonors();
    });
}

// Recomputes the read-only preview from the first date and the count. Incomplete input that yields
// an invalid date leaves the field empty, because shown turns it into an empty string.
void TFMensalidade::updateLastDue() {
    const QDate last = dues::lastDueDate(firstDue_->date(), count_->value());
    lastDue_->setText(shown(last));
}

// Collects the request, checks it, asks for confirmation and only then generates the series. Each
// refusal returns before anything is written, leaving the fields as typed.
void TFMensalidade::BtnLancarParcelasClick() {
    dues::SeriesRequest request;
    request.firstDueText = firstDue_->text();
    request.count = count_->value();
    // An empty amount is passed on as a default Money, so it is left to dues::checkSeries to judge
    // it along with the other fields.
    request.value = value_->amount().value_or(Money());
    request.offering = offering_->key().toInt();
    request.department = department_->key().toInt();
    request.today = tab_.today();
    if (onlyCurrent_->isChecked()) {
        const int row = donors_->currentRow();
        // No current row means that the donor table is empty, for instance after a search without
        // matches, since readDonors otherwise selects the first row.
        if (row < 0) {
            desktop().warning(QStringLiteral("Escolha o doador na lista !"), kTitle, this);
            return;
        }
        request.onlyDonor = donors_->item(row, 0)->data(Qt::UserRole).toInt();
    }
    try {
        // The rules run before the questions below, so the user is not asked to confirm a series
        // that would be refused anyway.
        dues::checkSeries(request);
    } catch (const RuleError& e) {
        const QString caption =
            e.field() == QStringLiteral("Valor") ? QStringLiteral("ATENÇÃO") : kTitle;
        desktop().warning(e.message(), caption, this);
        focusField(e.field());
        if (QWidget* w = findChild<QWidget*>(e.field()))
            w->setFocus();
        return;
    }
    // A first due date in the past is allowed but needs an explicit Yes; No is the default button,
    // so pressing Enter by reflex launches nothing.
    if (dues::startsBeforeToday(request) &&
        desktop().message(Desktop::Kind::Warning, QStringLiteral("ATENÇÃO"),
                          dues::startsBeforeTodayQuestion(), Desktop::Yes | Desktop::No,
                          Desktop::No, this) != Desktop::Yes)
        return;
    if (desktop().message(Desktop::Kind::Question, kTitle, dues::confirmSeriesQuestion(),
                          Desktop::Yes | Desktop::Cancel, Desktop::Yes, this) != Desktop::Yes)
        return;
    attempt([&] {
        // The success message sits in the same attempt block, after the generation, so an
        // exception thrown there skips it.
        dues::generateSeries(tab_.db(), request);
        desktop().information(dues::seriesDoneText(), kTitle, this);
    });
}

// --- "   Consulta e Baixa   " -------------------------------------------------------

QWidget* TFMensalidade::buildListPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);

    selection_ = new QGroupBox(page);
    auto* sel = new QGridLayout(selection_);
    firstDate_ = new DbDateEdit(selection_);
    firstDate_->setObjectName(QStringLiteral("DataInicial"));
    firstDate_->setDate(tab_.today().addDays(-7));
    lastDate_ = new DbDateEdit(selection_);
    lastDate_->setObjectName(QStringLiteral("DataFinal"));
    lastDate_->setDate(tab_.today().addDays(7));
    everyDonor_ = new QCheckBox(QStringLiteral("Todo Cadastro"), selection_);
    everyDonor_->setObjectName(QStringLiteral("TodoCadastro"));
    everyDonor_->setChecked(true);
    donor_ = new LookupChoiceCombo(tab_.db(), QStringLiteral("Doador"), QStringLiteral("Cod"),
                                   QStringLiteral("Nome"), selection_);
    donor_->setObjectName(QStringLiteral("Nome"));
    donor_->reload();
    donor_->clearChoice();
    sel->addWidget(new QLabel(QStringLiteral("Data Inicial"), selection_), 0, 0);
    sel->addWidget(firstDate_, 1, 0);
    sel->addWidget(new QLabel(QStringLiteral("Data Final"), selection_), 0, 1);
    sel->addWidget(lastDate_, 1, 1);
    sel->addWidget(everyDonor_, 1, 2);
    sel->addWidget(new QLabel(QStringLiteral("Nome"), selection_), 0, 3);
    sel->addWidget(donor_, 1, 3);
    sel->setColumnStretch(3, 1);
    auto* listingBox = new QGroupBox(QStringLiteral("  Listar  "), selection_);
    auto* listingRow = new QHBoxLayout(listingBox);
    listing_ = new QButtonGroup(this);
    listing_->setExclusive(false);
    const QList<dues::Listing> listings = {dues::Listing::Pending, dues::Listing::Paid,
                                           dues::Listing::Suspended, dues::Listing::All};
    for (dues::Listing l : listings) {
        auto* radio = new QRadioButton(dues::listingName(l), listingBox);
        radio->setObjectName(dues::listingName(l));
        listing_->addButton(radio, int(l));
        listingRow->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, [this, l] { ListarClick(l); });
    }
    sel->addWidget(listingBox, 2, 0, 1, 3);
    auto* prints = new QHBoxLayout;
    for (const auto& [caption, handler] :
         {std::pair<QString, std::function<void()>>{QStringLiteral("Impressão - Lista"),
                                                    [this] { BtnImpressaoListaClick(); }},
          {QStringLiteral("Recibo - Todos"), [this] { BtnReciboTodosClick(); }},
          {QStringLiteral("Recibo - Duas Vias"), [this] { BtnReciboClick(true); }},
          {QStringLiteral("Recibo - Uma Via"), [this] { BtnReciboClick(false); }}}) {
        QPushButton* b = plainButton(caption, selection_);
        connect(b, &QPushButton::clicked, this, handler);
        prints->addWidget(b);
    }
    sel->addLayout(prints, 2, 3);
    layout->addWidget(selection_);
    const auto closeOnChange = [this] { closeList(); };
    connect(firstDate_, &QLineEdit::textEdited, this, closeOnChange);
    connect(lastDate_, &QLineEdit::textEdited, this, closeOnChange);
    connect(everyDonor_, &QCheckBox::toggled, this, closeOnChange);
    connect(donor_, &LookupChoiceCombo::chosen, this, closeOnChange);
    // Entering the donor box already changes the selection.
    donor_->installEventFilter(this);

    model_ = new QStandardItemModel(0, 9, page);
    model_->setHorizontalHeaderLabels(
        {QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Parcela"),
         QStringLiteral("Vencimento"), QStringLiteral("Pagamento"), QStringLiteral("Valor"),
         QStringLiteral("Desconto"), QStringLiteral("Acréscimo"), QStringLiteral("Total")});
    list_ = new QTableView(page);
    list_->setObjectName(QStringLiteral("Mensalidades"));
    list_->setModel(model_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* suspend = new QAction(QStringLiteral("Suspender Mensalidade"), list_);
    connect(suspend, &QAction::triggered, this, &TFMensalidade::SuspenderClick);
    list_->addAction(suspend);
    layout->addWidget(list_, 1);
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { showCurrentDue(); });
    auto* counts = new QHBoxLayout;
    navigator_ = new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons), page);
    navigator_->setObjectName(QStringLiteral("Navegador"));
    navigator_->follow(list_);
    counts->addWidget(navigator_);
    counter_ = new QLabel(QStringLiteral("000"), page);
    counter_->setObjectName(QStringLiteral("counter"));
    counter_->setToolTip(QStringLiteral("Quantidade de Registros"));
    sum_ = new QLabel(page);
    sum_->setObjectName(QStringLiteral("SomaTotal"));
    counts->addWidget(counter_);
    counts->addStretch();
    counts->addWidget(new QLabel(QStringLiteral("Total:"), page));
    counts->addWidget(sum_);
    layout->addLayout(counts);

    auto* settle = new QGroupBox(page);
    auto* grid = new QGridLayout(settle);
    donorName_ = new QLabel(settle);
    donorName_->setObjectName(QStringLiteral("k_Doador"));
    paidDate_ = new DbDateEdit(settle);
    paidDate_->setObjectName(QStringLiteral("DataPg"));
    dueValue_ = new DbAmountEdit(settle);
    dueValue_->setObjectName(QStringLiteral("ValorDue"));
    dueValue_->setReadOnly(true);
    discount_ = new DbAmountEdit(settle);
    discount_->setObjectName(QStringLiteral("Desconto"));
    surcharge_ = new DbAmountEdit(settle);
    surcharge_->setObjectName(QStringLiteral("Acrescimo"));
    total_ = new DbAmountEdit(settle);
    total_->setObjectName(QStringLiteral("k_Total"));
    total_->setReadOnly(true);
    paymentForm_ = new LookupChoiceCombo(tab_.db(), QStringLiteral("FormaPgto"),
                                         QStringLiteral("Cod"), QStringLiteral("Nome"), settle);
    paymentForm_->setObjectName(QStringLiteral("CdFormaPagto"));
    paymentForm_->reload();
    paymentForm_->clearChoice();
    grid->addWidget(donorName_, 0, 0, 1, 6);
    const QStringList captions = {
        QStringLiteral("Data Pagamento"), QStringLiteral("Valor"),
        QStringLiteral("Desconto"),       QStringLiteral("Acréscimo"),
        QStringLiteral("Total"),          QStringLiteral("Forma de Pagamento")};
    const QList<QWidget*> fields = {paidDate_,  dueValue_, discount_,
                                    surcharge_, total_,    paymentForm_};
    for (int i = 0; i < captions.size(); ++i) {
        grid->addWidget(new QLabel(captions[i], settle), 1, i);
        grid->addWidget(fields[i], 2, i);
    }
    postedNote_ = new QLabel(QStringLiteral("Valor lançado no caixa"), settle);
    postedNote_->setObjectName(QStringLiteral("LancadoNota"));
    postedNote_->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold"));
    postedNote_->hide();  // only over a due already posted
    editingNote_ = new QLabel(QStringLiteral("Área desabilitada - Em edição - Confirme as "
                                             "alterações abaixo para continuar"),
                              page);
    editingNote_->setObjectName(QStringLiteral("EdicaoNota"));
    editingNote_->setStyleSheet(QStringLiteral("color: #a00000"));
    layout->insertWidget(1, editingNote_);
    const std::optional<CashPeriod> open = currentOpenPeriod(tab_);
    workPeriod_ = new QLabel(open ? QStringLiteral("Período de Trabalho: %1 a %2")
                                        .arg(shown(open->first), shown(open->last))
                                  : QStringLiteral("Período de Trabalho: caixa sem mês aberto"),
                             settle);
    workPeriod_->setObjectName(QStringLiteral("PeriodoTrabalho"));
    postToCash_ = new QCheckBox(QStringLiteral("Confirmar pag. e lançar no caixa"), settle);
    postToCash_->setObjectName(QStringLiteral("LancarCaixa"));
    postToCash_->setChecked(true);
    printReceipt_ = new QCheckBox(QStringLiteral("Confirmar Pag. e Emitir Recibo"), settle);
    printReceipt_->setObjectName(QStringLiteral("EmitirRecibo"));
    confirm_ = plainButton(QStringLiteral("Confirmar Pagamento"), settle);
    cancel_ = plainButton(QStringLiteral("Cancelar"), settle);
    grid->addWidget(postedNote_, 3, 0, 1, 2);
    grid->addWidget(workPeriod_, 3, 2, 1, 4);
    grid->addWidget(postToCash_, 4, 0, 1, 2);
    grid->addWidget(printReceipt_, 4, 2, 1, 2);
    grid->addWidget(confirm_, 4, 4);
    grid->addWidget(cancel_, 4, 5);
    layout->addWidget(settle);
    connect(confirm_, &QPushButton::clicked, this, &TFMensalidade::BtnConfirmarClick);
    connect(cancel_, &QPushButton::clicked, this, &TFMensalidade::BtnCancelarClick);
    for (QLineEdit* edit : {static_cast<QLineEdit*>(paidDate_), static_cast<QLineEdit*>(discount_),
                            static_cast<QLineEdit*>(surcharge_)})
        connect(edit, &QLineEdit::textEdited, this, [this] { startEditing(); });
    const auto retotal = [this] {
        if (showing_)
            return;
        dues::DueRow d;
        d.valor = dueValue_->amount().value_or(Money());
        d.desconto = discount_->amount().value_or(Money());
        d.acrescimo = surcharge_->amount().value_or(Money());
        total_->setAmount(d.settlement());
    };
    connect(discount_, &QLineEdit::textChanged, this, retotal);
    connect(surcharge_, &QLineEdit::textChanged, this, retotal);
    connect(paymentForm_, &LookupChoiceCombo::chosen, this, [this] { startEditing(); });
    return page;
}

// Returns the listing side to its empty state: no rows, no checked radio, zero counters and blank
// payment fields.
void TFMensalidade::closeList() {
    // Emptied before the model, so that if removing the rows changes the current index, currentDue
    // already finds nothing instead of a row that is going away.
    rows_.clear();
    model_->removeRows(0, model_->rowCount());
    for (QAbstractButton* b : listing_->buttons())
        b->setChecked(false);
    // With no remembered listing, later code has nothing to repeat and will not bring back a list
    // the user has closed.
    lastListing_.reset();
    counter_->setText(QStringLiteral("000"));
    sum_->setText(Money().format());
    showCurrentDue();
}

// Reads the dues that match the criteria and rebuilds the table, counters and payment fields. It
// serves the radio buttons and is also called from code after a payment, after a suspension and
// before printing all receipts.
void TFMensalidade::ListarClick(dues::Listing listing) {
    for (QAbstractButton* b : listing_->buttons())
        b->setChecked(listing_->id(b) == int(listing));
    dues::ListRequest request;
    request.firstText = firstDate_->text();
    request.lastText = lastDate_->text();
    request.everyDonor = everyDonor_->isChecked();
    request.donor = donor_->key().toInt();
    request.listing = listing;
    try {
        rows_ = dues::list(tab_.db(), request);
    } catch (const RuleError& e) {
        desktop().warning(e.message(), kTitle, this);
        if (QWidget* w = findChild<QWidget*>(e.field()))
            w->setFocus();
        // Criteria that break a rule leave no list behind, so the radio checked above is cleared
        // too and rows_ is empty for the caller.
        closeList();
        return;
    } catch (const DbError& e) {
        showDbError(e);
        return;
    }
    lastListing_ = listing;
    showing_ = true;
    // Rows are appended in the order of rows_, which keeps model row i and rows_[i] the same due;
    // currentDue depends on it.
    model_->removeRows(0, model_->rowCount());
    for (const dues::DueRow& r : rows_)
        model_->appendRow(
            {readOnlyItem(r.number()), readOnlyItem(r.donorName), readOnlyItem(r.parcela),
             readOnlyItem(shown(r.dueDate)), readOnlyItem(shown(r.paidDate)),
             readOnlyItem(r.valor.format(), true), readOnlyItem(r.desconto.format(), true),
             readOnlyItem(r.acrescimo.format(), true), readOnlyItem(r.total.format(), true)});
    showing_ = false;
    counter_->setText(QStringLiteral("%1").arg(rows_.size(), 3, 10, QLatin1Char('0')));
    sum_->setText(dues::sumOfTotals(rows_).format());
    if (!rows_.isEmpty())
        list_->selectRow(0);
    // Called directly because an empty result selects nothing, and the fields must then be cleared
    // of the due shown before.
    showCurrentDue();
}

// Returns a copy, so a caller can go on using the due after rows_ is replaced by a new listing.
// Sorting or filtering the view would break the link between its row number and rows_.
std::optional<dues::DueRow> TFMensalidade::currentDue() const {
    const int row = list_->currentIndex().row();
    // The row is -1 when nothing is selected; the upper bound covers the moment when rows_ is
    // already shorter than the model.
    if (row < 0 || row >= rows_.size())
        return std::nullopt;
    return rows_[row];
}

// Fills the payment fields from the selected due, or blanks them when there is none, and ends any
// edit. Unconfirmed changes are discarded, which is exactly how cancelling works.
void TFMensalidade::showCurrentDue() {
    showing_ = true;
    const std::optional<dues::DueRow> d = currentDue();
    donorName_->setText(d ? d->donorName : QString());
    // An unpaid due proposes today as its payment date. This is just a suggestion in the field,
    // and being set by code it does not open an edit.
    paidDate_->setDate(d ? (d->paidDate.isValid() ? d->paidDate : tab_.today()) : QDate());
    dueValue_->setAmount(d ? std::optional<Money>(d->valor) : std::nullopt);
    discount_->setAmount(d ? std::optional<Money>(d->desconto) : std::nullopt);
    surcharge_->setAmount(d ? std::optional<Money>(d->acrescimo) : std::nullopt);
    total_->setAmount(d ? std::optional<Money>(d->settlement()) : std::nullopt);
    if (d && d->paymentForm)
        paymentForm_->setKey(d->paymentForm);
    else
        paymentForm_->clearChoice();
    postedNote_->setVisible(d && d->postedToCash);
    showing_ = false;
    stopEditing();
}

void TFMensalidade::startEditing() {
    if (showing_ || !currentDue())
        return;
    editing_ = true;
    selection_->setEnabled(false);
    launch_->setEnabled(false);
    list_->setEnabled(false);
    navigator_->setEnabled(false);
    editingNote_->show();
    confirm_->setEnabled(true);
    cancel_->setEnabled(true);
}

void TFMensalidade::stopEditing() {
    editing_ = false;
    selection_->setEnabled(true);
    launch_->setEnabled(true);
    list_->setEnabled(true);
    navigator_->setEnabled(true);
    editingNote_->hide();
    confirm_->setEnabled(false);
    cancel_->setEnabled(false);
}

// The stored values are still in rows_, so showing the due again restores them and unlocks the
// screen.
void TFMensalidade::BtnCancelarClick() {
    showCurrentDue();
}

bool TFMensalidade::eventFilter(QObject* watched, QEvent* event) {
    if (watched == donor_ && event->type() == QEvent::FocusIn)
        closeList();
    return Screen::eventFilter(watched, event);
}

// Lets the screen close freely unless a payment is being edited. Answering Yes keeps it open with
// the changes intact, ready for the confirm button; any other answer drops them and allows the
// close.
bool TFMensalidade::queryClose() {
    if (!editing_)
        return true;
    if (desktop().message(Desktop::Kind::Question, kTitle, saveQuestion(),
                          Desktop::Yes | Desktop::Cancel, Desktop::Yes, this) == Desktop::Yes)
        return false;
    showCurrentDue();
    return true;
}

void TFMensalidade::BtnConfirmarClick() {
    const std::optional<dues::DueRow> d = currentDue();
    if (!d)
        return;
    dues::Payment payment;
    payment.cod = d->cod;
    payment.paidText = paidDate_->text();
    payment.desconto = discount_->amount().value_or(Money());
    payment.acrescimo = surcharge_->amount().value_or(Money());
    payment.paymentForm = paymentForm_->key().toInt();
    payment.postToCash = postToCash_->isChecked();
    try {
        const QDate paid = dues::checkPayment(*d, payment);
        if (dues::paidBeforeDue(*d, paid) &&
            desktop().message(Desktop::Kind::Question, QStringLiteral("Atenção"),
                              dues::paidBeforeDueQuestion(), Desktop::Yes | Desktop::No,
                              Desktop::No, this) != Desktop::Yes)
            return;
        dues::confirmPayment(tab_.db(), currentOpenPeriod(tab_), payment);
    } catch (const RuleError& e) {
        // The total's refusal is captioned apart from the others.
        const bool total = e.field() == QStringLiteral("Desconto");
        desktop().warning(e.message(),
                          total ? QStringLiteral("Atenção") : QStringLiteral("ATENÇÃO"), this);
        if (QWidget* w = findChild<QWidget*>(e.field()))
            w->setFocus();
        return;
    } catch (const DbError& e) {
        showDbError(e);
        return;
    }
    const int row = list_->currentIndex().row();
    if (const std::optional<dues::DueRow> fresh = dues::due(tab_.db(), d->cod))
        rows_[row] = *fresh;
    stopEditing();
    if (lastListing_)
        ListarClick(*lastListing_);
    if (printReceipt_->isChecked())
        if (const std::optional<dues::DueRow> paid = dues::due(tab_.db(), d->cod)) {
            auto report = receiptreports::dueReceipts({*paid}, receiptreports::Copies::One,
                                                      treasuryChurch(*tab_.TbZelvara));
            desktop().preview(*report, this);
        }
}

// Suspends the selected due and repeats the last listing, so that its new state decides whether it
// still appears. The menu cannot be opened during an edit, since the list is then disabled.
void TFMensalidade::SuspenderClick() {
    const std::optional<dues::DueRow> d = currentDue();
    if (!d)
        return;
    try {
        dues::suspend(tab_.db(), d->cod);
    } catch (const RuleError& e) {
        desktop().warning(e.message(), kTitle, this);
        return;
    } catch (const DbError& e) {
        showDbError(e);
        return;
    }
    desktop().information(dues::suspendedText(), kTitle, this);
    if (lastListing_)
        ListarClick(*lastListing_);
}

void TFMensalidade::BtnImpressaoListaClick() {
    if (rows_.isEmpty()) {
        desktop().information(QStringLiteral("Não há registros para impressão !"), kTitle, this);
        return;
    }
    // The three values are substituted in a single call, so a percent sign within a typed date
    // text is not taken for another placeholder.
    QString info = QStringLiteral("• Período: %1 a %2  • Registros: %3")
                       .arg(firstDate_->text(), lastDate_->text(),
                            lastListing_ ? dues::listingName(*lastListing_) : QString());
    if (everyDonor_->isChecked())
        info += QStringLiteral("  • Todo Cadastro");
    attempt([&] {
        auto report = receiptreports::duesList(rows_, info, treasuryChurch(*tab_.TbZelvara));
        desktop().preview(*report, this);
    });
}

// Prints a receipt for the selected due, on one or two copies; a pending due is turned away with a
// message because it has no payment to acknowledge.
void TFMensalidade::BtnReciboClick(bool twoCopies) {
    const std::optional<dues::DueRow> d = currentDue();
    if (!d) {
        desktop().information(QStringLiteral("Não há registros para impressão !"), kTitle, this);
        return;
    }
    if (d->status == dues::Pending) {
        desktop().information(QStringLiteral("Esta conta não está paga !"), kTitle, this);
        return;
    }
    attempt([&] {
        auto report = receiptreports::dueReceipts(
            {*d}, twoCopies ? receiptreports::Copies::Two : receiptreports::Copies::One,
            treasuryChurch(*tab_.TbZelvara));
        desktop().preview(*report, this);
    });
}

void TFMensalidade::BtnReciboTodosClick() {
    // The receipts follow the period and donor chosen on screen, but the listing is switched to
    // paid dues, which replaces the one being shown. If the criteria are refused, the list is
    // closed and the empty check below stops the printing.
    ListarClick(dues::Listing::Paid);
    if (rows_.isEmpty()) {
        desktop().information(QStringLiteral("Não há registro para impressão !"), kTitle, this);
        return;
    }
    attempt([&] {
        auto report = receiptreports::dueReceipts(rows_, receiptreports::Copies::One,
                                                  treasuryChurch(*tab_.TbZelvara));
        desktop().preview(*report, this);
    });
}
