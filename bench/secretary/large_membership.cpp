/*
 * Fills a database with an invented church: lookup tables, members in families, relatives, cells,
 * meetings and a roll-call mark for each cell member at each meeting. One seeded generator
 * supplies the random values, so equal sizes and seeds give equal rows as long as the order of the
 * draws is kept. Lookup codes are read back after insertion, but members, cells and meetings are
 * referred to by computed numbers, which needs tables that count from 1 in insertion order. The
 * large tables are written in batches, and everything belongs to one transaction committed at the
 * end.
 */
#include "large_membership.h"

#include "data/database.h"
#include "data/db_error.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

namespace {

// xorshift64*: the same sequence on every machine.
class Dice {
public:
    // A state of zero would stay zero through every shift and xor, so a zero seed becomes 1.
    explicit Dice(std::uint64_t seed) : x_(seed ? seed : 1) {}
    std::uint64_t roll() {
        x_ ^= x_ >> 12;
        x_ ^= x_ << 25;
        x_ ^= x_ >> 27;
        // The product scrambles the returned value only; the state keeps the unmultiplied number.
        return x_ * 2685821657736338717ULL;
    }
    // Gives 0 to n - 1, so n must be above zero.
    int upTo(int n) { return int(roll() % std::uint64_t(n)); }

private:
    std::uint64_t x_;
};

// Collects rows and writes them a batch at a time through one prepared
// multi-row INSERT; flush() writes the rest.
class RowWriter {
public:
    // Nothing is written on destruction: a caller must call flush() after its last add(), or the
    // rows of an unfinished batch are lost.
    RowWriter(Database& db, const QString& table, const QStringList& columns, int rowsPerStatement)
        : db_(db),
          head_(QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                    .arg(table, columns.join(QStringLiteral(", ")))),
          width_(int(columns.size())),
          perStatement_(rowsPerStatement),
          full_(db.handle()) {
        // Full batches share this one statement, so its text is built and prepared once however
        // many batches follow.
        full_.prepare(statement(perStatement_));
    }

    void add(const QVariantList& row) {
        // The pending values lie in one flat list, so a row that is too short or too long would
        // shift the later values into wrong columns.
        if (row.size() != width_)
            throw DbError(
                QStringLiteral("linha com %1 valores para %2 colunas").arg(row.size()).arg(width_));
        // Converted here because run() binds straight to the query and does not pass through
        // Database.
        for (const QVariant& value : row)
            pending_ << db_.dialect().toDb(value);
        // Counts values, not rows: 60 rows of the 25 member columns are 1500. Rows are added
        // whole, so the count meets this number exactly.
        if (pending_.size() == perStatement_ * width_)
            run(full_);
    }
    // With 20,000 members at 60 a statement, 333 full batches leave 20 rows, which need a shorter
    // statement. With nothing pending it returns early, as VALUES without a tuple is not valid
    // SQL.
    void flush() {
        if (pending_.isEmpty())
            return;
        QSqlQuery rest(db_.handle());
        rest.prepare(statement(int(pending_.size()) / width_));
        run(rest);
    }

private:
    // Two rows of three columns give "(?,?,?),(?,?,?)" after the head.
    QString statement(int rows) const {
        QStringList marks;
        for (int i = 0; i < width_; ++i)
            marks << QStringLiteral("?");
        const QString tuple = QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
        QStringList tuples;
        for (int i = 0; i < rows; ++i)
            tuples << tuple;
        return head_ + tuples.join(QLatin1Char(','));
    }
    void run(QSqlQuery& q) {
        // Binding is by position, so the order of pending_ has to match the order of the marks.
        for (int i = 0; i < pending_.size(); ++i)
            q.bindValue(i, pending_.at(i));
        if (!q.exec())
            throw DbError(q.lastError().text());
        // Cleared after success only; the statement's error has already left through the
        // exception.
        pending_.clear();
    }

    Database& db_;
    QString head_;
    int width_;
    // Rows times columns is the number of bound values in one statement, which databases limit.
    // The largest here is 60 * 25 = 1500.
    int perStatement_;
    QSqlQuery full_;
    QVariantList pending_;
};

const QStringList kFirst = {
    "Ana",     "Maria",    "José",     "João",     "Antônio",  "Francisco", "Carlos",   "Paulo",
    "Pedro",   "Lucas",    "Luiz",     "Marcos",   "Luís",     "Gabriel",   "Rafael",   "Daniel",
    "Marcelo", "Bruno",    "Eduardo",  "Felipe",   "Raimundo", "Rodrigo",   "Manoel",   "Mateus",
    "André",   "Fernando", "Fábio",    "Leonardo", "Gustavo",  "Guilherme", "Juliana",  "Adriana",
    "Márcia",  "Fernanda", "Patrícia", "Aline",    "Sandra",   "Camila",    "Amanda",   "Bruna",
    "Jéssica", "Letícia",  "Júlia",    "Luciana",  "Vanessa",  "Mariana",   "Gabriela", "Vera",
    "Vitória", "Larissa"};
const QStringList kMiddle = {
    "Aparecida", "Cristina", "Helena",     "Luiza",     "Beatriz",  "Carolina",  "Vitória",
    "Eduarda",   "Clara",    "Alice",      "Augusto",   "Henrique", "Miguel",    "Rafael",
    "Vinícius",  "Otávio",   "Roberto",    "Emanuel",   "Davi",     "Samuel",    "de Jesus",
    "do Carmo",  "da Luz",   "das Graças", "de Fátima", "Benedito", "Sebastião", "Joaquim",
    "Elias",     "Isaías",   "Rute",       "Ester",     "Débora",   "Raquel",    "Sara",
    "Lia",       "Noemi",    "Priscila",   "Tabita",    "Lídia"};
const QStringList kLast = {
    "Silva",   "Santos",     "Oliveira", "Souza",      "Rodrigues", "Ferreira", "Alves",
    "Pereira", "Lima",       "Gomes",    "Costa",      "Ribeiro",   "Martins",  "Carvalho",
    "Almeida", "Lopes",      "Soares",   "Fernandes",  "Vieira",    "Barbosa",  "Rocha",
    "Dias",    "Nascimento", "Andrade",  "Moreira",    "Nunes",     "Marques",  "Machado",
    "Mendes",  "Freitas",    "Cardoso",  "Ramos",      "Gonçalves", "Santana",  "Teixeira",
    "Araújo",  "Pinto",      "Correia",  "Cavalcanti", "Monteiro",  "Moura",    "Batista",
    "Campos",  "Castro",     "Fonseca",  "Reis",       "Rezende",   "Sampaio",  "Brandão",
    "Pires",   "Macedo",     "Barros",   "Farias",     "Siqueira",  "Queiroz",  "Tavares",
    "Xavier",  "Medeiros",   "Prado",    "O'Neil"};

// The lists hold 50, 40 and 60 names, which make 120,000 combinations; from that index on, names
// repeat. Index 1 gives k = 7919, so last = 7919 % 60 = 59, middle = 131 % 40 = 11 and first =
// 7919 / 2400 = 3. If a list changes length, the number of combinations must not become a multiple
// of 7919.
QString memberName(int index) {
    // A step coprime with the number of combinations walks them all once,
    // so every member gets a name of its own.
    const qint64 combos = qint64(kFirst.size()) * kMiddle.size() * kLast.size();
    const qint64 k = (qint64(index) * 7919) % combos;
    const int last = int(k % kLast.size());
    const int middle = int((k / kLast.size()) % kMiddle.size());
    const int first = int(k / (qint64(kLast.size()) * kMiddle.size()));
    return kFirst.at(first) + QLatin1Char(' ') + kMiddle.at(middle) + QLatin1Char(' ') +
           kLast.at(last);
}

// Inserts one name at a time, because each new code has to be read back; the codes come in the
// order of the names. The table name becomes part of the SQL text, while the names are bound.
QList<int> addNames(Database& db, const QString& table, const QStringList& names,
                    const QString& extraColumn = QString(), const QVariant& extra = QVariant()) {
    QList<int> codes;
    for (const QString& name : names) {
        QString sql = QStringLiteral("INSERT INTO %1 (Nome) VALUES (?)").arg(table);
        QVariantList params{name};
        if (!extraColumn.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 (Nome, %2) VALUES (?, ?)").arg(table, extraColumn);
            params << extra;
        }
        codes << db.insertReturning(sql, params, QStringLiteral("Cod")).toInt();
    }
    return codes;
}

// Gives "Bairro 01" to "Bairro 80" for a count of 80. The leading zero makes alphabetical order
// the same as numerical order up to 99.
QStringList numbered(const QString& stem, int count) {
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QStringLiteral("%1 %2").arg(stem).arg(i, 2, 10, QLatin1Char('0'));
    return out;
}

}  // namespace

LargeMembership generateLargeMembership(Database& db, const LargeMembershipSize& size) {
    Dice dice(size.seed);
    LargeMembership out;
    // Has to be one of kLast for members to bear it. The surname repeats with a period of 60, so
    // one member in 60 has this one, first at index 58.
    out.commonSurname = QStringLiteral("Oliveira");
    Transaction t(db);
    // An update without a condition reaches whatever rows the table already holds and adds none.
    db.exec(
        QStringLiteral("UPDATE Orvel SET Igreja = ?, Cidade = ?, Uf = ?, Pastor = ?, FunPst = ?"),
        {QStringLiteral("Igreja Evangélica Grande Colheita"), QStringLiteral("Belo Horizonte"),
         QStringLiteral("MG"), QStringLiteral("Pr. Elias Moreira"),
         QStringLiteral("Pastor Presidente")});

    const QList<int> cities = [&] {
        QList<int> codes;
        for (const QString& name : numbered(QStringLiteral("Cidade"), 30))
            codes << db.insertReturning(
                           QStringLiteral("INSERT INTO Cidade (Nome, UF) VALUES (?, ?)"),
                           {name, QStringLiteral("MG")}, QStringLiteral("Cod"))
                         .toInt();
        return codes;
    }();
    const QList<int> districts =
        addNames(db, QStringLiteral("Bairro"), numbered(QStringLiteral("Bairro"), 80));
    const QList<int> kinships =
        addNames(db, QStringLiteral("Parentesco"),
                 {QStringLiteral("Esposo(a)"), QStringLiteral("Filho(a)"), QStringLiteral("Pai"),
                  QStringLiteral("Mãe"), QStringLiteral("Irmão(ã)"), QStringLiteral("Neto(a)"),
                  QStringLiteral("Sobrinho(a)"), QStringLiteral("Tio(a)")});
    const QList<int> professions =
        addNames(db, QStringLiteral("Profissao"), numbered(QStringLiteral("Profissão"), 40));
    const QList<int> removals =
        addNames(db, QStringLiteral("Remocao"),
                 {QStringLiteral("Mudança"), QStringLiteral("Transferência"),
                  QStringLiteral("Falecimento"), QStringLiteral("Disciplina")});
    // The codes are not kept, as no row written below refers to them.
    addNames(
        db, QStringLiteral("Admissao"),
        {QStringLiteral("Batismo"), QStringLiteral("Transferência"), QStringLiteral("Aclamação")});

    // Members: every fourth leads a family; the next two belong to it; the
    // fourth has none. Numbers are given by the table in insertion order.
    const QDate today(2024, 6, 15);
    {
        RowWriter members(db, QStringLiteral("Membros"),
                          {QStringLiteral("Nome"),         QStringLiteral("Codigo"),
                           QStringLiteral("CdSexo"),       QStringLiteral("DataNascimento"),
                           QStringLiteral("DiaAniv"),      QStringLiteral("CdEstadoCivil"),
                           QStringLiteral("Endereco"),     QStringLiteral("CdBairro"),
                           QStringLiteral("CdCidade"),     QStringLiteral("Cep"),
                           QStringLiteral("Fone"),         QStringLiteral("Celular"),
                           QStringLiteral("Email"),        QStringLiteral("CdProfissao"),
                           QStringLiteral("CdSituEcl1"),   QStringLiteral("Ativo"),
                           QStringLiteral("CdCongreg"),    QStringLiteral("CdFuncEcl1"),
                           QStringLiteral("DataAdmissao"), QStringLiteral("DataExclusao"),
                           QStringLiteral("CdRem"),        QStringLiteral("LiderFamilia"),
                           QStringLiteral("CdFamilia"),    QStringLiteral("CdParentesco"),
                           QStringLiteral("Historico")},
                          60);
        for (int i = 0; i < size.members; ++i) {
            const int registro = i + 1;
            const int role = i % 4;
            // Groups of four beyond size.families have no leader, and their members belong to no
            // family.
            const bool leader = role == 0 && i / 4 < size.families;
            // A family is known by its leader's number. For i = 6 the role is 2, so the family is
            // 6 - 2 + 1 = 5, the number of the member written at i = 4.
            const int family = role == 3 || i / 4 >= size.families ? 0 : (i - role) + 1;
            const bool archived = i % 37 == 5;
            // Archived takes precedence, so no member is counted twice: i = 14250 meets both
            // conditions (14250 % 37 = 5, 14250 % 500 = 250) and counts as archived.
            const bool free = !archived && i % 500 == 250;
            // Ages run from 3 years to about 83, counted back from the fixed date above and not
            // from the day of the run.
            const QDate birth = today.addDays(-(365 * 3 + dice.upTo(365 * 80)));
            const QString name = memberName(i);
            // A braced list is evaluated from left to right, which fixes the order of the draws.
            // Some are made only for archived members or for family members who do not lead, so
            // adding, removing or moving a draw changes the values that follow it, in this row and
            // in later ones.
            members.add(
                {name,
                 QString::number(registro),
                 1 + dice.upTo(2),
                 birth,
                 birth.toString(QStringLiteral("MM/dd")),
                 1 + dice.upTo(5),
                 QStringLiteral("Rua %1, %2").arg(1 + dice.upTo(400)).arg(1 + dice.upTo(2000)),
                 districts.at(dice.upTo(int(districts.size()))),
                 cities.at(dice.upTo(int(cities.size()))),
                 QStringLiteral("3%1-%2").arg(1000 + dice.upTo(9000)).arg(100 + dice.upTo(900)),
                 QStringLiteral("31 3%1-%2").arg(100 + dice.upTo(900)).arg(1000 + dice.upTo(9000)),
                 QStringLiteral("31 9%1-%2")
                     .arg(1000 + dice.upTo(9000))
                     .arg(1000 + dice.upTo(9000)),
                 QStringLiteral("membro%1@exemplo.org").arg(registro),
                 professions.at(dice.upTo(int(professions.size()))),
                 archived ? 4 : 1,
                 !(archived || free),
                 1,
                 1,
                 today.addDays(-dice.upTo(365 * 20)),
                 archived ? QVariant(today.addDays(-dice.upTo(365 * 5))) : QVariant(),
                 archived ? QVariant(removals.at(dice.upTo(int(removals.size())))) : QVariant(),
                 leader,
                 family,
                 family > 0 && !leader ? QVariant(kinships.at(dice.upTo(int(kinships.size()))))
                                       : QVariant(),
                 i % 10 == 0 ? QVariant(QStringLiteral("Membro desde a fundação da "
                                                       "congregação; serviu no louvor e "
                                                       "na escola dominical."))
                             : QVariant()});
            // The flags add 1 or 0.
            out.archived += archived;
            out.freeRecords += free;
        }
        members.flush();
    }
    // With size.members rows, a lowest number of 1 and a highest of size.members leave no gap,
    // which the computed references below depend on. A size of zero throws too, because Min over
    // no rows is null and reads as 0.
    const QVariant first = db.scalar(QStringLiteral("SELECT Min(Registro) FROM Membros"));
    const QVariant last = db.scalar(QStringLiteral("SELECT Max(Registro) FROM Membros"));
    if (first.toInt() != 1 || last.toInt() != size.members)
        throw DbError(QStringLiteral("os números dos membros não começam em 1"));
    out.members = size.members;
    // For 20,000 members, 541 are archived and 39 are free records, which leaves 19,420.
    out.current = size.members - out.archived - out.freeRecords;

    {
        RowWriter relatives(
            db, QStringLiteral("FamiliaExtra"),
            {QStringLiteral("CdFamilia"), QStringLiteral("Nome"), QStringLiteral("DataNasc"),
             QStringLiteral("CdParentesco"), QStringLiteral("Fone"), QStringLiteral("EnviarMail")},
            200);
        // f * 4 + 1 is the number of the family's leader as given above: 1, 5, 9 and so on. The
        // families must therefore fit in the members at four apiece.
        for (int f = 0; f < size.families; ++f)
            relatives.add({f * 4 + 1, QStringLiteral("Parente %1").arg(f + 1),
                           today.addDays(-dice.upTo(365 * 70)),
                           kinships.at(dice.upTo(int(kinships.size()))),
                           QStringLiteral("31 3%1").arg(1000000 + dice.upTo(8999999)), false});
        relatives.flush();
    }

    // Cells: members, meetings and one roll-call row per member and meeting.
    {
        RowWriter cells(
            db, QStringLiteral("CelulaLider"),
            {QStringLiteral("Nome"), QStringLiteral("CdLider1"), QStringLiteral("TipoCelula"),
             QStringLiteral("DataCriacao"), QStringLiteral("Ativo")},
            100);
        // Leaders are seven numbers apart, so no one leads two cells; cell 200 gets member 1394.
        // This number does not wrap round, so there must be enough members for the last cell.
        // Three digits in the name keep the cells in numerical order when sorted by name.
        for (int c = 0; c < size.cells; ++c)
            cells.add({QStringLiteral("Célula %1").arg(c + 1, 3, 10, QLatin1Char('0')), c * 7 + 1,
                       1, QDate(2020, 1, 1).addDays(c), true});
        cells.flush();
    }
    {
        RowWriter cellMembers(
            db, QStringLiteral("CelulaMembros"),
            {QStringLiteral("CdCelula"), QStringLiteral("Ordem"), QStringLiteral("CdMembro"),
             QStringLiteral("DataInclusao"), QStringLiteral("Ativo")},
            200);
        // Each cell takes the next run of consecutive members: at 25 a cell, cell 1 has 1 to 25
        // and cell 2 has 26 to 50. The remainder starts again at member 1 when the cells need more
        // people than there are.
        for (int c = 0; c < size.cells; ++c)
            for (int m = 0; m < size.cellMembers; ++m)
                cellMembers.add({c + 1, QStringLiteral("%1").arg(m + 1, 3, 10, QLatin1Char('0')),
                                 (c * size.cellMembers + m) % size.members + 1, QDate(2020, 2, 1),
                                 true});
        cellMembers.flush();
        RowWriter meetings(db, QStringLiteral("CelulaDataReu"),
                           {QStringLiteral("CdCelula"), QStringLiteral("Data")}, 200);
        // Written cell by cell and by rising date, which settles the numbers the roll-call rows
        // use: meeting d of cell c, both from 0, becomes c * size.cellMeetings + d + 1.
        for (int c = 0; c < size.cells; ++c)
            for (int d = 0; d < size.cellMeetings; ++d)
                meetings.add({c + 1, QDateTime(QDate(2022, 1, 5).addDays(7 * d), QTime(19, 30))});
        meetings.flush();
    }
    {
        RowWriter calls(db, QStringLiteral("CelulaPresMem"),
                        {QStringLiteral("CdCelula"), QStringLiteral("CdMembro"),
                         QStringLiteral("CdData"), QStringLiteral("CdChamada")},
                        250);
        // Counts along with the meetings inserted above, so these loops must nest in the same
        // order. At 100 meetings a cell, the first of the second cell is 101.
        int meeting = 0;
        for (int c = 0; c < size.cells; ++c)
            for (int d = 0; d < size.cellMeetings; ++d) {
                ++meeting;  // CelulaDataReu.Cod, numbered in insertion order
                for (int m = 0; m < size.cellMembers; ++m) {
                    // The member's formula must stay the same as the one for CelulaMembros, or
                    // marks would go to people outside the cell. The mark itself is 1, 2 or 3.
                    calls.add({c + 1, (c * size.cellMembers + m) % size.members + 1, meeting,
                               1 + dice.upTo(3)});
                    ++out.rollCalls;
                }
            }
        calls.flush();
    }
    // The writers above live in blocks of their own, so their prepared statements are gone before
    // the commit.
    t.commit();
    return out;
}
