#pragma once

#include "records/agenda_rules.h"

#include "register/register_screen.h"
#include "ui/screen.h"

class DbGrid;
class QButtonGroup;
class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class DateRangePicker;
class TTab;

// "Agenda de Tarefas": the secretary's tasks by day, by status and by
// period; tasks done are written in blue.
class TFAgenda : public RegisterScreen {
    Q_OBJECT
public:
    explicit TFAgenda(TTab& tab, QWidget* parent = nullptr);

    Dataset* tasks() const { return tasks_; }
    QCalendarWidget* Calendario;
    DbGrid* Grade;
    QLabel* LbStatus;
    QLabel* Contador;
    QRadioButton* RbConcluidas;
    QRadioButton* RbPendentes;
    QRadioButton* RbTodas;
    QGroupBox* PnPeriodo;
    DateRangePicker* Periodo;
    QAction* ToolLancamentos;
    QAction* ToolAniversariantes;

    void show(const agenda::View& view);
    void CalendarioClick(const QDate& date);
    void BtnTodasClick();
    void BtnAnterioresClick();
    void BtnPosterioresClick();
    void BtnPeriodoOkClick();
    void ToolLancamentosClick();
    void ToolAniversariantesClick();
    void ToolImprimirClick();
    // The counter, after a save or a generator.
    void refreshCount();

private:
    agenda::Status status() const;

    TTab& tab_;
    Dataset* tasks_;
    // For the status line: a row was being typed, and it is being saved.
    bool wasEditing_ = false;
    bool saving_ = false;
};

// "Lançamento Multipo de Tarefas": a task repeated every so many days,
// months or years.
class TFAgendaLanc : public Screen {
    Q_OBJECT
public:
    explicit TFAgendaLanc(TTab& tab, QWidget* parent = nullptr);

    QLineEdit* EdAtividade;
    QLineEdit* EdObs;
    QLineEdit* EdDataInicio;
    QSpinBox* EdQuant;
    QLineEdit* EdHoras;
    QSpinBox* EdPular;
    QRadioButton* RbDia;
    QRadioButton* RbMes;
    QRadioButton* RbAno;
    QLineEdit* EdFone;
    QLineEdit* EdCelular;
    QProgressBar* Progresso;
    QPushButton* BtnLancamentos;

    void BtnLancamentosClick();
    int launched() const { return launched_; }

private:
    TTab& tab_;
    QButtonGroup* periods_;
    int launched_ = 0;
};

// "Lançamento de Aniversariantes na Agenda de Tarefas": one task for the
// next birthday of every member of a situation.
class TFAgendaLancAniv : public Screen {
    Q_OBJECT
public:
    explicit TFAgendaLancAniv(TTab& tab, QWidget* parent = nullptr);

    Dataset* members() const { return members_; }
    QComboBox* CmbSituacao;
    QLineEdit* EdAtividade;
    QLineEdit* EdHoras;
    QLineEdit* EdObs;
    QProgressBar* Progresso;
    QAction* ToolLancar;

    void chooseSituation(const QVariant& cod);
    void ToolLancarClick();

private:
    TTab& tab_;
    Dataset* members_;
};

// "hh:mm" as typed; invalid when it is no time of day.
QTime typedTime(const QString& text);
