#pragma once

#include "query/query_screen.h"

class QLineEdit;
class QueryList;
class TTab;

// "Histórico de Alterações" (Ferramentas; master users only): every change
// the engine recorded in the books, chosen by period, user, table and entry,
// with its printed list and its spreadsheet.
class TFHistorico : public QueryScreen {
    Q_OBJECT
public:
    explicit TFHistorico(TTab& tab, QWidget* parent = nullptr);

    static QString caption();  // "Histórico de Alterações"
    static QString nothingFoundText();

    QueryList* history() const { return QryHist; }

private:
    QueryCondition searchCondition(const QueryChoices& choices) const;

    TTab& tab_;
    QLineEdit* EdLancamento;
    QueryList* QryHist;
};
