#include "cashbook/credit_data.h"

#include "data/dataset.h"
#include "data/dialect.h"
#include "database/tab.h"

namespace {

const QString kCod = QStringLiteral("Cod");
const QString kNome = QStringLiteral("Nome");

}  // namespace

CreditData::CreditData(TTab& tab, QObject* parent)
    : EntryData(tab, creditBook(), parent),
      QryCred(new Dataset(tab.db(), this)),
      QryResCred(new Dataset(tab.db(), this)),
      QryOferta(new Dataset(tab.db(), this)) {
    QryCred->setObjectName(QStringLiteral("QryCred"));
    QryCred->sql().setLines({QStringLiteral("Select *"), QStringLiteral("From Creditos"),
                             QStringLiteral("Where Baixa = ?"),
                             QStringLiteral("Order by Data, Cod")});
    QryCred->setUpdateTable(QStringLiteral("Creditos"), kCod);
    QryCred->addLookup(QStringLiteral("Doa_dor"), QStringLiteral("CdDoador"), tab.TbDoadorNome,
                       kCod, kNome, QStringLiteral("Doador"));
    QryCred->addLookup(QStringLiteral("Ofer_ta"), QStringLiteral("CdOferta"), tab.TbOferta, kCod,
                       kNome);
    QryCred->addLookup(QStringLiteral("Departamen_to"), QStringLiteral("CdDepart"), tab.TbDepart,
                       kCod, kNome);
    QryCred->addLookup(QStringLiteral("Gongrega_cao"), QStringLiteral("CdCongreg"), tab.TbCongreg,
                       kCod, kNome);
    QryCred->addLookup(QStringLiteral("Ministe_rio"), QStringLiteral("CdMinisterio"),
                       tab.TbMinisterio, kCod, kNome);
    QryCred->setDisplayFormat(QStringLiteral("Credito"), QStringLiteral(",0.00"));
    QryCred->setEditMask(QStringLiteral("MesRef"), QStringLiteral("!00/0000;1;_"));
    QryCred->afterInsert = [this](Dataset& ds) { QryCredAfterInsert(ds); };

    // Follows the donor of the current credit.
    QryResCred->setObjectName(QStringLiteral("QryResCred"));
    QryResCred->setTable(QStringLiteral("Creditos"));
    QryResCred->setOrder(QStringLiteral("Data, Cod"));
    QryResCred->setMasterLink(QryCred, QStringLiteral("CdDoador"), QStringLiteral("CdDoador"));
    QryResCred->setDisplayFormat(QStringLiteral("Credito"), QStringLiteral(",0.00"));

    QryOferta->setObjectName(QStringLiteral("QryOferta"));
    QryOferta->sql().setLines(
        {QStringLiteral("Select *"), QStringLiteral("From Oferta"),
         QStringLiteral("Where Ativo = ?"),
         QStringLiteral("Order by ") + Dialect::fold(kNome) + QStringLiteral(", Nome")});
    QryOferta->setParams({true});
}

void CreditData::applyPeriodFilter() {
    QVariantList params = {false, period().first, period().last};
    QString where = QStringLiteral("Where Baixa = ? and Data >= ? and Data <= ?");
    // A free row taken without a date must still be found to be typed.
    if (reusedRowCode() != 0) {
        where = QStringLiteral("Where (Baixa = ? and Data >= ? and Data <= ?) or Cod = ?");
        // The values follow the order of the placeholders, so the code goes last. With a reused
        // row 57, the row with Cod 57 is listed even when its Data is null, which no date
        // comparison would match.
        params << reusedRowCode();
    }
    QryCred->sql().setLine(2, where);
    QryCred->setParams(params);
}

void CreditData::openOwn() {
    TTab& t = tab();
    useShared(t.TbDoadorNome);
    useShared(t.TbCongreg);
    useShared(t.TbMinisterio, false);
    useShared(t.TbDepart);
    useShared(t.TbOferta);
    useShared(t.TbFormaPgto, false);
    QryOferta->open();
    QryResCred->setFilter(QStringLiteral("Data >= ? AND Data <= ?"),
                          {period().first, period().last});
}

void CreditData::closeOwn() {
    // The donor's list goes first, so it does not follow the closing query.
    QryResCred->close();
    QryCred->close();
    QryOferta->close();
}

// Baixa False makes the new row one of the waiting credits that QryCred selects. When no date is
// proposed Data is left alone, and checkSave refuses the credit until a valid one is entered.
void CreditData::QryCredAfterInsert(Dataset& ds) {
    ds.setValue(QStringLiteral("Baixa"), false);
    ds.setValue(QStringLiteral("MesRef"), period().monthRef());
    if (const std::optional<QDate> day = proposedDate())
        ds.setValue(QStringLiteral("Data"), *day);
}

std::optional<Notice> CreditData::checkSave() const {
    return credits::checkSave(CreditEntry::of(*QryCred), period(), today());
}

void CreditData::beforeSave() {
    // The month of the period the credit was entered in, whatever its own date.
    QryCred->setValue(QStringLiteral("CdMes"), period().first.month());
}

// The first call opens the list, since openOwn only sets its filter; later calls read it again.
void CreditData::refreshDetail() {
    if (QryResCred->isOpen())
        QryResCred->refresh();
    else
        QryResCred->open();
}

// True means that the donor exists, not that something was copied: outside Edit or Insert the row
// is left untouched. A donor without a congregation or ministry writes 0, which replaces the code
// left by a donor chosen before.
bool CreditData::copyDonorAffiliation(int donor) {
    const std::optional<credits::DonorAffiliation> a = credits::donorAffiliation(db(), donor);
    if (!a)
        return false;
    if (QryCred->isEditing()) {
        QryCred->setValue(QStringLiteral("CdCongreg"), a->congregation);
        QryCred->setValue(QStringLiteral("CdMinisterio"), a->ministry);
    }
    return true;
}
