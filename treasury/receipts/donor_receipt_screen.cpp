#include "receipts/donor_receipt_screen.h"

#include "data/database.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "database/treasury_church.h"
#include "receipts/contribution_reports.h"
#include "ui/db_date_edit.h"
#include "ui/desktop.h"
#include "widgets/widget_makers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Recibo de Dadores / Dizimístas");
const QString kDate = QStringLiteral("dd/MM/yyyy");

}  // namespace

TFReciboDad::TFReciboDad(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setWindowTitle(kTitle);
    auto* root = new QVBoxLayout(this);

    auto* period = new QGroupBox(this);
    auto* grid = new QGridLayout(period);
    year_ = new QSpinBox(period);
    year_->setObjectName(QStringLiteral("Ano"));
    year_->setRange(2000, 2099);
    year_->setValue(tab_.today().year());
    month_ = new QComboBox(period);
    month_->setObjectName(QStringLiteral("Mes"));
    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    for (int m = 1; m <= 12; ++m) {
        QString name = pt.standaloneMonthName(m);
        name[0] = name[0].toUpper();
        month_->addItem(name, m);
    }
    month_->setCurrentIndex(-1);
    first_ = new DbDateEdit(period);
    first_->setObjectName(QStringLiteral("DataInicial"));
    last_ = new DbDateEdit(period);
    last_->setObjectName(QStringLiteral("DataFinal"));
    QPushButton* search = plainButton(QStringLiteral("Pesquisar"), period);
    const QStringList captions = {QStringLiteral("Ano"), QStringLiteral("Mês"),
                                  QStringLiteral("Data Inicial"), QStringLiteral("Data Final")};
    const QList<QWidget*> fields = {year_, month_, first_, last_};
    for (int i = 0; i < captions.size(); ++i) {
        grid->addWidget(new QLabel(captions[i], period), 0, i);
        grid->addWidget(fields[i], 1, i);
    }
    grid->addWidget(search, 1, 4);
    root->addWidget(period);
    connect(month_, &QComboBox::activated, this, &TFReciboDad::CbMesChange);
    connect(year_, &QSpinBox::valueChanged, this, &TFReciboDad::EdAnoChange);
    connect(search, &QPushButton::clicked, this, &TFReciboDad::BtnPesquisarClick);

    auto* lists = new QHBoxLayout;
    donors_ = new QStandardItemModel(0, 4, this);
    donors_->setHorizontalHeaderLabels({QStringLiteral("Cod"), QStringLiteral("Doador"),
                                        QStringLiteral("Congregação"),
                                        QStringLiteral("Aniversário")});
    donorView_ = rowListView(donors_, this);
    donorView_->setObjectName(QStringLiteral("Doadores"));
    credits_ = new QStandardItemModel(0, 5, this);
    credits_->setHorizontalHeaderLabels({QStringLiteral("Cod"), QStringLiteral("Data"),
                                         QStringLiteral("Oferta"), QStringLiteral("Departamento"),
                                         QStringLiteral("Credito")});
    QTableView* creditView = rowListView(credits_, this);
    creditView->setObjectName(QStringLiteral("Creditos"));
    // Names take what room is left; the credits show all their columns.
    donorView_->horizontalHeader()->setStretchLastSection(false);
    donorView_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    creditView->horizontalHeader()->setStretchLastSection(false);
    for (int column : {2, 3})
        creditView->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    for (QTableView* view : {donorView_, creditView})
        view->horizontalHeader()->resizeSection(0, 56);
    lists->addWidget(donorView_, 1);
    lists->addWidget(creditView, 1);
    root->addLayout(lists, 1);
    connect(donorView_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { showCredits(); });

    auto* texts = new QGroupBox(this);
    auto* textGrid = new QGridLayout(texts);
    general_ = new QPlainTextEdit(texts);
    general_->setObjectName(QStringLiteral("Mensagem"));
    birthday_ = new QPlainTextEdit(texts);
    birthday_->setObjectName(QStringLiteral("MensagemAniversariante"));
    for (QPlainTextEdit* edit : {general_, birthday_})
        edit->setMaximumHeight(56);
    const donorreceipts::Messages messages = donorreceipts::messages(tab_.db());
    general_->setPlainText(messages.general);
    birthday_->setPlainText(messages.birthday);
    textGrid->addWidget(new QLabel(QStringLiteral("Mensagem"), texts), 0, 0);
    textGrid->addWidget(general_, 1, 0);
    textGrid->addWidget(new QLabel(QStringLiteral("Mensagem Aniversariante"), texts), 0, 1);
    textGrid->addWidget(birthday_, 1, 1);
    auto* textButtons = new QVBoxLayout;
    QPushButton* save = plainButton(QStringLiteral("Salvar"), texts);
    QPushButton* cancel = plainButton(QStringLiteral("Cancelar"), texts);
    textButtons->addWidget(save);
    textButtons->addWidget(cancel);
    textGrid->addLayout(textButtons, 1, 2);
    connect(save, &QPushButton::clicked, this, &TFReciboDad::BtnSalvarMensagensClick);
    connect(cancel, &QPushButton::clicked, this, &TFReciboDad::BtnCancelarMensagensClick);
    root->addWidget(texts);

    auto* printing = new QHBoxLayout;
    QPushButton* print1 = plainButton(QStringLiteral("Imprimir 1"), this);
    all1_ = new QCheckBox(QStringLiteral("Imprimir Todos"), this);
    all1_->setObjectName(QStringLiteral("ImprimirTodos1"));
    QPushButton* print2 = plainButton(QStringLiteral("Imprimir 2"), this);
    all2_ = new QCheckBox(QStringLiteral("Imprimir Todos"), this);
    all2_->setObjectName(QStringLiteral("ImprimirTodos2"));
    QPushButton* mail = plainButton(QStringLiteral("Enviar por E-mail"), this);
    mail->setObjectName(QStringLiteral("BtnEnviarEmail"));
    mail->setToolTip(
        QStringLiteral("O recibo (uma via) de cada doador, para o e-mail do cadastro"));
    QPushButton* annual = plainButton(QStringLiteral("Informe Anual"), this);
    annual->setToolTip(
        QStringLiteral("As contribuições do ano, mês a mês, de um doador ou de todos"));
    allAnnual_ = new QCheckBox(QStringLiteral("Todos os Doadores"), this);
    allAnnual_->setObjectName(QStringLiteral("InformeTodos"));
    QPushButton* annualMail = plainButton(QStringLiteral("Enviar por E-mail"), this);
    annualMail->setObjectName(QStringLiteral("BtnEnviarInformeEmail"));
    annualMail->setToolTip(
        QStringLiteral("O informe anual de cada doador, para o e-mail do cadastro"));
    QPushButton* exit = plainButton(QStringLiteral("Sair"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{print1, all1_, print2, all2_, mail, annual,
                                                      allAnnual_, annualMail})
        printing->addWidget(w);
    printing->addStretch();
    printing->addWidget(exit);
    root->addLayout(printing);
    connect(print1, &QPushButton::clicked, this, &TFReciboDad::BtnImprimir1Click);
    connect(print2, &QPushButton::clicked, this, &TFReciboDad::BtnImprimir2Click);
    connect(annual, &QPushButton::clicked, this, &TFReciboDad::BtnInformeAnualClick);
    connect(mail, &QPushButton::clicked, this, &TFReciboDad::BtnEnviarEmailClick);
    connect(annualMail, &QPushButton::clicked, this, &TFReciboDad::BtnEnviarInformeEmailClick);
    connect(exit, &QPushButton::clicked, this, &TFReciboDad::close);
    resize(980, 640);
}

TFReciboDad::~TFReciboDad() = default;

// With no month selected the data is empty and toInt gives 0, so the dates are left alone.
// Otherwise both dates are overwritten, typed ones included.
void TFReciboDad::CbMesChange() {
    const int month = month_->currentData().toInt();
    if (month < 1)
        return;
    const DateRange days = donorreceipts::monthPeriod(year_->value(), month);
    first_->setDate(days.first);
    last_->setDate(days.last);
}

// The dates on screen may belong to the former year, so they are emptied along with the month; the
// user picks a month again or types the dates.
void TFReciboDad::EdAnoChange() {
    month_->setCurrentIndex(-1);
    first_->clear();
    last_->clear();
}

// receipts_ is replaced only after both the period and the query have succeeded. On an error the
// method returns early, and the old list still matches the old receipts_.
void TFReciboDad::BtnPesquisarClick() {
    try {
        const DateRange period = donorreceipts::typedPeriod(first_->text(), last_->text());
        receipts_ = donorreceipts::receipts(tab_.db(), period);
    } catch (const RuleError& e) {
        desktop().warning(e.message(), kTitle, this);
        // An error whose field has no widget of that name here still shows its message; only the
        // focus stays where it was.
        if (QWidget* w = findChild<QWidget*>(e.field()))
            w->setFocus();
        return;
    } catch (const DbError& e) {
        showDbError(e);
        return;
    }
    // receipts_ is already the new list here. Removing the old rows can move the selection and
    // call showCredits in passing, which is why currentRow checks the row against the size of
    // receipts_.
    donors_->removeRows(0, donors_->rowCount());
    // One row per receipt, anonymous ones too, so that row numbers keep matching receipts_. Code 0
    // shows as a blank, and the birthday as day and month only.
    for (const donorreceipts::Receipt& r : receipts_)
        donors_->appendRow(
            {readOnlyItem(r.donor ? QString::number(r.donor) : QString()), readOnlyItem(r.name),
             readOnlyItem(r.congregation),
             readOnlyItem(r.birth.isValid() ? r.birth.toString(QStringLiteral("dd/MM"))
                                            : QString())});
    donorView_->resizeColumnsToContents();
    if (!receipts_.isEmpty())
        selectDonorRow(0);
    // Needed when the search finds nothing: no row gets selected then, and the credits of the
    // previous search must still go.
    showCredits();
}

void TFReciboDad::selectDonorRow(int row) {
    donorView_->setCurrentIndex(donors_->index(row, 0));
}

// The view's row as an index into receipts_, or -1 with no selection, as an invalid index has row
// -1. Sorting or filtering the view would break this match.
int TFReciboDad::currentRow() const {
    const int row = donorView_->currentIndex().row();
    return row >= 0 && row < receipts_.size() ? row : -1;
}

// Empties the list before looking at the selection, so that no selection leaves it blank.
void TFReciboDad::showCredits() {
    credits_->removeRows(0, credits_->rowCount());
    const int row = currentRow();
    if (row < 0)
        return;
    for (const donorreceipts::Credit& c : receipts_[row].credits)
        credits_->appendRow({readOnlyItem(QString::number(c.cod)),
                             readOnlyItem(c.date.toString(kDate)), readOnlyItem(c.offering),
                             readOnlyItem(c.department), readOnlyItem(c.amount.format(), true)});
}

void TFReciboDad::BtnSalvarMensagensClick() {
    attempt([&] {
        donorreceipts::saveMessages(tab_.db(), {general_->toPlainText(), birthday_->toPlainText()});
    });
}

// Reads the stored messages again, dropping whatever was typed since the last save.
void TFReciboDad::BtnCancelarMensagensClick() {
    const donorreceipts::Messages messages = donorreceipts::messages(tab_.db());
    general_->setPlainText(messages.general);
    birthday_->setPlainText(messages.birthday);
}

// The digit on the button is not the number of copies: this one prints two, "Imprimir 2" prints
// one. Each has its own box for printing all donors.
void TFReciboDad::BtnImprimir1Click() {
    print(true, all1_->isChecked());
}

void TFReciboDad::BtnImprimir2Click() {
    print(false, all2_->isChecked());
}

QList<donorreceipts::Receipt> TFReciboDad::chosenReceipts(bool all) const {
    QList<donorreceipts::Receipt> chosen;
    if (all) {
        // No receipt for the credits without a donor.
        for (const donorreceipts::Receipt& r : receipts_)
            if (!r.isAnonymous())
                chosen << r;
    } else if (currentRow() >= 0 && !receipts_[currentRow()].isAnonymous()) {
        chosen << receipts_[currentRow()];
    }
    return chosen;
}

void TFReciboDad::print(bool twoCopies, bool all) {
    const QList<donorreceipts::Receipt> chosen = chosenReceipts(all);
    if (chosen.isEmpty()) {
        desktop().information(QStringLiteral("Não há registros para gerar este relatório."), kTitle,
                              this);
        return;
    }
    attempt([&] {
        const Dataset& settings = *tab_.TbZelvara;
        auto report = receiptreports::donorReceipts(
            chosen, twoCopies ? receiptreports::Copies::Two : receiptreports::Copies::One,
            {general_->toPlainText(), birthday_->toPlainText()}, treasuryChurch(settings),
            settings.value(QStringLiteral("k_NomeTesour")).toString(), tab_.today());
        desktop().preview(*report, this);
    });
}

// The donor of the annual statement: 0 for all ("Todos os Doadores"), none
// (after the message) when no donor is chosen.
std::optional<int> TFReciboDad::annualDonor() {
    if (allAnnual_->isChecked())
        return 0;
    const int row = currentRow();
    if (row < 0 || receipts_[row].isAnonymous()) {
        desktop().information(QStringLiteral("Escolha o doador na lista ou marque \"Todos os "
                                             "Doadores\"."),
                              kTitle, this);
        return std::nullopt;
    }
    return receipts_[row].donor;
}

void TFReciboDad::BtnInformeAnualClick() {
    const std::optional<int> donor = annualDonor();
    if (!donor)
        return;
    attempt([&] {
        const QList<donorreceipts::AnnualStatement> statements =
            donorreceipts::annualStatements(tab_.db(), year_->value(), *donor);
        if (statements.isEmpty()) {
            desktop().information(QStringLiteral("Não há registros para gerar este relatório."),
                                  kTitle, this);
            return;
        }
        const Dataset& settings = *tab_.TbZelvara;
        auto report = receiptreports::annualStatements(
            statements, treasuryChurch(settings),
            settings.value(QStringLiteral("k_NomeTesour")).toString(), tab_.today());
        desktop().preview(*report, this);
    });
}
