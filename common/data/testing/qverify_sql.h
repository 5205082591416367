#pragma once

#include <QSqlError>
#include <QTest>

// Verifies a query call ran, printing the engine's error text when it did not:
//     QSqlQuery q(db.handle());
//     QVERIFY_SQL(q, exec("SELECT 1"));
#define QVERIFY_SQL(q, stmt) QVERIFY2((q).stmt, qPrintable((q).lastError().text()))
