#include "records/year_votes_screen.h"

#include "database/tab.h"
#include "records/minute_reports.h"
#include "records/minutes_screen.h"
#include "host/screen_registry.h"
#include "host/secretary_church.h"

#include "report/report.h"
#include "report/report_source.h"
#include "ui/db_grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

// The dataset and widgets are children of the screen and are destroyed with it. In the query,
// sorting by length and then by text gives number order for plain digits: "9" has one character
// and "10" has two. CdAta settles ties between minutes that use the same vote number.
TFAtasPesVoto::TFAtasPesVoto(TTab& tab, QWidget* parent)
    : Screen(parent), tab_(tab), votes_(new Dataset(tab.db(), this)) {
    setObjectName(QStringLiteral("FAtasPesVoto"));
    setWindowTitle(QStringLiteral("Atas : Votos do Ano"));

    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolIrAta =
        tools->addAction(QStringLiteral("Ir para Ata"), this, &TFAtasPesVoto::ToolIrAtaClick);
    ToolImprimir =
        tools->addAction(QStringLiteral("Imprimir"), this, &TFAtasPesVoto::ToolImprimirClick);
    ToolSair = tools->addAction(QStringLiteral("Sair"), this, &QWidget::close);

    EdAno = new QSpinBox(this);
    EdAno->setObjectName(QStringLiteral("EdAno"));
    EdAno->setToolTip(QStringLiteral("Ano da Consulta"));
    EdAno->setRange(1980, 2100);
    // Set before valueChanged is connected, so no query runs while the SQL is still empty.
    EdAno->setValue(tab.today().year());
    Grade = new DbGrid(this);
    Grade->setObjectName(QStringLiteral("Grade"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Ano"), this));
    top->addWidget(EdAno);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(tools);
    layout->addLayout(top);
    layout->addWidget(Grade, 1);

    // The votes of the year's minutes, by number as numbers ("9" before "10").
    votes_->sql().setLines({QStringLiteral("Select Cod, CdAta, Voto, Descricao"),
                            QStringLiteral("From AtasVoto"),
                            QStringLiteral("Where CdAta in (Select Cod From Atas Where Ano = ?)"),
                            QStringLiteral("Order by LENGTH(Voto), Voto, CdAta")});
    votes_->setCaption(QStringLiteral("CdAta"), QStringLiteral("Ata"));
    votes_->setCaption(QStringLiteral("Descricao"), QStringLiteral("Descrição"));
    // First load, called by hand because the signal is connected further down. It needs the SQL
    // set above.
    EdAnoChange();
    Grade->bind(votes_,
                {QStringLiteral("CdAta"), QStringLiteral("Voto"), QStringLiteral("Descricao")});
    // The widths follow the order of the bound columns: minute, vote, description.
    Grade->setColumnWidths({60, 90, 300});
    connect(EdAno, &QSpinBox::valueChanged, this, &TFAtasPesVoto::EdAnoChange);
    resize(520, 460);
}

// The year is the query's one parameter. The dataset is closed and opened again so that the rows
// are read for the new value.
void TFAtasPesVoto::EdAnoChange() {
    votes_->setParams({EdAno->value()});
    attempt([this] {
        votes_->close();
        votes_->open();
    });
}

// Does nothing without a current vote, a host or a minutes screen. A minutes screen already open
// is used again, so the user's screen moves instead of a second one appearing.
void TFAtasPesVoto::ToolIrAtaClick() {
    if (!votes_->isOpen() || votes_->isEmpty())
        return;
    ScreenHost* host = screenHost();
    if (!host)
        return;
    auto* atas = qobject_cast<TFAtas*>(host->openedScreen(QStringLiteral("TFAtas")));
    if (!atas)
        atas = qobject_cast<TFAtas*>(host->openScreen(QStringLiteral("TFAtas")));
    if (!atas)
        return;
    // The vote's minute was selected by this very year, so year and key belong together. This
    // screen closes only after the jump, as the key is read from its dataset.
    atas->goToMinute(EdAno->value(), votes_->value(QStringLiteral("CdAta")));
    close();
}

void TFAtasPesVoto::ToolImprimirClick() {
    QList<QVariantMap> rows;
    // Rows are read by index in the grid's order, without stepping through the dataset, and keyed
    // by field name for the report.
    for (int row = 0; row < votes_->recordCount(); ++row)
        rows.append({{QStringLiteral("Voto"),
                      votes_->valueAt(row, votes_->fieldIndex(QStringLiteral("Voto")))},
                     {QStringLiteral("CdAta"),
                      votes_->valueAt(row, votes_->fieldIndex(QStringLiteral("CdAta")))},
                     {QStringLiteral("Descricao"),
                      votes_->valueAt(row, votes_->fieldIndex(QStringLiteral("Descricao")))}});
    // A year without votes prints its empty list.
    auto report = yearVotesReport(secretaryChurch(*tab_.TbOrvel), EdAno->value(), rows);
    desktop().preview(*report, this);
}
