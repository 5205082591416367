#include "visitors/visitor_report_screen.h"

#include "visitors/address_labels.h"

#include "database/tab.h"
#include "members/report_church.h"

#include "data/app_settings.h"
#include "data/database.h"
#include "data/db_error.h"
#include "data/export_folder.h"
#include "query/date_range.h"
#include "query/date_range_picker.h"
#include "query/day_month_range_picker.h"
#include "query/lookup_choice_combo.h"
#include "query/query_refusal.h"
#include "report/dataset_report_source.h"
#include "report/list_report_builder.h"
#include "report/report.h"
#include "report/report_source.h"
#include "report/secretary_report_header.h"
#include "ui/db_date_edit.h"
#include "ui/desktop.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSqlQuery>

#include <algorithm>

namespace {

using visitorsearch::By;

const QString kTitle = QStringLiteral("Relatório dos Visitantes");
// Day, month and year for the date columns of the reports. The capitals matter: in Qt's formats a
// lower-case mm means minutes.
const QString kDate = QStringLiteral("dd/MM/yyyy");

// The order of the " Consulta " choice.
const QList<By> kCriteria = {By::Code,      By::Name, By::Registration, By::Birthday,
                             By::Situation, By::Text, By::Sex,          By::MaritalStatus};

// Adds the names behind the stored codes as extra fields. CdCidade is used twice, since one Cidade
// row supplies both the city name and its state. The reports, the labels and the export ask for
// these fields by exactly these names, so a renamed one has to change there too.
void addPlaceLookups(Dataset& rows) {
    rows.addKeyLookup(QStringLiteral("Bair_ro"), QStringLiteral("CdBairro"),
                      QStringLiteral("Bairro"), QStringLiteral("Cod"), QStringLiteral("Nome"));
    rows.addKeyLookup(QStringLiteral("Cida_de"), QStringLiteral("CdCidade"),
                      QStringLiteral("Cidade"), QStringLiteral("Cod"), QStringLiteral("Nome"));
    rows.addKeyLookup(QStringLiteral("U_F"), QStringLiteral("CdCidade"), QStringLiteral("Cidade"),
                      QStringLiteral("Cod"), QStringLiteral("UF"));
}

// The visitors of the list, one row each, with their activities in date
// order as lines of "Atividades" ("dd/MM/yyyy  activity") when asked for.
std::shared_ptr<MemoryReportSource> visitorRows(const Dataset& visitors, bool activities,
                                                int* mostActivities) {
    auto out = std::make_shared<MemoryReportSource>();
    const QStringList fields = visitors.fieldNames();
    *mostActivities = 0;
    for (int row = 0; row < visitors.recordCount(); ++row) {
        QVariantMap v;
        for (const QString& f : fields)
            v.insert(f, visitors.valueAt(row, visitors.fieldIndex(f)));
        if (activities) {
            QSqlQuery q = visitors.database().exec(
                QStringLiteral(
                    "SELECT Data, Atividade FROM VisitaAtiv WHERE CdVisita = ? ORDER BY Data"),
                {v.value(QStringLiteral("Cod"))});
            QStringList lines;
            while (q.next())
                lines << q.value(0).toDate().toString(kDate) + QStringLiteral("  ") +
                             q.value(1).toString();
            *mostActivities = std::max(*mostActivities, int(lines.size()));
            v.insert(QStringLiteral("Atividades"), lines.join(QLatin1Char('\n')));
        }
        out->appendRow(v);
    }
    return out;
}

// "Visitantes" and "Atividades": each visitor with every field, two visitors
// side by side, under the secretary's header ("Registros: " counts them).
std::unique_ptr<Report> visitorCards(const ChurchIdentity& church, const QueryReportRequest& r,
                                     bool activities) {
    int mostActivities = 0;
    auto rows = visitorRows(r.rows, activities, &mostActivities);
    auto report = std::make_unique<Report>(kTitle);
    report->setMargins(QMarginsF(10, 5, 10, 10));
    SecretaryHeaderOptions options;
    options.subtitle = r.description;
    setSecretaryReportHeader(*report, church, kTitle, options);
    constexpr double kGap = 4;
    constexpr double kLine = 4.4;
    constexpr double kType = 8;
    const double width = (report->contentWidth() - kGap) / 2;
    Band& d = report->detail();
    double y = 0.5;
    const auto caption = [&d](const QString& text, double x, double y0, double w) {
        d.add(ReportItem::text(text, {x, y0, w, kLine}).bold().fontSize(kType));
    };
    enum Look { Plain, Bold, Wrapped };
    const auto field = [&d](const QString& name, double x, double y0, double w, Look look = Plain,
                            const QString& format = QString(), double h = 4.4) {
        ReportItem item = ReportItem::field(name, {x, y0, w, h}, format).fontSize(kType);
        if (look == Bold)
            item.bold();
        if (look == Wrapped)
            item.wrapped();
        d.add(std::move(item));
    };
    caption(QStringLiteral("Cod:"), 0, y, 8);
    field(QStringLiteral("Cod"), 8, y, 12);
    field(QStringLiteral("Nome"), 20, y, width - 20, Bold);
    y += kLine;
    field(QStringLiteral("Endereco"), 0, y, width);
    y += kLine;
    caption(QStringLiteral("Bairro:"), 0, y, 12);
    field(QStringLiteral("Bair_ro"), 12, y, width - 12);
    y += kLine;
    caption(QStringLiteral("Cidade:"), 0, y, 12);
    field(QStringLiteral("Cida_de"), 12, y, width - 48);
    caption(QStringLiteral("UF:"), width - 36, y, 6);
    field(QStringLiteral("U_F"), width - 30, y, 7);
    caption(QStringLiteral("Cep:"), width - 23, y, 7);
    field(QStringLiteral("Cep"), width - 16, y, 16);
    y += kLine;
    caption(QStringLiteral("Fone:"), 0, y, 9);
    field(QStringLiteral("Fone"), 9, y, width / 2 - 9);
    caption(QStringLiteral("Celular:"), width / 2, y, 13);
    field(QStringLiteral("Celular"), width / 2 + 13, y, width / 2 - 13);
    y += kLine;
    caption(QStringLiteral("Data Nasc.:"), 0, y, 17);
    field(QStringLiteral("DataNasc"), 17, y, width / 2 - 17, Plain, kDate);
    caption(QStringLiteral("Data Cad.:"), width / 2, y, 16);
    field(QStringLiteral("DataCad"), width / 2 + 16, y, width / 2 - 16, Plain, kDate);
    y += kLine;
    caption(QStringLiteral("Obs"), 0, y, 8);
    field(QStringLiteral("Obs"), 8, y, width - 8, Wrapped, QString(), 2 * kLine);
    y += 2 * kLine;  // the whole note, on two lines when it is long
    if (activities && mostActivities > 0) {
        // Every visitor's box is as tall as the longest list of activities,
        // so the two columns keep their rows level.
        const double height = mostActivities * kLine;
        field(QStringLiteral("Atividades"), 4, y, width - 4, Wrapped, QString(), height);
        y += height;
    }
    d.add(ReportItem::line({0, y + 0.5}, {width, y + 0.5}));
    d.setHeight(y + 1.5);
    LabelLayout layout;
    layout.columns = 2;
    layout.columnGap = kGap;
    report->setLabelLayout(layout);
    report->setSource(std::move(rows));
    return report;
}

}  // namespace

TFVisitasRel::TFVisitasRel(TTab& tab, QWidget* parent) : QueryScreen(tab.db(), parent), tab_(tab) {
    setObjectName(QStringLiteral("FVisitasRel"));
    setWindowTitle(QStringLiteral("Etiquetas e Relatórios de Visitantes"));
    setMode(Mode::OnButton);

    QGroupBox* criteria = addRadio(
        QStringLiteral("consulta"), QStringLiteral(" Consulta "),
        {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Data Cad"),
         QStringLiteral("Dia Aniv"), QStringLiteral("Situação"), QStringLiteral("Pesquisa"),
         QStringLiteral("Sexo"), QStringLiteral("Estado Civil")},
        0, 4);
    setOnChange(QStringLiteral("consulta"), OnChange::Clear);

    newChoiceRow();
    codeFirst_ = new QLineEdit(this);
    codeFirst_->setValidator(new QIntValidator(0, 999999999, codeFirst_));
    codeFirst_->setToolTip(QStringLiteral("Código inicial"));
    codeLast_ = new QLineEdit(this);
    codeLast_->setValidator(new QIntValidator(0, 999999999, codeLast_));
    codeLast_->setToolTip(QStringLiteral("Código final"));
    addChoice(QStringLiteral("codIni"), codeFirst_, QStringLiteral("Código"));
    addChoice(QStringLiteral("codFim"), codeLast_, QStringLiteral("a"));
    QComboBox* nameFirst = addItems(QStringLiteral("nomeIni"), QStringLiteral("Nome"),
                                    visitorsearch::nameLetters(), 0);
    nameFirst->setToolTip(QStringLiteral("Nome Inicial"));
    QComboBox* nameLast =
        addItems(QStringLiteral("nomeFim"), QStringLiteral("a"), visitorsearch::nameLetters(), 0);
    nameLast->setToolTip(QStringLiteral("Nome Final"));
    newChoiceRow();
    DateRangePicker* dates = addDateRange(QStringLiteral("datas"), QStringLiteral("Data Inicial"),
                                          QStringLiteral("Data Final"));
    DayMonthRangePicker* days = addDayMonthRange(
        QStringLiteral("dias"), QStringLiteral("Dia Inicio"), QStringLiteral("Dia fim"));
    newChoiceRow();
    LookupChoiceCombo* situation =
        addLookup(QStringLiteral("situacao"), QStringLiteral("Opção Situação"),
                  QStringLiteral("VisitaSitu"), QStringLiteral("Cod"), QStringLiteral("Nome"));
    LookupChoiceCombo* sex =
        addLookup(QStringLiteral("sexo"), QStringLiteral("Sexo"), QStringLiteral("Sexo"),
                  QStringLiteral("Cod"), QStringLiteral("Nome"));
    LookupChoiceCombo* marital =
        addLookup(QStringLiteral("estado"), QStringLiteral("Estado Civil"),
                  QStringLiteral("EstadoCivil"), QStringLiteral("Cod"), QStringLiteral("Nome"));
    newChoiceRow();
    QStringList fields = visitorsearch::textFields();
    fields.prepend(QString());
    QComboBox* field = addItems(QStringLiteral("campo"), QStringLiteral("Campo"), fields, 0);
    text_ = new QLineEdit(this);
    text_->setToolTip(QStringLiteral("Texto da Pesquisa"));
    addChoice(QStringLiteral("texto"), text_, QStringLiteral("Texto da Pesquisa"));
    QGroupBox* form = addRadio(QStringLiteral("forma"), QStringLiteral("&Forma de Pesquisa "),
                               visitorsearch::formCaptions(), 0, 4);
    setOnChange(QStringLiteral("forma"), OnChange::Nothing);

    inputs_ = {{codeFirst_, codeLast_},
               {nameFirst, nameLast},
               {dates},
               {days},
               {situation},
               {field, text_, form},
               {sex},
               {marital}};
    for (QAbstractButton* b : criteria->findChildren<QAbstractButton*>())
        connect(b, &QAbstractButton::toggled, this, [this] { enableInputs(); });
    enableInputs();

    addSearchButton(QStringLiteral("Pesquisa"));
    addSearch(QStringLiteral("tudo"), [](const QueryChoices&) {
        const visitorsearch::Result all = visitorsearch::all();
        return QueryCondition(all.where, all.order, all.label);
    });
    addSearchButton(QStringLiteral("Ver Tudo"), QStringLiteral("tudo"));
    setCondition([this](const QueryChoices& c) { return condition(c); });
    setDescriptionPanel(QStringLiteral("Pesquisando ..."));

    const ChurchIdentity church = reportChurch(*tab.TbOrvel);
    const auto header = [church](const QueryReportRequest& r) {
        return ListReportBuilder(kTitle).secretaryHeader(church).subtitle(r.description);
    };
    QueryList* visits = addList(QStringLiteral("visitas"),
                                {QStringLiteral("Select *"), QStringLiteral("From Visita"),
                                 QStringLiteral("Where 1 = 0"), QStringLiteral("Order By Nome")});
    addPlaceLookups(*visits->dataset());
    visits->column(QStringLiteral("Cod"), QStringLiteral("Cod"), 60)
        .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 260)
        .column(QStringLiteral("DataCad"), QStringLiteral("DataCad"), 90)
        .column(QStringLiteral("DataNasc"), QStringLiteral("DataNasc"), 90)
        .report(QStringLiteral("Atividades"),
                [church](const QueryReportRequest& r) { return visitorCards(church, r, true); })
        .report(QStringLiteral("Nome"),
                [header](const QueryReportRequest& r) {
                    return header(r)
                        .column(QStringLiteral("Codigo"), QStringLiteral("Cod"), 15)
                        .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 60)
                        .column(QStringLiteral("Endereço"), QStringLiteral("Endereco"), 60)
                        .column(QStringLiteral("Fone"), QStringLiteral("Fone"), 25)
                        .column(QStringLiteral("Celular"), QStringLiteral("Celular"), 25)
                        .build(std::make_shared<DatasetReportSource>(r.rows));
                })
        .report(QStringLiteral("Visitantes"),
                [church](const QueryReportRequest& r) { return visitorCards(church, r, false); })
        .report(QStringLiteral("Data"), [header](const QueryReportRequest& r) {
            return header(r)
                .column(QStringLiteral("Codigo"), QStringLiteral("Cod"), 15)
                .column(QStringLiteral("Nome"), QStringLiteral("Nome"), 60)
                .column(QStringLiteral("Data Cad."), QStringLiteral("DataCad"), 22, kDate)
                .column(QStringLiteral("Fone"), QStringLiteral("Fone"), 25)
                .column(QStringLiteral("Celular"), QStringLiteral("Celular"), 25)
                .column(QStringLiteral("Data Nasc."), QStringLiteral("DataNasc"), 22, kDate)
                .build(std::make_shared<DatasetReportSource>(r.rows));
        });
    if (QAction* print = printTool())
        print->setToolTip(QStringLiteral("Relratório"));

    QAction* labels = addTool(QStringLiteral("Etiquetas"), [this] { printLabels(2); });
    auto* labelMenu = new QMenu(this);
    labelMenu->addAction(QStringLiteral("2 Colunas"), this, [this] { printLabels(2); });
    labelMenu->addAction(QStringLiteral("3 Colunas"), this, [this] { printLabels(3); });
    labels->setMenu(labelMenu);
    resize(820, 660);
}

// Uses click() so that the button emits the same signals as under a user's click, and
// enableInputs() follows through toggled. An index outside the buttons is ignored. The method
// relies on findChildren() giving the buttons in caption order.
void TFVisitasRel::chooseCriterion(int index) {
    auto* group = choices().widgetAs<QGroupBox>(QStringLiteral("consulta"));
    const QList<QRadioButton*> buttons = group->findChildren<QRadioButton*>();
    if (index >= 0 && index < buttons.size())
        buttons.at(index)->click();
}

// Enables the entry of inputs_ whose index is the chosen button and disables the others. With
// "Sexo" chosen the index is 6, so its combo is enabled and the other seven entries are not.
// Disabled inputs keep their contents and their place on the screen, apart from the search form,
// which is hidden as well.
void TFVisitasRel::enableInputs() {
    const int chosen = choices().index(QStringLiteral("consulta"));
    for (int i = 0; i < inputs_.size(); ++i)
        for (QWidget* w : inputs_.at(i)) {
            w->setEnabled(i == chosen);
            if (qobject_cast<QGroupBox*>(w) && i == 5)
                w->setVisible(i == chosen);  // the search form only for "Pesquisa"
        }
}

// Fills a Request from the inputs of the chosen criterion and lets visitorsearch::build() turn it
// into the SQL condition, its order and its label. Meanwhile first, last and list remember which
// inputs were read, so that a refusal can name the one to focus: ranges set first and last, the
// other criteria set list.
QueryCondition TFVisitasRel::condition(const QueryChoices& c) const {
    const int chosen = c.index(QStringLiteral("consulta"));
    visitorsearch::Request r;
    // An index outside the list, such as -1, falls back to By::Code.
    r.by = kCriteria.value(chosen, By::Code);
    QString first;
    QString last;
    QString list;
    switch (r.by) {
        case By::Code:
            r.first = codeFirst_->text();
            r.last = codeLast_->text();
            first = QStringLiteral("codIni");
            last = QStringLiteral("codFim");
            break;
        case By::Name:
            r.first = c.text(QStringLiteral("nomeIni"));
            r.last = c.text(QStringLiteral("nomeFim"));
            first = QStringLiteral("nomeIni");
            last = QStringLiteral("nomeFim");
            break;
        case By::Registration: {
            auto* picker = c.widgetAs<DateRangePicker>(QStringLiteral("datas"));
            bool ok = false;
            r.first = parseTypedDate(picker->firstText(), &ok);
            r.last = parseTypedDate(picker->lastText(), &ok);
            first = last = QStringLiteral("datas");
            break;
        }
        case By::Birthday: {
            auto* picker = c.widgetAs<DayMonthRangePicker>(QStringLiteral("dias"));
            r.first = picker->firstText();
            r.last = picker->lastText();
            first = last = QStringLiteral("dias");
            break;
        }
        case By::Situation:
        case By::Sex:
        case By::MaritalStatus: {
            // These three criteria differ only in the combo they read, so one branch serves them.
            // For By::Sex the name becomes "sexo", and both the key and the shown text come from
            // that combo.
            list = r.by == By::Situation ? QStringLiteral("situacao")
                   : r.by == By::Sex     ? QStringLiteral("sexo")
                                         : QStringLiteral("estado");
            r.key = c.key(list);
            r.keyName = c.text(list);
            break;
        }
        case By::Text:
            r.field = c.text(QStringLiteral("campo"));
            r.text = text_->text();
            // A negative index becomes 0, so the cast then yields the form numbered 0 and never a
            // negative value.
            r.form = visitorsearch::Form(qMax(0, c.index(QStringLiteral("forma"))));
            list = QStringLiteral("campo");
            break;
    }
    try {
        const visitorsearch::Result result = visitorsearch::build(r);
        return QueryCondition(result.where, result.order, result.label);
    } catch (const RuleError& e) {
        // Starts from list, which is empty for the range criteria, and moves to one end of the
        // range when the error names it. For codes an error in the last value gives "codFim"; for
        // dates both ends give "datas", since one widget holds both.
        QString focus = list;
        if (e.field() == visitorsearch::kFirst)
            focus = first;
        else if (e.field() == visitorsearch::kLast)
            focus = last;
        throw QueryRefusal(e.message(), focus, Desktop::Kind::Information);
    }
}

// Prints the visitors now in the list. A value of 3 picks the three-column sheet and any other
// number the two-column one. The labels use Bair_ro, the looked-up name, because CdBairro holds
// only a code.
void TFVisitasRel::printLabels(int columns) {
    QueryList* visits = list();
    const LabelSheetGeometry geometry = columns == 3 ? LabelSheetGeometry::letterThreeColumns()
                                                     : LabelSheetGeometry::letterTwoColumns();
    const DatasetReportSource rows(*visits->dataset());
    auto sheet = addressLabels(
        QStringLiteral("Etiquetas de Visitantes"), geometry,
        {{QStringLiteral("Nome"), QStringLiteral("Endereco"), QStringLiteral("Bair_ro")}}, rows);
    // Three columns leave less width for each label, hence the smaller type. It has to be set
    // before preview() shows the sheet.
    if (columns == 3)
        sheet->setDefaultFont(QFont(QStringLiteral("Arial"), 7));
    desktop().preview(*sheet, this);
}

// ------------------------------------------------------------------ export

TFExportaVisitas::TFExportaVisitas(TTab& tab, QWidget* parent) : QueryScreen(tab.db(), parent) {
    setObjectName(QStringLiteral("FExportaVisitas"));
    setWindowTitle(QStringLiteral("Exporta Visitantes"));
    setExportCaption(QStringLiteral("Exportar para Excel"));
    setExportFolder(preparedExportFolder(TTab::programSettings()));
    setCondition([](const QueryChoices&) { return QueryCondition(SqlCondition(), QString()); });
    setSearchOnOpen(true);
    QueryList* visits = addList(QStringLiteral("visitas"),
                                {QStringLiteral("Select *"), QStringLiteral("From Visita"),
                                 QStringLiteral("Where 1 = 1"), QStringLiteral("Order By Nome")});
    Dataset& rows = *visits->dataset();
    addPlaceLookups(rows);
    rows.addKeyLookup(QStringLiteral("Se_xo"), QStringLiteral("CdSexo"), QStringLiteral("Sexo"),
                      QStringLiteral("Cod"), QStringLiteral("Nome"));
    rows.addKeyLookup(QStringLiteral("Estado_Civil"), QStringLiteral("CdEstadoCivil"),
                      QStringLiteral("EstadoCivil"), QStringLiteral("Cod"), QStringLiteral("Nome"));
    rows.addKeyLookup(QStringLiteral("Situ_acao"), QStringLiteral("CdSituacao"),
                      QStringLiteral("VisitaSitu"), QStringLiteral("Cod"), QStringLiteral("Nome"));
    const QList<QPair<QString, QString>> columns = {{"Cod", "Cod"},
                                                    {"Nome", "Nome"},
                                                    {"Se_xo", "Sexo"},
                                                    {"Estado_Civil", "Estado Civ"},
                                                    {"Endereco", "Endereco"},
                                                    {"Bair_ro", "Bairro"},
                                                    {"Cida_de", "Cidade"},
                                                    {"U_F", "UF"},
                                                    {"Cep", "Cep"},
                                                    {"DataNasc", "DataNasc"},
                                                    {"DiaAniv", "DiaAniv"},
                                                    {"DataCad", "DataCad"},
                                                    {"Fone", "Fone"},
                                                    {"Celular", "Celular"},
                                                    {"Obs", "Obs"},
                                                    {"Email", "Email"},
                                                    {"ApresentadoPor", "ApresentadoPor"},
                                                    {"Situ_acao", "Situação"}};
    QList<QueryList::ExportColumn> sheet;
    for (const auto& [field, caption] : columns) {
        visits->column(field, caption);
        const bool date = field.startsWith(QLatin1String("Data"));
        sheet << QueryList::ExportColumn{field, caption,
                                         date ? SheetColumn::Kind::Date : SheetColumn::Kind::Text};
    }
    visits->exportAs(QStringLiteral("Visitantes"), sheet);
    resize(1000, 600);
}
