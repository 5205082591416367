#pragma once

#include "data/connection_settings.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Database;
class Dataset;

// "Consulta de Membros": members found by a text in one of their columns,
// the dead archive included. The text is always a bound parameter, and its
// characters mean themselves: a name with "'", "%" or "_" is found as typed.
// Letter case and accents are ignored, as everywhere in the program.
class MemberSearch : public QObject {
    Q_OBJECT
public:
    enum class Mode {
        Contains,    // "Contenha"
        StartsWith,  // "Primeira Letra"
        EndsWith,    // "Última Letra"
        Word,        // "Exatamente": the whole value, or the text with a blank before or after it
    };

    explicit MemberSearch(Database& db, QObject* parent = nullptr);

    // The columns offered in "Campo para pesquisa", in their order.
    static const QStringList& columns();

    // Registro, Codigo, Nome, Fone, Celular of the members found, by number.
    Dataset& result() const { return *result_; }
    // Opens the empty result, as the screen does when it opens.
    void open();
    // Runs the search; returns the number of members found. A column that
    // is not one of columns() is refused (RuleError); an empty text does
    // nothing and returns -1.
    int run(const QString& column, Mode mode, const QString& text);

    // The condition line and its parameters for a search (exposed for tests
    // and the benchmarks' bare SQL).
    struct Condition {
        QString where;
        QVariantList params;
    };
    // This form folds the column as it reads, on either engine;
    static Condition condition(const QString& column, Mode mode, const QString& text);
    // this one reads the name as `engine` keeps it folded (the search's own).
    static Condition condition(Engine engine, const QString& column, Mode mode,
                               const QString& text);

private:
    Dataset* result_;
};
