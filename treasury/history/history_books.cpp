#include "history/history_books.h"

#include "data/database.h"
#include "history/history_triggers.h"

#include <QSqlQuery>

namespace HistoryBooks {

const QList<Book>& books() {
    static const QList<Book> list = {
        {QStringLiteral("Creditos"), QStringLiteral("Créditos")},
        {QStringLiteral("Debitos"), QStringLiteral("Débitos")},
        {QStringLiteral("DepartTrans"), QStringLiteral("Transferências")},
        {QStringLiteral("BanMov"), QStringLiteral("Movimento Bancário")},
        {QStringLiteral("BanFech"), QStringLiteral("Fechamento Bancário")},
        {QStringLiteral("Pgto"), QStringLiteral("Contas a Pagar")},
        {QStringLiteral("ReciboPgto"), QStringLiteral("Recibos de Pagamento")},
        {QStringLiteral("Mensalidades"), QStringLiteral("Mensalidades")},
        {QStringLiteral("CaixaFech"), QStringLiteral("Fechamento do Caixa")},
        {QStringLiteral("DepartSaldo"), QStringLiteral("Saldo dos Departamentos")},
    };
    return list;
}

QString captionOf(const QString& table) {
    for (const Book& b : books())
        if (b.table.compare(table, Qt::CaseInsensitive) == 0)
            return b.caption;
    return table;
}

QStringList users(Database& db) {
    QStringList out;
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT DISTINCT Usuario FROM %1 WHERE Usuario IS NOT NULL "
                               "ORDER BY Usuario")
                    .arg(HistoryTriggers::kTable));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

bool isMaster(Database& db, const QString& user) {
    if (user.isEmpty())
        return false;
    const QVariant master =
        db.scalar(QStringLiteral("SELECT Master FROM Login WHERE Usuario = ?"), {user});
    return Dialect::fromDb(master, ColType::Bool).toBool();
}

QString mastersOnlyText() {
    return QStringLiteral("Somente para usuários Master!");
}

}  // namespace HistoryBooks
