/*
 * Records requests asking another church for the transfer of a person, with spouse and up to five
 * children, and prints each request twice on one page. The constructor builds three pages over the
 * dataset returned by letters(): the church and dates, the family, and the general list. Controls
 * are bound to fields by name, and document() reads the same fields from the current row, so a
 * field name has to agree in both places. The dataset is opened at the end of the constructor, and
 * both the preview and the copy tool check that it has a row before calling document().
 */
#include "correspondence/transfer_request_letter.h"

#include "correspondence/letter_report.h"
#include "database/tab.h"

#include "report/report.h"
#include "report/report_source.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_memo.h"
#include "ui/rich_text_value.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

namespace {

// A caption and its control in a grid of caption/control pairs.
void put(QGridLayout* grid, int row, int column, const QString& caption, QWidget* control,
         int span = 1) {
    // The caption becomes a child of the control's own parent, so the control must already have
    // been created with one. The pair takes `column` for the caption and the next `span` columns
    // for the control: from column 0, a span of 5 fills columns 1 to 5.
    grid->addWidget(new QLabel(caption, control->parentWidget()), row, column);
    grid->addWidget(control, row, column + 1, 1, span);
}

}  // namespace

TFCartaPedTrans::TFCartaPedTrans(TTab& tab, QWidget* parent)
    : LetterScreen(tab, QStringLiteral("CartaPedidoTrans"), parent) {
    setObjectName(QStringLiteral("FCartaPedTrans"));
    setWindowTitle(QStringLiteral("Pedido Transferência de Membro"));
    addTool(QStringLiteral("Visualizar"), [this] { ToolVisualizarClick(); });
    // The first function returns null when there is no letter, which spares document() from
    // reading a row that does not exist; the second supplies the Nome of the current letter.
    addCopyTool(
        [this]() -> std::unique_ptr<PrintableDocument> {
            if (letters()->isEmpty())
                return nullptr;
            return document();
        },
        [this] { return letters()->text(QStringLiteral("Nome")); });
    addTool(
        QStringLiteral("Sair"), [this] { close(); }, false);

    // The addressee and the dates in rows of up to three pairs, the
    // observations below taking the height that is left: the screen stays
    // short enough for a small notebook.
    const auto textEdit = [this](QWidget* page, const QString& field) {
        auto* edit = new DbLineEdit(page);
        edit->setObjectName(field);
        edit->bind(letters(), field);
        return edit;
    };
    const auto dateEdit = [this](QWidget* page, const QString& field) {
        auto* edit = new DbDateEdit(page);
        edit->setObjectName(field);
        edit->bind(letters(), field);
        edit->setMaximumWidth(120);
        return edit;
    };
    QWidget* church = addPage(QStringLiteral("Igreja"));
    auto* address = new QGridLayout;
    // The cast is unchecked, so it relies on addPage() giving the page a box layout. The stretch
    // of 1 lets the grid take the free height, which then goes to the row of the observations.
    static_cast<QBoxLayout*>(church->layout())->addLayout(address, 1);
    DbLineEdit* code = textEdit(church, QStringLiteral("Cod"));
    code->setFieldReadOnly(true);
    put(address, 0, 0, QStringLiteral("Código"), code);
    put(address, 1, 0, QStringLiteral("Igreja"), textEdit(church, QStringLiteral("Igreja")), 5);
    put(address, 2, 0, QStringLiteral("Endereço"), textEdit(church, QStringLiteral("Endereco")), 5);
    put(address, 3, 0, QStringLiteral("Bairro"), textEdit(church, QStringLiteral("Bairro")));
    put(address, 3, 2, QStringLiteral("Cidade"), textEdit(church, QStringLiteral("Cidade")));
    DbLineEdit* uf = textEdit(church, QStringLiteral("Uf"));
    uf->setUpperCase(true);
    uf->setMaximumWidth(50);
    put(address, 3, 4, QStringLiteral("UF"), uf);
    put(address, 4, 0, QStringLiteral("CEP"), textEdit(church, QStringLiteral("Cep")));
    put(address, 4, 2, QStringLiteral("Distrito"), textEdit(church, QStringLiteral("Distrito")));
    put(address, 4, 4, QStringLiteral("Orgão"), textEdit(church, QStringLiteral("Orgao")));
    put(address, 5, 0, QStringLiteral("Data Pedido"), dateEdit(church, QStringLiteral("DataPed")));
    put(address, 5, 2, QStringLiteral("Data Retorno"),
        dateEdit(church, QStringLiteral("DataRetorno")));
    put(address, 5, 4, QStringLiteral("Data Aceite"),
        dateEdit(church, QStringLiteral("DataAceite")));
    address->addWidget(new QLabel(QStringLiteral("Observações (Max. 500 Letras)"), church), 6, 0, 1,
                       6);
    auto* obs = new DbMemo(church);
    obs->setObjectName(QStringLiteral("Obs"));
    obs->bind(letters(), QStringLiteral("Obs"));
    obs->setMinimumHeight(60);
    address->addWidget(obs, 7, 0, 1, 6);
    address->setRowStretch(7, 1);
    LbContaObs = new QLabel(QStringLiteral("0"), church);
    LbContaObs->setObjectName(QStringLiteral("LbContaObs"));
    address->addWidget(LbContaObs, 8, 0, 1, 6);
    // Only the control columns stretch, so the captions keep their natural width when the window
    // grows.
    for (int column : {1, 3, 5})
        address->setColumnStretch(column, 1);
    // A live count, and never more than the 500 letters the sheet has room for.
    connect(obs, &QPlainTextEdit::textChanged, this, [this, obs] {
        // Runs at each change of the text, whether typed or loaded. With the limit at 500, a paste
        // that brings the text to 503 is cut back to 500 and the label shows 500.
        QString text = obs->toPlainText();
        if (text.size() > kObsLimit) {
            text.truncate(kObsLimit);
            // Without the blocker, setPlainText() would emit textChanged and enter this function
            // again. Since nobody hears of the cut while signals are blocked, the shortened text
            // is written to the dataset explicitly below. The cursor is sent to the end because
            // setPlainText() moves it to the start.
            const QSignalBlocker quiet(obs);
            obs->setPlainText(text);
            obs->moveCursor(QTextCursor::End);
            letters()->setValue(QStringLiteral("Obs"), text);
        }
        LbContaObs->setText(QString::number(text.size()));
    });

    // One row for each person: the name and its two dates.
    QWidget* family = addPage(QStringLiteral("Membros"));
    auto* people = new QGridLayout;
    static_cast<QBoxLayout*>(family->layout())->addLayout(people);
    static_cast<QBoxLayout*>(family->layout())->addStretch(1);
    // Captured by reference and advanced by person(), so the order of the calls is the order of
    // the rows on the page.
    int row = 0;
    const auto person = [&](const QString& label, const QString& name, const QString& birth,
                            const QString& baptism) {
        DbLineEdit* who = textEdit(family, name);
        who->setMinimumWidth(260);  // room for a whole name
        put(people, row, 0, label, who);
        put(people, row, 2, QStringLiteral("Data Nascimento"), dateEdit(family, birth));
        put(people, row, 4, QStringLiteral("Data Batismo"), dateEdit(family, baptism));
        ++row;
    };
    people->setColumnStretch(1, 1);
    person(QStringLiteral("Nome"), "Nome", "DataNasc", "DataBat");
    person(QStringLiteral("Conjugê"), "Conjuge", "ConjDtNas", "ConjDtBat");
    // The field names are composed from the number: child 1 uses Filho1, F1DtNas and F1DtBat.
    // document() composes them the same way, so a change in the number of children has to be made
    // in both loops and in the list columns.
    for (int child = 1; child <= 5; ++child) {
        const QString n = QString::number(child);
        person("Filho" + n, "Filho" + n, "F" + n + "DtNas", "F" + n + "DtBat");
    }

    QWidget* list = addPage(QStringLiteral("Lista Geral"));
    addList(list, {"Cod", "Nome", "Igreja", "Endereco", "Bairro", "Cidade", "Uf", "Conjuge",
                   "Filho1", "Filho2", "Filho3", "Filho4", "Filho5", "DataPed"});
    letters()->setCaption(QStringLiteral("Uf"), QStringLiteral("UF"));
    setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                 DbNavigator::Edit | DbNavigator::Post | DbNavigator::Cancel);
    // Comes after the controls are bound, so that they show the first data as soon as it is read.
    openLetters(QStringLiteral("Cod"));
    resize(sizeHint());
}

// Lays out one copy in a detail band half a page high and feeds it the same row twice. It needs a
// current row, which the callers make sure of.
std::unique_ptr<Report> TFCartaPedTrans::document() const {
    auto report = std::make_unique<Report>(QStringLiteral("Pedido de Carta de Transferência"));
    report->setMargins(QMarginsF(10, 8, 10, 8));
    const double width = report->contentWidth();
    // Two halves, a little short of the page so that both always fit.
    const double half = report->contentHeight() / 2 - 0.5;
    const LetterChurch church = letterChurch(*tab().TbOrvel);
    const ChurchIdentity& c = church.church;
    Band& band = report->detail();
    // The block returns the y where it ends, and everything below is placed relative to that, so a
    // taller church block pushes the whole copy down.
    double y = addChurchBlock(
        band, 0, width, c,
        {c.endereco + QStringLiteral(" - ") + c.bairro + QStringLiteral(" - ") + c.fone,
         c.cidade + QStringLiteral(" - ") + c.uf, QStringLiteral("CNPJ: ") + c.cnpj},
        true, c.logoPath);
    band.add(ReportItem::text(QStringLiteral("PEDIDO DE CARTA DE TRANSFERÊNCIA"),
                              QRectF(0, y + 1, width, 6))
                 .bold()
                 .fontSize(11)
                 .aligned(Qt::AlignHCenter | Qt::AlignVCenter));
    y += 8;
    addLabelled(band, 0, y, QStringLiteral("Comprovante Pedido nº:"), 40, QStringLiteral("Cod"),
                30);
    y += 5.5;
    band.add(ReportItem::line(QPointF(0, y), QPointF(width, y)));
    y += 1.5;
    addLabelled(band, 0, y, QStringLiteral("Para:"), 20, QStringLiteral("Igreja"), 100);
    y += 4.5;
    addLabelled(band, 0, y, QStringLiteral("Endereço:"), 20, QStringLiteral("Endereco"), 100);
    addLabelled(band, 125, y, QStringLiteral("Bairro:"), 14, QStringLiteral("Bairro"), 50);
    y += 4.5;
    addLabelled(band, 0, y, QStringLiteral("Cidade:"), 20, QStringLiteral("Cidade"), 70);
    addLabelled(band, 95, y, QStringLiteral("UF:"), 8, QStringLiteral("Uf"), 12);
    addLabelled(band, 125, y, QStringLiteral("CEP:"), 14, QStringLiteral("Cep"), 40);
    y += 4.5;
    addLabelled(band, 0, y, QStringLiteral("Distrito:"), 20, QStringLiteral("Distrito"), 70);
    addLabelled(band, 95, y, QStringLiteral("Orgão:"), 14, QStringLiteral("Orgao"), 60);
    y += 6;
    band.add(
        ReportItem::text(QStringLiteral("Saudações;"), QRectF(0, y, width, 4.5)).fontSize(8.5));
    y += 4.5;
    band.add(ReportItem::text(QStringLiteral("Solicitamos que nos envie a(s) carta(s) de "
                                             "transferência do(s) seguinte(s) membro(s):"),
                              QRectF(0, y, width, 4.5))
                 .fontSize(8.5));
    y += 5.5;
    band.add(ReportItem::text(QStringLiteral("Data Nasc."), QRectF(120, y, 30, 4.5))
                 .bold()
                 .fontSize(8.5));
    band.add(ReportItem::text(QStringLiteral("Data Batismo"), QRectF(152, y, 30, 4.5))
                 .bold()
                 .fontSize(8.5));
    y += 4.5;
    const QString date = QStringLiteral("dd/MM/yyyy");
    // Prints one person and moves the shared `y` down by 4.2. The dates stand at 120 and 152,
    // under the headings printed just above. A person with no data still takes a line, so the
    // seven calls use 29.4 whatever the size of the family.
    const auto person = [&](const QString& caption, const QString& name, const QString& birth,
                            const QString& baptism) {
        band.add(ReportItem::text(caption, QRectF(0, y, 18, 4.2)).bold().fontSize(8.5));
        band.add(ReportItem::field(name, QRectF(18, y, 100, 4.2)).fontSize(8.5));
        band.add(ReportItem::field(birth, QRectF(120, y, 30, 4.2), date).fontSize(8.5));
        band.add(ReportItem::field(baptism, QRectF(152, y, 30, 4.2), date).fontSize(8.5));
        y += 4.2;
    };
    person(QStringLiteral("Nome:"), "Nome", "DataNasc", "DataBat");
    person(QStringLiteral("Conjugê:"), "Conjuge", "ConjDtNas", "ConjDtBat");
    for (int child = 1; child <= 5; ++child) {
        const QString n = QString::number(child);
        // Only the first child carries the caption; the others get an empty one and line up
        // beneath it.
        person(child == 1 ? QStringLiteral("Filhos:") : QString(), "Filho" + n, "F" + n + "DtNas",
               "F" + n + "DtBat");
    }
    y += 1;
    band.add(ReportItem::text(QStringLiteral("Obs:"), QRectF(0, y, 10, 4.5)).bold().fontSize(8.5));
    // The observations have a fixed box of 16, and y moves 17 whatever the length of the text, so
    // the date and signature stay in place.
    band.add(ReportItem::richTextField(QStringLiteral("ObsHtml"), QRectF(10, y, width - 10, 16))
                 .fontSize(8.5));
    y += 17;
    addLabelled(band, 0, y, QStringLiteral("Data do Pedido:"), 28, QStringLiteral("DataPed"), 30,
                date);
    addSignature(band, QRectF(width - 80, y - 2, 80, 10), QString(),
                 QStringLiteral("Secretario(a)"));
    // The signature box ends 104.4 below the church block, and that has to stay above the cut
    // line, which is 2 before the end of the band. The line is made of dashes 2 long, starting
    // every 4, and the loop stops before one would pass the right edge: on a width of 190 the last
    // runs from 188 to 190.
    band.setHeight(half);
    // The cut line between the two copies.
    for (double x = 0; x + 2 <= width; x += 4)
        band.add(ReportItem::line(QPointF(x, half - 2), QPointF(x + 2, half - 2)).withPen(0.3));

    // The row is a copy of the current letter, so the report holds its own values and no longer
    // depends on the dataset.
    QVariantMap row;
    for (const QString& field : letters()->fieldNames())
        row.insert(field, letters()->value(field));
    // Obs is kept as it is, and its HTML form is added under the extra name that the rich text
    // item above asks for.
    row.insert(QStringLiteral("ObsHtml"), richtext::toHtml(letters()->text(QStringLiteral("Obs"))));
    auto source = std::make_shared<MemoryReportSource>();
    // Appending the row twice is what makes the two copies, since the detail band is printed once
    // per row.
    source->appendRow(row);
    source->appendRow(row);
    report->setSource(std::shared_ptr<const ReportSource>(source));
    return report;
}

void TFCartaPedTrans::ToolVisualizarClick() {
    // With no letter, or with one still being edited, the click does nothing, so what is previewed
    // is a saved row.
    if (letters()->isEmpty() || letters()->isEditing())
        return;
    auto doc = document();
    desktop().preview(*doc, this);
}
