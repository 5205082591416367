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

#include <QFormLayout>
#include <QLabel>

TFCartaPedTrans::TFCartaPedTrans(TTab& tab, QWidget* parent)
    : LetterScreen(tab, QStringLiteral("CartaPedidoTrans"), parent) {
    setObjectName(QStringLiteral("FCartaPedTrans"));
    setWindowTitle(QStringLiteral("Pedido Transferência de Membro"));
    addTool(QStringLiteral("Visualizar"), [this] { ToolVisualizarClick(); });
    addCopyTool(
        [this]() -> std::unique_ptr<PrintableDocument> {
            if (letters()->isEmpty())
                return nullptr;
            return document();
        },
        [this] { return letters()->text(QStringLiteral("Nome")); });
    addTool(
        QStringLiteral("Sair"), [this] { close(); }, false);

    QWidget* church = addPage(QStringLiteral("Igreja"));
    addText(church, QStringLiteral("Código"), QStringLiteral("Cod"))->setFieldReadOnly(true);
    addText(church, QStringLiteral("Igreja"), QStringLiteral("Igreja"));
    addText(church, QStringLiteral("Endereço"), QStringLiteral("Endereco"));
    addText(church, QStringLiteral("Bairro"), QStringLiteral("Bairro"));
    addText(church, QStringLiteral("Cidade"), QStringLiteral("Cidade"));
    addText(church, QStringLiteral("UF"), QStringLiteral("Uf"))->setUpperCase(true);
    addText(church, QStringLiteral("CEP"), QStringLiteral("Cep"));
    addText(church, QStringLiteral("Distrito"), QStringLiteral("Distrito"));
    addText(church, QStringLiteral("Orgão"), QStringLiteral("Orgao"));
    addDate(church, QStringLiteral("Data Pedido"), QStringLiteral("DataPed"));
    addDate(church, QStringLiteral("Data Retorno"), QStringLiteral("DataRetorno"));
    addDate(church, QStringLiteral("Data Aceite"), QStringLiteral("DataAceite"));
    auto* obs = new DbMemo(church);
    obs->setObjectName(QStringLiteral("Obs"));
    obs->bind(letters(), QStringLiteral("Obs"));
    obs->setMaximumHeight(90);
    formOf(church)->addRow(QStringLiteral("Observações (Max. 500 Letras)"), obs);
    LbContaObs = new QLabel(QStringLiteral("0"), church);
    LbContaObs->setObjectName(QStringLiteral("LbContaObs"));
    formOf(church)->addRow(QString(), LbContaObs);
    // A live count, and never more than the 500 letters the sheet has room for.
    connect(obs, &QPlainTextEdit::textChanged, this, [this, obs] {
        QString text = obs->toPlainText();
        if (text.size() > kObsLimit) {
            text.truncate(kObsLimit);
            const QSignalBlocker quiet(obs);
            obs->setPlainText(text);
            obs->moveCursor(QTextCursor::End);
            letters()->setValue(QStringLiteral("Obs"), text);
        }
        LbContaObs->setText(QString::number(text.size()));
    });

    QWidget* family = addPage(QStringLiteral("Membros"));
    const auto person = [&](const QString& label, const QString& name, const QString& birth,
                            const QString& baptism) {
        addText(family, label, name);
        addDate(family, QStringLiteral("Data Nascimento"), birth);
        addDate(family, QStringLiteral("Data Batismo"), baptism);
    };
    person(QStringLiteral("Nome"), "Nome", "DataNasc", "DataBat");
    person(QStringLiteral("Conjugê"), "Conjuge", "ConjDtNas", "ConjDtBat");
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
    openLetters(QStringLiteral("Cod"));
    resize(760, 640);
}

std::unique_ptr<Report> TFCartaPedTrans::document() const {
    auto report = std::make_unique<Report>(QStringLiteral("Pedido de Carta de Transferência"));
    report->setMargins(QMarginsF(10, 8, 10, 8));
    const double width = report->contentWidth();
    // Two halves, a little short of the page so that both always fit.
    const double half = report->contentHeight() / 2 - 0.5;
    const LetterChurch church = letterChurch(*tab().TbOrvel);
    const ChurchIdentity& c = church.church;
    Band& band = report->detail();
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
        person(child == 1 ? QStringLiteral("Filhos:") : QString(), "Filho" + n, "F" + n + "DtNas",
               "F" + n + "DtBat");
    }
    y += 1;
    band.add(ReportItem::text(QStringLiteral("Obs:"), QRectF(0, y, 10, 4.5)).bold().fontSize(8.5));
    band.add(ReportItem::richTextField(QStringLiteral("ObsHtml"), QRectF(10, y, width - 10, 16))
                 .fontSize(8.5));
    y += 17;
    addLabelled(band, 0, y, QStringLiteral("Data do Pedido:"), 28, QStringLiteral("DataPed"), 30,
                date);
    addSignature(band, QRectF(width - 80, y - 2, 80, 10), QString(),
                 QStringLiteral("Secretario(a)"));
    band.setHeight(half);
    // The cut line between the two copies.
    for (double x = 0; x + 2 <= width; x += 4)
        band.add(ReportItem::line(QPointF(x, half - 2), QPointF(x + 2, half - 2)).withPen(0.3));

    QVariantMap row;
    for (const QString& field : letters()->fieldNames())
        row.insert(field, letters()->value(field));
    row.insert(QStringLiteral("ObsHtml"), richtext::toHtml(letters()->text(QStringLiteral("Obs"))));
    auto source = std::make_shared<MemoryReportSource>();
    source->appendRow(row);
    source->appendRow(row);
    report->setSource(std::shared_ptr<const ReportSource>(source));
    return report;
}

void TFCartaPedTrans::ToolVisualizarClick() {
    if (letters()->isEmpty() || letters()->isEditing())
        return;
    auto doc = document();
    desktop().preview(*doc, this);
}
