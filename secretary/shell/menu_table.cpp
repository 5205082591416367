/*
 * Holds the main window's menus and tool bar as lists that are built once and then only read.
 * Small helpers fill one entry each; buildItems() puts the entries in order, then goes over the
 * list again to set variants, greyed entries and separators and to slip in the sibling programs.
 * The lists are tied together by text: an entry's path starts with a top menu's caption, and its
 * tool button text is the name that stands in the tool bar order. A text changed in one list has
 * to be changed in the other.
 */
#include "shell/menu_table.h"

#include "shell/main_window.h"

namespace {

using I = ShellIcon;

// An entry that opens a screen by its registry id. The handler stays null and sibling stays -1; an
// empty id here marks an entry that buildItems() greys out.
MenuItemDef screenItem(const QStringList& path, const QString& caption, const QString& screen,
                       const QString& toolButton = QString(), ShellIcon icon = I::None) {
    MenuItemDef d;
    d.path = path;
    d.caption = caption;
    d.screen = screen;
    d.toolButton = toolButton;
    d.icon = icon;
    return d;
}

// An entry run by a member function of the main window. Its screen id stays empty, which is why
// the greying pass also looks at the handler: "Backup" has no screen and must stay usable.
MenuItemDef handlerItem(const QStringList& path, const QString& caption,
                        MenuItemDef::Handler handler, const QString& shortcut = QString(),
                        const QString& toolButton = QString(), ShellIcon icon = I::None) {
    MenuItemDef d;
    d.path = path;
    d.caption = caption;
    d.handler = handler;
    d.shortcut = shortcut;
    d.toolButton = toolButton;
    d.icon = icon;
    return d;
}

// Changes and returns its own copy of the entry, so it can be wrapped around either helper inside
// the list.
MenuItemDef hinted(MenuItemDef d, const QString& hint) {
    d.hint = hint;
    return d;
}

// The order of the steps counts. Greying comes before the sibling programs are put in, since these
// have neither handler nor screen id and would be greyed too. The later passes find entries by
// path and caption or id, so renaming "Visitas" in the list alone would lose its separator.
QList<MenuItemDef> buildItems() {
    const QStringList cad = {QStringLiteral("Cadastro")};
    const QStringList con = {QStringLiteral("Consultas")};
    const QStringList rel = {QStringLiteral("Relatórios")};
    const QStringList eti = {QStringLiteral("Etiqueta")};
    const QStringList car = {QStringLiteral("Cartas")};
    // Two names put an entry in a submenu. The passes below compare whole paths, so a test against
    // the Cartas path does not match the entries under Transferência.
    const QStringList trf = {QStringLiteral("Cartas"), QStringLiteral("Transferência")};
    const QStringList esp = {QStringLiteral("Especial")};
    const QStringList fer = {QStringLiteral("Ferramentas")};
    const QStringList fundo = {QStringLiteral("Ferramentas"), QStringLiteral("Tela de Fundo")};
    const QStringList jan = {QStringLiteral("Janelas")};
    const QStringList aju = {QStringLiteral("Ajuda")};

    // One screen id may stand in several menus: "TFCalendario" is in Consultas and in Ferramentas,
    // and only the first of the two carries the tool button text.
    QList<MenuItemDef> items = {
        // Cadastro
        screenItem(cad, "Agenda", "TFAgenda", "Agenda de Tarefas", I::Agenda),
        screenItem(cad, "Atas", "TFAtas", "Atas", I::Minutes),
        screenItem(cad, "Contatos", "TFContatos", "Contatos", I::Contacts),
        screenItem(cad, "Ceps", "TFCeps", "CEP's", I::PostalCodes),
        screenItem(cad, "Comemorações", "TFDataComen"),
        screenItem(cad, "Celulas", "TFCelulaLider", "Celulas", I::Cells),
        screenItem(cad, "Documentos", "TFDocumentos"),
        screenItem(cad, "Escola Bíblica", "TFEscolaBiblica", "Escola Bíblica", I::BibleSchool),
        screenItem(cad, "Eventos", "TFEventos", "Eventos", I::Events),
        screenItem(cad, "Famílias", "TFFamilias", "Familias", I::Families),
        screenItem(cad, "Igrejas", "TFIgrejas"),
        screenItem(cad, "Membros", "TFCadMem", "Membros", I::Members),
        screenItem(cad, "Patrimônio", "TFPatrimonio", "Patrimônio", I::Patrimony),
        screenItem(cad, "Presença", "TFPresencaCulto"),
        screenItem(cad, "Visitas", "TFVisitas", "Visitantes", I::Visitors),
        screenItem(cad, "Admissão", "TFAdmissao"),
        screenItem(cad, "Bairros", "TFBairro"),
        screenItem(cad, "Cidades", "TFCidade"),
        screenItem(cad, "Função Eclesiástica", "TFFuncEcles"),
        screenItem(cad, "Estado Civil", "TFEstadoCivil"),
        screenItem(cad, "Nacionalidade", "TFNacionalidade"),
        screenItem(cad, "Nível Escolar", "TFNivelEscolar"),
        screenItem(cad, "Situação Eclesiástica do Membro", "TFSituEclesia"),
        screenItem(cad, "Parentesco", "TFParentesco"),
        screenItem(cad, "Profissões", "TFProfissao"),
        screenItem(cad, "Remoção", "TFRemocao"),
        hinted(handlerItem(cad, "Sair", &TFMenu::exitProgram, "Alt+F4", "Sair", I::Exit),
               "Sair do sistema"),

        // Consultas
        screenItem(con, "Admissões", "TFConsAdmissao"),
        screenItem(con, "Aniversariantes", "TFConsAniversario"),
        screenItem(con, "Arquivo Morto", "TFArquivoMorto"),
        screenItem(con, "Calendário", "TFCalendario", "Calendário", I::Calendar),
        screenItem(con, "Células", "TFCelulaGrafico"),
        screenItem(con, "Crianças", "TFConsCriancas"),
        screenItem(con, "Data Casamento", "TFConsCasamento"),
        screenItem(con, "Escola Bíblica", "TFEscolaGrafico"),
        screenItem(con, "Estado Civil", "TFConsEstadoCivil"),
        screenItem(con, "Famílias", "TFConsFamilias"),
        screenItem(con, "Funções Eclesiásticas", "TFConsFuncoes"),
        screenItem(con, "Idade", "TFConsIdade"),
        screenItem(con, "Membros", "TFConsMembros", "Consulta Membros", I::MemberQuery),
        screenItem(con, "Sexo", "TFConsSexo"),
        screenItem(con, "Remoção", "TFConsRemocao"),
        screenItem(con, "Visitantes", "TFVisitasRel"),

        // Relatórios
        screenItem(rel, "Aniversariantes", "TFAniversariantes"),
        screenItem(rel, "Exportar Membro", "TFExportaMembros"),
        screenItem(rel, "Exporta Visita", "TFExportaVisitas"),
        screenItem(rel, "Faixa Etária", "TFFaixaEtaria"),
        screenItem(rel, "Ficha de Membro", "TFFichasMembro"),
        screenItem(rel, "Lista com Foto", "TFListaFoto"),
        screenItem(rel, "Lista de Membros", "TFListaMembros"),
        screenItem(rel, "Lista de Telefones", "TFListaTelefones"),
        screenItem(rel, "Membro e Datas", "TFMembrosDatas"),
        screenItem(rel, "Membro por Cidade", "TFMembrosCidade"),
        screenItem(rel, "Membro por Endereço", "TFMembrosEndereco"),
        screenItem(rel, "Membro por Bairro", "TFMembrosBairro"),
        screenItem(rel, "Membro por Funções Eclesiásticas", "TFMembrosFuncoes"),
        screenItem(rel, "Membro por Função Principal", "TFMembrosFuncaoPrincipal"),
        screenItem(rel, "Membro em Ordem de Registro", "TFMembrosRegistro"),
        screenItem(rel, "Membro em Ordem de Nome", "TFMembrosNome"),
        screenItem(rel, "Membro - Codigo - Sexo", "TFMembrosCodigoSexo"),
        screenItem(rel, "Nome + E-mail", "TFMembrosEmail"),
        screenItem(rel, "Nome+Fone+Celular+E-mail", "TFMembrosContatos"),
        screenItem(rel, "Situação do Membro", "TFMembrosSituacao"),
        screenItem(rel, "Visitantes", "TFVisitasRel"),

        // Etiqueta
        screenItem(eti, "Aniversariantes", "TFAniversariantes"),
        screenItem(eti, "Famílias", "TFEtiqFamilia"),
        screenItem(eti, "Membros", "TFEtiqMembros"),
        screenItem(eti, "Visitantes", "TFVisitasRel"),

        // Cartas
        screenItem(car, "Aniversariantes", "TFCartaAniv"),
        screenItem(car, "Apresentação", "TFCartaApres"),
        screenItem(car, "Convite", "TFCartaConvite"),
        screenItem(trf, "Enviar", "TFCartaEnvioTrans"),
        screenItem(trf, "Pedir", "TFCartaPedTrans"),
        screenItem(car, "Enviar E-mail", QString()),

        // Especial: the sibling programs, then counselling
        screenItem(esp, "Aconselhamento", "TFAconselhamento"),

        // Ferramentas
        hinted(handlerItem(fer, "Backup", &TFMenu::runBackup, "F12", "Backup", I::Backup),
               "Geração de beckup"),
        handlerItem(fer, "Abrir Pasta de Backup's", &TFMenu::openBackupFolder, QString(),
                    "Abrir Pasta de Backup's", I::BackupFolder),
        hinted(screenItem(fer, "Login Acesso", "TFLoginAcesso"), "Criação e alteração do login"),
        screenItem(fer, "Registro", "TFRegistro"),
        screenItem(fundo, "Escolher", QString()),
        screenItem(fundo, "Limpar", QString()),
        screenItem(fer, "Calendário", "TFCalendario"),
        screenItem(fer, "Logotipo", "TFRegistro"),

        // Janelas
        handlerItem(jan, "Organizar", &TFMenu::cascadeScreens, "F4"),
        handlerItem(jan, "Minimizar Todas", &TFMenu::minimizeAllScreens),
        handlerItem(jan, "Maximizar Todas", &TFMenu::restoreAllScreens),
        handlerItem(jan, "Fechar", &TFMenu::closeActiveScreen),
        handlerItem(jan, "Fechar Todas", &TFMenu::closeAllScreens),

        // Ajuda
        screenItem(aju, "Créditos", "TFCreditos"),
        handlerItem(aju, "Ajuda", &TFMenu::openHelp, "F1", "Ajuda", I::Help),
        handlerItem(aju, "Contato", &TFMenu::openContact),
        handlerItem(aju, "Site", &TFMenu::openSite),
    };

    // The Etiqueta entry of the birthday screen also shows its labels button.
    for (MenuItemDef& d : items)
        if (d.path == eti && d.screen == QLatin1String("TFAniversariantes"))
            d.variant = QStringLiteral("Etiqueta");
    // Entries with nothing behind them yet in any program are shown greyed.
    for (MenuItemDef& d : items)
        if (!d.handler && d.screen.isEmpty())
            d.disabled = true;

    // The sibling programs open Especial, before counselling.
    QList<MenuItemDef> siblings;
    // A caption's position becomes its entry's sibling index: "Credencial" is 0, "Certificados
    // Diversos" 3. The order has to agree with SiblingPrograms::all(), or an entry would start
    // another program than it names.
    const char* const captions[] = {"Credencial", "Cartas", "Certificado de Batismo",
                                    "Certificados Diversos"};
    // The count of four and the 3 that places the separator after the last sibling are both fixed;
    // a fifth caption needs both changed.
    for (int i = 0; i < 4; ++i) {
        MenuItemDef d;
        d.path = esp;
        d.caption = QString::fromUtf8(captions[i]);
        d.sibling = i;
        d.separatorAfter = i == 3;
        siblings << d;
    }
    // Finds the first Especial entry, "Aconselhamento", and inserts the four in front of it. If it
    // stands at i, they land at i to i + 3 and it moves to i + 4. Adding k keeps the caption
    // order; inserting each at i would reverse it.
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).path == esp) {
            for (int k = 0; k < siblings.size(); ++k)
                items.insert(i + k, siblings.at(k));
            // The inserted entries have the Especial path as well, so without this the next turn
            // would match one of them and insert the four again, without end.
            break;
        }
    }

    // Separators after "Visitas" and "Remoção" in Cadastro and after the
    // window commands.
    for (MenuItemDef& d : items) {
        // Path and caption are tested together because Consultas has a "Remoção" of its own, which
        // gets no separator.
        if (d.path == cad &&
            (d.caption == QLatin1String("Visitas") || d.caption == QStringLiteral("Remoção")))
            d.separatorAfter = true;
        if (d.path == jan && d.caption == QLatin1String("Fechar Todas"))
            d.separatorAfter = true;
    }
    return items;
}

}  // namespace

// These captions are the first names of the entry paths. The list is made on the first call and
// lives until the program ends, so callers may keep the reference.
const QList<TopMenuDef>& topMenus() {
    static const QList<TopMenuDef> menus = {
        {QStringLiteral("Cadastro"), QStringLiteral("Menu de cadastros")},
        {QStringLiteral("Consultas"), QStringLiteral("Menu de Consultas")},
        {QStringLiteral("Relatórios"), QStringLiteral("Menu de Relatórios")},
        {QStringLiteral("Etiqueta"), QStringLiteral("Menu de Etiquetas")},
        {QStringLiteral("Cartas"), QString()},
        {QStringLiteral("Especial"), QString()},
        {QStringLiteral("Ferramentas"), QStringLiteral("Menu de Ferramentas")},
        {QStringLiteral("Janelas"), QString()},
        {QStringLiteral("Ajuda"), QStringLiteral("Menu de Ajuda")},
    };
    return menus;
}

// buildItems() runs on the first call only; later calls hand out the same const list, so nothing
// that changes while the program runs can be kept in it.
const QList<MenuItemDef>& menuItems() {
    static const QList<MenuItemDef> items = buildItems();
    return items;
}

// A submenu is named by its path joined with a slash; this one holds "Escolher" and "Limpar". Once
// these have something behind them, the name has to leave this list too, or the submenu stays
// grey.
const QStringList& disabledSubmenus() {
    static const QStringList menus = {QStringLiteral("Ferramentas/Tela de Fundo")};
    return menus;
}

// Each name has to equal the toolButton text of an entry, which can differ from its caption:
// "Visitantes" is the button of "Visitas", and "Familias" has no accent. The last empty name
// separates "Sair" from the clock.
const QStringList& toolBarOrder() {
    static const QStringList order = {
        QStringLiteral("Membros"),
        QStringLiteral("Consulta Membros"),
        QStringLiteral("Familias"),
        QStringLiteral("Celulas"),
        QStringLiteral("Escola Bíblica"),
        QStringLiteral("Visitantes"),
        QString(),
        QStringLiteral("CEP's"),
        QStringLiteral("Patrimônio"),
        QStringLiteral("Atas"),
        QStringLiteral("Eventos"),
        QString(),
        QStringLiteral("Contatos"),
        QStringLiteral("Agenda de Tarefas"),
        QStringLiteral("Abrir Pasta de Backup's"),
        QStringLiteral("Calendário"),
        QStringLiteral("Backup"),
        QStringLiteral("Ajuda"),
        QString(),
        QStringLiteral("Sair"),
        QString(),
    };
    return order;
}
