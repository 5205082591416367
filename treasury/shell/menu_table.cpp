#include "shell/menu_table.h"

#include "shell/main_window.h"

namespace {

using I = ShellIcon;
// These titles are what the user reads and also the path elements by which TFMenu finds its menus.
// Sharing the constants keeps the paths in all the lists equal.
const QString kCadastro = QStringLiteral("Cadastro");
const QString kTabelas = QStringLiteral("Tabelas");
const QString kCaixa = QStringLiteral("Caixa");
const QString kBanco = QStringLiteral("Banco");
const QString kFinanceiro =
    QStringLiteral("Financeiro");  // payables, forms of payment, transfers, dues
const QString kPagar = QStringLiteral("Contas à Pagar");
const QString kReceber = QStringLiteral("Receber");
const QString kRecibos = QStringLiteral("Recibos");
const QString kRelatorios = QStringLiteral("Relatórios");
const QString kFerramentas = QStringLiteral("Ferramentas");
const QString kAjuda = QStringLiteral("Ajuda");

// The basic entry: a menu item that opens a screen by name. The fields not set here keep the
// defaults of MenuItemDef, and the wrappers below change them where needed.
MenuItemDef item(const QStringList& path, const QString& name, const QString& caption,
                 const QString& screen, ShellIcon icon = I::None) {
    MenuItemDef d;
    d.path = path;
    d.name = name;
    d.caption = caption;
    d.screen = screen;
    d.icon = icon;
    return d;
}

// An entry that calls a TFMenu method instead of naming a screen. The screen stays empty because
// TFMenu::openItem() looks at the handler first.
MenuItemDef handled(const QStringList& path, const QString& name, const QString& caption,
                    MenuItemDef::Handler handler, ShellIcon icon = I::None) {
    MenuItemDef d = item(path, name, caption, QString(), icon);
    d.handler = handler;
    return d;
}

// Takes the entry by value and returns the changed copy, so the helpers can be nested around
// item() or handled(). The button appears only if its name is also listed in toolBarOrder().
// "Doadores", for example, gets "ToolButton1" here, which that list puts first.
MenuItemDef withButton(MenuItemDef d, const QString& button, const QString& hint) {
    d.toolButton = button;
    d.hint = hint;
    return d;
}

// The item stays visible in its menu but cannot be chosen.
MenuItemDef disabled(MenuItemDef d) {
    d.disabled = true;
    return d;
}

// Affects the menu action as well as the tool button: both are created but not shown.
MenuItemDef hidden(MenuItemDef d) {
    d.hidden = true;
    return d;
}

}  // namespace

// The order here is the order on the menu bar. Each path in menuItems() has to begin with one of
// these titles, because TFMenu::buildMenus() creates top menus from this list only.
const QStringList& topMenus() {
    static const QStringList menus = {kCadastro, kCaixa,      kBanco,       kFinanceiro,
                                      kRecibos,  kRelatorios, kFerramentas, kAjuda};
    return menus;
}

const QList<MenuItemDef>& menuItems() {
    const QStringList cad = {kCadastro};
    const QStringList tab = {kCadastro, kTabelas};
    const QStringList cx = {kCaixa};
    const QStringList bco = {kBanco};
    const QStringList pag = {kFinanceiro, kPagar};
    const QStringList rec = {kFinanceiro, kReceber};
    const QStringList fin = {kFinanceiro};
    const QStringList rcb = {kRecibos};
    const QStringList rel = {kRelatorios};
    const QStringList resumo = {kRelatorios, QStringLiteral("Resumo")};
    const QStringList doador = {kRelatorios, QStringLiteral("Doador")};
    const QStringList creditos = {kRelatorios, QStringLiteral("Créditos")};
    const QStringList debitos = {kRelatorios, QStringLiteral("Débitos")};
    const QStringList depto = {kRelatorios, QStringLiteral("Departamento")};
    const QStringList fer = {kFerramentas};
    const QStringList aju = {kAjuda};

    static const QList<MenuItemDef> items = {
        item(cad, "AgendeTelefnica1", "Agenda Telefônica", "TFAgeFon", I::Phone),
        withButton(item(cad, "Doadores1", "Doadores", "TFDoadores", I::Donors), "ToolButton1",
                   "Cadastro de Doadores"),
        withButton(item(cad, "Fornecedores2", "Fornecedores", "TFFornec", I::Supplier),
                   "ToolButton6", "Fornecedor"),
        withButton(item(cad, "Patrimnio1", "Patrimônio", "TFPatrimonio", I::Patrimony),
                   "ToolButton16", "Patrimônio"),
        item(cad, "Usuario1", "Usuário", "TFUsuario", I::Church),
        item(tab, "Ofertas1", "Ofertas", "TFOfertas", I::Tables),
        item(tab, "Departamento1", "Departamento", "TFDepartamento", I::Tables),
        item(tab, "Campo1", "Campo / Distrito", "TFCampo", I::Tables),
        withButton(item(tab, "Congregaes1", "Congregações", "TFCongreg", I::Congregations),
                   "ToolButton17", "Congregações"),
        item(tab, "Ministerios1", "Ministérios", "TFMinisterios", I::Tables),
        item(tab, "Despesas1", "Despesas", "TFDespesas", I::Tables),
        item(tab, "FormaPagamento1", "Forma Pagamento", "TFFormaPgto", I::Tables),
        item(tab, "Bairro1", "Bairro", "TFBairro", I::Tables),
        item(tab, "Cidade1", "Cidade", "TFCidade", I::Tables),
        withButton(handled(cad, "Sair1", "Sair", &TFMenu::askToExit, I::Exit), "ToolButton10",
                   "Sair"),

        withButton(handled(cx, "Creditos1", "Créditos", &TFMenu::openCredits, I::Credits),
                   "ToolButton2", "Entradas"),
        withButton(handled(cx, "Saida1", "Débitos", &TFMenu::openDebits, I::Debits), "ToolButton3",
                   "Saídas"),
        withButton(item(cx, "Pendencias1", "Pendências", "TFPendencia", I::Pending), "ToolButton4",
                   "Pendências de Caixa"),
        withButton(item(cx, "ConsultaLanc1", "Consulta Lançamentos", "TFConsCreDeb", I::Query),
                   "ToolButton5", "Consulta"),
        handled(cx, "IniciarNovoMes1", "Iniciar Novo Mês", &TFMenu::openMonthClosing, I::Month),
        item(cx, "ExtornarMes1", "Alterar Valores", "TFExtornaMes"),

        item(bco, "Banco2", "Banco", "TFBancoNome", I::Bank),
        item(bco, "Agencia1", "Administração de Contas", "TFBancoAgencia"),
        item(bco, "Histrico1", "Histórico", "TFBancoHisto"),
        handled(bco, "Crdito1", "Crédito", &TFMenu::openBankCredit, I::Credits),
        handled(bco, "Dbito1", "Débito", &TFMenu::openBankDebit, I::Debits),
        item(bco, "Consulta5", "Consulta", "TFBancoMovConsulta", I::Query),
        item(bco, "ChequesEmitidos1", "Cheques Emitidos", "TFChqEmitido", I::Cheque),
        item(bco, "ChequesRecebidos1", "Cheques Recebidos", "TFChqRecebido", I::Cheque),
        item(bco, "IniciarNovoMes2", "Iniciar Novo Mês Bancário", "TFBancoNovoMes", I::Month),
        item(bco, "VoltaraoMsAnterior1", "Voltar ao Mês Anterior", "TFBancoVoltarMes"),

        withButton(item(pag, "Lanamentos2", "Lançar Uma Parcela", "TFPgtoLanc", I::PayableEntry),
                   "ToolButton8", "Lançar Contas a Pagar"),
        item(pag, "Parcelas1", "Lançar Várias Parcelas", "TFPgtoPcs"),
        withButton(item(pag, "Baixar1", "Confirmar Pagamento", "TFPgtoBxa", I::PayablePay),
                   "ToolButton19", "Contas a Pagar"),
        item(pag, "Consulta2", "Consulta", "TFPgtoCons", I::Query),
        disabled(item(rec, "Lanamentos3", "Lançamentos", "TFRctoLanc")),
        disabled(item(rec, "Parcelas2", "Parcelas", "TFRctoPcs")),
        disabled(item(rec, "Baixar2", "Baixar", "TFRctoBxa")),
        disabled(item(rec, "Consulta3", "Consulta", "TFRctoCons")),
        item(fin, "FormaPagRec", "Forma de Pag/Rec", "TFFormaPgto", I::Tables),
        item(fin, "TrasfDep1", "Transferência entre Departamento", "TFDepTransf", I::Transfer),
        withButton(item(fin, "Mensalidades1", "Mensalidades", "TFMensalidade", I::Dues),
                   "ToolButton7", "Mensalidade"),

        withButton(
            item(rcb, "RecibosEntradas1", "Recibos - Entradas", "TFReciboDad", I::DonorReceipt),
            "ToolButton12", "Recibo Doadores"),
        withButton(
            item(rcb, "RecibosPagamentos1", "Recibos - Pagamentos", "TFRecibo", I::PaymentReceipt),
            "ToolButton18", "Recibos de Pagamento"),
        item(rcb, "Holerite1", "Holerite - Contra Cheque", "TFHorelite"),
        item(rcb, "Primicias1", "Primícias", "TFPrimicias", I::Firstfruits),

        item(resumo, "Despesas2", "Despesas", "TFResumDesp", I::Report),
        item(resumo, "Ofertas2", "Ofertas", "TFResumOferta", I::Report),
        item(resumo, "Departamento2", "Departamento", "TFResumDepart", I::Report),
        item(resumo, "Congregao1", "Congregação", "TFResumCongreg", I::Report),
        item(doador, "ListadeDoadores1", "Lista de Doadores", "TFPrintDoadores", I::Report),
        item(doador, "ExtratoDoador1", "Extrato do Doador", "TFResumDoador", I::Report),
        item(doador, "Doadoresporoferta1", "Doadores por oferta", "TFConsDoadOfe", I::Report),
        item(doador, "DoadorporDepartamento1", "Doador por Departamento", "TFDoadorDepart",
             I::Report),
        item(doador, "DoadorporCongregao1", "Doador por Congregação", "TFDoadorCongreg", I::Report),
        item(creditos, "Geral2", "Geral", "TFConsCredGeral", I::Report),
        item(creditos, "Doadores2", "Doadores", "TFConsCredDoadores", I::Report),
        item(creditos, "Congregao2", "Congregação", "TFConsCredCongreg", I::Report),
        item(creditos, "Oferta1", "Oferta", "TFConsCredOferta", I::Report),
        item(creditos, "FomaRecebimento1", "Forma Recebimento", "TFConsCredForPgto", I::Report),
        item(debitos, "Geral1", "Geral", "TFConsDebito", I::Report),
        item(debitos, "PorCongregao1", "Por Congregação", "TFConsDespCongreg", I::Report),
        item(debitos, "PorDepartamento1", "Por Congregação/Departamento", "TFConsDespDepart",
             I::Report),
        item(debitos, "FormadePagamento1", "Forma de Pagamento", "TFConsDebForPgto", I::Report),
        item(depto, "Saldo1", "Saldo", "TFSaldoDep", I::Report),
        item(rel, "FechamentodoMs1", "Fechamento do Mês", "TFReFechaCx", I::Report),
        item(rel, "Lista1", "Lista de Créditos por Mês/Ano Ref", "TFConsCredRef", I::Report),
        item(rel, "Lista2", "Lista de Débitos por Mês/Ano Ref", "TFConsDebiRef", I::Report),
        item(rel, "ListaporCampo1", "Lista por Campo", "TFConsCampo", I::Report),
        item(rel, "Aniversariantes1", "Aniversariantes", "TFConsAnivers", I::Calendar),
        item(rel, "AnalticoMensal1", "Analítico Mensal", "TFAnaliticMensal", I::Report),

        item(fer, "Acesso1", "Acesso", "TFLogin", I::Access),
        withButton(item(fer, "Backup1", "Backup", "TFBackup", I::Backup), "ToolButton9", "Backup"),
        item(fer, "Calendrio1", "Calendário", "TFCalendario", I::Calendar),
        item(fer, "eladeFundo1", "Tela de Fundo", "TFFundoTela", I::Picture),
        item(fer, "LogodaIgreja1", "Logo da Igreja", "TFUsuario/Imagens", I::Picture),
        item(fer, "HistoricoAlteracoes1", "Histórico de Alterações", "TFHistorico", I::Access),

        item(aju, "Autor1", "Autor", "TFAutor", I::About),
        handled(aju, "Help1", "Ajuda", &TFMenu::openHelp, I::Help),
        handled(aju, "Contato1", "Contato", &TFMenu::openContact, I::Mail),
        handled(aju, "Site1", "Site", &TFMenu::openSite, I::Site),

        hidden(withButton(item({}, QString(), QString(), "TFPrimicias", I::Firstfruits),
                          "ToolButton13", "Primícias")),
        withButton(handled({}, QString(), QString(), &TFMenu::openTutorial, I::Tutorial),
                   "ToolButton20", QString()),
    };
    return items;
}

// Each pair gives a menu path and the title of the entry that gets a line above it. The title may
// be that of an item or of a submenu, as "Doador" in "Relatórios" is.
const QList<MenuSeparatorDef>& menuSeparators() {
    // Titles are compared exactly, accents included, and only within the given menu. The pair for
    // "Consulta" under "Contas à Pagar" therefore leaves the "Consulta" in "Banco" alone. Renaming
    // a caption in menuItems() without changing it here makes the line disappear.
    static const QList<MenuSeparatorDef> separators = {
        {{kCadastro}, kTabelas},
        {{kCadastro}, "Sair"},
        {{kCadastro, kTabelas}, "Despesas"},
        {{kCadastro, kTabelas}, "Bairro"},
        {{kCaixa}, "Consulta Lançamentos"},
        {{kCaixa}, "Iniciar Novo Mês"},
        {{kCaixa}, "Alterar Valores"},
        {{kBanco}, "Crédito"},
        {{kBanco}, "Cheques Emitidos"},
        {{kBanco}, "Iniciar Novo Mês Bancário"},
        {{kFinanceiro, kPagar}, "Consulta"},
        {{kFinanceiro}, "Transferência entre Departamento"},
        {{kFinanceiro}, "Mensalidades"},
        {{kRelatorios}, "Doador"},
        {{kRelatorios}, "Departamento"},
        {{kRelatorios}, "Lista de Créditos por Mês/Ano Ref"},
        {{kRelatorios}, "Aniversariantes"},
    };
    return separators;
}

// Names whole submenus to keep out of sight by their full path. Their entries are still created,
// so TFMenu can build the menu first and hide it afterwards.
const QList<HiddenMenuDef>& hiddenMenus() {
    // The braces nest as list, entry and path. Without this entry "Receber" would show up in
    // "Financeiro" with its four items greyed out.
    static const QList<HiddenMenuDef> menus = {{{kFinanceiro, kReceber}}};
    return menus;
}

// Gives the tool bar from left to right, independent of the menu order and of the numbers in the
// names. An empty string stands for a separator.
const QStringList& toolBarOrder() {
    // The three separators make four groups. "ToolButton13" belongs to a hidden entry, so the
    // second group visibly begins with "ToolButton2". A name added here needs an entry made with
    // withButton(), otherwise no button is created for it.
    static const QStringList order = {
        "ToolButton1",
        "ToolButton17",
        "ToolButton6",
        "",
        "ToolButton13",
        "ToolButton2",
        "ToolButton3",
        "ToolButton7",
        "ToolButton12",
        "ToolButton18",
        "ToolButton8",
        "ToolButton19",
        "ToolButton4",
        "ToolButton16",
        "ToolButton5",
        "",
        "ToolButton9",
        "ToolButton20",
        "",
        "ToolButton10",
    };
    return order;
}
