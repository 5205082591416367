#include "cashbook/debit_screen.h"

#include "cashbook/debit_data.h"
#include "cashbook/entry_widgets.h"
#include "cashbook/register_links.h"
#include "cashbook/voucher_panel.h"
#include "cashbook/waiting_list_report.h"

#include "data/dataset.h"
#include "database/tab.h"
#include "report/report.h"
#include "ui/db_amount_edit.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_mask_edit.h"
#include "ui/desktop.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

QString TFDebito::caption() {
    return QStringLiteral("Cadastro de Débitos ( - )");
}

TFDebito::TFDebito(TTab& tab, QWidget* parent)
    : EntryScreen(new DebitData(tab), caption(), parent) {
    setObjectName(QStringLiteral("TFDebito"));
    DebitData& d = debits();
    Dataset* row = tab.TbDebi;
    ToolPrint->setText(QStringLiteral("Relatório"));

    const EntryWidgets make(this, row);
    auto* LbCongreg =
        make.registerLabel(QStringLiteral("LbCongreg"), QStringLiteral("Congregação +"));
    CbCongreg =
        make.lookup(QStringLiteral("CbCongreg"), tab.TbCongreg, QStringLiteral("CdCongreg"));
    auto* LbDepart =
        make.registerLabel(QStringLiteral("LbDepart"), QStringLiteral("Departamento +"));
    CbDepart = make.lookup(QStringLiteral("CbDepart"), tab.TbDepart, QStringLiteral("CdDepart"));
    CbDepart->setToolTip(QStringLiteral("Saida da Despesa"));
    EdCdDepart = make.codeEdit(QStringLiteral("EdCdDepart"), QStringLiteral("CdDepart"));
    auto* LbDesp1 =
        make.registerLabel(QStringLiteral("LbDesp1"), QStringLiteral("Despesa Geral +"));
    CbDesp1 = make.lookup(QStringLiteral("CbDesp1"), tab.TbDesp1, QStringLiteral("CdDesp1"));
    auto* LbDesp2 = make.registerLabel(QStringLiteral("LbDesp2"), QStringLiteral("Sub Despesa +"),
                                       QStringLiteral("Nova Despesa"));
    CbDesp2 = make.lookup(QStringLiteral("CbDesp2"), tab.TbDesp2, QStringLiteral("CdDesp2"));
    EdHistorico = make.lineEdit(QStringLiteral("EdHistorico"), QStringLiteral("Historico"));
    EdDebito = make.amountEdit(QStringLiteral("EdDebito"), QStringLiteral("Debito"));
    auto* LbForma =
        make.registerLabel(QStringLiteral("LbForma"), QStringLiteral("Forma de Pagto +"));

    // EdDoc, EdData, EdObs, EdMesRef, CbForma and ChkAutoData are not created here; they come from
    // EntryScreen and are only placed among this screen's own fields.
    FieldRows rows(fieldsLayout());
    rows.add(LbCongreg, CbCongreg);
    rows.addFieldThenCode(LbDepart, CbDepart, EdCdDepart);
    rows.add(LbDesp1, CbDesp1);
    rows.add(LbDesp2, CbDesp2);
    rows.add(make.label(QStringLiteral("Histórico")), EdHistorico);
    rows.add(make.label(QStringLiteral("Doc")), EdDoc);
    rows.add(make.label(QStringLiteral("Data")), EdData);
    rows.add(make.label(QStringLiteral("Obs")), EdObs);
    rows.add(make.label(QStringLiteral("Débito")), EdDebito);
    rows.add(make.label(QStringLiteral("Mês / Ano Ref")), EdMesRef);
    rows.add(LbForma, CbForma);
    rows.addBelow(ChkAutoData);

    // The voucher of the debit being typed: attaching or letting it go is
    // saved with the debit.
    Voucher = new VoucherPanel(this, VoucherPanel::Shape::Stacked);
    Voucher->bind(row);
    // An empty path stands for letting the voucher go. Either way only the Imagem column of the
    // current row changes. The inner lambda borrows path by reference, so it has to run before
    // this callback returns.
    Voucher->setStore([this](const QString& path) {
        attempt([this, &path] {
            if (path.isEmpty())
                debits().detachVoucher();
            else
                debits().attachVoucher(path);
        });
    });
    rows.addAcross(Voucher);

    GridGeral->bind(row, {QStringLiteral("Doc"), QStringLiteral("Data"),
                          QStringLiteral("Historico"), QStringLiteral("Debito")});
    detailListBox()->setTitle(QStringLiteral("Lista por Despesa Geral"));
    // Bound to the linked list, not to the waiting debits: with a debit of group 4 selected, it
    // shows the period's debits of group 4, and it follows when another debit becomes current.
    GridDetalhe->bind(d.QryResDebi, {QStringLiteral("Data"), QStringLiteral("Debito")});
    GridDetalhe->setToolTip(QStringLiteral("Movimento do Departamento no Período"));

    QAction* menuDepart = registersMenu()->addAction(QStringLiteral("Departamento"));
    QAction* menuDespesa = registersMenu()->addAction(QStringLiteral("Despesa"));
    QAction* menuCongreg = registersMenu()->addAction(QStringLiteral("Congregação"));

    // Without this registration the focus changes of the item drop-down would not reach
    // eventFilter().
    CbDesp2->installEventFilter(this);
    connect(EdCdDepart, &DbLineEdit::exited, this, &TFDebito::EdCdDepartExit);
    connect(CbDesp1, &DbLookupCombo::keyPicked, this, &TFDebito::CbDesp1Click);
    connect(LbCongreg, &RegisterLabel::clicked, this, &TFDebito::LbCongregClick);
    connect(LbDepart, &RegisterLabel::clicked, this, &TFDebito::LbDepartClick);
    connect(LbDesp1, &RegisterLabel::clicked, this, &TFDebito::LbDespesaClick);
    connect(LbDesp2, &RegisterLabel::clicked, this, &TFDebito::LbDespesaClick);
    connect(LbForma, &RegisterLabel::clicked, this, &TFDebito::LbFormaClick);
    connect(menuDepart, &QAction::triggered, this, &TFDebito::LbDepartClick);
    connect(menuDespesa, &QAction::triggered, this, &TFDebito::LbDespesaClick);
    connect(menuCongreg, &QAction::triggered, this, &TFDebito::LbCongregClick);
}

// The constructor gives the base a DebitData, which is what makes this unchecked cast valid.
DebitData& TFDebito::debits() const {
    return static_cast<DebitData&>(data());
}

QList<QWidget*> TFDebito::tabOrder() const {
    return {CbCongreg, CbDepart, EdCdDepart, CbDesp1,  CbDesp2, EdHistorico, EdDoc,
            EdData,    EdObs,    EdDebito,   EdMesRef, CbForma, ChkAutoData, BtnNovo};
}

QWidget* TFDebito::firstField() const {
    return CbCongreg;
}

// The names are the columns that debits::checkSave() puts in its notices, so a check on a new
// column needs an entry here too. CdDepart resolves to the drop-down, not to EdCdDepart.
QWidget* TFDebito::controlFor(const QString& field) const {
    return controlForField({{QStringLiteral("CdCongreg"), CbCongreg},
                            {QStringLiteral("CdDepart"), CbDepart},
                            {QStringLiteral("CdForPagto"), CbForma},
                            {QStringLiteral("CdDesp1"), CbDesp1},
                            {QStringLiteral("CdDesp2"), CbDesp2},
                            {QStringLiteral("Historico"), EdHistorico},
                            {QStringLiteral("Data"), EdData},
                            {QStringLiteral("Debito"), EdDebito},
                            {QStringLiteral("MesRef"), EdMesRef},
                            {QStringLiteral("Doc"), EdDoc},
                            {QStringLiteral("Obs"), EdObs}},
                           field);
}

Notice TFDebito::noWaitingNotice() const {
    return Notice{QStringLiteral("Não existe dados para lançamento !"), QString(),
                  Notice::Kind::Information, QStringLiteral("Informação")};
}

// Both controls keep their place in tabOrder() but are reported as skipped: after CbDepart the
// next stop is CbDesp1, not EdCdDepart. The base class adds its own exceptions.
bool TFDebito::skippedByTab(QWidget* control) const {
    return control == CbCongreg || control == EdCdDepart || EntryScreen::skippedByTab(control);
}

// Entering narrows the item list to the chosen group's active items, and leaving widens it to all
// of them. If popup focus changes counted, opening the list would act as a leave and bring every
// item back just as the user is choosing. The type test has to come before the cast, since only
// focus events carry a reason. The event goes on to the base class in every case.
bool TFDebito::eventFilter(QObject* watched, QEvent* event) {
    // The expense-item list is narrowed while either the item drop-down or the
    // form-of-payment drop-down has the focus. The list's own popup takes the
    // focus for a moment; that is neither entering nor leaving the drop-down.
    if ((watched == CbDesp2 || watched == CbForma) &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (event->type() == QEvent::FocusIn)
            CbDesp2Enter();
        else
            CbDesp2Exit();
    }
    return EntryScreen::eventFilter(watched, event);
}

void TFDebito::EdCdDepartExit() {
    checkCodeOnLeaving(EdCdDepart, CbDepart, QStringLiteral("CdDepart"),
                       QStringLiteral("Departamento não Encontrado!"));
}

// Runs when a group is picked in the drop-down. The item chosen under the old group is zeroed, and
// saving then asks for it again.
void TFDebito::CbDesp1Click() {
    attempt([this] { debits().expenseGroupChanged(); });
}

void TFDebito::CbDesp2Enter() {
    attempt([this] { debits().narrowExpenseItems(true); });
}

void TFDebito::CbDesp2Exit() {
    attempt([this] { debits().narrowExpenseItems(false); });
}

void TFDebito::LbCongregClick() {
    openRegisterThenReopen(registerLinks().congregations, {data().tab().TbCongreg});
}

void TFDebito::LbDepartClick() {
    openRegisterThenReopen(registerLinks().departments, {data().tab().TbDepart});
}

// Both lists are passed because groups and items are separate tables reached through the same
// register.
void TFDebito::LbDespesaClick() {
    TTab& t = data().tab();
    openRegisterThenReopen(registerLinks().expenses, {t.TbDesp1, t.TbDesp2});
}

void TFDebito::LbFormaClick() {
    openRegisterThenReopen(registerLinks().formsOfPayment, {data().tab().TbFormaPgto});
}

void TFDebito::previewWaitingList() {
    // The debits as the screen lists them: the period's waiting ones.
    std::unique_ptr<Report> report = debitWaitingListReport(*data().entries(), churchIdentity());
    preview(*report);
}

void openDebitScreen(TTab& tab, QWidget* parent) {
    TFDebito screen(tab, parent);
    if (screen.FormCreate())
        screen.exec();
}
