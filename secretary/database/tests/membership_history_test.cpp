// What the membership's history keeps: a member's removal and changes of
// situation, and a counselling opened without a word of its text.
#include "database/membership_schema.h"

#include "data/database.h"
#include "data/migrations.h"
#include "data/testing/test_database.h"
#include "history/history_session.h"

#include <QSqlQuery>
#include <QTest>

class MembershipHistoryTest : public QObject {
    Q_OBJECT

    TestDatabase tdb_;

    QStringList history(Database& db) {
        QStringList out;
        QSqlQuery q = db.exec(
            QStringLiteral("SELECT Tabela, Operacao, Campo, Antes, Depois, Usuario, Estacao, Chave "
                           "FROM HistAlteracao ORDER BY Cod"));
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < 8; ++i)
                cells << q.value(i).toString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

private slots:
    void removalSituationAndCounselling() {
        Database& db = tdb_.open();
        migrate(db, membershipMigrations());
        db.setSchema(&membershipSchema());
        HistorySession::start(db, QStringLiteral("secretaria"), QStringLiteral("Sala 1"));

        const int member =
            db.insertReturning(QStringLiteral("INSERT INTO Membros (Nome, CdSexo, CdSituEcl1, "
                                              "Ativo) VALUES (?, ?, ?, ?)"),
                               {QStringLiteral("Márcia Lopes"), 2, 1, true},
                               QStringLiteral("Registro"))
                .toInt();
        db.exec(QStringLiteral("UPDATE Membros SET Fone = ? WHERE Registro = ?"),
                {QStringLiteral("3232-0000"), member});
        db.exec(QStringLiteral("INSERT INTO Aconselhamento (CdPastor, CdMembro, Data, Descricao, "
                               "Historico) VALUES (?, ?, ?, ?, ?)"),
                {1, member, QDate(2024, 5, 2), QStringLiteral("Assunto reservado"),
                 QStringLiteral("Conversa reservada")});
        db.exec(QStringLiteral("UPDATE Aconselhamento SET Historico = ?"),
                {QStringLiteral("Mais conversa reservada")});
        db.exec(QStringLiteral("UPDATE Membros SET CdSituEcl1 = ?, Ativo = ? WHERE Registro = ?"),
                {4, false, member});
        db.exec(QStringLiteral("DELETE FROM Membros WHERE Registro = ?"), {member});

        const QString m = QString::number(member);
        const QStringList rows = history(db);
        QCOMPARE(rows.size(), 4);
        QVERIFY2(
            rows[0].startsWith(QStringLiteral("Aconselhamento|Inclusão||||secretaria|Sala 1|")),
            qPrintable(rows[0]));
        QCOMPARE(rows[1],
                 QStringLiteral("Membros|Alteração|CdSituEcl1|1|4|secretaria|Sala 1|") + m);
        QVERIFY2(rows[2].startsWith(QStringLiteral("Membros|Alteração|Ativo|")),
                 qPrintable(rows[2]));
        QCOMPARE(rows[3],
                 QStringLiteral("Membros|Remoção||Nome=Márcia Lopes||secretaria|Sala 1|") + m);
        QVERIFY(!rows.join(QLatin1Char('\n')).contains(QStringLiteral("reservad")));
    }
};

QTEST_GUILESS_MAIN(MembershipHistoryTest)
#include "membership_history_test.moc"
