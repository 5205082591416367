#include "data/sqlite_fold.h"

#include "data/text_fold.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

namespace {

void sqliteFold(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QByteArray folded = foldText(QString::fromUtf8(text)).toUtf8();
    sqlite3_result_text(ctx, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

}  // namespace

void addSqliteFold(sqlite3* db) {
    sqlite3_create_function(db, "zv_fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            &sqliteFold, nullptr, nullptr);
}
