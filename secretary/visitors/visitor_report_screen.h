#pragma once

#include "visitors/visitor_search.h"

#include "query/query_screen.h"

class QLineEdit;
class TTab;

// "Etiquetas e Relatórios de Visitantes": visitors chosen by one of eight
// criteria, printed as lists, with their activities, or on address labels.
class TFVisitasRel : public QueryScreen {
    Q_OBJECT
public:
    explicit TFVisitasRel(TTab& tab, QWidget* parent = nullptr);

    QueryList* visitors() const { return list(); }
    // Sets the " Consulta " choice (0 "Código" … 7 "Estado Civil").
    void chooseCriterion(int index);
    // "2 Colunas" (2) and "3 Colunas" (3).
    void printLabels(int columns);

private:
    QueryCondition condition(const QueryChoices& c) const;
    void enableInputs();

    TTab& tab_;
    QList<QList<QWidget*>> inputs_;  // per criterion
    QLineEdit* codeFirst_;
    QLineEdit* codeLast_;
    QLineEdit* text_;
};

// "Exporta Visitantes": the whole register in one grid, for the spreadsheet.
class TFExportaVisitas : public QueryScreen {
    Q_OBJECT
public:
    explicit TFExportaVisitas(TTab& tab, QWidget* parent = nullptr);
};
