#include "cashbook/credit_screen.h"

#include "cashbook/credit_data.h"
#include "cashbook/entry_widgets.h"
#include "cashbook/register_links.h"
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

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

const QString kCod = QStringLiteral("Cod");
const QString kNome = QStringLiteral("Nome");

DbLookupCombo* lookup(QWidget* parent, const QString& name, Dataset* list, Dataset* row,
                      const QString& field) {
    auto* combo = new DbLookupCombo(parent);
    combo->setObjectName(name);
    combo->setListSource(list, kCod, kNome);
    combo->bind(row, field);
    return combo;
}

DbLineEdit* codeEdit(QWidget* parent, const QString& name, Dataset* row, const QString& field) {
    auto* edit = new DbLineEdit(row, field, parent);
    edit->setObjectName(name);
    edit->setMaximumWidth(70);
    return edit;
}

}  // namespace

QString TFCredito::caption() {
    return QStringLiteral("Cadastro de Créditos ( + )");
}

TFCredito::TFCredito(TTab& tab, QWidget* parent)
    : EntryScreen(new CreditData(tab), caption(), parent) {
    setObjectName(QStringLiteral("TFCredito"));
    CreditData& d = credits();
    Dataset* row = d.QryCred;
    ToolPrint->setText(QStringLiteral("Visualizar Impressão"));

    auto* LbNome = new RegisterLabel(QStringLiteral("Nome +"), QStringLiteral("Novo Doador"), this);
    LbNome->setObjectName(QStringLiteral("LbNome"));
    EdCdDoador = codeEdit(this, QStringLiteral("EdCdDoador"), row, QStringLiteral("CdDoador"));
    CbDoador =
        lookup(this, QStringLiteral("CbDoador"), tab.TbDoador, row, QStringLiteral("CdDoador"));

    auto* LbOferta =
        new RegisterLabel(QStringLiteral("Oferta +"), QStringLiteral("Nova Oferta"), this);
    LbOferta->setObjectName(QStringLiteral("LbOferta"));
    EdCdOferta = codeEdit(this, QStringLiteral("EdCdOferta"), row, QStringLiteral("CdOferta"));
    CbOferta =
        lookup(this, QStringLiteral("CbOferta"), d.QryOferta, row, QStringLiteral("CdOferta"));

    auto* LbDepart = new RegisterLabel(QStringLiteral("Departamento +"),
                                       QStringLiteral("Novo Departamento"), this);
    LbDepart->setObjectName(QStringLiteral("LbDepart"));
    EdCdDepart = codeEdit(this, QStringLiteral("EdCdDepart"), row, QStringLiteral("CdDepart"));
    CbDepart =
        lookup(this, QStringLiteral("CbDepart"), tab.TbDepart, row, QStringLiteral("CdDepart"));
    CbDepart->setToolTip(QStringLiteral("Destino da Oferta"));

    // Never typed: copied from the donor.
    CbCongreg =
        lookup(this, QStringLiteral("CbCongreg"), tab.TbCongreg, row, QStringLiteral("CdCongreg"));
    CbCongreg->setFieldReadOnly(true);
    CbMinisterio = lookup(this, QStringLiteral("CbMinisterio"), tab.TbMinisterio, row,
                          QStringLiteral("CdMinisterio"));
    CbMinisterio->setFieldReadOnly(true);

    EdCredito = new DbAmountEdit(row, QStringLiteral("Credito"), this);
    EdCredito->setObjectName(QStringLiteral("EdCredito"));

    auto* LbForma = new RegisterLabel(QStringLiteral("Forma de Recbto +"), QString(), this);
    LbForma->setObjectName(QStringLiteral("LbForma"));

    // The fields in the order Enter walks them.
    QGridLayout* g = fieldsLayout();
    int r = 0;
    const auto addRow = [&](QWidget* label, QWidget* code, QWidget* field) {
        g->addWidget(label, r, 0);
        if (code)
            g->addWidget(code, r, 1);
        g->addWidget(field, r, code ? 2 : 1, 1, code ? 1 : 2);
        ++r;
    };
    addRow(LbNome, EdCdDoador, CbDoador);
    addRow(LbOferta, EdCdOferta, CbOferta);
    addRow(LbDepart, EdCdDepart, CbDepart);
    addRow(new QLabel(QStringLiteral("Congregação"), this), nullptr, CbCongreg);
    addRow(new QLabel(QStringLiteral("Ministério"), this), nullptr, CbMinisterio);
    addRow(new QLabel(QStringLiteral("Mês / Ano - Ref"), this), nullptr, EdMesRef);
    addRow(new QLabel(QStringLiteral("Doc"), this), nullptr, EdDoc);
    addRow(new QLabel(QStringLiteral("Obs"), this), nullptr, EdObs);
    addRow(new QLabel(QStringLiteral("Credito"), this), nullptr, EdCredito);
    addRow(LbForma, nullptr, CbForma);
    addRow(new QLabel(QStringLiteral("Data"), this), nullptr, EdData);
    g->addWidget(ChkAutoData, r, 1, 1, 2);

    GridGeral->bind(
        row, {kCod, QStringLiteral("Data"), QStringLiteral("Doa_dor"), QStringLiteral("Credito")});
    detailListBox()->setTitle(QStringLiteral("Lista por Doador"));
    GridDetalhe->bind(d.QryResCred, {QStringLiteral("Data"), QStringLiteral("Credito")});
    GridDetalhe->setToolTip(QStringLiteral("Movimento do Doador no Período"));

    QAction* menuNome = registersMenu()->addAction(QStringLiteral("Nome"));
    QAction* menuOferta = registersMenu()->addAction(QStringLiteral("Oferta"));
    QAction* menuDepart = registersMenu()->addAction(QStringLiteral("Departamento"));

    connect(EdCdDoador, &DbLineEdit::exited, this, &TFCredito::EdCdDoadorExit);
    connect(EdCdOferta, &DbLineEdit::exited, this, &TFCredito::EdCdOfertaExit);
    connect(EdCdDepart, &DbLineEdit::exited, this, &TFCredito::EdCdDepartExit);
    connect(CbDoador, &DbLookupCombo::keyPicked, this, &TFCredito::CbDoadorClick);
    connect(LbNome, &RegisterLabel::clicked, this, &TFCredito::LbNomeClick);
    connect(LbOferta, &RegisterLabel::clicked, this, &TFCredito::LbOfertaClick);
    connect(LbDepart, &RegisterLabel::clicked, this, &TFCredito::LbDepartClick);
    connect(LbForma, &RegisterLabel::clicked, this, &TFCredito::LbFormaClick);
    connect(menuNome, &QAction::triggered, this, &TFCredito::LbNomeClick);
    connect(menuOferta, &QAction::triggered, this, &TFCredito::LbOfertaClick);
    connect(menuDepart, &QAction::triggered, this, &TFCredito::LbDepartClick);
}

CreditData& TFCredito::credits() const {
    return static_cast<CreditData&>(data());
}

QList<QWidget*> TFCredito::tabOrder() const {
    return {EdCdDoador, CbDoador, EdCdOferta, CbOferta, EdCdDepart, CbDepart,    EdMesRef,
            EdDoc,      EdObs,    EdCredito,  CbForma,  EdData,     ChkAutoData, BtnNovo};
}

QWidget* TFCredito::firstField() const {
    return EdCdDoador;
}

QWidget* TFCredito::controlFor(const QString& field) const {
    const QList<QPair<QString, QWidget*>> controls = {
        {QStringLiteral("CdDoador"), CbDoador},  {QStringLiteral("CdOferta"), CbOferta},
        {QStringLiteral("CdDepart"), CbDepart},  {QStringLiteral("Data"), EdData},
        {QStringLiteral("Credito"), EdCredito},  {QStringLiteral("MesRef"), EdMesRef},
        {QStringLiteral("CdForPagto"), CbForma}, {QStringLiteral("Doc"), EdDoc},
        {QStringLiteral("Obs"), EdObs}};
    for (const auto& [name, control] : controls)
        if (name.compare(field, Qt::CaseInsensitive) == 0)
            return control;
    return nullptr;
}

Notice TFCredito::noWaitingNotice() const {
    return Notice{QStringLiteral("Não existe dados para lançamento!")};
}

void TFCredito::EdCdDoadorExit() {
    if (checkCodeOnLeaving(EdCdDoador, CbDoador, QStringLiteral("CdDoador"),
                           QStringLiteral("Doador não Encontrado!")))
        attempt([this] { credits().copyDonorAffiliation(EdCdDoador->text().toInt()); });
}

void TFCredito::EdCdOfertaExit() {
    checkCodeOnLeaving(EdCdOferta, CbOferta, QStringLiteral("CdOferta"),
                       QStringLiteral("Oferta não Encontrada!"));
}

void TFCredito::EdCdDepartExit() {
    checkCodeOnLeaving(EdCdDepart, CbDepart, QStringLiteral("CdDepart"),
                       QStringLiteral("Departamento não Encontrado!"));
}

void TFCredito::CbDoadorClick(const QVariant& donor) {
    attempt([this, donor] { credits().copyDonorAffiliation(donor.toInt()); });
}

void TFCredito::LbNomeClick() {
    TTab& t = data().tab();
    openRegisterThenReopen(registerLinks().donors, {t.TbDoador, t.TbCongreg, t.TbMinisterio});
}

void TFCredito::LbOfertaClick() {
    TTab& t = data().tab();
    openRegisterThenReopen(registerLinks().offerings, {credits().QryOferta, t.TbOferta});
}

void TFCredito::LbDepartClick() {
    openRegisterThenReopen(registerLinks().departments, {data().tab().TbDepart});
}

void TFCredito::LbFormaClick() {
    openRegisterThenReopen(registerLinks().formsOfPayment, {data().tab().TbFormaPgto});
}

void TFCredito::previewWaitingList() {
    // Every credit waiting for confirmation, through the data module's own object.
    Dataset* waiting = data().tab().TbCred;
    const bool wasOpen = waiting->isOpen();
    if (wasOpen)
        waiting->refresh();
    else
        waiting->open();
    std::unique_ptr<Report> report = creditWaitingListReport(*waiting, churchIdentity());
    preview(*report);
    report.reset();
    if (!wasOpen)
        waiting->close();
}

void openCreditScreen(QWidget* parent) {
    if (!Tab)
        return;
    TFCredito screen(*Tab, parent);
    if (screen.FormCreate())
        screen.exec();
}
