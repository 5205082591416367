/*
 * Counts roll-call marks over a range of days and shows them as bars, labels, lists and a line
 * chart. The constructor builds the queries, widgets and connections, then fills the group picker.
 * A button runs Compute, which turns the dates, group and kind of person into a condition, reopens
 * the meeting list with it and hands that list to attendance::compute. The result feeds showCounts
 * and showSeries and stays in counts_, last_ and lastGroupName_ for printing. Moving through the
 * meeting list refills both roll-call lists through showMarks.
 */
#include "cells/attendance_chart_screen.h"

#include "database/tab.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/dialect.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/desktop.h"
#include "ui/formats.h"
#include "ui/printable_document.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

const QString kCod = QStringLiteral("Cod");
const QString kNome = QStringLiteral("Nome");

// The bars in the order they are drawn, with their colours.
const int kBarCodes[4] = {rollcall::kPresent, rollcall::kAbsent, rollcall::kExcused,
                          rollcall::kUnmarked};
// Pairs with kBarCodes by position. Loops over the bars run in this drawing order, while LblCount,
// LblPercent and byCode are indexed by the code itself, so the two indexes must not be mixed.
const QColor kBarColors[4] = {Qt::green, Qt::red, Qt::yellow, Qt::cyan};

// Returns the widget it was given with its concrete type, so creating, naming and storing it fit
// in one expression.
template <class W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// The charts as they stand, on one A4 landscape page under the screen's
// caption, with the figures also written out as text.
class ChartDocument : public PrintableDocument {
public:
    // Keeps plain pointers to the chart widgets without owning them, so they must outlive the
    // document: render reads them.
    ChartDocument(QString title, QStringList lines, QList<QWidget*> charts)
        : title_(std::move(title)), lines_(std::move(lines)), charts_(std::move(charts)) {}
    QString documentTitle() const override { return title_; }
    QPageLayout pageLayout() const override {
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                           QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    }
    // Places everything in the device's own pixels. On a page 2000 high a line is 50, so the title
    // fills 0 to 75 and the first figure starts at 50 + 75 = 125. The seven figures
    // BtnImprimirClick passes bring y to 575, and the charts start at 675.
    int render(QPagedPaintDevice& device) override {
        QPainter p(&device);
        const QRect page = p.viewport();
        const int line = page.height() / 40;
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(line);
        font.setBold(true);
        p.setFont(font);
        int y = line;
        p.drawText(QRect(0, 0, page.width(), line * 3 / 2), Qt::AlignLeft, title_);
        font.setBold(false);
        p.setFont(font);
        for (const QString& text : lines_) {
            y += line * 3 / 2;
            p.drawText(QRect(0, y, page.width(), line * 3 / 2), Qt::AlignLeft, text);
        }
        y += line * 2;
        // The minimum of 1 avoids a division by zero when no chart is given. Two charts on a page
        // 2800 wide get 1400 each, less one text line as the gap between them.
        const int width = page.width() / std::max<qsizetype>(1, charts_.size());
        int x = 0;
        for (QWidget* chart : charts_) {
            // Takes the widget as it looks now, so the charts must already show the figures that
            // the text lines report.
            const QPixmap picture = chart->grab();
            const QRect place(x, y, width - line, page.height() - y);
            // Source and target rectangles have the same size, so the picture, already scaled with
            // its proportions kept, is not stretched a second time.
            p.drawPixmap(
                place, picture.scaled(place.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation),
                QRect(QPoint(0, 0), place.size()));
            x += width;
        }
        return 1;
    }

private:
    QString title_;
    QStringList lines_;
    QList<QWidget*> charts_;
};

}  // namespace

// Any code other than the first three gets the caption of the unmarked rows, so an unexpected
// value still has a text.
QString AttendanceChartScreen::codeCaption(int code) {
    switch (code) {
        case rollcall::kPresent:
            return QStringLiteral("Presente");
        case rollcall::kAbsent:
            return QStringLiteral("Faltou");
        case rollcall::kExcused:
            return QStringLiteral("Justificou");
        default:
            return QStringLiteral("Não Confirmado");
    }
}

// Expects a figure already on the percent scale; nothing is multiplied here. The labels and the
// printed page share it, so both write percentages alike.
QString AttendanceChartScreen::percentText(double percent) {
    return formats::amount(percent) + QStringLiteral(" %");
}

// Serves both models: table names, noun and captions come from the model, and isCells() picks the
// object name and the group column. The datasets come first because the grids bind to them, and
// the picker is filled last.
AttendanceChartScreen::AttendanceChartScreen(TTab& tab, const GroupModel& model, QWidget* parent)
    : Screen(parent), tab_(tab), model_(model) {
    setWindowTitle(model.chartCaption);
    setObjectName(model.isCells() ? QStringLiteral("FCelulaGrafico")
                                  : QStringLiteral("FEscolaGrafico"));
    Database& db = tab.db();

    groups_ = new Dataset(db, this);
    groups_->sql().setLines(
        {QStringLiteral("Select Cod, Nome"), QStringLiteral("From ") + model.groupTable,
         QStringLiteral("Where 1 = 1"), QStringLiteral("Order By ") + Dialect::fold(kNome)});
    // The third line is a placeholder that matches no row; Compute replaces it by its index, 2. A
    // line inserted above it would make that replacement hit the wrong one.
    meetings_ = new Dataset(db, this);
    meetings_->sql().setLines({QStringLiteral("Select * "),
                               QStringLiteral("From ") + model.meetingTable,
                               QStringLiteral("Where 1 = 0"), QStringLiteral("Order by Data")});
    const QString groupColumn =
        model.isCells() ? QStringLiteral("Celula") : QStringLiteral("Classe");
    // The group's name from the list the picker shows, not a query per group.
    meetings_->addCalculated(groupColumn, ColType::Text, groupColumn);
    // Runs long after the constructor has returned, so it reads the member model_ and holds
    // groupColumn by value. A code missing from groupNames_ gives an empty name.
    meetings_->calcFields = [this, groupColumn](Dataset& row) {
        row.setCalculated(groupColumn, groupNames_.value(row.value(model_.groupKey).toInt()));
    };
    meetings_->setDisplayFormat(QStringLiteral("Data"), QStringLiteral("dd/MM/yyyy HH:mm"));
    // Both roll-call lists have this shape: the rows of one meeting, given later as a parameter by
    // showMarks, with lookups for the person and the mark. It captures by reference and so can be
    // called only while the constructor runs.
    auto marks = [&](const QString& table, const QString& personKey, const QString& personTable,
                     const QString& personKeyColumn, const QString& personCaption,
                     const QString& markNames) {
        auto* ds = new Dataset(db, this);
        ds->sql().setLines({QStringLiteral("Select * "), QStringLiteral("From ") + table,
                            QStringLiteral("Where CdData = ?"), QStringLiteral("Order by Cod")});
        // The person column has the same name in both lists, whatever key and table lie behind it,
        // so both grids bind alike.
        ds->addKeyLookup(QStringLiteral("Pes_soa"), personKey, personTable, personKeyColumn, kNome,
                         personCaption);
        ds->addKeyLookup(QStringLiteral("Cha_mada"), QStringLiteral("CdChamada"), markNames, kCod,
                         kNome, QStringLiteral("Chamada"));
        return ds;
    };
    // Members are found by Registro in Membros, friends by Cod in the model's own table.
    memberMarks_ = marks(model.memberMarkTable, QStringLiteral("CdMembro"),
                         QStringLiteral("Membros"), QStringLiteral("Registro"),
                         QStringLiteral("Membro"), QStringLiteral("CelulaChamada"));
    friendMarks_ = marks(model.friendMarkTable, QStringLiteral("CdAmigo"), model.friendTable, kCod,
                         QStringLiteral("Amigo Frequentador"), model.friendMarkNames);

    // --- choices ----------------------------------------------------------------
    auto* layout = new QVBoxLayout(this);
    auto* choices = new QHBoxLayout;
    auto* form = new QFormLayout;
    EdtDataIni = named(new DbDateEdit, QStringLiteral("EdtDataIni"));
    EdtDataFim = named(new DbDateEdit, QStringLiteral("EdtDataFim"));
    // Starts with the thirty days up to today, for example 1 March to 31 March, so both dates are
    // valid from the start.
    EdtDataIni->setDate(tab.today().addDays(-30));
    EdtDataFim->setDate(tab.today());
    form->addRow(QStringLiteral("Data Inicial"), EdtDataIni);
    form->addRow(QStringLiteral("Data Final"), EdtDataFim);
    CmbGrupo = named(new QComboBox, QStringLiteral("CmbGrupo"));
    CmbGrupo->setMinimumWidth(240);
    form->addRow(model.noun, CmbGrupo);
    choices->addLayout(form);
    auto* buttons = new QVBoxLayout;
    // While this is ticked, Compute does not read the picker and counts every group.
    ChkVerTodos = named(new QCheckBox(QStringLiteral("Ver Todos")), QStringLiteral("ChkVerTodos"));
    ChkVerTodos->setChecked(true);
    buttons->addWidget(ChkVerTodos);
    auto* row = new QHBoxLayout;
    BtnTodos = named(new QPushButton(QStringLiteral("Todos")), QStringLiteral("BtnTodos"));
    BtnMembros = named(new QPushButton(QStringLiteral("Membros")), QStringLiteral("BtnMembros"));
    BtnAmigos = named(new QPushButton(QStringLiteral("Amigos")), QStringLiteral("BtnAmigos"));
    BtnImprimir = named(new QToolButton, QStringLiteral("BtnImprimir"));
    BtnImprimir->setText(QStringLiteral("Imprimir"));
    // The casts give the braced list one element type; the mix of push buttons and a tool button
    // would not deduce one.
    for (QWidget* b : {static_cast<QWidget*>(BtnTodos), static_cast<QWidget*>(BtnMembros),
                       static_cast<QWidget*>(BtnAmigos), static_cast<QWidget*>(BtnImprimir)})
        row->addWidget(b);
    buttons->addLayout(row);
    choices->addLayout(buttons);
    choices->addStretch();
    layout->addLayout(choices);

    // clicked comes from the user, not from setChecked, so ticking the box in code does not clear
    // the picker.
    connect(ChkVerTodos, &QCheckBox::clicked, this, &AttendanceChartScreen::ChkVerTodosClick);
    // The three buttons differ only in whom they count; the dates and the group are read when
    // Compute runs.
    connect(BtnTodos, &QPushButton::clicked, this, [this] { Compute(attendance::Who::All); });
    connect(BtnMembros, &QPushButton::clicked, this, [this] { Compute(attendance::Who::Members); });
    connect(BtnAmigos, &QPushButton::clicked, this, [this] { Compute(attendance::Who::Friends); });
    connect(BtnImprimir, &QToolButton::clicked, this, &AttendanceChartScreen::BtnImprimirClick);

    // --- results ----------------------------------------------------------------
    auto* results = new QGridLayout;
    GridReunioes = named(new DbGrid, QStringLiteral("GridReunioes"));
    GridReunioes->bind(meetings_, {groupColumn, QStringLiteral("Data")});
    GridPresMem = named(new DbGrid, QStringLiteral("GridPresMem"));
    GridPresMem->bind(memberMarks_, {QStringLiteral("Pes_soa"), QStringLiteral("Cha_mada")});
    GridPresAmig = named(new DbGrid, QStringLiteral("GridPresAmig"));
    GridPresAmig->bind(friendMarks_, {QStringLiteral("Pes_soa"), QStringLiteral("Cha_mada")});
    results->addWidget(GridReunioes, 0, 0);
    results->addWidget(GridPresMem, 0, 1);
    results->addWidget(GridPresAmig, 0, 2);

    auto* chart = new QChart;
    chart->setTitle(model.chartCaption);
    auto* series = new QBarSeries;
    for (int i = 0; i < 4; ++i) {
        // Each set holds one value, appended as 0 so that showCounts has an index 0 to replace.
        // The series takes over the sets, the chart the series and the view the chart, so bars_
        // must not be deleted by hand.
        bars_[i] = new QBarSet(codeCaption(kBarCodes[i]));
        bars_[i]->setColor(kBarColors[i]);
        *bars_[i] << 0;
        series->append(bars_[i]);
    }
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    chart->addSeries(series);
    auto* axis = new QValueAxis;
    axis->setLabelFormat(QStringLiteral("%d"));
    // The axis has to belong to the chart before the series can be attached to it.
    chart->addAxis(axis, Qt::AlignLeft);
    series->attachAxis(axis);
    chart->legend()->setAlignment(Qt::AlignBottom);
    Grafico = named(new QChartView(chart), QStringLiteral("Grafico"));
    Grafico->setMinimumHeight(260);

    auto* chartBox = new QVBoxLayout;
    auto* countRow = new QHBoxLayout;
    auto* percentRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        const int code = kBarCodes[i];
        // Labels are stored by code but added to the row in drawing order, which keeps them in the
        // order of the bars. The arrays have four places, so each code must lie from 0 to 3.
        LblCount[code] =
            named(new QLabel(QStringLiteral("0")), QStringLiteral("LblQtd%1").arg(code));
        LblPercent[code] = named(new QLabel(percentText(0)), QStringLiteral("LblPerc%1").arg(code));
        LblCount[code]->setAlignment(Qt::AlignCenter);
        LblPercent[code]->setAlignment(Qt::AlignCenter);
        countRow->addWidget(LblCount[code]);
        percentRow->addWidget(LblPercent[code]);
    }
    chartBox->addLayout(countRow);
    chartBox->addWidget(Grafico, 1);
    chartBox->addLayout(percentRow);
    LblTotal =
        named(new QLabel(QStringLiteral("Total de Registros : 0")), QStringLiteral("LblTotal"));
    chartBox->addWidget(LblTotal);
    // The bar chart with its labels spans the first two columns, under the meetings and the
    // members' marks; the line chart takes the third.
    results->addLayout(chartBox, 1, 0, 1, 2);

    auto* lines = new QChart;
    lines->setTitle(QStringLiteral("Presença por Reunião"));
    lines->legend()->setAlignment(Qt::AlignBottom);
    GraficoReunioes = named(new QChartView(lines), QStringLiteral("GraficoReunioes"));
    GraficoReunioes->setMinimumHeight(260);
    results->addWidget(GraficoReunioes, 1, 2);
    layout->addLayout(results, 1);

    connect(meetings_, &Dataset::currentChanged, this, [this] { showMarks(); });
    attempt([this] {
        groups_->open();
        // Each item carries the group's code as its data, which Compute reads back, and the same
        // pass fills the names that the meeting grid shows.
        for (int r = 0; r < groups_->recordCount(); ++r) {
            const QString name = groups_->valueAt(r, groups_->fieldIndex(kNome)).toString();
            const QVariant cod = groups_->valueAt(r, groups_->fieldIndex(kCod));
            CmbGrupo->addItem(name, cod);
            groupNames_.insert(cod.toInt(), name);
        }
    });
    // A combo box selects its first item by itself when it is filled. Clearing that keeps a group
    // nobody picked from being counted.
    CmbGrupo->setCurrentIndex(-1);
    resize(1100, 700);
}

// Deletes the widgets while the members and datasets still exist. Left to the base destructor, the
// datasets, created first, would go before the grids bound to them. Direct children are enough,
// since each takes its own children along.
AttendanceChartScreen::~AttendanceChartScreen() {
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

// Clears the picker on ticking and on unticking, so after unticking Compute asks for a group until
// one is chosen.
void AttendanceChartScreen::ChkVerTodosClick() {
    CmbGrupo->setCurrentIndex(-1);
}

// Checks the input first and stops at the first problem with the focus on the field concerned.
// When no meeting is found it returns before counts_ and last_ change, so printing still has the
// previous result.
void AttendanceChartScreen::Compute(attendance::Who who) {
    const struct {
        DbDateEdit* edit;
        QString message;
    } dates[] = {{EdtDataIni, QStringLiteral("Data Inicial Invlálida!")},
                 {EdtDataFim, QStringLiteral("Data Final Invlálida!")}};
    for (const auto& d : dates) {
        if (!d.edit->date().isValid()) {
            d.edit->setFocus();
            desktop().warning(d.message, QString(), this);
            return;
        }
    }
    attendance::Choice choice;
    choice.range = DateRange{EdtDataIni->date(), EdtDataFim->date()};
    choice.who = who;
    // With all groups wanted, choice.group keeps its default; the test for a value above 0 further
    // down tells the two cases apart when the name is stored.
    if (!ChkVerTodos->isChecked()) {
        if (CmbGrupo->currentIndex() < 0) {
            CmbGrupo->setFocus();
            desktop().information(attendance::chooseGroupText(model_), QString(), this);
            return;
        }
        choice.group = CmbGrupo->currentData().toInt();
    }
    attempt([&] {
        // The condition's text and its parameters belong together: the placeholders in the line
        // must match the values set next, so both are replaced before the list is opened.
        const SqlCondition where = attendance::meetingCondition(model_, choice, QString());
        meetings_->sql().setLine(2, where.whereLine());
        meetings_->setParams(where.params);
        meetings_->open();
        if (meetings_->isEmpty()) {
            desktop().information(attendance::noMeetingsText(), QString(), this);
            return;
        }
        const attendance::Result result = attendance::compute(tab_.db(), model_, choice, meetings_);
        // Stored together, so the figures, the choice and the group name that BtnImprimirClick
        // prints come from the same run.
        counts_ = result.counts;
        last_ = choice;
        lastGroupName_ = choice.group > 0 ? CmbGrupo->currentText() : QStringLiteral("Todos");
        showCounts();
        showSeries(result.meetings);
        // Called outright, so the roll-call lists match the current meeting even if reopening the
        // list reported no move.
        showMarks();
    });
}

void AttendanceChartScreen::showCounts() {
    for (int i = 0; i < 4; ++i) {
        const int code = kBarCodes[i];
        bars_[i]->replace(0, counts_.byCode[size_t(code)]);
        LblCount[code]->setText(QString::number(counts_.byCode[size_t(code)]));
        LblPercent[code]->setText(percentText(counts_.percent(code)));
    }
    // The axis runs to the total, not to the tallest bar, so a height shows a share: 30 marks of
    // 40 reach three quarters. The minimum of 1 keeps the range from collapsing when nothing was
    // counted.
    auto* axis = qobject_cast<QValueAxis*>(Grafico->chart()->axes(Qt::Vertical).value(0));
    if (axis)
        axis->setRange(0, std::max(1, counts_.total));
    LblTotal->setText(QStringLiteral("Total de Registros : ") + QString::number(counts_.total));
}

// Rebuilds the line chart from nothing on each run, with one line per code and one point per
// meeting. Meetings are numbered from 1 in the order of the list, not spaced by date.
void AttendanceChartScreen::showSeries(const QList<attendance::MeetingCounts>& series) {
    QChart* chart = GraficoReunioes->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    auto* x = new QValueAxis;
    x->setLabelFormat(QStringLiteral("%d"));
    x->setTitleText(QStringLiteral("Reunião"));
    // Five meetings give 1 to 5; a single one still gives 1 to 2, because a range needs some
    // width.
    x->setRange(1, std::max<qsizetype>(2, series.size()));
    auto* y = new QValueAxis;
    y->setLabelFormat(QStringLiteral("%d"));
    int top = 1;
    // Both axes join the chart before the loop, and each line joins before it is attached, as
    // attaching needs both to be in the chart.
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (int i = 0; i < 4; ++i) {
        const int code = kBarCodes[i];
        auto* line = new QLineSeries;
        line->setName(codeCaption(code));
        // Position 2 is the yellow one, drawn darker as a line than as a bar; a factor of 100
        // leaves the other colours unchanged.
        line->setColor(kBarColors[i].darker(i == 2 ? 130 : 100));
        for (int m = 0; m < series.size(); ++m) {
            const int n = series.at(m).byCode[size_t(code)];
            line->append(m + 1, n);
            // Follows the highest point over all four lines: values of 3, 8 and 5 give an axis
            // from 0 to 8, and all zeros give 0 to 1.
            top = std::max(top, n);
        }
        chart->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
    }
    y->setRange(0, top);
}

// Without an open or found meeting the code 0 is used, so the lists are reopened for it and do not
// keep the marks of the meeting shown before.
void AttendanceChartScreen::showMarks() {
    const QVariant meeting =
        meetings_->isOpen() && !meetings_->isEmpty() ? meetings_->value(kCod) : QVariant(0);
    attempt([&] {
        for (Dataset* ds : {memberMarks_, friendMarks_}) {
            ds->setParams({meeting});
            ds->open();
        }
    });
}

void AttendanceChartScreen::BtnImprimirClick() {
    // Until a Compute has found meetings, last_ still holds its default range, which this test
    // looks for. Compute stores a range only when both dates are valid.
    if (last_.range.isOpen()) {
        desktop().information(attendance::noMeetingsText(), QString(), this);
        return;
    }
    QStringList lines;
    // The text comes from the stored result, not from the fields, so dates or a group changed
    // since the last run do not alter the page.
    lines << last_.range.describe();
    lines << model_.noun + QStringLiteral(": ") + lastGroupName_;
    for (int code : kBarCodes)
        lines << codeCaption(code) + QStringLiteral(": ") +
                     QString::number(counts_.byCode[size_t(code)]) + QStringLiteral(" (") +
                     percentText(counts_.percent(code)) + QLatin1Char(')');
    lines << QStringLiteral("Total de Registros : ") + QString::number(counts_.total);
    // The document is a local object that borrows both chart views, so the preview has it only for
    // the length of this call.
    ChartDocument document(model_.chartCaption, lines, {Grafico, GraficoReunioes});
    desktop().preview(document, this);
}
