#include "records/commemorations_screen.h"

#include "database/tab.h"
#include "records/record_reports.h"
#include "host/secretary_church.h"

#include "data/db_error.h"
#include "report/report.h"
#include "report/secretary_report_header.h"
#include "ui/db_line_edit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kDayMonth = QStringLiteral("dd/MM");

// The box is made without a parent; the layout or area it is added to takes it over.
QLineEdit* dayMonthEdit(const QString& name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setInputMask(QStringLiteral("99/99;_"));
    edit->setMaximumWidth(70);
    return edit;
}

}  // namespace

// Sets up the editors and the counter before connecting the dataset's signals, since showDay and
// showWindows write to them.
TFDataComen::TFDataComen(TTab& tab, QWidget* parent)
    : RegisterScreen(parent), tab_(tab), dates_(new Dataset(tab.db(), this)) {
    setObjectName(QStringLiteral("FDataComen"));
    setWindowTitle(QStringLiteral("Datas Comemorativas"));
    setTools(Print | Exit);
    dates_->setTable(QStringLiteral("Comemoracao"));
    dates_->setOrder(QStringLiteral("Data, Comemoracao"));
    // Matches no rows, so opening the dataset does not load the whole table before the first
    // window is set.
    dates_->setFilter(QStringLiteral("1 = 0"));

    RegisterArea* area = addArea(dates_);
    area->addText(QStringLiteral("Comemoracao"), QStringLiteral("Comemoracao"));
    EdData = dayMonthEdit(QStringLiteral("EdData"));
    area->addRow(QStringLiteral("Data"), EdData);
    area->setList({QStringLiteral("Data"), QStringLiteral("Comemoracao")});
    area->setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                       DbNavigator::Delete | DbNavigator::Post | DbNavigator::Cancel);
    area->setRemoveQuestion(QStringLiteral("Excluir esta data?"));
    // The day and month typed are kept in the reference year.
    area->beforeSave([this](Dataset& row) {
        // A day that does not exist, such as 30/02, raises the error before Data is changed. 29/02
        // passes, because the reference year is a leap year.
        const QDate day = commemorations::fromTyped(EdData->text());
        if (!day.isValid())
            throw RuleError(commemorations::invalidDayMessage(EdData->text()), QString());
        row.setValue(QStringLiteral("Data"), day);
    });
    area->afterSave(
        [this](Dataset&) { LbContador->setText(QString::number(dates_->recordCount())); });
    // textEdited fires for typing only, not for setText(), so showing another row's day does not
    // put that row in edit.
    connect(EdData, &QLineEdit::textEdited, this, &TFDataComen::takeDay);

    CmbMes = new QComboBox(this);
    CmbMes->setObjectName(QStringLiteral("CmbMes"));
    // The position is the month number given to month(): "Ano" is 0, the whole year, and
    // "Fevereiro" is 2.
    CmbMes->addItems({"Ano", "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho",
                      "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"});
    // No month is selected at first, because the opening view is a span around today and not a
    // month.
    CmbMes->setCurrentIndex(-1);
    EdInicio = dayMonthEdit(QStringLiteral("EdInicio"));
    EdFinal = dayMonthEdit(QStringLiteral("EdFinal"));
    auto* ver = new QPushButton(QStringLiteral("Ver"), this);
    ver->setObjectName(QStringLiteral("BtnVer"));
    LbContador = new QLabel(QStringLiteral("0"), this);
    LbContador->setObjectName(QStringLiteral("counter"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Mês"), this));
    row->addWidget(CmbMes);
    row->addWidget(new QLabel(QStringLiteral("Data Inicio"), this));
    row->addWidget(EdInicio);
    row->addWidget(new QLabel(QStringLiteral("Data Final"), this));
    row->addWidget(EdFinal);
    row->addWidget(ver);
    row->addStretch();
    row->addWidget(LbContador);
    body()->addLayout(row);
    // activated reports a choice made by the user, even when the same month is picked again.
    connect(CmbMes, &QComboBox::activated, this, &TFDataComen::CmbMesChange);
    connect(ver, &QPushButton::clicked, this, &TFDataComen::BtnVerClick);
    setPrintHandler([this] { ToolPrintClick(); });

    attempt([this] { useOwn(dates_); });
    connect(dates_, &Dataset::currentChanged, this, &TFDataComen::showDay);
    connect(dates_, &Dataset::stateChanged, this, &TFDataComen::showDay);
    // Fifteen days either side of today, across the year's end when it falls there.
    showWindows(commemorations::around(tab.today(), 15));
    resize(620, 560);
}

// Runs on a change of row or of state. A new row without a date clears the box; any other row in
// edit is left alone, so the day being typed is not overwritten by the stored one.
void TFDataComen::showDay() {
    if (dates_->state() == Dataset::State::Insert && dates_->isNull(QStringLiteral("Data"))) {
        EdData->clear();
        return;
    }
    if (dates_->isEditing())
        return;
    EdData->setText(dates_->value(QStringLiteral("Data")).toDate().toString(kDayMonth));
}

void TFDataComen::takeDay() {
    // Typing the day puts the row in edit; the day itself is taken on saving.
    if (!dates_->isEditing() && !dates_->isEmpty())
        attempt([this] { dates_->edit(); });
}

void TFDataComen::showWindows(const QList<commemorations::Window>& windows) {
    // Reopening would discard the row being edited, so the window stays as it is until that row is
    // saved or cancelled.
    if (dates_->isEditing())
        return;
    if (!windows.isEmpty()) {
        // With two windows the boxes show the start of the first and the end of the last, while
        // the filter uses both.
        EdInicio->setText(windows.first().first.toString(kDayMonth));
        EdFinal->setText(windows.last().last.toString(kDayMonth));
    }
    const SqlCondition c = commemorations::condition(windows);
    dates_->setFilter(c.text, c.params);
    attempt([this] {
        dates_->close();
        dates_->open();
    });
    LbContador->setText(QString::number(dates_->recordCount()));
}

void TFDataComen::CmbMesChange(int index) {
    if (index >= 0)
        showWindows({commemorations::month(index)});
}

// Checks the dates in the order they are typed and puts the focus on the one to correct. Nothing
// is reloaded until both are days and in order.
void TFDataComen::BtnVerClick() {
    const QDate first = commemorations::fromTyped(EdInicio->text());
    if (!first.isValid()) {
        desktop().warning(commemorations::invalidDayMessage(EdInicio->text()), QString(), this);
        EdInicio->setFocus();
        return;
    }
    const QDate last = commemorations::fromTyped(EdFinal->text());
    if (!last.isValid()) {
        desktop().warning(commemorations::invalidDayMessage(EdFinal->text()), QString(), this);
        EdFinal->setFocus();
        return;
    }
    // Both dates lie in the reference year, so this compares day and month only. 10/03 to 05/03 is
    // refused, while equal dates show a single day.
    if (last < first) {
        desktop().information(commemorations::reversedMessage(), QString(), this);
        EdFinal->setFocus();
        return;
    }
    showWindows({{first, last}});
}

// Prints the rows loaded for the current window, read by position so that the current row does not
// move. It does nothing while a row is in edit.
void TFDataComen::ToolPrintClick() {
    if (dates_->isEditing())
        return;
    QList<QVariantMap> rows;
    const int dataField = dates_->fieldIndex(QStringLiteral("Data"));
    const int what = dates_->fieldIndex(QStringLiteral("Comemoracao"));
    for (int r = 0; r < dates_->recordCount(); ++r)
        rows.append({{QStringLiteral("Data"), dates_->valueAt(r, dataField)},
                     {QStringLiteral("Comemoracao"), dates_->valueAt(r, what)}});
    auto report = commemorationsReport(secretaryChurch(*tab_.TbOrvel), rows);
    previewSecretaryReport(*report, noRecordsMessage(), this);
}
