/*
 * Keeps the records of members transferred to another church and prints the papers that go with
 * them. The constructor binds the controls to the dataset returned by letters(), adds member data
 * to it by key lookup, and opens it last, once the controls and hooks are in place. On saving, a
 * hook derives TransfOk from the confirmation date, and the list filter relies on that flag.
 * Printing goes through print(), which checks the dataset's state, then document(), which builds
 * the report from the current row or, for the list, from the rows of the dataset. The helpers at
 * the top draw blocks shared by the three parts of the sheet, most of them returning the y where
 * the next block starts.
 */
#include "correspondence/transfer_letter.h"

#include "correspondence/letter_report.h"
#include "database/tab.h"

#include "report/report.h"
#include "report/report_source.h"
#include "report/secretary_report_header.h"
#include "report/text_width.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/rich_text_editor.h"
#include "ui/rich_text_value.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Capital MM is the month in Qt date patterns; lower-case mm would not print it.
const QString kDate = QStringLiteral("dd/MM/yyyy");

// One part of the sheet from `top`: the heading, the church and the number.
double partHeading(Band& band, double top, double width, const ChurchIdentity& church,
                   const QString& numberCaption) {
    // Positions are relative to `top`, so the same code serves the three parts of the page.
    band.add(ReportItem::text(QStringLiteral("CARTA DE TRANSFERÊNCIA"), QRectF(0, top, width, 6))
                 .bold()
                 .fontSize(11)
                 .aligned(Qt::AlignHCenter | Qt::AlignVCenter));
    double y = addChurchBlock(band, top + 6, width, church,
                              {church.uf + QStringLiteral("  CEP: ") + church.cep});
    // The number line never starts higher than 18 below `top`, however short the church block is.
    // With `top` 0 and a block ending at 15, the number goes at 18, the rule at 23 and the caller
    // continues at 24; a block ending at 20 moves them to 20, 25 and 26.
    y = std::max(y, top + 18);
    addLabelled(band, 0, y, numberCaption, 46, QStringLiteral("Reg"), 30);
    y += 5;
    band.add(ReportItem::line(QPointF(0, y), QPointF(width, y)));
    return y + 1;
}

// Draws the receiving church in three rows and returns the y below them, 13.4 further down (4.2 +
// 4.2 + 5). The second column starts at 120 in each row, so a wider first column has to end before
// that.
double addressee(Band& band, double y) {
    addLabelled(band, 0, y, QStringLiteral("Para:"), 18, QStringLiteral("Igreja"), 98);
    addLabelled(band, 120, y, QStringLiteral("Bairro:"), 14, QStringLiteral("Bairro"), 55);
    y += 4.2;
    addLabelled(band, 0, y, QStringLiteral("Endereço:"), 18, QStringLiteral("Endereco"), 98);
    addLabelled(band, 120, y, QStringLiteral("Cidade:"), 14, QStringLiteral("Cidade"), 55);
    y += 4.2;
    addLabelled(band, 0, y, QStringLiteral("UF:"), 8, QStringLiteral("Uf"), 10);
    addLabelled(band, 20, y, QStringLiteral("CEP:"), 10, QStringLiteral("Cep"), 30);
    addLabelled(band, 62, y, QStringLiteral("Distrito:"), 15, QStringLiteral("Distrito"), 40);
    addLabelled(band, 120, y, QStringLiteral("Orgão:"), 14, QStringLiteral("Orgao"), 55);
    return y + 5;
}

// Prints one line and returns the y of the next. The box is narrowed by `x`, so its right edge
// stays at `width`. No wrapping is asked for here, so longer sentences are split by the caller.
double textLine(Band& band, double y, double width, const QString& text, double x = 0) {
    band.add(ReportItem::text(text, QRectF(x, y, width - x, 4.2)).fontSize(8.5));
    return y + 4.2;
}

// The offsets follow from the widths: the birth date takes 20 + 22 and ends at 42, where the
// baptism starts; that takes 23 + 21 and ends at 86, where the admission starts. Changing one
// width means moving the pairs to its right.
double memberDates(Band& band, double y) {
    addLabelled(band, 0, y, QStringLiteral("Data Nasc.:"), 20, QStringLiteral("DataNascimento"), 22,
                kDate);
    addLabelled(band, 42, y, QStringLiteral("Batizado em:"), 23, QStringLiteral("DataBatismo"), 21,
                kDate);
    addLabelled(band, 86, y, QStringLiteral("recebido nesta igreja em:"), 45,
                QStringLiteral("DataAdmissao"), 22, kDate);
    return y + 4.5;
}

// `width` is the right edge of the line, not the size of the box: the name gets what is left after
// `x`.
void memberName(Band& band, double x, double y, double width) {
    band.add(ReportItem::field(QStringLiteral("NomeMembro"), QRectF(x, y, width - x, 4.5))
                 .bold()
                 .fontSize(9));
}

// A line's opening words with the member's name right after them.
void leadAndName(Band& band, double y, double width, const QString& lead) {
    // The lead is measured with the same size it is printed in, 8.5; if the two differed, the name
    // would overlap the lead or stand too far from it.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.5);
    // The name starts 1.5 after the measured lead, but never beyond 60% of the line, so it keeps
    // at least 40%. On a width of 190, a lead measuring 40 puts the name at 41.5, while one
    // measuring 130 is held to 114. Nothing is returned, so callers move y down themselves.
    const double x = std::min(printedTextWidth(lead, font) + 1.5, width * 0.6);
    band.add(ReportItem::text(lead, QRectF(0, y, x, 4.5)).fontSize(8.5));
    memberName(band, x, y, width);
}

}  // namespace

TFCartaEnvioTrans::TFCartaEnvioTrans(TTab& tab, QWidget* parent)
    : LetterScreen(tab, QStringLiteral("CartaEnvioTrans"), parent),
      members_(new Dataset(tab.db(), this)) {
    setObjectName(QStringLiteral("FCartaEnvioTrans"));
    setWindowTitle(QStringLiteral("Transferência de Membro"));
    // The action does nothing by itself: with the instant popup set below, a click on its button
    // opens the menu, and the menu entries do the printing.
    QAction* visualizar = addTool(QStringLiteral("Visualizar"), [] {});
    auto* prints = new QMenu(this);
    prints->addAction(QStringLiteral("Carta"), this, [this] { print(Print::Letter); });
    prints->addAction(QStringLiteral("Verso - Observações"), this, [this] { print(Print::Back); });
    prints->addAction(QStringLiteral("Lista"), this, [this] { print(Print::List); });
    visualizar->setMenu(prints);
    if (auto* button = qobject_cast<QToolButton*>(toolBar()->widgetForAction(visualizar)))
        button->setPopupMode(QToolButton::InstantPopup);
    addTool(
        QStringLiteral("Sair"), [this] { close(); }, false);

    Dataset* ds = letters();
    // This dataset feeds only the member combo, which stores Registro and shows Nome. It has
    // `this` as parent, so it is released with the screen.
    members_->sql().setLines({QStringLiteral("Select Registro, Nome"),
                              QStringLiteral("From Membros"), QStringLiteral("Order by Nome")});
    attempt([this] { members_->open(); });
    // These pairs give the name a field has in the letters dataset and the column of Membros it is
    // read from, found by matching CdMem with Registro. The reports use the first names too, so
    // renaming one means changing memberDates(), memberName() and the list columns as well.
    const QList<QPair<QString, QString>> memberFields = {{"NomeMembro", "Nome"},
                                                         {"DataNascimento", "DataNascimento"},
                                                         {"DataBatismo", "DataBatismo"},
                                                         {"DataAdmissao", "DataAdmissao"}};
    for (const auto& [name, column] : memberFields)
        ds->addKeyLookup(name, QStringLiteral("CdMem"), QStringLiteral("Membros"),
                         QStringLiteral("Registro"), column);
    for (const QString& date : {QStringLiteral("DataNascimento"), QStringLiteral("DataBatismo"),
                                QStringLiteral("DataAdmissao")})
        ds->setDisplayFormat(date, kDate);
    // TransfOk is never typed: it is recomputed at each save, true when DataConf is filled and
    // false when it is empty. Clearing the confirmation date and saving therefore makes the letter
    // pending again for the filter in GrpFiltroClick().
    ds->beforePost = [](Dataset& row) {
        row.setValue(QStringLiteral("TransfOk"), !row.isNull(QStringLiteral("DataConf")));
    };
    // A save may add a letter, so the counter is refreshed after it. The label it writes to has to
    // exist before the first save.
    ds->afterPost = [this](Dataset&) { showCount(); };

    QWidget* letter = addPage(QStringLiteral("Carta           "));
    addText(letter, QStringLiteral("Reg"), QStringLiteral("Reg"))->setFieldReadOnly(true);
    CmbMembro = new DbLookupCombo(letter);
    CmbMembro->setObjectName(QStringLiteral("CdMem"));
    CmbMembro->setListSource(members_, QStringLiteral("Registro"), QStringLiteral("Nome"));
    CmbMembro->bind(ds, QStringLiteral("CdMem"));
    formOf(letter)->addRow(QStringLiteral("CodMem"), CmbMembro);
    // Another member on a letter already written: asked first.
    connect(CmbMembro, &DbLookupCombo::keyPicked, this, [this] {
        // Only a row in the Edit state needs the question; on a newly inserted letter, picking the
        // member is the normal first step.
        if (letters()->state() != Dataset::State::Edit)
            return;
        // Answering No cancels the edit of the row as a whole, not just the choice of member.
        if (!desktop().confirm(changeMemberQuestion(), QString(), Desktop::Yes | Desktop::No, this))
            letters()->cancel();
    });
    // The frame title takes the church data once, when the screen is built, whereas document()
    // reads them again for each print.
    const LetterChurch church = letterChurch(*tab.TbOrvel);
    FrameDesta =
        new QGroupBox(QStringLiteral(" De: ") + church.church.igreja + QStringLiteral(" - ") +
                          church.church.bairro + QStringLiteral(" "),
                      letter);
    FrameDesta->setObjectName(QStringLiteral("FrameDesta"));
    auto* member = new QFormLayout(FrameDesta);
    for (const auto& [label, field] :
         QList<QPair<QString, QString>>{{"Nome", "NomeMembro"},
                                        {"Data Nascimento", "DataNascimento"},
                                        {"Data Batismo", "DataBatismo"},
                                        {"Data Admissão", "DataAdmissao"}}) {
        auto* shown = new DbLineEdit(FrameDesta);
        shown->bind(ds, field);
        shown->setFieldReadOnly(true);
        member->addRow(label, shown);
    }
    // The member and the letter's dates at the left, the church it goes to at
    // the right: the screen fits a 1366 x 768 screen.
    auto* sides = new QHBoxLayout;
    auto* leftSide = new QWidget(letter);
    auto* leftLayout = new QVBoxLayout(leftSide);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(FrameDesta);
    // This widget is handed to addText() and addDate() below as if it were a page, so it carries a
    // form layout of its own.
    auto* dates = new QWidget(leftSide);
    auto* datesForm = new QFormLayout(dates);
    datesForm->setObjectName(QStringLiteral("form"));
    datesForm->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(dates);
    leftLayout->addStretch();
    sides->addWidget(leftSide, 1);
    auto* frame = new QGroupBox(QStringLiteral(" Para Igreja "), letter);
    sides->addWidget(frame, 1);
    formOf(letter)->addRow(sides);
    auto* to = new QFormLayout(frame);
    // Builds a bound editor named after its field and returns it, so that a call can go on to set
    // an option, as the one for UF does.
    const auto toText = [&](const QString& label, const QString& field) {
        auto* edit = new DbLineEdit(frame);
        edit->setObjectName(field);
        edit->bind(ds, field);
        to->addRow(label, edit);
        return edit;
    };
    toText(QStringLiteral("Igreja"), "Igreja");
    toText(QStringLiteral("Endereço"), "Endereco");
    toText(QStringLiteral("Bairro"), "Bairro");
    toText(QStringLiteral("Cidade"), "Cidade");
    toText(QStringLiteral("UF"), "Uf")->setUpperCase(true);
    toText(QStringLiteral("CEP"), "Cep");
    toText(QStringLiteral("Contato"), "Contato");
    toText(QStringLiteral("Distrito"), "Distrito");
    toText(QStringLiteral("Orgão"), "Orgao");
    addText(dates, QStringLiteral("Ata"), QStringLiteral("Ata"));
    addDate(dates, QStringLiteral("Data"), QStringLiteral("DataAta"));
    addText(dates, QStringLiteral("Voto"), QStringLiteral("Voto"))->setMaxLength(6);
    addDate(dates, QStringLiteral("Data Assembléia"), QStringLiteral("DataLeitura"));
    addDate(dates, QStringLiteral("Data Envio"), QStringLiteral("DataEnvio"));
    addDate(dates, QStringLiteral("Data Confirmação"), QStringLiteral("DataConf"));
    addRichText(letter, QStringLiteral("Obs"), QStringLiteral("Obs"))->setMinimumHeight(70);

    QWidget* list = addPage(QStringLiteral("Lista            "));
    GrpFiltro = addChoices(
        list, QStringLiteral("  Filtrar  "),
        {QStringLiteral("Todos"), QStringLiteral("Concluido"), QStringLiteral("Pendente")}, 0);
    connect(GrpFiltro, &QButtonGroup::idClicked, this, &TFCartaEnvioTrans::GrpFiltroClick);
    addList(list, {"Reg", "Igreja", "Endereco", "Bairro", "Cidade", "Cep", "Contato"});
    LbContador = new QLabel(list);
    LbContador->setObjectName(QStringLiteral("counter"));
    list->layout()->addWidget(LbContador);

    setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                 DbNavigator::Edit | DbNavigator::Post | DbNavigator::Cancel);
    // Opening comes after the binding, the hooks and the filter group; the count follows because
    // it needs both the open dataset and its label.
    openLetters(QStringLiteral("Reg"));
    showCount();
    resize(780, 720);
}

QString TFCartaEnvioTrans::changeMemberQuestion() {
    return QStringLiteral("Tem Certeza Que deseja alterar este Registro?");
}

// Page 0 is the letter page because the constructor adds it first. It is brought forward before
// the focus is set, since a combo on a hidden page could not take the focus visibly.
void TFCartaEnvioTrans::afterNewRow() {
    pages()->setCurrentIndex(0);
    CmbMembro->setFocus();
}

void TFCartaEnvioTrans::showCount() {
    LbContador->setText(QString::number(letters()->recordCount()));
}

void TFCartaEnvioTrans::GrpFiltroClick() {
    Dataset* ds = letters();
    // The filter works by closing and reopening the dataset, which must not happen under a row
    // that is still being edited.
    if (ds->isEditing())
        return;
    // The choice becomes a test on the flag set before each save: a letter with no DataConf is
    // saved with TransfOk false and so appears under 2, not under 1. Any other choice clears the
    // filter.
    switch (choice(GrpFiltro)) {
        case 1:
            ds->setFilter(QStringLiteral("TransfOk = ?"), {true});
            break;
        case 2:
            ds->setFilter(QStringLiteral("TransfOk = ?"), {false});
            break;
        default:
            ds->setFilter(QString());
    }
    // The filter is set before the reopening, and the cursor is then left on the last row.
    attempt([ds] {
        ds->close();
        ds->open();
        ds->last();
    });
    showCount();
}

void TFCartaEnvioTrans::print(Print which) {
    // An unsaved row is not printed, and the request ends without a message; an empty dataset gets
    // one, because document() needs a current row for the letter and its back.
    if (letters()->isEditing())
        return;
    if (letters()->isEmpty()) {
        desktop().information(noRecordsMessage(), QString(), this);
        return;
    }
    // `doc` owns the report for the length of the preview call, which only receives a reference.
    auto doc = document(which);
    desktop().preview(*doc, this);
}

// Builds one of three layouts: the list has a header and one detail row per letter, while the
// letter and its back use a single detail band as tall as the page, fed by one row.
std::unique_ptr<PrintableDocument> TFCartaEnvioTrans::document(Print which) const {
    const Dataset& ds = *letters();
    const LetterChurch church = letterChurch(*tab().TbOrvel);
    auto report = std::make_unique<Report>(QStringLiteral("Carta de Transferência"));
    const double width = report->contentWidth();
    auto source = std::make_shared<MemoryReportSource>();

    if (which == Print::List) {
        const QString titles[] = {QStringLiteral("Todas Cartas Enviadas"),
                                  QStringLiteral("Cartas Envias e Confirmadas"),
                                  QStringLiteral("Cartas Aguardando Confirmação de Recebimento")};
        // The clamp keeps the index within the three titles even if the group reports no choice as
        // a negative number.
        const int filter = std::clamp(choice(GrpFiltro), 0, 2);
        SecretaryHeaderOptions options;
        options.subtitle = titles[filter];
        setSecretaryReportHeader(*report, church.church, QStringLiteral("CARTAS DE TRANSFERÊNCIA"),
                                 options);
        // Each caption stands over its value, in the value's own width.
        struct Column {
            // `row` is the line within a two-line record, 0 or 1, and `date` selects the
            // day/month/year format. The captions go through fromUtf8 because one of them, "Ata
            // nº", is not plain ASCII.
            const char* caption;
            const char* field;
            double x;
            double width;
            int row;
            bool date;
        };
        static const Column columns[] = {
            {"Reg", "Reg", 0, 14, 0, false},
            {"Nome", "NomeMembro", 14, 85, 0, false},
            {"Data leitura", "DataLeitura", 100, 30, 0, true},
            {"Data Envio", "DataEnvio", 130, 30, 0, true},
            {"Data Confirm.", "DataConf", 160, 30, 0, true},
            {"Ata nº", "Ata", 0, 14, 1, false},
            {"voto", "Voto", 14, 26, 1, false},
            {"Data Ata", "DataAta", 40, 30, 1, true},
            {"Igreja Destino", "Igreja", 70, 70, 1, false},
            {"Cidade", "Cidade", 140, 50, 1, false},
        };
        Band& heads = report->columnHeader();
        Band& line = report->detail();
        for (const Column& c : columns) {
            // The same rectangle serves the caption in the heading and the value in the detail,
            // which keeps them aligned. Cidade, at x 140, width 50 and row 1, runs from 140 to 190
            // across and from 4.5 to 9 down, just above the rule at 9.5.
            const QRectF place(c.x, c.row * 4.5, c.width, 4.5);
            heads.add(ReportItem::text(QString::fromUtf8(c.caption), place).bold().fontSize(8.5));
            line.add(
                ReportItem::field(QString::fromUtf8(c.field), place, c.date ? kDate : QString())
                    .fontSize(8.5));
        }
        heads.add(ReportItem::line(QPointF(0, 9.5), QPointF(width, 9.5)));
        line.setHeight(10);
        // Rows are read by index, so the list covers the dataset as currently filtered and does
        // not depend on which row is selected.
        for (int row = 0; row < ds.recordCount(); ++row) {
            QVariantMap values;
            for (int f = 0; f < ds.fieldCount(); ++f)
                values.insert(ds.fieldInfo(f).name, ds.valueAt(row, f));
            source->appendRow(values);
        }
        report->setSource(std::shared_ptr<const ReportSource>(source));
        return report;
    }

    report->setMargins(QMarginsF(10, 8, 10, 8));
    QVariantMap values;
    // The values are copied out of the current row, so the finished report does not read the
    // dataset again.
    for (const QString& f : ds.fieldNames())
        values.insert(f, ds.value(f));
    // ObsHtml is not a column: it is Obs converted for the rich text item on the back, and its
    // name has to match the one used there.
    values.insert(QStringLiteral("ObsHtml"), richtext::toHtml(ds.text(QStringLiteral("Obs"))));
    source->appendRow(values);
    report->setSource(std::shared_ptr<const ReportSource>(source));
    // The height is asked for after the margins are set, because they change it. The parts start
    // at 0, one third and two thirds, on the front and on the back alike.
    const double third = report->contentHeight() / 3;
    Band& band = report->detail();
    band.setHeight(report->contentHeight() - 1);

    if (which == Print::Back) {
        // The same observations are repeated in the three parts, so each piece keeps them once the
        // sheet is cut. The text box ends 3 above the end of its part (9 + third - 12), leaving 2
        // before the dividing rule; the last part needs no rule.
        for (int part = 0; part < 3; ++part) {
            const double top = part * third;
            band.add(ReportItem::text(QStringLiteral("Observações"), QRectF(0, top + 2, width, 6))
                         .bold()
                         .fontSize(10));
            band.add(ReportItem::richTextField(QStringLiteral("ObsHtml"),
                                               QRectF(0, top + 9, width, third - 12))
                         .fontSize(9));
            if (part < 2)
                band.add(
                    ReportItem::line(QPointF(0, top + third - 1), QPointF(width, top + third - 1)));
        }
        return report;
    }

    const ChurchIdentity& c = church.church;
    // The sending stub.
    double y = partHeading(band, 0, width, c, QStringLiteral("Comprovante de envio nº:"));
    y = addressee(band, y);
    // The sentence mixes fixed words with values of the row, so it is put together when the report
    // is drawn. That can be after document() has returned, so the outer function captures none of
    // its locals.
    band.add(ReportItem::computed(
                 [](const ReportContext& r) {
                     const auto d = [&](const char* f) {
                         return r.value(QString::fromLatin1(f)).toDate().toString(kDate);
                     };
                     // The four values go in through one arg() call, which replaces the markers
                     // together; with chained calls, a "%" and digit typed in Voto could be taken
                     // for a marker. A missing date gives an empty string.
                     return QStringLiteral(
                                "Depois da aprovação da igreja reunida em assembléia no "
                                "dia: %1 e mediante o voto nr.: %2 da Ata nr.: %3 de: %4"
                                ", estamos enviando Carta de Transferência de:")
                         .arg(d("DataLeitura"), r.value(QStringLiteral("Voto")).toString(),
                              r.value(QStringLiteral("Ata")).toString(), d("DataAta"));
                 },
                 QRectF(0, y, width, 8.4))
                 .wrapped()
                 .fontSize(8.5));
    y += 8.6;
    memberName(band, 0, y, width);
    y = memberDates(band, y + 4.5);
    // The date pair ends at 76 (46 + 30) and the signature starts at `width` - 80, so they share
    // the line as long as the width is at least 156.
    addLabelled(band, 0, y, QStringLiteral("Data da remessa da carta:"), 46,
                QStringLiteral("DataEnvio"), 30, kDate);
    addSignature(band, QRectF(width - 80, y - 1, 80, 10), QString(),
                 QStringLiteral("Secretario(a)"));
    band.add(ReportItem::line(QPointF(0, third - 1), QPointF(width, third - 1)));

    // The letter.
    y = partHeading(band, third, width, c, QStringLiteral("Comprovante de envio nº:"));
    y = addressee(band, y);
    y = textLine(band, y, width, QStringLiteral("Saudações:"));
    // leadAndName() does not return a y, so the 4.5 of its line is added in the next call.
    leadAndName(band, y, width, QStringLiteral("Considerando que o(a) irmão(ã):"));
    y = memberDates(band, y + 4.5);
    // The text is broken by hand to suit the page, one string per printed line. Each takes 4.2, so
    // the three move y down by 12.6.
    for (const QString& line :
         {QStringLiteral("solicitou por vosso intermédio"),
          QStringLiteral("sua transferência para doravante desfrutar do vosso convívio amigo e "
                         "cristão, cabe-nos informar que o(a) referido(a) irmão(ã),"),
          QStringLiteral("até a presente data, tem sido muito estimado(a) e querido(a) por esta "
                         "igreja, o que levou-a em sua reunião de assembléia")})
        y = textLine(band, y, width, line);
    band.add(ReportItem::computed(
                 [](const ReportContext& r) {
                     return QStringLiteral(
                                "ocorrida no dia: %1 recomendá-lo(a) como membro desta igreja.")
                         .arg(r.value(QStringLiteral("DataLeitura")).toDate().toString(kDate));
                 },
                 QRectF(0, y, width, 4.2))
                 .fontSize(8.5));
    y += 4.4;
    band.add(
        ReportItem::text(QStringLiteral("Solicitamos, gentilmente, que logo após a aceitação "
                                        "do(a) mesmo(a) por essa igreja, nos envie a "
                                        "confirmação que segue em anexo, a fim de completarmos "
                                        "o Processo de Transferência em nossos registros."),
                         QRectF(0, y, width, 8.4))
            .wrapped()
            .fontSize(8.5));
    // The 8.6 steps over the wrapped paragraph above. With a short church block this line starts
    // 76.2 below the top of the part, and the signature box beside it ends at 86.2; anything added
    // to the letter has to fit between that and the rule at the end of the third.
    y = textLine(band, y + 8.6, width,
                 QStringLiteral("Por vossa atenção somos profundamente agradecidos."));
    // Beside the closing words, so that the part keeps within its third of the page.
    addSignature(band, QRectF(width - 80, y - 4.2, 80, 10), QString(),
                 QStringLiteral("Secretario(a)"));
    band.add(ReportItem::line(QPointF(0, 2 * third - 1), QPointF(width, 2 * third - 1)));

    // The return form.
    y = partHeading(band, 2 * third, width, c, QStringLiteral("Confirmação nº:"));
    y = addressee(band, y);
    y = textLine(band, y, width, QStringLiteral("Saudações:"));
    leadAndName(band, y, width,
                QStringLiteral("Prazeirosamente comunicamos a essa igreja, que o(a) irmão(ã):"));
    y += 4.6;
    // The acceptance date is a printed blank to be filled in by hand, as is the date beside the
    // signature, so neither is taken from the row.
    band.add(
        ReportItem::text(QStringLiteral("foi aceito como membro de nossa igreja em reunião de "
                                        "assembléia no dia _____/____/_______ e por conseguinte "
                                        "a partir desta data, passou a fazer parte dos nossos "
                                        "registros, portanto deixará de figurar nos vossos."),
                         QRectF(0, y, width, 8.4))
            .wrapped()
            .fontSize(8.5));
    y += 12.8;
    y = textLine(band, y, width,
                 QStringLiteral("Desejosos de vossa prosperidade em tudo, findamos "
                                "colocando-nos à vossa disposição para servi-los."));
    // The date line and the signature share the same height, one at the left and the other in the
    // last 80 at the right.
    textLine(band, y + 1, width, QStringLiteral("Data: _____/_____/_______"));
    addSignature(band, QRectF(width - 80, y, 80, 10), QString(), QStringLiteral("Secretario(a)"));
    return report;
}
