/*
 * Defines the church's settings row, the member register with the functions and relatives attached
 * to it, and the tables for users and their accesses. step1::allTables() places memberTables()
 * first and accessTables() after the registers; the joined list is used both to create the tables
 * and to describe them in membershipSchema(). The helper integer() comes from seccol and forwards
 * to int16(), so it is not the int32() that the group tables use for member codes.
 */
#include "schema_columns.h"
#include "step1_tables.h"

using namespace seccol;

// Many Cd columns of Membros hold codes from the small registers, and some of those codes are
// fixed by the insertion order in step1::apply(): a woman who is a current member has CdSexo 2 and
// CdSituEcl1 1, and becomes CdSituEcl1 4 once removed. The day keys put the month first with two
// digits, so comparing them as text gives calendar order: 7 March is "03/07" in DiaAniv and "0307"
// in DiaCasamento, and both sort before any day in October. The two forms differ, so a key built
// for one column finds nothing in the other.
QList<TableDef> step1::memberTables() {
    // The empty braces after the columns of Orvel mean no indexes; they are needed so that "Cod"
    // lands in the argument that names the key. Cod is not an autoNumber, which is why
    // step1::apply() inserts the value 1 itself.
    return {
        // The church's settings: one row. The stored format has no key of its
        // own, so the row carries Cod = 1 to be written back by key.
        table("Orvel",
              {integer("Cod"),          text("Igreja", 70),      text("Missao", 70),
               text("Endereco", 60),    text("Bairro", 40),      text("Cidade", 30),
               text("Uf", 2),           text("Cep", 15),         text("LogoLink", 120),
               yesNo("LogIni"),         text("IgrFone", 20),     text("IgrMail", 40),
               text("IgrSite", 40),     text("Pastor", 50),      text("FunPst", 20),
               text("FonePst", 12),     text("CelularPst", 12),  text("Secretario", 50),
               text("FoneSecr", 12),    text("CelularSecr", 12), text("Tesoureiro", 50),
               text("FoneTes", 12),     text("CelularTes", 12),  text("CNPJ", 20),
               text("TelaFundo", 120),  text("Rodape", 150),     text("ImagFundoCarta", 150),
               text("BackupOrig", 150), text("BackupDest", 150), text("Versao", 15),
               text("LogoOrg", 120),    text("Pastor2", 50),     text("FunPst2", 20),
               text("FonePst2", 12)},
              {}, "Cod"),

        // The member register. Nome, CdSexo and CdSituEcl1 are required; the
        // day keys DiaAniv ("MM/DD") and DiaCasamento ("MMDD") are written on
        // every save by the register.
        table("Membros",
              {autoNumber("Registro"),
               text("Nome", 50, kRequired),
               longInt("NossoNr"),
               text("Codigo", 15),
               byte("CdSexo", kRequired),
               text("Foto", 100),
               byte("CdEstadoCivil"),
               date("DataCasamento"),
               text("DiaCasamento", 5),
               text("Conjuge", 50),
               text("Pai", 50),
               text("Mae", 50),
               text("Endereco", 50),
               integer("CdBairro"),
               integer("CdCidade"),
               text("Cep", 12),
               text("Fone", 25),
               text("Celular", 25),
               date("DataNascimento"),
               text("DiaAniv", 5),
               integer("CdCidadeNasc"),
               integer("CdNacionalidade"),
               integer("CdProfissao"),
               text("FoneComercial", 25),
               text("Email", 50),
               text("LocalTrab", 50),
               integer("CdNivelEscolar"),
               integer("CdSituEcl1", kRequired),
               integer("CdSituEcl2"),
               integer("CdFuncEcl1"),
               integer("CdFuncEcl2"),
               date("DataBatismo"),
               text("PrOficiante", 30),
               date("DataBatEsp"),
               date("DataAdmissao"),
               integer("CdAdm"),
               text("ObsAdm", 30),
               date("DataExclusao"),
               integer("CdRem"),
               text("ObsRem", 30),
               date("Alteracao"),
               memo("Historico"),
               integer("CdCongreg"),
               integer("CdSangue"),
               text("Congregacao", 30),
               text("CPF", 14),
               text("Identidade", 25),
               text("TituloEleitor", 25),
               integer("CdCredencial"),
               yesNo("PrintCredencial"),
               yesNo("LiderFamilia"),
               longInt("CdFamilia"),
               byte("CdParentesco"),
               yesNo("Ativo"),
               yesNo("TemFilho"),
               yesNo("TemNeto"),
               longInt("CdCelula"),
               longInt("CdClasse"),
               yesNo("Ofertante"),
               integer("CdFaixaEtaria"),
               yesNo("AceitaTermos"),
               text("Anotacoes", 150),
               text("CdReligiaoAnterior", 150)},
              // Lists and queries go by name, state, situation, family and birthday.
              {index({"Nome"}), index({"Ativo", "CdSituEcl1"}), index({"CdFamilia"}),
               index({"DiaAniv"})}),

        table("FuncEclesMem",
              {autoNumber("Cod"), integer("CdMembro", kRequired), integer("CdFuncEcles1"),
               integer("CdFuncEcles2"), date("DataConsag"), date("DataInicio"), date("DataFim"),
               text("Obs", 50), yesNo("Ativo"), text("Ordem", 12)},
              {index({"CdMembro"})}),

        table("FamiliaExtra",
              {autoNumber("Cod"), integer("CdFamilia", kRequired), text("Nome", 50, kRequired),
               date("DataNasc"), byte("CdParentesco"), text("Fone", 50), text("Celular", 50),
               text("Email", 50), yesNo("EnviarMail"), text("Foto", 50), text("Religiao", 50)},
              {index({"CdFamilia"})}),
    };
}

QList<TableDef> step1::accessTables() {
    // The argon2id text from libsodium carries its own salt and cost settings, so no column is
    // needed for them, and it takes at most 128 bytes with its closing zero. Because the salt
    // differs for each hash, a password cannot be checked by comparing Senha in a query: the row
    // is found by Usuario, which is indexed, and the stored text is then verified. Acesso keeps
    // the user as text and not as a LoginAcesso code, so renaming a user does not by itself change
    // older entries. Step 1 inserts no row in either table.
    return {
        // Users of the program. Senha holds the salted argon2id hash, never the
        // password; the column is wide enough for libsodium's text form.
        table("LoginAcesso",
              {autoNumber("Cod"), integer("CdMembro"), text("Usuario", 20), text("Senha", 128),
               yesNo("Master"), yesNo("Pastor"), text("Nome", 50), yesNo("Ativo")},
              {index({"Usuario"})}),
        table("Acesso", {autoNumber("Reg"), text("Usuario", 12), date("DataIni"), date("DataFim"),
                         yesNo("Login")}),
    };
}
