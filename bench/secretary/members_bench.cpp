// The member register on the large membership (20,000 members): opening it
// (data, and the whole screen with its lists), moving to the last member, a
// name search "Contenha", and the printed member list. Each is timed beside
// the bare SQL that reads the same rows.

#include "bench_registry.h"

#include "database/tab.h"
#include "members/member_list_report.h"
#include "members/member_register.h"
#include "members/member_screen.h"
#include "members/member_search.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

const QString kSurname = QStringLiteral("oliveira");

// The data module and the register on the connection the runner hands
// over; made again when the runner opens another connection.
struct Session {
    QString connection;
    std::unique_ptr<TTab> tab;
    std::unique_ptr<MemberRegister> reg;
    std::unique_ptr<MemberSearch> search;
    QVariant lastKey;
};
Session session;

TTab& tabFor(Database& db) {
    const QString name = db.handle().connectionName();
    if (session.connection != name || !session.tab) {
        session.search.reset();
        session.reg.reset();
        session.tab.reset();
        session.tab = std::make_unique<TTab>(db);
        session.connection = name;
    }
    return *session.tab;
}

// Reads every row and column, as a list would hold them.
int readAll(Database& db, const QString& sql, const QVariantList& params = {}) {
    QSqlQuery q = db.exec(sql, params);
    std::vector<QVariantList> rows;
    const int columns = q.record().count();
    while (q.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << q.value(c);
        rows.push_back(std::move(row));
    }
    return int(rows.size());
}

void expect(bool ok, const QString& what) {
    if (!ok)
        throw DbError(what);
}

// --- opening the register ----------------------------------------------------

void prepareOpening(Database& db) {
    tabFor(db);
    session.reg.reset();
}

void openByProgram(Database&) {
    session.reg = std::make_unique<MemberRegister>(*session.tab);
    session.reg->open();
    expect(session.reg->count() > 19000, QStringLiteral("o cadastro abriu com poucos membros"));
    expect(!session.reg->member().isEmpty(), QStringLiteral("nenhum membro atual"));
}

void openBare(Database& db) {
    const QVariant newest =
        db.scalar(QStringLiteral("Select Max(Registro) From Membros Where Ativo = ?"), {true});
    const int rows =
        readAll(db,
                QStringLiteral("Select Registro, Nome, Fone, Celular From Membros "
                               "Where Ativo = ? Order by zv_fold(Nome), Nome, Registro"),
                {true});
    expect(rows > 19000, QStringLiteral("a consulta leu poucos membros"));
    readAll(db, QStringLiteral("Select * From Membros Where Registro = ?"), {newest});
}

void openScreenByProgram(Database&) {
    // The whole window as the secretary opens it, lists and grids included.
    auto screen = std::make_unique<TFCadMem>(*session.tab, nullptr);
    expect(screen->members().count() > 19000, QStringLiteral("a tela abriu com poucos membros"));
}

// --- the last member ------------------------------------------------------------

void prepareLast(Database& db) {
    tabFor(db);
    if (!session.reg) {
        session.reg = std::make_unique<MemberRegister>(*session.tab);
        session.reg->open();
    }
    session.reg->list().first();
    session.lastKey = session.reg->list().valueAt(session.reg->list().recordCount() - 1, 0);
}

void lastByProgram(Database&) {
    session.reg->list().last();
    expect(session.reg->registro() == session.lastKey, QStringLiteral("não chegou ao último"));
}

void lastBare(Database& db) {
    readAll(db, QStringLiteral("Select * From Membros Where Registro = ?"), {session.lastKey});
}

// --- the name search -------------------------------------------------------------

void prepareSearch(Database& db) {
    tabFor(db);
    if (!session.search) {
        session.search = std::make_unique<MemberSearch>(db);
        session.search->open();
    }
}

void searchByProgram(Database&) {
    const int found =
        session.search->run(QStringLiteral("Nome"), MemberSearch::Mode::Contains, kSurname);
    expect(found > 100, QStringLiteral("a pesquisa achou %1").arg(found));
}

void searchBare(Database& db) {
    const MemberSearch::Condition c =
        MemberSearch::condition(QStringLiteral("Nome"), MemberSearch::Mode::Contains, kSurname);
    const int found = readAll(db,
                              QStringLiteral("Select Registro, Codigo, Nome, Fone, Celular From "
                                             "Membros ") +
                                  c.where + QStringLiteral(" Order by Registro"),
                              c.params);
    expect(found > 100, QStringLiteral("a consulta achou %1").arg(found));
}

// --- the member list -------------------------------------------------------------

void prepareList(Database& db) {
    tabFor(db);
}

void listByProgram(Database&) {
    QTemporaryDir dir;
    MemberListReport list(*session.tab, MemberListReport::Members::Current);
    QString error;
    expect(list.report().writePdf(dir.filePath(QStringLiteral("lista.pdf")), &error), error);
}

void listBare(Database& db) {
    readAll(db,
            QStringLiteral("Select m.Registro, m.Nome, m.Email, m.Endereco, b.Nome, m.Cep, c.Nome, "
                           "c.UF, m.Fone, m.Celular, m.FoneComercial From Membros m "
                           "Left Join Bairro b On b.Cod = m.CdBairro "
                           "Left Join Cidade c On c.Cod = m.CdCidade Where m.Ativo = ? "
                           "Order by zv_fold(m.Nome), m.Nome, m.Registro"),
            {true});
}

const BenchRegistrar registerOpen{
    {QStringLiteral("members register open"), &prepareOpening, &openByProgram, &openBare}};
const BenchRegistrar screenOpen{
    {QStringLiteral("members screen open"), &prepareOpening, &openScreenByProgram, &openBare}};
const BenchRegistrar registerLast{
    {QStringLiteral("members register last"), &prepareLast, &lastByProgram, &lastBare}};
const BenchRegistrar nameSearch{
    {QStringLiteral("members search contains"), &prepareSearch, &searchByProgram, &searchBare}};
const BenchRegistrar memberList{
    {QStringLiteral("members list report"), &prepareList, &listByProgram, &listBare, 1}};

}  // namespace
