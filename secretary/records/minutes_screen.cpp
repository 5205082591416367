#include "records/minutes_screen.h"

#include "database/tab.h"
#include "records/minute_reports.h"
#include "records/minute_rules.h"
#include "host/screen_registry.h"
#include "host/secretary_church.h"

#include "data/db_error.h"
#include "report/flowing_text_report.h"
#include "ui/db_date_edit.h"
#include "ui/db_line_edit.h"
#include "ui/db_navigator.h"
#include "ui/rich_text_editor.h"
#include "ui/write_access.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

TFAtas::TFAtas(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setObjectName(QStringLiteral("FAtas"));
    setWindowTitle(QStringLiteral("Cadastro de Atas"));
    Dataset* atas = tab.TbAtas;

    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolVotos = tools->addAction(QStringLiteral("Votos"), this, &TFAtas::ToolVotosClick);
    ToolPesquisar = tools->addAction(QStringLiteral("Pesquisar Votos do Ano"), this,
                                     &TFAtas::ToolPesquisarClick);
    ToolImprimir = tools->addAction(QStringLiteral("Imprimir"), this, &TFAtas::ToolImprimirClick);
    ToolSair = tools->addAction(QStringLiteral("Sair"), this, &QWidget::close);

    EdData = new DbDateEdit(this);
    EdData->setObjectName(QStringLiteral("EdData"));
    EdNum = new DbLineEdit(this);
    EdNum->setObjectName(QStringLiteral("EdNum"));
    EdNum->setMaximumWidth(70);
    EdAno = new QSpinBox(this);
    EdAno->setObjectName(QStringLiteral("EdAno"));
    EdAno->setRange(1900, 2100);
    EdAno->setValue(tab.today().year());
    Navegador = new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) |
                                    DbNavigator::Insert | DbNavigator::Post | DbNavigator::Cancel,
                                this);
    auto* header = new QHBoxLayout;
    header->addWidget(new QLabel(QStringLiteral("Data"), this));
    header->addWidget(EdData);
    header->addWidget(new QLabel(QStringLiteral("Ata nº"), this));
    header->addWidget(EdNum);
    header->addWidget(new QLabel(QStringLiteral("Ano"), this));
    header->addWidget(EdAno);
    header->addStretch();
    header->addWidget(Navegador);

    EdAta = new RichTextEditor(this);
    EdAta->setObjectName(QStringLiteral("EdAta"));
    EdAta->setHint(QStringLiteral("Texto da ata"));

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(tools);
    layout->addLayout(header);
    layout->addWidget(EdAta, 1);

    // Remembered before showYear() opens the table, so that the destructor closes it only if this
    // screen opened it.
    wasOpen_ = atas->isOpen();
    atas->setOrder(QStringLiteral("Num"));
    atas->afterInsert = [this](Dataset& row) { TbAtasAfterInsert(row); };
    EdData->bind(atas, QStringLiteral("Data"));
    EdNum->bind(atas, QStringLiteral("Num"));
    EdAta->bind(atas, QStringLiteral("Ata"));
    Navegador->bind(atas);
    // Replaces the navigator's plain post, so that saving applies the numbering rules.
    Navegador->setAction(DbNavigator::Post, [this] { NavegadorPostClick(); });
    Navegador->setAction(DbNavigator::Insert, [this] {
        if (!WriteAccess::check(*minutes(), this))
            return;
        attempt([this] { minutes()->append(); });
        EdData->setFocus();
    });
    watchForUnsavedChanges(atas);
    // While a minute is typed the other minutes, the year and printing wait.
    bindStateButtons(atas, {ToolPesquisar, ToolImprimir, ToolSair, EdAno}, {});

    // Connected after the box got its first value, so the first load is the single showYear()
    // below.
    connect(EdAno, &QSpinBox::valueChanged, this, &TFAtas::EdAnoChange);
    showYear();
    resize(900, 640);
}

TFAtas::~TFAtas() {
    Dataset* atas = tab_.TbAtas;
    // The hook captures this screen; left in place, a later insert would call a destroyed object.
    atas->afterInsert = nullptr;
    // A row still in edit also keeps the table open.
    if (!wasOpen_ && !atas->isEditing())
        atas->close();
}

Dataset* TFAtas::minutes() const {
    return tab_.TbAtas;
}

int TFAtas::year() const {
    return EdAno->value();
}

void TFAtas::showYear() {
    Dataset* atas = minutes();
    atas->setFilter(QStringLiteral("Ano = ?"), {EdAno->value()});
    attempt([atas] {
        // The dataset is reopened with the new filter. Since the order is Num, last() makes the
        // highest number of the year current.
        atas->close();
        atas->open();
        atas->last();
    });
}

void TFAtas::EdAnoChange() {
    if (minutes()->isEditing())
        return;
    showYear();
}

void TFAtas::goToMinute(int year, const QVariant& cod) {
    if (minutes()->isEditing())
        return;
    // The spin box signals only a real change of value, so the year already shown is reloaded
    // directly; that also brings in rows saved meanwhile. locate() has to come after the load,
    // which ends on the last minute.
    if (EdAno->value() != year)
        EdAno->setValue(year);  // shows that year
    else
        showYear();
    minutes()->locate(QStringLiteral("Cod"), cod);
}

// The date is today's but the number is counted for the year in the box. With 2023 shown in 2025,
// the proposal is the next of 2023; if date and number are left alone, saving sets Ano to 2025 and
// counts again there.
void TFAtas::TbAtasAfterInsert(Dataset& atas) {
    atas.setValue(QStringLiteral("Data"), tab_.today());
    atas.setValue(QStringLiteral("Ano"), EdAno->value());
    int next = 1;
    try {
        next = minutes::nextNumber(atas.database(), EdAno->value());
    } catch (const DbError&) {
        // Counted again when the minute is saved.
    }
    // Kept for the save, which needs it to recognise a number nobody changed.
    proposedNumber_ = next;
    atas.setValue(QStringLiteral("Num"), next);
}

void TFAtas::NavegadorPostClick() {
    Dataset* atas = minutes();
    if (!atas->isEditing())
        return;
    if (!WriteAccess::check(*atas, this))
        return;
    const bool saved = attempt([this, atas] { minutes::save(*atas, proposedNumber_); });
    // After a failed save the screen stays on the minute being typed.
    if (!saved)
        return;
    // A minute moved to another year is listed under it.
    const int savedYear = atas->value(QStringLiteral("Ano")).toInt();
    // Read before goToMinute() reloads the dataset and changes the current row.
    const QVariant cod = atas->value(QStringLiteral("Cod"));
    if (savedYear != EdAno->value())
        goToMinute(savedYear, cod);
}

void TFAtas::ToolVotosClick() {
    if (ScreenHost* host = screenHost())
        host->openScreen(QStringLiteral("TFAtaVoto"));
}

void TFAtas::ToolPesquisarClick() {
    if (ScreenHost* host = screenHost())
        host->openScreen(QStringLiteral("TFAtasPesVoto"));
}

void TFAtas::ToolImprimirClick() {
    Dataset* atas = minutes();
    if (atas->isEmpty()) {
        desktop().information(QStringLiteral("Não há registros para este relatório!"), QString(),
                              this);
        return;
    }
    MinutePrint minute;
    minute.year = atas->value(QStringLiteral("Ano")).toInt();
    minute.date = atas->value(QStringLiteral("Data")).toDate();
    minute.number = atas->value(QStringLiteral("Num")).toInt();
    minute.text = atas->text(QStringLiteral("Ata"));
    // The report is owned here and destroyed on return, so the preview must be finished with it by
    // then.
    auto report = minuteReport(secretaryChurch(*tab_.TbOrvel), minute);
    desktop().preview(*report, this);
}
