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

// The constructor calls this before the base class is built, so it must not read anything that
// belongs to the object.
QString TFCredito::caption() {
    return QStringLiteral("Cadastro de Créditos ( + )");
}

TFCredito::TFCredito(TTab& tab, QWidget* parent)
    : EntryScreen(new CreditData(tab), caption(), parent) {
    setObjectName(QStringLiteral("TFCredito"));
    CreditData& d = credits();
    Dataset* row = d.QryCred;
    ToolPrint->setText(QStringLiteral("Visualizar Impressão"));

    const EntryWidgets make(this, row);
    auto* LbNome = make.registerLabel(QStringLiteral("LbNome"), QStringLiteral("Nome +"),
                                      QStringLiteral("Novo Doador"));
    EdCdDoador = make.codeEdit(QStringLiteral("EdCdDoador"), QStringLiteral("CdDoador"));
    CbDoador =
        make.lookup(QStringLiteral("CbDoador"), tab.TbDoadorNome, QStringLiteral("CdDoador"));

    auto* LbOferta = make.registerLabel(QStringLiteral("LbOferta"), QStringLiteral("Oferta +"),
                                        QStringLiteral("Nova Oferta"));
    EdCdOferta = make.codeEdit(QStringLiteral("EdCdOferta"), QStringLiteral("CdOferta"));
    CbOferta = make.lookup(QStringLiteral("CbOferta"), d.QryOferta, QStringLiteral("CdOferta"));

    auto* LbDepart =
        make.registerLabel(QStringLiteral("LbDepart"), QStringLiteral("Departamento +"),
                           QStringLiteral("Novo Departamento"));
    EdCdDepart = make.codeEdit(QStringLiteral("EdCdDepart"), QStringLiteral("CdDepart"));
    CbDepart = make.lookup(QStringLiteral("CbDepart"), tab.TbDepart, QStringLiteral("CdDepart"));
    CbDepart->setToolTip(QStringLiteral("Destino da Oferta"));

    // Never typed: copied from the donor.
    CbCongreg =
        make.lookup(QStringLiteral("CbCongreg"), tab.TbCongreg, QStringLiteral("CdCongreg"));
    CbCongreg->setFieldReadOnly(true);
    CbMinisterio = make.lookup(QStringLiteral("CbMinisterio"), tab.TbMinisterio,
                               QStringLiteral("CdMinisterio"));
    CbMinisterio->setFieldReadOnly(true);

    EdCredito = make.amountEdit(QStringLiteral("EdCredito"), QStringLiteral("Credito"));
    auto* LbForma =
        make.registerLabel(QStringLiteral("LbForma"), QStringLiteral("Forma de Recbto +"));

    // The fields in the order Enter walks them.
    FieldRows rows(fieldsLayout());
    rows.addCodeThenField(LbNome, EdCdDoador, CbDoador);
    rows.addCodeThenField(LbOferta, EdCdOferta, CbOferta);
    rows.addCodeThenField(LbDepart, EdCdDepart, CbDepart);
    rows.add(make.label(QStringLiteral("Congregação")), CbCongreg);
    rows.add(make.label(QStringLiteral("Ministério")), CbMinisterio);
    rows.add(make.label(QStringLiteral("Mês / Ano - Ref")), EdMesRef);
    rows.add(make.label(QStringLiteral("Doc")), EdDoc);
    rows.add(make.label(QStringLiteral("Obs")), EdObs);
    rows.add(make.label(QStringLiteral("Credito")), EdCredito);
    rows.add(LbForma, CbForma);
    rows.add(make.label(QStringLiteral("Data")), EdData);
    rows.addBelow(ChkAutoData);

    GridGeral->bind(row, {QStringLiteral("Cod"), QStringLiteral("Data"), QStringLiteral("Doa_dor"),
                          QStringLiteral("Credito")});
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

// The cast is not checked at run time; it holds because the constructor gives the base a
// CreditData and nothing else.
CreditData& TFCredito::credits() const {
    return static_cast<CreditData&>(data());
}

// Keep this in step with the rows laid out in the constructor. Congregation and ministry are left
// out because they are read-only, and the walk ends on BtnNovo, ready for the next credit.
QList<QWidget*> TFCredito::tabOrder() const {
    return {EdCdDoador, CbDoador, EdCdOferta, CbOferta, EdCdDepart, CbDepart,    EdMesRef,
            EdDoc,      EdObs,    EdCredito,  CbForma,  EdData,     ChkAutoData, BtnNovo};
}

QWidget* TFCredito::firstField() const {
    return EdCdDoador;
}

// Translates the field named in a notice into the control to focus. Each field that
// credits::checkSave can name has an entry here, so a new check on another field needs one too.
// For donor, offering and department the answer is the drop-down, not the code box beside it.
QWidget* TFCredito::controlFor(const QString& field) const {
    return controlForField({{QStringLiteral("CdDoador"), CbDoador},
                            {QStringLiteral("CdOferta"), CbOferta},
                            {QStringLiteral("CdDepart"), CbDepart},
                            {QStringLiteral("Data"), EdData},
                            {QStringLiteral("Credito"), EdCredito},
                            {QStringLiteral("MesRef"), EdMesRef},
                            {QStringLiteral("CdForPagto"), CbForma},
                            {QStringLiteral("Doc"), EdDoc},
                            {QStringLiteral("Obs"), EdObs}},
                           field);
}

Notice TFCredito::noWaitingNotice() const {
    return Notice{QStringLiteral("Não existe dados para lançamento!")};
}

// The affiliation is copied only after the code has been accepted, so an unknown donor leaves the
// congregation and ministry as they were. The copy queries the database, hence attempt() around
// it.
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

// The key comes with the signal instead of being read from EdCdDoador, so the copy does not depend
// on the code box having caught up with the pick.
void TFCredito::CbDoadorClick(const QVariant& donor) {
    attempt([this, donor] { credits().copyDonorAffiliation(donor.toInt()); });
}

void TFCredito::LbNomeClick() {
    TTab& t = data().tab();
    openRegisterThenReopen(registerLinks().donors, {t.TbDoadorNome, t.TbCongreg, t.TbMinisterio});
}

// Both datasets show offerings: QryOferta fills the drop-down and TbOferta gives the name in the
// Ofer_ta lookup. Reopening just one would leave the other with the old rows.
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
    // TbCred belongs to the shared data module, so its state is noted and put back: if it was open
    // it is only refreshed and stays open, and if it was closed it is closed again after the
    // preview.
    const bool wasOpen = waiting->isOpen();
    if (wasOpen)
        waiting->refresh();
    else
        waiting->open();
    std::unique_ptr<Report> report = creditWaitingListReport(*waiting, churchIdentity());
    preview(*report);
    // The report was built on this dataset, so it is destroyed before the dataset may be closed.
    report.reset();
    if (!wasOpen)
        waiting->close();
}

void openCreditScreen(TTab& tab, QWidget* parent) {
    TFCredito screen(tab, parent);
    if (screen.FormCreate())
        screen.exec();
}
