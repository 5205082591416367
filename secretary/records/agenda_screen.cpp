#include "records/agenda_screen.h"

#include "database/tab.h"
#include "members/report_church.h"

#include "data/database.h"
#include "data/db_error.h"
#include "query/date_range.h"
#include "query/date_range_picker.h"
#include "query/query_refusal.h"
#include "report/dataset_report_source.h"
#include "report/list_report_builder.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/desktop.h"
#include "ui/write_access.h"

#include <QAction>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The mask needs the first hour digit and leaves the others optional, so "8:30" can be typed as
// well as "08:30". An untouched field reads as ":", which typedTime turns into an invalid time.
const QString kTimeMask = QStringLiteral("90:00;_");

QLineEdit* timeEdit(QWidget* parent, const QString& name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setInputMask(kTimeMask);
    return e;
}

}  // namespace

QTime typedTime(const QString& text) {
    const QString t = text.trimmed();
    // Two-digit hours are tried first, then a single digit, so "8:30" becomes 08:30 on the second
    // attempt. Text that fits neither, such as "25:00", comes back as an invalid QTime for the
    // caller to test.
    QTime time = QTime::fromString(t, QStringLiteral("HH:mm"));
    if (!time.isValid())
        time = QTime::fromString(t, QStringLiteral("H:mm"));
    return time;
}

TFAgenda::TFAgenda(TTab& tab, QWidget* parent)
    : RegisterScreen(parent), tab_(tab), tasks_(new Dataset(tab.db(), this)) {
    setObjectName(QStringLiteral("FAgenda"));
    setWindowTitle(QStringLiteral("Agenda de Tarefas"));
    setTools(Print | Exit);
    tasks_->setTable(QStringLiteral("Agenda"));
    tasks_->setOrder(QStringLiteral("Data, Hora"));
    tasks_->setDisplayFormat(QStringLiteral("Hora"), QStringLiteral("HH:mm"));
    useOwn(tasks_);

    auto* top = new QHBoxLayout;
    Calendario = new QCalendarWidget(this);
    Calendario->setObjectName(QStringLiteral("Calendario"));
    Calendario->setToolTip(QStringLiteral("Click para ver  tarefas do dia"));
    Calendario->setSelectedDate(tab.today());
    top->addWidget(Calendario);
    auto* views = new QVBoxLayout;
    auto* statusBox = new QGroupBox(QStringLiteral(" Visualizar tarefas "), this);
    auto* statusRow = new QHBoxLayout(statusBox);
    RbConcluidas = new QRadioButton(QStringLiteral("Concluidas"), statusBox);
    RbPendentes = new QRadioButton(QStringLiteral("Pendentes"), statusBox);
    RbTodas = new QRadioButton(QStringLiteral("Todas"), statusBox);
    RbPendentes->setChecked(true);
    statusRow->addWidget(RbConcluidas);
    statusRow->addWidget(RbPendentes);
    statusRow->addWidget(RbTodas);
    views->addWidget(statusBox);
    const auto button = [this, views](const QString& caption, void (TFAgenda::*handler)()) {
        auto* b = new QPushButton(caption, this);
        connect(b, &QPushButton::clicked, this, handler);
        views->addWidget(b);
        return b;
    };
    button(QStringLiteral("Visualizar todas"), &TFAgenda::BtnTodasClick);
    button(QStringLiteral("Tarefas anteriores"), &TFAgenda::BtnAnterioresClick);
    button(QStringLiteral("Tarefas posteriores"), &TFAgenda::BtnPosterioresClick);
    QPushButton* byPeriod = new QPushButton(QStringLiteral("Tarefas por peródo"), this);
    views->addWidget(byPeriod);
    PnPeriodo = new QGroupBox(QStringLiteral(" Filtro por período "), this);
    PnPeriodo->setObjectName(QStringLiteral("PnPeriodo"));
    auto* periodRow = new QVBoxLayout(PnPeriodo);
    Periodo = new DateRangePicker(QStringLiteral("Data Inicial"), QStringLiteral("Data Final"),
                                  PnPeriodo);
    periodRow->addWidget(Periodo);
    auto* ok = new QPushButton(QStringLiteral("OK"), PnPeriodo);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), PnPeriodo);
    auto* okRow = new QHBoxLayout;
    okRow->addWidget(ok);
    okRow->addWidget(cancel);
    periodRow->addLayout(okRow);
    PnPeriodo->hide();
    views->addWidget(PnPeriodo);
    views->addStretch();
    top->addLayout(views);
    body()->addLayout(top);
    connect(byPeriod, &QPushButton::clicked, PnPeriodo, &QWidget::show);
    connect(ok, &QPushButton::clicked, this, &TFAgenda::BtnPeriodoOkClick);
    connect(cancel, &QPushButton::clicked, PnPeriodo, &QWidget::hide);
    connect(Calendario, &QCalendarWidget::clicked, this, &TFAgenda::CalendarioClick);

    RegisterArea* area = addArea(tasks_);
    DbDateEdit* date = area->addDate(QStringLiteral("Data"), QStringLiteral("Data"));
    area->addText(QStringLiteral("Hora"), QStringLiteral("Hora"));
    area->addText(QStringLiteral("Atividade"), QStringLiteral("Atividade"));
    area->addText(QStringLiteral("Obs"), QStringLiteral("Obs"));
    // Two short columns leave the list of tasks the height.
    area->startNextColumn();
    area->addText(QStringLiteral("Fone"), QStringLiteral("Fone"));
    area->addText(QStringLiteral("Celular"), QStringLiteral("Celular"));
    area->addDate(QStringLiteral("Data Conclusão"), QStringLiteral("DataOk"));
    Grade = area->setList(
        {QStringLiteral("Data"), QStringLiteral("Hora"), QStringLiteral("Atividade")});
    Grade->setRowTextColor([this](int row) {
        return tasks_->valueAt(row, tasks_->fieldIndex(QStringLiteral("Realizado"))).toBool()
                   ? QColor(Qt::blue)
                   : QColor();
    });
    area->setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                       DbNavigator::Delete | DbNavigator::Edit | DbNavigator::Post |
                       DbNavigator::Cancel);
    area->setFocusOnNew(false);
    area->setNewRowValue(QStringLiteral("Realizado"), false);
    area->onNewRow([this, date](Dataset&) {
        LbStatus->setText(QStringLiteral("Inerindo nova tarefa!"));
        date->setFocus();
    });
    // Done exactly when the conclusion date is filled.
    area->beforeSave([this](Dataset& t) {
        saving_ = true;
        t.setValue(QStringLiteral("Realizado"), !t.value(QStringLiteral("DataOk")).isNull());
    });
    area->afterSave([this](Dataset&) {
        saving_ = false;
        LbStatus->setText(QStringLiteral("Alterações salvas!"));
        refreshCount();
    });
    connect(tasks_, &Dataset::stateChanged, this, [this] {
        const bool browsing = !tasks_->isEditing();
        Calendario->setEnabled(browsing);
        Grade->setEnabled(browsing);
        if (tasks_->state() == Dataset::State::Edit)
            LbStatus->setText(QStringLiteral("Alterando dados da tarefa!"));
        // Leaving a row being typed without saving it: cancelled.
        if (browsing && wasEditing_ && !saving_)
            LbStatus->setText(QStringLiteral("Alteração cancelada!"));
        if (!browsing)
            saving_ = false;
        wasEditing_ = !browsing;
    });

    auto* statusLine = new QHBoxLayout;
    LbStatus = new QLabel(QStringLiteral("Tarefas ..."), this);
    LbStatus->setObjectName(QStringLiteral("LbStatus"));
    Contador = new QLabel(QStringLiteral("000"), this);
    Contador->setObjectName(QStringLiteral("Contador"));
    statusLine->addWidget(LbStatus, 1);
    statusLine->addWidget(Contador);
    body()->addLayout(statusLine);

    ToolLancamentos =
        addTool(QStringLiteral("Lançamentos Múltiplos"), [this] { ToolLancamentosClick(); });
    ToolAniversariantes = addTool(QStringLiteral("Lançamento de aniversariantes"),
                                  [this] { ToolAniversariantesClick(); });
    setPrintHandler([this] { ToolImprimirClick(); });

    show(agenda::opening(tab.today()));
    resize(980, 700);
}

// Falls through to All when neither of the first two buttons is checked.
agenda::Status TFAgenda::status() const {
    return RbConcluidas->isChecked()  ? agenda::Status::Done
           : RbPendentes->isChecked() ? agenda::Status::Pending
                                      : agenda::Status::All;
}

void TFAgenda::show(const agenda::View& view) {
    // When the save does not succeed the method stops before touching the filter, so the user
    // stays on the row and view being edited.
    if (!mainArea()->save())
        return;
    // Text and parameters are set together because the "?" marks are filled by position. The
    // filter goes in before the close and open, so the reopened rows already obey it.
    tasks_->setFilter(view.where.text, view.where.params);
    attempt([this] {
        tasks_->close();
        tasks_->open();
    });
    LbStatus->setText(view.status);
    refreshCount();
}

void TFAgenda::refreshCount() {
    // Rereading is skipped during an edit so that the row being typed is left alone; the counter
    // is still updated from the rows at hand.
    if (!tasks_->isEditing())
        attempt([this] { tasks_->refresh(); });
    // Pads to three digits: 7 shows as "007", while 1234 is shown in full.
    Contador->setText(QStringLiteral("%1").arg(tasks_->recordCount(), 3, 10, QLatin1Char('0')));
}

// The day view ignores the status buttons and lists done and pending tasks alike.
void TFAgenda::CalendarioClick(const QDate& date) {
    show(agenda::day(date));
}

void TFAgenda::BtnTodasClick() {
    // Moves the radio choice as well, so a later click on the earlier or later tasks also covers
    // both statuses until the user picks another.
    RbTodas->setChecked(true);
    show(agenda::all());
}

void TFAgenda::BtnAnterioresClick() {
    show(agenda::before(status(), tab_.today()));
}

void TFAgenda::BtnPosterioresClick() {
    show(agenda::after(status(), tab_.today()));
}

void TFAgenda::BtnPeriodoOkClick() {
    DateRange days;
    // range() reports an entry it refuses by throwing, and the refusal shows its own message. A
    // range that comes back with an end missing is caught by the test below, since between() needs
    // both dates. In both cases the panel stays open for correction.
    try {
        days = Periodo->range();
    } catch (const QueryRefusal& r) {
        r.show(this);
        return;
    }
    if (!days.first.isValid() || !days.last.isValid()) {
        desktop().information(QStringLiteral("Defina o Período!"), QString(), this);
        return;
    }
    show(agenda::between(status(), days.first, days.last));
    PnPeriodo->hide();
}

void TFAgenda::ToolLancamentosClick() {
    // Write access is tested before the dialog opens, so a user without it does not fill in a form
    // in vain.
    if (!WriteAccess::check(tab_.db(), this))
        return;
    TFAgendaLanc generator(tab_, this);
    // The navigator is off while the dialog runs and comes back once exec() returns, whether or
    // not anything was launched.
    mainArea()->navigator()->setEnabled(false);
    generator.exec();
    mainArea()->navigator()->setEnabled(true);
    // The new tasks were inserted by plain SQL, so the dataset has to be reread before they can
    // appear. They show up just when they match the current filter.
    refreshCount();
}

void TFAgenda::ToolAniversariantesClick() {
    if (!WriteAccess::check(tab_.db(), this))
        return;
    TFAgendaLancAniv generator(tab_, this);
    mainArea()->navigator()->setEnabled(false);
    generator.exec();
    mainArea()->navigator()->setEnabled(true);
    refreshCount();
}

// Prints from the same dataset as the screen, so the report follows the current view and its order
// by date and hour. To print other tasks the user changes the view first.
void TFAgenda::ToolImprimirClick() {
    auto report =
        ListReportBuilder(QStringLiteral("Agenda de Tarefas"))
            .secretaryHeader(reportChurch(*tab_.TbOrvel))
            .column(QStringLiteral("Data"), QStringLiteral("Data"), 22,
                    QStringLiteral("dd/MM/yyyy"))
            .column(QStringLiteral("Hora"), QStringLiteral("Hora"), 14, QStringLiteral("HH:mm"))
            .column(QStringLiteral("Atividade"), QStringLiteral("Atividade"), 90)
            .column(QStringLiteral("Fone"), QStringLiteral("Fone"), 28)
            .column(QStringLiteral("Celular"), QStringLiteral("Celular"), 28)
            .build(std::make_shared<DatasetReportSource>(*tasks_));
    desktop().preview(*report, this);
}

// ------------------------------------------------------------------ series

TFAgendaLanc::TFAgendaLanc(TTab& tab, QWidget* parent) : Screen(parent), tab_(tab) {
    setObjectName(QStringLiteral("FAgendaLanc"));
    setWindowTitle(QStringLiteral("Lançamento Multipo de Tarefas"));
    auto* form = new QFormLayout(this);
    EdAtividade = new QLineEdit(this);
    EdAtividade->setObjectName(QStringLiteral("EdAtividade"));
    EdAtividade->setMaxLength(60);
    EdObs = new QLineEdit(this);
    EdDataInicio = new QLineEdit(this);
    EdDataInicio->setObjectName(QStringLiteral("EdDataInicio"));
    EdDataInicio->setInputMask(QStringLiteral("99/99/9999;_"));
    EdQuant = new QSpinBox(this);
    EdQuant->setObjectName(QStringLiteral("EdQuant"));
    // Negative values can be entered and are turned positive by normalised(): -3 becomes 3 and 0
    // becomes 1. The range is symmetric, so the result still fits the box.
    EdQuant->setRange(-120, 120);
    EdQuant->setValue(1);
    EdHoras = timeEdit(this, QStringLiteral("EdHoras"));
    EdPular = new QSpinBox(this);
    EdPular->setObjectName(QStringLiteral("EdPular"));
    EdPular->setRange(-120, 120);
    EdPular->setValue(1);
    auto* period = new QGroupBox(QStringLiteral(" Período de Lançamento "), this);
    auto* periodRow = new QHBoxLayout(period);
    RbDia = new QRadioButton(QStringLiteral("Dia"), period);
    RbMes = new QRadioButton(QStringLiteral("Mês"), period);
    RbAno = new QRadioButton(QStringLiteral("Ano"), period);
    // The button ids are the values of agenda::Period, which lets the click handler cast
    // checkedId() straight back. No button starts checked, so the id is -1 until the user chooses.
    periods_ = new QButtonGroup(this);
    periods_->addButton(RbDia, int(agenda::Period::Day));
    periods_->addButton(RbMes, int(agenda::Period::Month));
    periods_->addButton(RbAno, int(agenda::Period::Year));
    periodRow->addWidget(RbDia);
    periodRow->addWidget(RbMes);
    periodRow->addWidget(RbAno);
    EdFone = new QLineEdit(this);
    EdFone->setMaxLength(20);
    EdCelular = new QLineEdit(this);
    EdCelular->setMaxLength(20);
    Progresso = new QProgressBar(this);
    Progresso->hide();
    BtnLancamentos = new QPushButton(QStringLiteral("Lançamentos"), this);
    BtnLancamentos->setObjectName(QStringLiteral("BtnLancamentos"));
    // Stays disabled until a period is clicked, and is disabled again after each launch attempt.
    BtnLancamentos->setEnabled(false);
    form->addRow(QStringLiteral("Atividade"), EdAtividade);
    form->addRow(QStringLiteral("Obs"), EdObs);
    form->addRow(QStringLiteral("Data inicio"), EdDataInicio);
    form->addRow(QStringLiteral("Quant"), EdQuant);
    form->addRow(QStringLiteral("Horas"), EdHoras);
    form->addRow(QStringLiteral("Pular"), EdPular);
    form->addRow(period);
    form->addRow(QStringLiteral("Fone"), EdFone);
    form->addRow(QStringLiteral("Celular"), EdCelular);
    form->addRow(Progresso);
    form->addRow(BtnLancamentos);
    connect(periods_, &QButtonGroup::idClicked, this, [this] { BtnLancamentos->setEnabled(true); });
    connect(BtnLancamentos, &QPushButton::clicked, this, &TFAgendaLanc::BtnLancamentosClick);
    // Corrects the value as soon as the user leaves the box, so the number on screen is the one
    // that will be used.
    for (QSpinBox* box : {EdQuant, EdPular})
        connect(box, &QSpinBox::editingFinished, box,
                [box] { box->setValue(agenda::normalised(box->value())); });
}

void TFAgendaLanc::BtnLancamentosClick() {
    // Repeated here so that count and step are at least 1 whether or not editingFinished came
    // first.
    EdQuant->setValue(agenda::normalised(EdQuant->value()));
    EdPular->setValue(agenda::normalised(EdPular->value()));
    // Must precede the cast below, because -1 is not a Period. agenda::check() does not test the
    // period.
    if (periods_->checkedId() < 0) {
        desktop().information(QStringLiteral("Qual a forma de lançamento??"), QString(), this);
        return;
    }
    agenda::Series s;
    s.period = agenda::Period(periods_->checkedId());
    bool ok = false;
    s.start = parseTypedDate(EdDataInicio->text(), &ok);
    // A date that cannot be parsed is made invalid, so check() refuses it with the same message as
    // a missing one.
    if (!ok)
        s.start = QDate();
    s.count = EdQuant->value();
    s.step = EdPular->value();
    s.time = typedTime(EdHoras->text());
    // The trimmed text is both stored and compared, so spaces at the ends do not hide an earlier
    // launch from alreadyLaunched().
    s.activity = EdAtividade->text().trimmed();
    s.obs = EdObs->text();
    s.fone = EdFone->text();
    s.celular = EdCelular->text();
    const agenda::Refusal refusal = agenda::check(s);
    if (!refusal.message.isEmpty()) {
        desktop().information(refusal.message, QString(), this);
        // Maps the input named by check() to its field; a name other than "start" or "time" leads
        // to the activity.
        QWidget* focus = refusal.input == QLatin1String("start")  ? EdDataInicio
                         : refusal.input == QLatin1String("time") ? EdHoras
                                                                  : EdAtividade;
        focus->setFocus();
        return;
    }
    // Asked from 25 tasks upwards. Answering no returns to the quantity with the rest of the form
    // intact, including the chosen period.
    if (const QString q = agenda::countQuestion(s);
        !q.isEmpty() && !desktop().confirm(q, QString(), Desktop::Yes | Desktop::No, this)) {
        EdQuant->setFocus();
        return;
    }
    if (const QString q = agenda::stepQuestion(s);
        !q.isEmpty() && !desktop().confirm(q, QString(), Desktop::Yes | Desktop::No, this)) {
        desktop().information(QStringLiteral("Procedimento Cancelado."), QString(), this);
        return;
    }
    // The search for an earlier launch also queries the database, so it shares the error handling
    // with the launch itself.
    try {
        if (agenda::alreadyLaunched(tab_.db(), s) &&
            !desktop().confirm(agenda::alreadyLaunchedQuestion(), QString(),
                               Desktop::Yes | Desktop::No, this))
            return;
        // The maximum is the number of tasks, and launch() reports 1 up to that number, so the bar
        // is full at the last insert.
        Progresso->setMaximum(s.count);
        Progresso->setValue(0);
        Progresso->show();
        // The total grows just when launch() returns. If it throws a DbError, launched_ keeps its
        // former value.
        launched_ += agenda::launch(tab_.db(), s, [this](int done) { Progresso->setValue(done); });
    } catch (const DbError& e) {
        showDbError(e);
    }
    // Runs after a successful launch and after a database error alike.
    Progresso->hide();
    Progresso->reset();
    BtnLancamentos->setEnabled(false);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for the loop and then restored. With no period chosen, the user must pick one before
    // launching again, which keeps a second click from repeating the series.
    periods_->setExclusive(false);
    for (QAbstractButton* b : periods_->buttons())
        b->setChecked(false);
    periods_->setExclusive(true);
}

// ------------------------------------------------------------------ birthdays

TFAgendaLancAniv::TFAgendaLancAniv(TTab& tab, QWidget* parent)
    : Screen(parent), tab_(tab), members_(new Dataset(tab.db(), this)) {
    setObjectName(QStringLiteral("FAgendaLancAniv"));
    setWindowTitle(QStringLiteral("Lançamento de Aniversariantes na Agenda de Tarefas"));
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    ToolLancar =
        tools->addAction(QStringLiteral("Lançar"), this, &TFAgendaLancAniv::ToolLancarClick);
    ToolLancar->setToolTip(QStringLiteral("Lançar"));
    QAction* exit = tools->addAction(QStringLiteral("Sair"), this, &QWidget::close);
    exit->setToolTip(QStringLiteral("Sair"));
    layout->addWidget(tools);
    auto* form = new QFormLayout;
    CmbSituacao = new QComboBox(this);
    CmbSituacao->setObjectName(QStringLiteral("CmbSituacao"));
    attempt([this] {
        QSqlQuery q =
            tab_.db().exec(QStringLiteral("SELECT Cod, Nome FROM SituEclesia1 ORDER BY Cod"));
        while (q.next())
            CmbSituacao->addItem(q.value(1).toString(), q.value(0));
    });
    form->addRow(QStringLiteral("Membro"), CmbSituacao);
    layout->addLayout(form);
    auto* grid = new DbGrid(this);
    members_->sql() =
        SqlLines({QStringLiteral("Select Registro, Nome, DataNascimento, Fone, Celular"),
                  QStringLiteral("From Membros"),
                  QStringLiteral("Where CdSituEcl1 = ? and DataNascimento > ?"),
                  QStringLiteral("Order By Nome")});
    // The columns take their types from the table: dates shown dd/MM/yyyy.
    members_->setUpdateTable(QStringLiteral("Membros"), QStringLiteral("Registro"));
    grid->bind(members_, {QStringLiteral("Registro"), QStringLiteral("Nome"),
                          QStringLiteral("DataNascimento"), QStringLiteral("Fone"),
                          QStringLiteral("Celular")});
    layout->addWidget(grid, 1);
    auto* nav = new DbNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons), this);
    nav->bind(members_);
    layout->addWidget(nav);
    auto* entry = new QFormLayout;
    EdAtividade = new QLineEdit(QStringLiteral("Ligar para aniversariante"), this);
    EdAtividade->setObjectName(QStringLiteral("EdAtividade"));
    EdHoras = timeEdit(this, QStringLiteral("EdHoras"));
    EdObs = new QLineEdit(this);
    EdObs->setObjectName(QStringLiteral("EdObs"));
    entry->addRow(QStringLiteral("Atividade"), EdAtividade);
    entry->addRow(QStringLiteral("Horas"), EdHoras);
    entry->addRow(QStringLiteral("Obs"), EdObs);
    layout->addLayout(entry);
    Progresso = new QProgressBar(this);
    Progresso->hide();
    layout->addWidget(Progresso);
    connect(CmbSituacao, &QComboBox::activated, this,
            [this](int index) { chooseSituation(CmbSituacao->itemData(index)); });
    const int first = CmbSituacao->findData(1);
    CmbSituacao->setCurrentIndex(first);
    chooseSituation(1);
    resize(640, 560);
}

void TFAgendaLancAniv::chooseSituation(const QVariant& cod) {
    // The parameters follow the order of the "?" marks in the query, and the dataset is reopened
    // so that they take effect. Birth dates up to and including 1 January 1850 are left out.
    members_->setParams({cod, QDate(1850, 1, 1)});
    attempt([this] {
        members_->close();
        members_->open();
    });
}

void TFAgendaLancAniv::ToolLancarClick() {
    // Activity and hour are tested before the confirmation, so the user is asked to confirm just
    // what can be launched. The first failure gets the focus.
    if (EdAtividade->text().trimmed().isEmpty()) {
        desktop().information(QStringLiteral("Qual a atividade??"), QString(), this);
        EdAtividade->setFocus();
        return;
    }
    const QTime time = typedTime(EdHoras->text());
    if (!time.isValid()) {
        desktop().information(QStringLiteral("Hora inválida"), QString(), this);
        EdHoras->setFocus();
        return;
    }
    if (!desktop().confirm(
            QStringLiteral("Tem Certeza Que Deseja Lançar Data dos Aniversariantes na Agenda?"),
            QString(), Desktop::Yes | Desktop::No, this))
        return;
    QList<agenda::BirthdayTask> list;
    // Fields are looked up by name, so the order of the columns in the query does not matter here.
    const auto at = [this](int row, const char* f) {
        return members_->valueAt(row, members_->fieldIndex(QString::fromLatin1(f)));
    };
    // Takes the whole loaded list, not just the current row: choosing the situation is how the
    // user decides who gets a task.
    for (int row = 0; row < members_->recordCount(); ++row)
        list << agenda::BirthdayTask{at(row, "DataNascimento").toDate(), at(row, "Nome").toString(),
                                     at(row, "Fone").toString(), at(row, "Celular").toString()};
    Progresso->setMaximum(int(list.size()));
    Progresso->show();
    // The inserts run inside attempt, and the lambda captures by reference because the list and
    // the time are locals that outlive the call.
    attempt([&] {
        agenda::launchBirthdays(tab_.db(), list, time, EdAtividade->text().trimmed(), EdObs->text(),
                                tab_.today(), [this](int done) { Progresso->setValue(done); });
    });
    Progresso->reset();
    Progresso->hide();
}
