#include "records/church_screen.h"

#include "records/church_rules.h"
#include "visitors/address_labels.h"
#include "visitors/mail_links.h"

#include "database/tab.h"
#include "members/register_links.h"
#include "members/report_church.h"

#include "data/app_settings.h"
#include "data/db_error.h"
#include "report/report.h"
#include "report/report_item.h"
#include "report/report_source.h"
#include "report/secretary_report_header.h"
#include "ui/db_grid.h"
#include "ui/desktop.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QUrl>
#include <QVBoxLayout>

// Lays out the fields and the list side by side, then adds the three tools. The two tools with
// menus also have an action of their own, which uses the first kind: the church itself.
TFIgrejas::TFIgrejas(TTab& tab, QWidget* parent) : RegisterScreen(parent), tab_(tab) {
    setObjectName(QStringLiteral("FIgrejas"));
    setWindowTitle(QStringLiteral("Cadastro de Igrejas"));
    setTools(Exit);
    useShared(tab.TbBairro);
    useShared(tab.TbCidade);
    RegisterArea* area = addArea(tab.TbIgrejas);
    // Captions hold accents such as "Missão" and are read as UTF-8, while field names are plain
    // ASCII.
    const auto text = [area](const char* caption, const char* field) {
        area->addText(QString::fromUtf8(caption), QString::fromLatin1(field));
    };
    text("Nome", "Nome");
    text("Missão", "Missao");
    text("Endereco", "Endereco");
    // The editor stores the code in CdBairro; the list further down shows the Bair_ro column
    // instead. City works the same way with CdCidade and Cida_de.
    area->addChoice(QStringLiteral("Bairro +"), QStringLiteral("CdBairro"),
                    Choice(tab.TbBairro).opening(openerOf(RegisterIds::Bairro)));
    area->addChoice(QStringLiteral("Cidade +"), QStringLiteral("CdCidade"),
                    Choice(tab.TbCidade).opening(openerOf(RegisterIds::Cidade)));
    area->addShown(QStringLiteral("UF"), QStringLiteral("U_F"));
    text("CEP", "CEP");
    text("Fone", "Fone");
    text("Site", "Site");
    text("Email", "Email");
    // The church's people in a column of their own.
    area->startNextColumn();
    text("Pastor", "Pastor");
    text("Telefone", "PrFone");
    text("Celular", "PrCelular");
    text("E-mail", "PrEmail");
    text("Secretario", "Secretario");
    text("Telefone", "SecFone");
    text("Celular", "SecCelular");
    text("E-mail", "SecEmail");
    text("Tesoureiro", "Tesoureiro");
    text("Telefone", "TesFone");
    text("Celular", "TesCelular");
    text("E-mail", "TesEmail");
    area->setList({QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Endereco"),
                   QStringLiteral("Bair_ro"), QStringLiteral("Cida_de"), QStringLiteral("U_F")});
    area->setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                       DbNavigator::Delete | DbNavigator::Edit | DbNavigator::Post |
                       DbNavigator::Cancel);
    // The list of churches beside the fields, so the screen fits 1366 x 768.
    auto* sides = new QHBoxLayout;
    // The area already sits in the body's layout and must leave it before joining the row beside
    // the list. removeWidget() only takes it out of the layout and does not delete it.
    body()->removeWidget(area);
    // Names and e-mail addresses need room: the fields take the larger part.
    area->setMinimumWidth(620);
    sides->addWidget(area, 3);
    sides->addWidget(area->list(), 2);
    body()->addLayout(sides, 1);

    ToolEmail = addTool(QStringLiteral("E-mail"), [this] { email(0); });
    auto* mails = new QMenu(this);
    const QStringList mailItems = {QStringLiteral("Igreja"), QStringLiteral("Pastor"),
                                   QStringLiteral("Secretário"), QStringLiteral("Tesoureiro"),
                                   QStringLiteral("TODOS")};
    for (int i = 0; i < mailItems.size(); ++i)
        mails->addAction(mailItems.at(i), this, [this, i] { email(i); });
    mails->addAction(QStringLiteral("GERAL"), this, [this] { emailList(); });
    ToolEmail->setMenu(mails);

    ToolEtiquetas = addTool(QStringLiteral("Etiquetas"), [this] { labels(0, false); });
    auto* labelMenu = new QMenu(this);
    const QStringList kinds = {QStringLiteral("Igreja"), QStringLiteral("Pastor"),
                               QStringLiteral("Secretario"), QStringLiteral("Tesoureiro")};
    for (bool all : {false, true}) {
        QMenu* sub = labelMenu->addMenu(all ? QStringLiteral("Todos") : QStringLiteral("Atual"));
        for (int k = 0; k < kinds.size(); ++k)
            sub->addAction(kinds.at(k), this, [this, k, all] { labels(k, all); });
    }
    ToolEtiquetas->setMenu(labelMenu);
    ToolRelatorio = addTool(QStringLiteral("Relatório"), [this] { report(); });
    resize(1180, 680);
}

Dataset* TFIgrejas::churchTable() const {
    return mainArea()->table();
}

// Copies the fields of the church shown into a map. With no rows the map stays empty, and looking
// up a field in it then gives empty text.
QVariantMap TFIgrejas::current() const {
    QVariantMap row;
    Dataset* t = churchTable();
    if (t->isEmpty())
        return row;
    for (const QString& f : t->fieldNames())
        row.insert(f, t->value(f));
    return row;
}

// Reads by row number, not through the current row, so the church shown does not matter. Only rows
// the table has loaded are included.
QList<QVariantMap> TFIgrejas::every() const {
    QList<QVariantMap> rows;
    Dataset* t = churchTable();
    const QStringList fields = t->fieldNames();
    for (int r = 0; r < t->recordCount(); ++r) {
        QVariantMap row;
        for (const QString& f : fields)
            row.insert(f, t->valueAt(r, t->fieldIndex(f)));
        rows << row;
    }
    return rows;
}

// A number outside 0 to 3 takes the whole list. Indexing is in range even without a current
// church, because addresses() returns four entries, empty ones included.
void TFIgrejas::email(int which) {
    const QStringList all = churches::addresses(current());
    desktop().openUrl(
        maillinks::mailTo(which >= 0 && which < 4 ? QStringList{all.at(which)} : all));
}

void TFIgrejas::emailList() {
    try {
        const QString file = maillinks::writeNewTextFile(TTab::programSettings().exportFolder(),
                                                         QStringLiteral("Emails"),
                                                         churches::generalEmailLines(every()));
        // This makes the last church the current one, so a later "Atual" label or e-mail uses that
        // church.
        if (!churchTable()->isEmpty())
            churchTable()->last();
        desktop().openUrl(QUrl::fromLocalFile(file));
    } catch (const RuleError& e) {
        // A RuleError raised while the list is made is shown to the user, and the file is then not
        // opened.
        desktop().error(e.message(), QString(), this);
    }
}

// Both choices go through the same sheet: "Atual" is simply a list of one row.
void TFIgrejas::labels(int kind, bool all) {
    // "Atual" is always the church shown, even after a "Todos".
    const MemoryReportSource rows(all ? every() : QList<QVariantMap>{current()});
    AddressLabelFields fields;
    // The name lines come first, then the address. Kind 2 gives Nome, Secretario, Endereco and
    // Bair_ro, with the CEP passed separately.
    fields.lines = churches::labelNameLines(kind) +
                   QStringList{QStringLiteral("Endereco"), QStringLiteral("Bair_ro")};
    fields.cep = QStringLiteral("CEP");
    auto sheet = addressLabels(QStringLiteral("Etiquetas de Igrejas"),
                               LabelSheetGeometry::a4TwoColumns(), fields, rows);
    desktop().preview(*sheet, this);
}

void TFIgrejas::report() {
    Report doc(QStringLiteral("CADASTRO DE IGREJAS"));
    doc.setPageSize(QPageSize::A4);
    doc.setMargins(QMarginsF(10, 10, 10, 10));
    setSecretaryReportHeader(doc, reportChurch(*tab_.TbOrvel),
                             QStringLiteral("CADASTRO DE IGREJAS"));
    Band& d = doc.detail();
    d.setHeight(48);
    double y = 1;
    const auto line = [&d, &y](const QList<std::pair<QString, QString>>& parts) {
        double x = 0;
        for (const auto& [caption, field] : parts) {
            d.add(ReportItem::text(caption, {x, y, 24, 5}).bold());
            d.add(ReportItem::field(field, {x + 24, y, 40, 5}));
            x += 64;
        }
        y += 5.5;
    };
    d.add(ReportItem::text(QStringLiteral("Nome:"), {0, y, 24, 5}).bold());
    d.add(ReportItem::field(QStringLiteral("Cod"), {24, y, 14, 5}));
    d.add(ReportItem::field(QStringLiteral("Nome"), {40, y, 110, 5}).bold());
    y += 5.5;
    line({{QStringLiteral("Missão:"), QStringLiteral("Missao")}});
    line({{QStringLiteral("Endereço:"), QStringLiteral("Endereco")},
          {QStringLiteral("Bairro:"), QStringLiteral("Bair_ro")}});
    line({{QStringLiteral("Cidade:"), QStringLiteral("Cida_de")},
          {QStringLiteral("UF:"), QStringLiteral("U_F")}});
    line({{QStringLiteral("Telefone:"), QStringLiteral("Fone")},
          {QStringLiteral("Site:"), QStringLiteral("Site")},
          {QStringLiteral("E-mail:"), QStringLiteral("Email")}});
    // Each person's name, phones and e-mail on the person's own line.
    const auto person = [&d, &y](const QString& caption, const QString& name, const QString& prefix,
                                 const QString& cellCaption) {
        const struct {
            QString caption;
            QString field;
            double captionWidth;
            double fieldWidth;
        } parts[] = {{caption, name, 20, 37},
                     {QStringLiteral("Fone:"), prefix + QStringLiteral("Fone"), 9, 25},
                     {cellCaption, prefix + QStringLiteral("Celular"), 13, 25},
                     {QStringLiteral("E-mail:"), prefix + QStringLiteral("Email"), 12, 49}};
        double x = 0;
        for (const auto& part : parts) {
            d.add(ReportItem::text(part.caption, {x, y, part.captionWidth, 5}).bold());
            d.add(ReportItem::field(part.field, {x + part.captionWidth, y, part.fieldWidth, 5}));
            x += part.captionWidth + part.fieldWidth;
        }
        y += 5.5;
    };
    person(QStringLiteral("Pastor:"), QStringLiteral("Pastor"), QStringLiteral("Pr"),
           QStringLiteral("Celular:"));
    person(QStringLiteral("Secretario:"), QStringLiteral("Secretario"), QStringLiteral("Sec"),
           QStringLiteral("Celular"));
    person(QStringLiteral("Tesoureiro:"), QStringLiteral("Tesoureiro"), QStringLiteral("Tes"),
           QStringLiteral("Celular:"));
    d.add(ReportItem::line({0, y}, {190, y}));
    doc.setSource(std::make_shared<MemoryReportSource>(every()));
    desktop().preview(doc, this);
}
