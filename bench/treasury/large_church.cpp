/*
 * Fills a database with one big church inside a single transaction, taking its random choices from
 * one seeded generator. The lookup lists and donors come first, because every later row carries
 * their codes. The months then follow in calendar order, each department's balance running from
 * one into the next, so the entries, department balances and cash totals agree. Wide tables go
 * through a batching inserter that must be flushed before its rows are read or committed. The
 * caller gets back the codes and the open month's dates.
 */
#include "large_church.h"

#include "data/database.h"
#include "data/db_error.h"
#include "data/dialect.h"
#include "data/money.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVector>

namespace {

constexpr int kFirstYear = 2010;
// The widest row here has 12 values, so one statement carries at most 300 parameters.
constexpr int kRowsPerInsert = 25;

// Numbers months in one run with January 2000 as 1, so January 2010 is 10 * 12 + 1 = 121.
int periodOf(int year, int month) {
    return (year - 2000) * 12 + month;
}

// splitmix64: the same numbers on every machine and compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // The state moves on by a fixed step and a copy of it is mixed into the result. The arithmetic
    // relies on unsigned 64-bit wrap-around.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1. The remainder is taken unsigned, so it cannot be negative; n must be above
    // 0, or this divides by zero.
    int below(int n) { return int(next() % std::uint64_t(n)); }
    // An amount between `low` and `high` reais, with cents.
    Money amount(int low, int high) {
        // One real is 10,000 units and one cent is 100. With 5 and 2000 the result runs from 5,00
        // to 1.999,99; `high` itself is not reached.
        return Money::fromUnits((std::int64_t(low) + below(high - low)) * 10000 + below(100) * 100);
    }

private:
    std::uint64_t state_;
};

// Rows of `columns` values each, a batch of rows per statement, the
// statement prepared once and run again for each batch.
class BulkInsert {
public:
    // Prepares the statement for a full batch at once. The database is held by reference and must
    // outlive this object.
    BulkInsert(Database& db, const QString& head, int columns)
        : db_(db), head_(head), columns_(columns), batch_(db.handle()) {
        batch_.prepare(statement(kRowsPerInsert));
    }
    // The row must have exactly `columns_` values in the order of the head's column list, since
    // only the flat total is compared. With 12 columns, the batch runs on reaching 300 values.
    void add(const QVariantList& row) {
        values_ << row;
        if (values_.size() >= kRowsPerInsert * columns_)
            run(batch_);
    }
    // Writes the rows that did not fill a batch, using a shorter statement made to their number.
    // No destructor does this, so rows still held when the object goes away are lost.
    void flush() {
        if (values_.isEmpty())
            return;
        QSqlQuery rest(db_.handle());
        rest.prepare(statement(int(values_.size()) / columns_));
        run(rest);
    }

private:
    // For 3 columns and 2 rows it gives the head followed by VALUES (?,?,?),(?,?,?).
    QString statement(int rows) const {
        const QString one = QLatin1Char('(') +
                            QStringList(columns_, QStringLiteral("?")).join(QLatin1Char(',')) +
                            QLatin1Char(')');
        return head_ + QStringLiteral(" VALUES ") + QStringList(rows, one).join(QLatin1Char(','));
    }
    // Binds by position, so the query must have as many placeholders as there are values held. The
    // values are cleared only after the statement has succeeded.
    void run(QSqlQuery& q) {
        for (int i = 0; i < values_.size(); ++i)
            q.bindValue(i, db_.dialect().toDb(values_.at(i)));
        if (!q.exec())
            throw DbError(q.lastError().text());
        values_.clear();
    }

    Database& db_;
    QString head_;
    int columns_;
    QSqlQuery batch_;
    QVariantList values_;
};

// Returns the new codes in the order of the names. The table needs both a Nome and an Ativo
// column.
QList<int> addNamed(Database& db, const QString& table, const QStringList& names) {
    QList<int> codes;
    for (const QString& name : names)
        codes << db.insertReturning(
                       QStringLiteral("INSERT INTO %1 (Nome, Ativo) VALUES (?, ?)").arg(table),
                       {name, true}, QStringLiteral("Cod"))
                     .toInt();
    return codes;
}

// Counts from 1 and pads to two digits, as in "Despesa 01", so the names also sort in number order
// up to 99.
QStringList numbered(const QString& stem, int count) {
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QStringLiteral("%1 %2").arg(stem).arg(i, 2, 10, QLatin1Char('0'));
    return out;
}

// Held in memory so that each credit can copy its donor's congregation and ministry without a
// query.
struct Donor {
    int cod;
    int congregation;
    int ministry;
};

}  // namespace

LargeChurch generateLargeChurch(Database& db, const LargeChurchSize& size) {
    Random random(size.seed);
    LargeChurch church;
    church.firstPeriod = periodOf(kFirstYear, 1);
    // The open month comes straight after the closed ones: 12 closed months from period 121 make
    // the open one 133.
    church.openPeriod = church.firstPeriod + size.closedMonths;

    Transaction t(db);
    db.exec(QStringLiteral("UPDATE Zelvara SET Igreja = ?, Cidade = ?, UF = ? WHERE Cod = 1"),
            {QStringLiteral("Igreja Evangélica Grande Colheita"), QStringLiteral("Belo Horizonte"),
             QStringLiteral("MG")});

    church.departments = addNamed(db, QStringLiteral("Depart"),
                                  numbered(QStringLiteral("Departamento"), size.departments));
    const QList<int> congregations =
        addNamed(db, QStringLiteral("Congreg"), numbered(QStringLiteral("Congregação"), 12));
    const QList<int> ministries =
        addNamed(db, QStringLiteral("Ministerio"), numbered(QStringLiteral("Ministério"), 8));
    const QList<int> offerings = addNamed(
        db, QStringLiteral("Oferta"),
        {QStringLiteral("Dízimo"), QStringLiteral("Oferta Alçada"), QStringLiteral("Missões"),
         QStringLiteral("Construção"), QStringLiteral("Ação Social"),
         QStringLiteral("Escola Bíblica"), QStringLiteral("Primícias"), QStringLiteral("Votos"),
         QStringLiteral("Campanha"), QStringLiteral("Diversos")});
    // Inserted here because addNamed would also write Ativo, which this statement leaves out.
    QList<int> forms;
    for (const char* name : {"Dinheiro", "Cheque", "Transferência", "Pix"})
        forms << db.insertReturning(QStringLiteral("INSERT INTO FormaPgto (Nome) VALUES (?)"),
                                    {QString::fromUtf8(name)}, QStringLiteral("Cod"))
                     .toInt();
    const QList<int> groups =
        addNamed(db, QStringLiteral("Desp1"), numbered(QStringLiteral("Despesa"), 12));
    // Each item keeps its group's code, so a debit can name a pair that belongs together. Twelve
    // groups of four give 48 items.
    QList<QPair<int, int>> items;  // group, item
    for (int g : groups)
        for (int i = 1; i <= 4; ++i)
            items << qMakePair(
                g,
                db.insertReturning(
                      QStringLiteral("INSERT INTO Desp2 (CdDesp1, Nome, Ativo) VALUES (?, ?, ?)"),
                      {g, QStringLiteral("Item %1.%2").arg(g).arg(i), true}, QStringLiteral("Cod"))
                    .toInt());

    // Donors: names from common Brazilian first names and surnames.
    static const char* first[] = {"Ana",   "Bruno",    "Carla",  "Daniel",  "Érica",
                                  "Fábio", "Gabriela", "Heitor", "Isabela", "João",
                                  "Júlia", "Lucas",    "Márcia", "Natália", "Otávio",
                                  "Paula", "Raquel",   "Sérgio", "Tânia",   "Vinícius"};
    static const char* last[] = {
        "Silva",   "Souza",   "Oliveira", "Santos", "Pereira", "Lima",  "Araújo",    "Gonçalves",
        "Ribeiro", "Martins", "Carvalho", "Gomes",  "Almeida", "Lopes", "Conceição", "Fernandes"};
    QVector<Donor> donors;
    {
        BulkInsert insert(
            db,
            QStringLiteral("INSERT INTO Doador (Nome, CdCongreg, CdMinisterio, Ativo, "
                           "DataNasc, DiaAniv)"),
            6);
        for (int i = 0; i < size.donors; ++i) {
            // The 20 and 16 are the lengths of the two name arrays and must follow them if names
            // are added or removed.
            const QString name = QStringLiteral("%1 %2 %3")
                                     .arg(QString::fromUtf8(first[random.below(20)]),
                                          QString::fromUtf8(last[random.below(16)]),
                                          QString::fromUtf8(last[random.below(16)]));
            // The offset runs from 0 to 21,899 days, so births fall between 1 January 1940 and 16
            // December 1999.
            const QDate birth = QDate(1940, 1, 1).addDays(random.below(365 * 60));
            insert.add({name, congregations[random.below(congregations.size())],
                        ministries[random.below(ministries.size())], true, birth,
                        birth.toString(QStringLiteral("MM/dd"))});
        }
        // Needed before the SELECT, which would otherwise miss the donors of the last partial
        // batch. The rows are then read back because a batch insert does not return their codes.
        insert.flush();
        QSqlQuery q =
            db.exec(QStringLiteral("SELECT Cod, CdCongreg, CdMinisterio FROM Doador ORDER BY Cod"));
        while (q.next()) {
            donors.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()});
            church.donors << q.value(0).toInt();
        }
    }

    BulkInsert credits(
        db,
        QStringLiteral("INSERT INTO Creditos (Data, CdDoador, CdOferta, CdDepart, "
                       "CdCongreg, CdMinisterio, Credito, Baixa, MesRef, CdForPagto, "
                       "CdMes, Doc)"),
        12);
    BulkInsert debits(db,
                      QStringLiteral("INSERT INTO Debitos (CdDepart, CdDesp1, CdDesp2, CdCongreg, "
                                     "Doc, Data, Historico, Debito, Baixa, MesRef, CdForPagto)"),
                      11);
    BulkInsert balances(db,
                        QStringLiteral("INSERT INTO DepartSaldo (CdPeriodo, CdMes, CdDepart, "
                                       "SaldoIni, Entradas, Saidas, TransCred, TransDebi)"),
                        8);
    BulkInsert cash(db,
                    QStringLiteral("INSERT INTO CaixaFech (CdPeriodo, CdMes, SaldoIni, Creditos, "
                                   "Debitos, SaldoFim, Ok)"),
                    7);

    const int departments = size.departments;
    // Each department starts with 1.000,00.
    QVector<Money> balance(departments, Money::fromUnits(1000 * 10000));
    const int closedCredits = size.credits - size.waitingCredits;
    int creditNumber = 0;
    for (int m = 0; m <= size.closedMonths; ++m) {
        const bool open = m == size.closedMonths;
        const QDate firstDay = QDate(kFirstYear, 1, 1).addMonths(m);
        const QDate lastDay = firstDay.addMonths(1).addDays(-1);
        const int period = church.firstPeriod + m;
        const int month = firstDay.month();
        const QString mesRef = firstDay.toString(QStringLiteral("MM/yyyy"));
        const int days = firstDay.daysInMonth();
        // Splits a total over the closed months and gives the remainder to the earliest ones: 10
        // over 4 months is 3, 3, 2, 2. It is called only for closed months, so having none does
        // not divide by zero.
        const auto share = [&](int total) {
            return total / size.closedMonths + (m < total % size.closedMonths ? 1 : 0);
        };
        const int creditCount = open ? size.waitingCredits : share(closedCredits);
        const int debitCount = open ? 0 : share(size.debits);

        QVector<Money> in(departments), out(departments);
        Money credited, debited;
        for (int i = 0; i < creditCount; ++i) {
            const Donor& donor = donors[random.below(donors.size())];
            const int d = random.below(departments);
            const Money amount = random.amount(5, 2000);
            // Waiting credits stay out of the balances, so the open month's Entradas are 0 until
            // they are confirmed.
            if (!open) {
                in[d] += amount;
                credited += amount;
            }
            // The waiting credits fall in the month's first four weeks.
            const QDate day = firstDay.addDays(random.below(open ? 28 : days));
            // The document number runs on through all the months, while that of the debits starts
            // at 1 again each month.
            credits.add({day, donor.cod, offerings[random.below(offerings.size())],
                         church.departments[d], donor.congregation, donor.ministry,
                         amount.toDouble(), !open, mesRef, forms[random.below(forms.size())], month,
                         QString::number(++creditNumber)});
        }
        for (int i = 0; i < debitCount; ++i) {
            const int d = random.below(departments);
            const QPair<int, int> item = items[random.below(items.size())];
            const Money amount = random.amount(10, 1500);
            out[d] += amount;
            debited += amount;
            debits.add({church.departments[d], item.first, item.second,
                        congregations[random.below(congregations.size())], QString::number(i + 1),
                        firstDay.addDays(random.below(days)),
                        QStringLiteral("Pagamento %1").arg(i + 1), amount.toDouble(), true, mesRef,
                        forms[random.below(forms.size())]});
        }

        Money opening;
        // Writes each department's opening and movement before moving its balance on, and adds the
        // openings up for the cash row.
        for (int d = 0; d < departments; ++d) {
            opening += balance[d];
            balances.add({period, month, church.departments[d], balance[d].toDouble(),
                          in[d].toDouble(), out[d].toDouble(), 0.0, 0.0});
            balance[d] = balance[d] + in[d] - out[d];
        }
        // The open month gets only its opening balance, with null totals. A closed month's
        // SaldoFim equals the next month's opening, since both come from the same department
        // figures.
        if (open) {
            cash.add(
                {period, month, opening.toDouble(), QVariant(), QVariant(), QVariant(), false});
            church.openFirst = firstDay;
            church.openLast = lastDay;
        } else {
            cash.add({period, month, opening.toDouble(), credited.toDouble(), debited.toDouble(),
                      (opening + credited - debited).toDouble(), true});
        }
    }
    // The last partial batches must be written before the commit, or the final rows of each table
    // would be missing.
    credits.flush();
    debits.flush();
    balances.flush();
    cash.flush();
    t.commit();
    return church;
}
