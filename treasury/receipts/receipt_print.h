#pragma once

#include "report/church_identity.h"
#include "report/report.h"

#include <QString>
#include <QStringList>

#include <memory>

class ReportSource;

// The printed payment receipt: the church at the top, the number, date and
// amount, the amount in words, the description and the payee, over one of
// five backgrounds (models A to E). "1 Via" puts one receipt on a page,
// "2 Via" the same receipt twice, one above the other, to be cut apart.
struct ReceiptPrintOptions {
    enum class Model { A, B, C, D, E };
    Model model = Model::A;
    int copies = 1;  // 1 or 2 on each page
    bool showNumber = true;

    // The ten entries of the print menu: "Recibo A - 1 Via" … "Recibo E - 2 Via".
    static QStringList menuCaptions();
    // The entry at `index` of that menu.
    static ReceiptPrintOptions fromMenu(int index, bool showNumber);
};

// The receipts of `rows` (fields of ReciboPgto: Cod, Data, Valor, Descric,
// Favorecido, Endereco, Bairro, Cidade, Doc), one after another.
std::unique_ptr<Report> receiptReport(const ReceiptPrintOptions& options,
                                      const ChurchIdentity& church,
                                      std::shared_ptr<const ReportSource> rows);

// The amount in words a receipt prints: a cancelled receipt (value 0) says so
// instead.
QString receiptWords(double value);
