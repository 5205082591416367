/*
 * Describes seven tables once, in newTables(), and uses that list on two sides: apply() creates in
 * the database the ones it does not find, and extendSchema() adds the same definitions to the
 * in-memory schema, so both see the same columns. The unique index on Atas is handled twice as
 * well, as SQL in apply() and as an IndexDef in extendSchema(); a change to one needs the same
 * change in the other. Inside apply() the order matters, because repeated minute numbers must be
 * gone before the index can be made.
 */
#include "step4_documents.h"

#include "data/column_helpers.h"
#include "data/database.h"
#include "data/migrations.h"

#include <QSqlQuery>

using namespace zvcol;

namespace step4 {

namespace {

QList<ColumnDef> dateColumns(const QStringList& names) {
    QList<ColumnDef> out;
    for (const QString& name : names)
        out << date(name);
    return out;
}

QList<TableDef> newTables() {
    // The addressee's street is "Endereco" here as in CartaEnvioTrans: "End"
    // is a reserved word of PostgreSQL, and names are never quoted.
    TableDef pedido =
        table("CartaPedidoTrans",
              {autoNumber("Cod"), text("Igreja", 50), text("Endereco", 50), text("Bairro", 40),
               text("Cidade", 40), text("Uf", 2), text("Cep", 12), text("Distrito", 30),
               text("Orgao", 30), text("Nome", 40), date("DataNasc"), date("DataBat"),
               text("Conjuge", 40), date("ConjDtNas"), date("ConjDtBat")});
    // Each child adds three columns, so child 1 gives Filho1, F1DtNas and F1DtBat, and the five
    // together give fifteen.
    for (int child = 1; child <= 5; ++child) {
        const QString n = QString::number(child);
        pedido.columns << text("Filho" + n, 40) << date("F" + n + "DtNas")
                       << date("F" + n + "DtBat");
    }
    pedido.columns << dateColumns({"DataPed", "DataRetorno", "DataAceite"}) << yesNo("Aceite")
                   << memo("Obs");

    return {
        table("CartaAniver",
              {autoNumber("Cod"), text("SaudF", 50), text("SaudM", 50), text("SaudFont", 30),
               int16("SuadSize"), memo("Text"), text("TextFont", 30), int16("TextSize")}),
        table("CartaApresen", {autoNumber("Cod"), text("Saudacao", 50), memo("Text")}),
        table("CartaConvite",
              {autoNumber("Reg"), text("Cabecalho", 50), memo("Texto"), date("Data"),
               int16("Formato"), text("CabFont", 35), text("CabCor", 20), int16("CabSize"),
               text("TexFont", 35), text("TexCor", 20), int16("TexSize"), text("TexAlin", 20)}),
        pedido,
        table("CartaEnvioTrans",
              {autoNumber("Reg"), int32("CdMem"), text("Igreja", 50), text("Endereco", 50),
               text("Bairro", 40), text("Cidade", 40), text("Uf", 2), text("Cep", 12),
               text("Contato", 40), text("Distrito", 40), text("Orgao", 40), text("Ata", 15),
               date("DataAta"), date("DataLeitura"), text("Voto", 15), date("DataEnvio"),
               date("DataConf"), memo("Obs"), yesNo("TransfOk")}),
        table("Evento", {autoNumber("Reg"), date("Data"), text("Titulo", 100), memo("Evento")},
              {index({"Data"})}),
        table(
            "Comemoracao",
            {autoNumber("Cod"), int16("Mes"), int16("Dia"), text("Comemoracao", 70), date("Data")},
            {index({"Data"})}),
    };
}

const QString kMinuteNumberIndex = QStringLiteral("Atas_AnoNum");

// Minutes numbered twice in one year (by hand, or by two workstations
// before the constraint) keep their texts; only the later rows move to the
// next free numbers of that year.
void renumberRepeatedMinutes(Database& db) {
    // A row is a repeat when a row with a smaller Cod has the same year and number. If rows 4, 7
    // and 9 are all number 12 of one year, 7 and 9 are returned and 4 keeps its number.
    QSqlQuery repeated = db.exec(QStringLiteral(
        "SELECT a.Cod, a.Ano FROM Atas a WHERE EXISTS (SELECT 1 FROM Atas b WHERE b.Ano = a.Ano "
        "AND b.Num = a.Num AND b.Cod < a.Cod) ORDER BY a.Cod"));
    // The whole result is read into a list before the first UPDATE, so the changes below do not
    // touch a table that is still being read.
    QList<QPair<QVariant, QVariant>> rows;
    while (repeated.next())
        rows.append({repeated.value(0), repeated.value(1)});
    for (const auto& [cod, ano] : rows) {
        // The maximum is asked again for each row, so it counts the number given just before: if
        // the year's highest is 30, the first repeat gets 31 and the second 32. Gaps lower down
        // stay open.
        const int next =
            db.scalar(QStringLiteral("SELECT COALESCE(MAX(Num), 0) + 1 FROM Atas WHERE Ano = ?"),
                      {ano})
                .toInt();
        db.exec(QStringLiteral("UPDATE Atas SET Num = ? WHERE Cod = ?"), {next, cod});
    }
}

}  // namespace

void apply(Database& db) {
    // A table already there (brought over by hand from another database) is
    // kept as it is.
    for (const TableDef& t : newTables())
        if (!db.tableExists(t.name))
            createTable(db, t);
    renumberRepeatedMinutes(db);
    // The engine refuses a unique index while two rows share a year and number, so this must
    // follow the renumbering.
    db.exec(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS %1 ON Atas (Ano, Num)")
                .arg(kMinuteNumberIndex));
}

void extendSchema(Schema& schema) {
    for (const TableDef& t : newTables())
        schema.add(t);
    // The schema gives out a const definition, so the index is appended to a copy, which is then
    // handed back to add(). A schema without Atas gets no index.
    if (const TableDef* atas = schema.table(QStringLiteral("Atas"))) {
        TableDef changed = *atas;
        changed.indexes.append(IndexDef{{QStringLiteral("Ano"), QStringLiteral("Num")}, true});
        schema.add(changed);
    }
}

}  // namespace step4
