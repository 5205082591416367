/*
 * Declares the lookup registers as data and opens one of them modally. The builder functions start
 * from nameRegister, which gives a definition one Nome entry and a one-column list, and then
 * change only what differs. The constructors hand the finished definition to LookupRegister, which
 * does the building. Tables are taken from the TTab, so a screen works on the dataset that object
 * holds and not on one of its own.
 */
#include "members/lookup_registers.h"

#include "database/tab.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

using Kind = LookupEntry::Kind;

const QString kNome = QStringLiteral("Nome");

// A register of one name: its entry, its list.
LookupRegisterDef nameRegister(const char* objectName, const char* caption, Dataset* table,
                               const char* entryCaption, const char* listCaption = "") {
    // Whatever is not set here keeps the default of the struct: removing allowed, no edit button,
    // no focus on insert and no members grid. FEstadoCivil, for one, therefore offers Remove but
    // no Edit.
    LookupRegisterDef def;
    // The literals are decoded as UTF-8 because captions such as "Profissões" contain letters
    // outside ASCII.
    def.objectName = QString::fromUtf8(objectName);
    def.caption = QString::fromUtf8(caption);
    def.table = table;
    def.entries = {{QString::fromUtf8(entryCaption), kNome, Kind::Text}};
    def.listFields = {kNome};
    def.listCaption = QString::fromUtf8(listCaption);
    return def;
}

LookupRegisterDef cidade(TTab& tab) {
    LookupRegisterDef def = nameRegister("FCidade", "Cadastro de Cidades", tab.TbCidade, "Cidade");
    // Appended after Nome on purpose of order: LookupRegister focuses the first entry, and cidade
    // turns that focus on below.
    def.entries.append({QStringLiteral("UF"), QStringLiteral("UF"), Kind::Capitals});
    // Replaces the one-column list from nameRegister, so Nome has to be named again.
    def.listFields = {kNome, QStringLiteral("UF")};
    def.canEdit = true;
    def.enterMovesFocus = true;
    def.focusNameOnInsert = true;
    return def;
}

LookupRegisterDef bairro(TTab& tab) {
    LookupRegisterDef def =
        nameRegister("FBairro", "Cadastro de Bairros", tab.TbBairro, "Bairro", "Lista de Bairros");
    def.canEdit = true;
    def.focusNameOnInsert = true;
    return def;
}

LookupRegisterDef profissao(TTab& tab) {
    LookupRegisterDef def = nameRegister("FProfissao", "Cadastro : Profissões", tab.TbProfissao,
                                         "Profissão", "Lista de Profissões");
    def.membersCaption = QStringLiteral("Membros Cadastrados Nesta Profissão");
    // This column, not the caption, makes LookupRegister build the members grid; with
    // membersColumn empty the caption would go unused.
    def.membersColumn = QStringLiteral("CdProfissao");
    return def;
}

LookupRegisterDef nivelEscolar(TTab& tab) {
    LookupRegisterDef def =
        nameRegister("FNivelEscolar", "Nivel Escolar", tab.TbNivelEscolar, "Nome");
    def.membersCaption = QStringLiteral("Membros Cadastrados Neste Nível");
    // Switches the members grid on as in profissao, here matching on the schooling code.
    def.membersColumn = QStringLiteral("CdNivelEscolar");
    return def;
}

// Takes and returns the definition by value, so it can wrap a nameRegister call inside a
// constructor's initializer list, where no separate statement could set the flag.
LookupRegisterDef focusingName(LookupRegisterDef def) {
    def.focusNameOnInsert = true;
    return def;
}

LookupRegisterDef admissao(TTab& tab) {
    LookupRegisterDef def =
        nameRegister("FAdmissao", "Cadastro de Tipos de Admissão", tab.TbAdmissao,
                     "Tipos de Admissão", "Lista de Tipos de Admissão");
    def.hint = QStringLiteral("Formas de admissão de membro");
    // Leaves Remove out of the tools, while canEdit adds Edit to the navigator: a type can be
    // renamed here but has no remove button.
    def.canRemove = false;
    def.canEdit = true;
    return def;
}

LookupRegisterDef credencial(TTab& tab) {
    LookupRegisterDef def = nameRegister("FCredencial", "Credencial", tab.TbCredencial, "Nome");
    // Kind::Date makes LookupRegister create the input with addDate; the column must also be added
    // to listFields to appear in the list.
    def.entries.append(
        {QStringLiteral("DataValidade"), QStringLiteral("DataValidade"), Kind::Date});
    def.listFields = {kNome, QStringLiteral("DataValidade")};
    return def;
}

LookupRegisterDef religiao(TTab& tab) {
    LookupRegisterDef def = nameRegister("FReligiao", "Igreja / Religiao", tab.TbReligiao, "Nome",
                                         "Igrejas / Religiões Cadastradas");
    def.canEdit = true;
    def.focusNameOnInsert = true;
    return def;
}

}  // namespace

// The definition is a temporary that lives only until the base constructor returns, so
// LookupRegister must not keep a reference to it. The same holds for the constructors below.
TFCidade::TFCidade(TTab& tab, QWidget* parent) : LookupRegister(tab, cidade(tab), parent) {}

TFBairro::TFBairro(TTab& tab, QWidget* parent) : LookupRegister(tab, bairro(tab), parent) {}

TFProfissao::TFProfissao(TTab& tab, QWidget* parent)
    : LookupRegister(tab, profissao(tab), parent) {}

TFNivelEscolar::TFNivelEscolar(TTab& tab, QWidget* parent)
    : LookupRegister(tab, nivelEscolar(tab), parent) {}

TFNacionalidade::TFNacionalidade(TTab& tab, QWidget* parent)
    : LookupRegister(tab,
                     focusingName(nameRegister("FNacionalidade", "Nacionalidade",
                                               tab.TbNacionalidade, "Nome")),
                     parent) {}

TFEstadoCivil::TFEstadoCivil(TTab& tab, QWidget* parent)
    : LookupRegister(
          tab,
          focusingName(nameRegister("FEstadoCivil", "Estado Civil", tab.TbEstadoCivil, "Nome")),
          parent) {}

TFParentesco::TFParentesco(TTab& tab, QWidget* parent)
    : LookupRegister(
          tab, focusingName(nameRegister("FParentesco", "Parentesco", tab.TbParentesco, "Nome")),
          parent) {}

TFAdmissao::TFAdmissao(TTab& tab, QWidget* parent) : LookupRegister(tab, admissao(tab), parent) {}

TFRemocao::TFRemocao(TTab& tab, QWidget* parent)
    : LookupRegister(
          tab,
          focusingName(nameRegister("FRemocao", "Cadastro: Motivo Remoção", tab.TbRemocao, "Nome")),
          parent) {}

TFCredencial::TFCredencial(TTab& tab, QWidget* parent)
    : LookupRegister(tab, credencial(tab), parent) {}

TFReligiao::TFReligiao(TTab& tab, QWidget* parent) : LookupRegister(tab, religiao(tab), parent) {}

void showReligiaoRegister(TTab& tab, QWidget* parent) {
    // Lives on the stack: exec() blocks until the dialog is closed, and leaving the function
    // destroys it.
    TFReligiao dialog(tab, parent);
    // The size must be settled before frameGeometry() is read, or the centring would be worked out
    // for another size.
    dialog.adjustSize();
    // Uses the parent's screen, or the primary one without a parent. If there is no screen, the
    // dialog is not moved and its position is left to Qt and the window system.
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = dialog.frameGeometry();
        // availableGeometry() leaves out task bars and docks. With 1920 x 1040 available from (0,
        // 0) the centre is (959, 519), and a 600 x 400 frame gets its top left corner at (660,
        // 320).
        frame.moveCenter(screen->availableGeometry().center());
        dialog.move(frame.topLeft());
    }
    dialog.exec();
}
