// "Imprimir Todo Cadastro" of the member sheets on the large membership
// (20,000 members): the rows of every sheet, the family of each included,
// and the report built over them, beside the bare SQL that reads the same
// rows in set queries.

#include "bench_registry.h"
#include "bench_sql.h"

#include "members/member_sheet_report.h"
#include "members/member_sheet_rows.h"

#include "data/database.h"
#include "data/db_error.h"
#include "report/church_identity.h"

#include <QSqlQuery>
#include <QVariantList>

namespace {

using bench::expect;

QVariantList everyMember;

void prepareSheets(Database& db) {
    everyMember.clear();
    QSqlQuery q = db.exec(QStringLiteral("SELECT Registro FROM Membros ORDER BY Registro"));
    while (q.next())
        everyMember << q.value(0);
    expect(everyMember.size() >= 20000, QStringLiteral("poucos membros para as fichas"));
}

void sheetsByProgram(Database& db) {
    const QList<QVariantMap> rows = membersheet::rows(db, everyMember);
    expect(rows.size() == everyMember.size(), QStringLiteral("fichas faltando"));
    MemberSheets sheets(rows, ChurchIdentity(), SheetPastors());
    expect(sheets.sheetCount() == rows.size(), QStringLiteral("relatório incompleto"));
}

// The same rows in three statements: the members with the names of their
// codes, the members of every family, the other relatives.
void sheetsBare(Database& db) {
    int rows = 0;
    rows += bench::readAll(
        db,
        QStringLiteral(
            "Select m.*, sx.Nome, cn.Nome, cn.UF, ec.Nome, b.Nome, c.Nome, c.UF, p.Nome, ne.Nome, "
            "na.Nome, sg.Nome, s1.Nome, s2.Nome, ad.Nome, f1.Nome, f2.Nome, l.Nome From Membros m "
            "Left Join Sexo sx On sx.Cod = m.CdSexo "
            "Left Join Cidade cn On cn.Cod = m.CdCidadeNasc "
            "Left Join EstadoCivil ec On ec.Cod = m.CdEstadoCivil "
            "Left Join Bairro b On b.Cod = m.CdBairro Left Join Cidade c On c.Cod = m.CdCidade "
            "Left Join Profissao p On p.Cod = m.CdProfissao "
            "Left Join NivelEscolar ne On ne.Cod = m.CdNivelEscolar "
            "Left Join Nacionalidade na On na.Cod = m.CdNacionalidade "
            "Left Join Sangue sg On sg.Cod = m.CdSangue "
            "Left Join SituEclesia1 s1 On s1.Cod = m.CdSituEcl1 "
            "Left Join SituEclesia2 s2 On s2.Cod = m.CdSituEcl2 "
            "Left Join Admissao ad On ad.Cod = m.CdAdm "
            "Left Join FuncEcles1 f1 On f1.Cod = m.CdFuncEcl1 "
            "Left Join FuncEcles2 f2 On f2.Cod = m.CdFuncEcl2 "
            "Left Join Membros l On l.Registro = m.CdFamilia"));
    bench::readAll(db, QStringLiteral("Select m.CdFamilia, m.Nome, p.Nome From Membros m Left Join "
                                      "Parentesco p On p.Cod = m.CdParentesco Where m.CdFamilia > "
                                      "0 Order by m.CdFamilia, zv_fold(m.Nome)"));
    bench::readAll(db, QStringLiteral("Select f.CdFamilia, f.Nome, p.Nome From FamiliaExtra f Left "
                                      "Join Parentesco p On p.Cod = f.CdParentesco Order by "
                                      "f.CdFamilia, zv_fold(f.Nome)"));
    expect(rows == everyMember.size(), QStringLiteral("leituras diferentes"));
}

const BenchRegistrar sheets{{QStringLiteral("member sheets of every member"), &prepareSheets,
                             &sheetsByProgram, &sheetsBare}};

}  // namespace
