#include "shell_fixture.h"

#include "contacts/contact_search.h"
#include "data/dataset.h"
#include "members/member_search.h"
#include "query/text_match.h"
#include "visitors/visitor_search.h"

#include <QSqlQuery>
#include <QTest>

#include <functional>

// "Exatamente" is one rule wherever a search offers it: the whole value, or
// the text with a blank just before or just after it.
class ExactMatchTest : public QObject {
    Q_OBJECT
    ShellFixture f;

    // The names of `table` that a condition finds, in name order.
    QStringList namesWhere(const QString& table, const SqlCondition& c) {
        QSqlQuery q = f.db().exec(
            QStringLiteral("SELECT Nome FROM %1 %2 ORDER BY Nome").arg(table, c.whereLine()),
            c.params);
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

private slots:
    void init() { f.open(); }
    void cleanup() { f.close(); }

    void exactlyFindsTheWholeValueOrTheTextBesideABlank_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        const QStringList ana{"ANA", "ANA PAULA", "MARIA ANA SILVA", "MARIANA SILVA"};
        for (const char* table : {"Membros", "Visita", "Contatos", "Fornecedor"}) {
            QTest::newRow(qPrintable(QString(table) + ": ANA")) << table << "ANA" << ana;
            QTest::newRow(qPrintable(QString(table) + ": typed in lower case, blanks around"))
                << table << "  ana " << ana;
            QTest::newRow(qPrintable(QString(table) + ": accents ignored"))
                << table << "Paulá" << QStringList{"ANA PAULA"};
            QTest::newRow(qPrintable(QString(table) + ": part of a word finds nothing"))
                << table << "NAI" << QStringList{};
        }
    }
    void exactlyFindsTheWholeValueOrTheTextBesideABlank() {
        QFETCH(QString, table);
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        const QStringList names{"MARIA ANA SILVA", "ANA PAULA", "ANA", "ANAIR", "MARIANA SILVA"};
        // The suppliers' book is the contacts' search over its own table;
        // here it reads the secretary's contacts.
        const QString stored = table == "Fornecedor" ? QStringLiteral("Contatos") : table;
        for (const QString& name : names) {
            if (stored == "Membros")
                f.addMember(name);
            else
                f.db().exec(QStringLiteral("INSERT INTO %1 (Nome) VALUES (?)").arg(stored), {name});
        }
        QStringList got;
        if (table == "Membros") {
            // "Consulta de Membros", through the search it runs.
            MemberSearch search(f.db());
            search.open();
            search.run(QStringLiteral("Nome"), MemberSearch::Mode::Word, typed);
            Dataset& result = search.result();
            for (result.first(); !result.eof(); result.next())
                got << result.text(QStringLiteral("Nome"));
            got.sort();
        } else if (table == "Visita") {
            visitorsearch::Request r;
            r.by = visitorsearch::By::Text;
            r.field = QStringLiteral("Nome");
            r.form = visitorsearch::Form::Exactly;
            r.text = typed;
            got = namesWhere(stored, visitorsearch::build(r).where);
        } else {
            ContactSearch s;
            s.form = ContactSearchForm::Exactly;
            s.text = typed;
            got = namesWhere(stored, contactSearchCondition(s));
        }
        QCOMPARE(got, found);
        // The query screens' text choice.
        QCOMPARE(namesWhere(stored, textMatch(QStringLiteral("Nome"), MatchForm::Exactly, typed)),
                 found);
    }
};

QTEST_GUILESS_MAIN(ExactMatchTest)
#include "exact_match_test.moc"
