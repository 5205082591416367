// "Enviar por E-mail" of the receipt screens: each receipt or statement to
// its person's address on file, through the shared send window.
#include "receipts/donor_receipt_screen.h"
#include "receipts/receipt_screen.h"

#include "data/dataset.h"
#include "database/tab.h"
#include "database/treasury_church.h"
#include "mail/mail_addresses_on_file.h"
#include "mail/mail_send_window.h"
#include "mail/mail_template.h"
#include "receipts/contribution_reports.h"
#include "receipts/receipt_print.h"
#include "report/report_source.h"
#include "ui/desktop.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QSpinBox>

// The selected receipt (every one found with "Todos"), model A in one copy,
// to the payee's address in the supplier or donor register.
void TFRecibo::BtnEnviarEmailClick() {
    if (selected() == 0) {
        desktop().information(QStringLiteral("Não existe registro para impressão!"), QString(),
                              this);
        return;
    }
    const int first = ChkTodos->isChecked() ? 0 : QryRecibo->recNo();
    const int last = ChkTodos->isChecked() ? QryRecibo->recordCount() - 1 : QryRecibo->recNo();
    QList<QVariantMap> rows;
    QStringList payees;
    const QStringList fields = QryRecibo->fieldNames();
    for (int at = first; at <= last; ++at) {
        QVariantMap row;
        for (const QString& field : fields)
            row.insert(field, QryRecibo->valueAt(at, QryRecibo->fieldIndex(field)));
        rows << row;
        payees << row.value(QStringLiteral("Favorecido")).toString().trimmed();
    }
    attempt([&] {
        const QHash<QString, QString> addresses = MailAddressesOnFile::byName(
            tab_.db(), {QStringLiteral("Fornec"), QStringLiteral("Doador")}, payees);
        const ReceiptPrintOptions options =
            ReceiptPrintOptions::fromMenu(0, ChkImprimirNumero->isChecked());
        const ChurchIdentity church = treasuryChurch(*tab_.TbZelvara);
        QList<MailPerson> people;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QVariantMap row = rows[i];
            people << MailPerson{payees[i], addresses.value(payees[i]), [=] {
                                     auto source = std::make_shared<MemoryReportSource>();
                                     source->appendRow(row);
                                     return std::unique_ptr<PrintableDocument>(
                                         receiptReport(options, church, source));
                                 }};
        }
        sendByEmail(tab_.db(), QStringLiteral("Zelvara"), MailKinds::kPaymentReceipt,
                    QStringLiteral("Recibo.pdf"), people, this);
    });
}

// One message to each donor's address on file, with the document `make`
// draws for the donor at that place of the list.
void TFReciboDad::sendToDonors(const QString& kind, const QString& fileName,
                               const QList<QPair<int, QString>>& donors,
                               const DonorDocument& make) {
    attempt([&] {
        QList<int> codes;
        for (const auto& d : donors)
            codes << d.first;
        const QHash<int, QString> addresses = MailAddressesOnFile::byKey(
            tab_.db(), QStringLiteral("Doador"), QStringLiteral("Cod"), codes);
        const Dataset& settings = *tab_.TbZelvara;
        const ChurchIdentity church = treasuryChurch(settings);
        const QString treasurer = settings.value(QStringLiteral("k_NomeTesour")).toString();
        const QDate today = tab_.today();
        QList<MailPerson> people;
        for (int i = 0; i < donors.size(); ++i)
            people << MailPerson{donors[i].second, addresses.value(donors[i].first),
                                 [=] { return make(i, church, treasurer, today); }};
        sendByEmail(tab_.db(), QStringLiteral("Zelvara"), kind, fileName, people, this);
    });
}

// The receipts of "Imprimir 2" (one copy; "Imprimir Todos" beside it), each
// to its donor's address.
void TFReciboDad::BtnEnviarEmailClick() {
    const QList<donorreceipts::Receipt> chosen = chosenReceipts(all2_->isChecked());
    const donorreceipts::Messages messages{general_->toPlainText(), birthday_->toPlainText()};
    QList<QPair<int, QString>> donors;
    for (const donorreceipts::Receipt& r : chosen)
        donors << qMakePair(r.donor, r.name);
    sendToDonors(
        MailKinds::kDonorReceipt, QStringLiteral("Recibo.pdf"), donors,
        [chosen, messages](int i, const ChurchIdentity& church, const QString& treasurer,
                           const QDate& today) {
            return std::unique_ptr<PrintableDocument>(receiptreports::donorReceipts(
                {chosen[i]}, receiptreports::Copies::One, messages, church, treasurer, today));
        });
}

// The statements of "Informe Anual" ("Todos os Doadores" beside it), each to
// its donor's address.
void TFReciboDad::BtnEnviarInformeEmailClick() {
    const std::optional<int> donor = annualDonor();
    if (!donor)
        return;
    QList<donorreceipts::AnnualStatement> statements;
    if (!attempt([&] {
            statements = donorreceipts::annualStatements(tab_.db(), year_->value(), *donor);
        }))
        return;
    QList<QPair<int, QString>> donors;
    for (const donorreceipts::AnnualStatement& s : statements)
        donors << qMakePair(s.donor, s.name);
    sendToDonors(MailKinds::kAnnualStatement, QStringLiteral("Informe Anual.pdf"), donors,
                 [statements](int i, const ChurchIdentity& church, const QString& treasurer,
                              const QDate& today) {
                     return std::unique_ptr<PrintableDocument>(receiptreports::annualStatements(
                         {statements[i]}, church, treasurer, today));
                 });
}
