#include "cashbook_bare.h"
#include "bare_window.h"
#include "bench_sql.h"
#include "screen_timing.h"

#include "cashbook/open_period.h"
#include "data/database.h"
#include "data/db_error.h"
#include "data/dialect.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QVariantList>

#include <memory>

namespace {

// Sorts on the folded name first and on the raw name second, so names that fold alike still come
// in a settled order. The leading space matters because callers append this straight to their SQL.
QString byName() {
    return QStringLiteral(" ORDER BY ") + Dialect::fold(QStringLiteral("Nome")) +
           QStringLiteral(", Nome");
}

// The bare reads of one screen: only read, or put into a plain window.
class BareScreen {
public:
    BareScreen(Database& db, bool shown, const QString& title, const QString& print) : db_(db) {
        if (!shown)
            return;
        window_ = std::make_unique<BareWindow>(title, db.engine() == Engine::SQLite);
        window_->addTools({QStringLiteral("Novo"), QStringLiteral("Remover"),
                           QStringLiteral("Cancelar"), QStringLiteral("Salvar"), print,
                           QStringLiteral("Confirmar Lançamentos"), QStringLiteral("Cadastros"),
                           QStringLiteral("Sair")});
    }

    QComboBox* list(const QString& caption, const QString& sql, const QVariantList& params = {},
                    bool code = false) {
        if (!window_) {
            bench::readAll(db_, sql, params);
            return nullptr;
        }
        QSqlQuery q = db_.exec(sql, params);
        return window_->addCombo(caption, q, code);
    }

    QLineEdit* edit(const QString& caption) {
        return window_ ? window_->addEdit(caption) : nullptr;
    }

    // The rows of a list; with the window, the last one is kept in `last`.
    int table(const QStringList& headers, const QString& sql, const QVariantList& params,
              const QList<BareColumn>& columns, int stretch, QSqlRecord* last = nullptr) {
        if (!window_)
            return bench::readAll(db_, sql, params);
        QSqlQuery q = db_.exec(sql, params);
        return window_->addTable(headers, q, columns, stretch, last)->rowCount();
    }

    // The month's sums and the period's line, in the totals box.
    void monthSums(const OpenPeriod& p) {
        const QVariantList days = {p.first, p.last};
        const QVariant credits = db_.scalar(
            QStringLiteral("SELECT SUM(Credito) FROM Creditos WHERE Baixa IN (?, ?) AND Data >= ? "
                           "AND Data <= ?"),
            QVariantList{false, true} + days);
        const QVariant debits =
            db_.scalar(QStringLiteral("SELECT SUM(Debito) FROM Debitos WHERE Baixa IN (?, ?) AND "
                                      "Data >= ? AND Data <= ?"),
                       QVariantList{false, true} + days);
        if (!window_)
            return;
        const double units = db_.engine() == Engine::SQLite ? 1 : 10000;
        const qlonglong balance =
            p.opening.units() + qlonglong(credits.toDouble() * units - debits.toDouble() * units);
        window_->addTotal(
            QStringLiteral("Período:"),
            p.monthName + QStringLiteral(" ") + p.first.toString(QStringLiteral("dd/MM/yyyy")) +
                QStringLiteral(" a ") + p.last.toString(QStringLiteral("dd/MM/yyyy")));
        const auto inUnits = [this](qlonglong u) {
            return window_->money(db_.engine() == Engine::SQLite ? QVariant(u)
                                                                 : QVariant(u / 10000.0));
        };
        window_->addTotal(QStringLiteral("Saldo Ini"), inUnits(p.opening.units()));
        window_->addTotal(QStringLiteral("Créditos"), window_->money(credits));
        window_->addTotal(QStringLiteral("Débitos"), window_->money(debits));
        window_->addTotal(QStringLiteral("Saldo Hoje"), inUnits(balance));
    }

    BareWindow* window() const { return window_.get(); }

    // Shows and paints the window, once every control is filled.
    void show() {
        if (!window_)
            return;
        window_->addCheck(QStringLiteral("Auto Data"));
        window_->addButton(QStringLiteral("Novo"));
        showAndPaint(*window_);
        window_->hide();
    }

private:
    Database& db_;
    std::unique_ptr<BareWindow> window_;
};

// The current entry's fields, as the screen shows the row it stands on.
void showRow(BareScreen& s, const QSqlRecord& row, const QList<QPair<QString, QString>>& fields,
             const QString& amountField) {
    BareWindow* w = s.window();
    if (!w)
        return;
    for (const auto& [caption, field] : fields)
        w->addEdit(caption, row.value(field).toString());
    w->addEdit(amountField, w->money(row.value(amountField)));
}

}  // namespace

void creditScreenBare(Database& db, const OpenPeriod& p, bool shown) {
    const QVariantList days = {p.first, p.last};
    const QString byName = ::byName();
    BareScreen s(db, shown, QStringLiteral("Cadastro de Créditos ( + )"),
                 QStringLiteral("Visualizar Impressão"));
    // The donors' codes and names alone, as the screen's picker reads them.
    s.list(QStringLiteral("Nome +"),
           QStringLiteral("SELECT Cod, Nome FROM Doador WHERE Ativo = ? ORDER BY NomeFold, Cod"),
           {true}, true);
    s.list(QStringLiteral("Oferta +"),
           QStringLiteral("SELECT Cod, Nome FROM Oferta WHERE Ativo = ?") + byName, {true}, true);
    s.list(QStringLiteral("Departamento +"),
           QStringLiteral("SELECT Cod, Nome FROM Depart WHERE Ativo = ?") + byName, {true}, true);
    s.list(QStringLiteral("Congregação"), QStringLiteral("SELECT Cod, Nome FROM Congreg") + byName);
    s.list(QStringLiteral("Ministério"),
           QStringLiteral("SELECT Cod, Nome FROM Ministerio") + byName);
    s.list(QStringLiteral("Forma de Recbto +"),
           QStringLiteral("SELECT Cod, Nome FROM FormaPgto") + byName);
    s.monthSums(p);
    QSqlRecord current;
    const int waiting = s.table(
        {QStringLiteral("Cod"), QStringLiteral("Data"), QStringLiteral("Doador"),
         QStringLiteral("Credito")},
        QStringLiteral("SELECT c.Cod, c.Data, d.Nome, c.Credito, c.*, o.Nome, p.Nome, g.Nome, "
                       "m.Nome FROM Creditos c "
                       "LEFT JOIN Doador d ON d.Cod = c.CdDoador "
                       "LEFT JOIN Oferta o ON o.Cod = c.CdOferta "
                       "LEFT JOIN Depart p ON p.Cod = c.CdDepart "
                       "LEFT JOIN Congreg g ON g.Cod = c.CdCongreg "
                       "LEFT JOIN Ministerio m ON m.Cod = c.CdMinisterio "
                       "WHERE c.Baixa = ? AND c.Data >= ? AND c.Data <= ? ORDER BY c.Data, c.Cod"),
        QVariantList{false} + days, {{0}, {1, BareColumn::Date}, {2}, {3, BareColumn::Money}}, 2,
        &current);
    if (waiting != 2000)
        throw DbError(QStringLiteral("a consulta leu %1 créditos aguardando").arg(waiting));
    const QVariant donor = db.scalar(
        QStringLiteral("SELECT CdDoador FROM Creditos WHERE Baixa = ? AND Data >= ? AND Data <= ? "
                       "ORDER BY Data DESC, Cod DESC"),
        QVariantList{false} + days);
    s.table({QStringLiteral("Data"), QStringLiteral("Credito")},
            QStringLiteral("SELECT Data, Credito, Creditos.* FROM Creditos WHERE Data >= ? AND "
                           "Data <= ? AND CdDoador = ? ORDER BY Data, Cod"),
            days + QVariantList{donor}, {{0, BareColumn::Date}, {1, BareColumn::Money}}, 1);
    showRow(s, current,
            {{QStringLiteral("Mês / Ano - Ref"), QStringLiteral("MesRef")},
             {QStringLiteral("Doc"), QStringLiteral("Doc")},
             {QStringLiteral("Obs"), QStringLiteral("Obs")},
             {QStringLiteral("Data"), QStringLiteral("Data")}},
            QStringLiteral("Credito"));
    s.show();
}

void debitScreenBare(Database& db, const OpenPeriod& p, bool shown) {
    const QVariantList days = {p.first, p.last};
    const QString byName = ::byName();
    BareScreen s(db, shown, QStringLiteral("Cadastro de Débitos ( - )"),
                 QStringLiteral("Relatório"));
    s.list(QStringLiteral("Congregação +"),
           QStringLiteral("SELECT Cod, Nome FROM Congreg") + byName);
    s.list(QStringLiteral("Departamento +"),
           QStringLiteral("SELECT Cod, Nome FROM Depart WHERE Ativo = ?") + byName, {true}, true);
    s.list(QStringLiteral("Despesa Geral +"),
           QStringLiteral("SELECT Cod, Nome FROM Desp1") + byName);
    s.list(QStringLiteral("Sub Despesa +"),
           QStringLiteral("SELECT Cod, Nome, CdDesp1 FROM Desp2") + byName);
    s.list(QStringLiteral("Forma de Pagto +"),
           QStringLiteral("SELECT Cod, Nome FROM FormaPgto") + byName);
    s.monthSums(p);
    QSqlRecord current;
    s.table(
        {QStringLiteral("Doc"), QStringLiteral("Data"), QStringLiteral("Historico"),
         QStringLiteral("Debito")},
        QStringLiteral("SELECT b.Doc, b.Data, b.Historico, b.Debito, b.*, p.Nome, g.Nome, e.Nome, "
                       "i.Nome FROM Debitos b "
                       "LEFT JOIN Depart p ON p.Cod = b.CdDepart "
                       "LEFT JOIN Congreg g ON g.Cod = b.CdCongreg "
                       "LEFT JOIN Desp1 e ON e.Cod = b.CdDesp1 "
                       "LEFT JOIN Desp2 i ON i.Cod = b.CdDesp2 "
                       "WHERE b.Baixa = ? AND b.Data >= ? AND b.Data <= ? ORDER BY b.Data, b.Cod"),
        QVariantList{false} + days, {{0}, {1, BareColumn::Date}, {2}, {3, BareColumn::Money}}, 2,
        &current);
    if (BareWindow* w = s.window()) {
        // No debit waits, so the item's list stays empty.
        QSqlQuery none(db.handle());
        w->addTable({QStringLiteral("Data"), QStringLiteral("Debito")}, none,
                    {{0, BareColumn::Date}, {1, BareColumn::Money}}, 1);
        // The voucher's box.
        w->addEdit(QStringLiteral("Imagem"));
        w->addCheck(QStringLiteral("Ver"));
        w->addButton(QStringLiteral("( Ver )"));
        w->addButton(QStringLiteral("---"));
    }
    showRow(s, current,
            {{QStringLiteral("Histórico"), QStringLiteral("Historico")},
             {QStringLiteral("Doc"), QStringLiteral("Doc")},
             {QStringLiteral("Data"), QStringLiteral("Data")},
             {QStringLiteral("Obs"), QStringLiteral("Obs")},
             {QStringLiteral("Mês / Ano Ref"), QStringLiteral("MesRef")}},
            QStringLiteral("Debito"));
    s.show();
}
