#pragma once

#include "reports/department_summary.h"
#include "reports/summary_screen.h"

#include <optional>

class QSpinBox;

// "Resumo :: Despesas": closed debits per expense group and item, with the
// closed credits of the period for the balance.
class TFResumDesp : public SummaryScreen {
    Q_OBJECT
public:
    explicit TFResumDesp(TTab& tab, QWidget* parent = nullptr);
};

// "Resumo :: Oferta": closed credits per kind of offering.
class TFResumOferta : public SummaryScreen {
    Q_OBJECT
public:
    explicit TFResumOferta(TTab& tab, QWidget* parent = nullptr);
};

// "Resumo por departamento": a department's monthly balances over a year or
// a range of months.
class TFResumDepart : public SummaryScreen {
    Q_OBJECT
public:
    explicit TFResumDepart(TTab& tab, QWidget* parent = nullptr);

    QSpinBox* EdAno;
    QSpinBox* EdMesIni;
    QSpinBox* EdAnoIni;
    QSpinBox* EdMesFim;
    QSpinBox* EdAnoFim;

private:
    std::optional<departmentsummary::Span> span_;
};

// "Resumo :: Congregação :: Créditos": closed credits per congregation, and
// for the congregation chosen per donor, offering, department and ministry.
class TFResumCongreg : public SummaryScreen {
    Q_OBJECT
public:
    explicit TFResumCongreg(TTab& tab, QWidget* parent = nullptr);
};

// "Resumo do Doador": every credit of a donor in a period (the donor's
// statement), the open month's included.
class TFResumDoador : public SummaryScreen {
    Q_OBJECT
public:
    explicit TFResumDoador(TTab& tab, QWidget* parent = nullptr);
    // "Período": the cash months to take the dates from.
    void ToolPeriodoClick();
};
