#include "records/events_screen.h"

#include "database/tab.h"
#include "records/record_reports.h"
#include "host/secretary_church.h"

#include "query/date_range.h"
#include "report/flowing_text_report.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/rich_text_editor.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFEventos::TFEventos(TTab& tab, QWidget* parent)
    : RegisterScreen(parent), tab_(tab), events_(new Dataset(tab.db(), this)) {
    setObjectName(QStringLiteral("FEventos"));
    setWindowTitle(QStringLiteral("Cadastro de Eventos"));
    setTools(Print | Exit);
    events_->setTable(QStringLiteral("Evento"));
    // Reg settles the order of events that share a date.
    events_->setOrder(QStringLiteral("Data, Reg"));

    EdAno = new QSpinBox(this);
    EdAno->setObjectName(QStringLiteral("EdAno"));
    EdAno->setRange(1900, 2100);
    EdAno->setValue(tab.today().year());
    CkTudo = new QCheckBox(QStringLiteral("Tudo"), this);
    CkTudo->setObjectName(QStringLiteral("CkTudo"));
    auto* years = new QHBoxLayout;
    years->addWidget(new QLabel(QStringLiteral("Ano"), this));
    years->addWidget(EdAno);
    years->addWidget(CkTudo);
    years->addStretch();
    body()->addLayout(years);

    RegisterArea* area = addArea(events_);
    DbDateEdit* dateEdit = area->addDate(QStringLiteral("Data"), QStringLiteral("Data"));
    area->addText(QStringLiteral("Título"), QStringLiteral("Titulo"));
    EdEvento = new RichTextEditor;
    EdEvento->setObjectName(QStringLiteral("EdEvento"));
    EdEvento->bind(events_, QStringLiteral("Evento"));
    EdEvento->setMinimumHeight(220);
    area->addRow(QStringLiteral("Histórico"), EdEvento);
    area->setList({QStringLiteral("Data")});
    area->setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                       DbNavigator::Edit | DbNavigator::Post | DbNavigator::Cancel);
    area->onNewRow([dateEdit](Dataset&) { dateEdit->setFocus(); });

    // The search panel: every event listed, read only; "OK" closes it.
    PnPesquisa = new QGroupBox(QStringLiteral(" PESQUISA "), this);
    PnPesquisa->setObjectName(QStringLiteral("PnPesquisa"));
    auto* panel = new QVBoxLayout(PnPesquisa);
    auto* grid = new DbGrid(PnPesquisa);
    // The grid is bound to the same dataset as the form, so it lists the events of the chosen
    // year, and those of all years only when "Tudo" is checked.
    grid->bind(events_, {QStringLiteral("Reg"), QStringLiteral("Data"), QStringLiteral("Titulo")});
    panel->addWidget(grid);
    auto* ok = new QPushButton(QStringLiteral("OK"), PnPesquisa);
    panel->addWidget(ok);
    connect(ok, &QPushButton::clicked, PnPesquisa, &QWidget::hide);
    PnPesquisa->hide();
    body()->addWidget(PnPesquisa);

    ToolPesquisa = addTool(QStringLiteral("Pesquisar"), [this] { ToolPesquisaClick(); });
    auto* prints = new QMenu(this);
    prints->addAction(QStringLiteral("Atual"), this, [this] { print(false); });
    prints->addAction(QStringLiteral("Todos"), this, [this] { print(true); });
    tool(Print)->setMenu(prints);
    // The tool's own action, used without its menu, prints just the current event.
    setPrintHandler([this] { print(false); });

    attempt([this] { useOwn(events_); });
    connect(EdAno, &QSpinBox::valueChanged, this, &TFEventos::EdAnoChange);
    // toggled also follows a change made from code, so the year box and the list keep in step with
    // the check box however it is set.
    connect(CkTudo, &QCheckBox::toggled, this, [this](bool all) {
        EdAno->setEnabled(!all);
        EdAnoChange();
    });
    // No year filter has been set up to here; this call narrows the list to the current year.
    EdAnoChange();
    resize(760, 640);
}

// Does nothing during an edit, so that the dataset is not closed under a row being changed.
void TFEventos::EdAnoChange() {
    if (events_->isEditing())
        return;
    if (CkTudo->isChecked()) {
        // An empty condition takes off the filter of the year chosen before.
        events_->setFilter(QString());
    } else {
        // 1 January to 31 December of the year, both included.
        const DateRange year = DateRange::year(EdAno->value());
        // The condition comes as text and separate parameters; both must be passed on together, or
        // its placeholders would have no values.
        const SqlCondition c = year.condition(QStringLiteral("Data"));
        events_->setFilter(c.text, c.params);
    }
    attempt([this] {
        // The new filter takes effect on reopening. The order begins with Data, so last() goes to
        // the latest event.
        events_->close();
        events_->open();
        events_->last();
    });
}

void TFEventos::ToolPesquisaClick() {
    PnPesquisa->setVisible(!PnPesquisa->isVisible());
}

void TFEventos::print(bool all) {
    if (events_->isEditing())
        return;
    if (events_->isEmpty()) {
        desktop().information(QStringLiteral("Não há registros para este relatório!"), QString(),
                              this);
        return;
    }
    QList<QVariantMap> rows;
    const auto take = [&](int row) {
        QVariantMap values;
        for (int f = 0; f < events_->fieldCount(); ++f)
            values.insert(events_->fieldInfo(f).name, events_->valueAt(row, f));
        rows << values;
    };
    if (all)
        for (int row = 0; row < events_->recordCount(); ++row)
            take(row);
    else
        take(events_->recNo());
    // The report holds a copy of the events printed: its preview stays open
    // beside the screen while the user goes on working.
    desktop().previewApart(eventsReport(secretaryChurch(*tab_.TbOrvel), rows), this);
}
