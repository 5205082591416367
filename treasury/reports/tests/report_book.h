#pragma once

#include "data/database.h"
#include "data/dialect.h"

#include <QDate>
#include <QString>
#include <QVariant>

// A small cash book for the summaries and listings, written with plain SQL:
// three fields, congregations (one of them never registered), offerings,
// departments, expense groups and items, donors, two closed months
// (January and February 2024) and the open March with waiting entries.
//
// January's closed credits: Ana 100,00 (Dízimo, Geral, Sede), Bruno 50,00
// (Oferta Missionária, Jovens, Vila Nova), Carla 30,00 on the 31st (Dízimo,
// Geral, Jardim, reference 12/2023) and Bruno 12,00 (Dízimo, Geral, Vila
// Nova, reference 05/2019): 192,00. January's closed debits: Sede 40,00
// (Manutenção / Pintura) and 10,00 (Manutenção / Reparos), Vila Nova 25,00
// (Água e Luz / Conta de Luz, Jovens) and 8,00 of congregation 9, which has
// no register row (Manutenção / Reparos): 83,00.
// February: Ana 200,00 credit (Sede); Jardim 15,00 debit (Água e Luz).
// March (open, waiting): Ana 70,00 credit, Sede 5,00 debit.
// A free credit row (Baixa null, no date) lies among them.
namespace reportbook {

enum Congreg { Sede = 1, VilaNova = 2, Jardim = 3, Unregistered = 9 };
enum Oferta { Dizimo = 1, Missoes = 2 };
enum Depart { Geral = 1, Jovens = 2 };
enum Doador { Ana = 1, Bruno = 2, Carla = 3 };

inline int periodStarting(Database& db, const QDate& first) {
    return db.scalar(QStringLiteral("Select Cod From Periodo Where DataIni = ?"), {first}).toInt();
}

inline void credit(Database& db, const QDate& day, int donor, int offering, int depart, int congreg,
                   double amount, bool closed, const QString& mesRef, int formaPgto = 1,
                   const QString& obs = QString()) {
    db.exec(QStringLiteral("Insert Into Creditos (Data, CdDoador, CdOferta, CdDepart, CdCongreg, "
                           "CdMinisterio, Obs, Credito, Baixa, Doc, MesRef, CdForPagto, CdMes) "
                           "Values (?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?)"),
            {day, donor, offering, depart, congreg, obs, amount, closed,
             QStringLiteral("C%1").arg(day.day()), mesRef, formaPgto, day.month()});
}

inline void debit(Database& db, const QDate& day, int congreg, int depart, int desp1, int desp2,
                  double amount, bool closed, const QString& historico, const QString& mesRef,
                  int formaPgto = 1) {
    db.exec(QStringLiteral("Insert Into Debitos (CdDepart, CdDesp1, CdDesp2, CdCongreg, Doc, Data, "
                           "Historico, Obs, Debito, Baixa, MesRef, CdForPagto) "
                           "Values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {depart, desp1, desp2, congreg, QStringLiteral("D%1").arg(day.day()), day, historico,
             QString(), amount, closed, mesRef, formaPgto});
}

inline void fill(Database& db) {
    const auto names = [&](const QString& table, const QStringList& list) {
        for (const QString& n : list)
            db.exec(QStringLiteral("Insert Into %1 (Nome, Ativo) Values (?, ?)").arg(table),
                    {n, true});
    };
    for (const QString& n : {QStringLiteral("Campo Norte"), QStringLiteral("Campo Sul"),
                             QStringLiteral("Campo Leste")})
        db.exec(QStringLiteral("Insert Into Campo (Nome) Values (?)"), {n});
    db.exec(
        QStringLiteral("Insert Into Congreg (Nome, Ativo, CdCampo) Values (?, ?, 1), (?, ?, 2), "
                       "(?, ?, 1)"),
        {QStringLiteral("Sede"), true, QStringLiteral("Vila Nova"), true, QStringLiteral("Jardim"),
         true});
    names(QStringLiteral("Oferta"),
          {QStringLiteral("Dízimo"), QStringLiteral("Oferta Missionária")});
    names(QStringLiteral("Depart"), {QStringLiteral("Geral"), QStringLiteral("Jovens")});
    names(QStringLiteral("Ministerio"), {QStringLiteral("Membro")});
    names(QStringLiteral("Desp1"), {QStringLiteral("Manutenção"), QStringLiteral("Água e Luz")});
    db.exec(QStringLiteral("Insert Into Desp2 (CdDesp1, Nome, Ativo) Values (1, ?, ?), (1, ?, ?), "
                           "(2, ?, ?)"),
            {QStringLiteral("Pintura"), true, QStringLiteral("Reparos"), true,
             QStringLiteral("Conta de Luz"), true});
    db.exec(QStringLiteral("Insert Into FormaPgto (Nome) Values (?), (?)"),
            {QStringLiteral("Dinheiro"), QStringLiteral("Cheque")});
    db.exec(QStringLiteral("Insert Into Doador (Nome, CdCongreg, CdMinisterio, Ativo, DataNasc, "
                           "DiaAniv, Fone) Values (?, 1, 1, ?, ?, ?, ?), (?, 2, 1, ?, ?, ?, ?), "
                           "(?, 3, 1, ?, ?, ?, ?)"),
            {QStringLiteral("Ana Souza"), true, QDate(1980, 12, 31), QStringLiteral("12/31"),
             QStringLiteral("3333-0001"), QStringLiteral("Bruno Lima"), true, QDate(1976, 2, 29),
             QStringLiteral("01/01"), QStringLiteral("3333-0002"), QStringLiteral("Carla Dias"),
             false, QVariant(QMetaType(QMetaType::QDate)), QVariant(QMetaType(QMetaType::QString)),
             QStringLiteral("3333-0003")});

    const int jan = periodStarting(db, QDate(2024, 1, 1));
    db.exec(QStringLiteral("Insert Into CaixaFech (CdPeriodo, CdMes, SaldoIni, Ok) Values "
                           "(?, 1, 500, ?), (?, 2, 609, ?), (?, 3, 794, ?)"),
            {jan, true, jan + 1, true, jan + 2, false});

    // Department balances of the three months (Geral gave Jovens 20,00 in January).
    const QList<QVariantList> balances = {{jan, 1, Geral, 400.0, 142.0, 58.0, 0.0, 20.0},
                                          {jan + 1, 2, Geral, 464.0, 200.0, 15.0, 0.0, 0.0},
                                          {jan + 2, 3, Geral, 649.0, 0.0, 0.0, 0.0, 0.0},
                                          {jan, 1, Jovens, 100.0, 50.0, 25.0, 20.0, 0.0},
                                          {jan + 1, 2, Jovens, 145.0, 0.0, 0.0, 0.0, 0.0}};
    for (const QVariantList& b : balances)
        db.exec(QStringLiteral(
                    "Insert Into DepartSaldo (CdPeriodo, CdMes, CdDepart, SaldoIni, "
                    "Entradas, Saidas, TransCred, TransDebi) Values (?, ?, ?, ?, ?, ?, ?, ?)"),
                b);

    const auto d = [](int m, int day) { return QDate(2024, m, day); };
    credit(db, d(1, 7), Ana, Dizimo, Geral, Sede, 100, true, QStringLiteral("01/2024"), 1,
           QStringLiteral("Dízimo de janeiro"));
    credit(db, d(1, 14), Bruno, Missoes, Jovens, VilaNova, 50, true, QStringLiteral("01/2024"), 2);
    credit(db, d(1, 31), Carla, Dizimo, Geral, Jardim, 30, true, QStringLiteral("12/2023"));
    credit(db, d(1, 20), Bruno, Dizimo, Geral, VilaNova, 12, true, QStringLiteral("05/2019"));
    credit(db, d(2, 10), Ana, Dizimo, Geral, Sede, 200, true, QStringLiteral("02/2024"));
    credit(db, d(3, 5), Ana, Dizimo, Geral, Sede, 70, false, QStringLiteral("03/2024"), 2);
    // A free row left by "Remover".
    db.exec(
        QStringLiteral("Insert Into Creditos (CdDoador, CdOferta, CdDepart, CdCongreg, "
                       "CdMinisterio, Credito) Values (0, 0, 0, 0, 0, 0)"));

    debit(db, d(1, 10), Sede, Geral, 1, 1, 40, true, QStringLiteral("Tinta"),
          QStringLiteral("01/2024"));
    debit(db, d(1, 11), Sede, Geral, 1, 2, 10, true, QStringLiteral("Torneira"),
          QStringLiteral("01/2024"));
    debit(db, d(1, 15), VilaNova, Jovens, 2, 3, 25, true, QStringLiteral("Conta de luz"),
          QStringLiteral("01/2024"), 2);
    debit(db, d(1, 25), Unregistered, Geral, 1, 2, 8, true, QStringLiteral("Reparo capela"),
          QStringLiteral("01/2024"));
    debit(db, d(2, 12), Jardim, Geral, 2, 3, 15, true, QStringLiteral("Luz Jardim"),
          QStringLiteral("02/2024"));
    debit(db, d(3, 6), Sede, Geral, 1, 1, 5, false, QStringLiteral("Pincel"),
          QStringLiteral("03/2024"));
}

}  // namespace reportbook
