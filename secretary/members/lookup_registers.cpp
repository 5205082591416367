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
    LookupRegisterDef def;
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
    def.entries.append({QStringLiteral("UF"), QStringLiteral("UF"), Kind::Capitals});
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
    def.membersColumn = QStringLiteral("CdProfissao");
    return def;
}

LookupRegisterDef nivelEscolar(TTab& tab) {
    LookupRegisterDef def =
        nameRegister("FNivelEscolar", "Nivel Escolar", tab.TbNivelEscolar, "Nome");
    def.membersCaption = QStringLiteral("Membros Cadastrados Neste Nível");
    def.membersColumn = QStringLiteral("CdNivelEscolar");
    return def;
}

LookupRegisterDef focusingName(LookupRegisterDef def) {
    def.focusNameOnInsert = true;
    return def;
}

LookupRegisterDef admissao(TTab& tab) {
    LookupRegisterDef def =
        nameRegister("FAdmissao", "Cadastro de Tipos de Admissão", tab.TbAdmissao,
                     "Tipos de Admissão", "Lista de Tipos de Admissão");
    def.hint = QStringLiteral("Formas de admissão de membro");
    def.canRemove = false;
    def.canEdit = true;
    return def;
}

LookupRegisterDef credencial(TTab& tab) {
    LookupRegisterDef def = nameRegister("FCredencial", "Credencial", tab.TbCredencial, "Nome");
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

TFCidade::TFCidade(QWidget* parent) : LookupRegister(*Tab, cidade(*Tab), parent) {}

TFBairro::TFBairro(QWidget* parent) : LookupRegister(*Tab, bairro(*Tab), parent) {}

TFProfissao::TFProfissao(QWidget* parent) : LookupRegister(*Tab, profissao(*Tab), parent) {}

TFNivelEscolar::TFNivelEscolar(QWidget* parent)
    : LookupRegister(*Tab, nivelEscolar(*Tab), parent) {}

TFNacionalidade::TFNacionalidade(QWidget* parent)
    : LookupRegister(*Tab,
                     focusingName(nameRegister("FNacionalidade", "Nacionalidade",
                                               Tab->TbNacionalidade, "Nome")),
                     parent) {}

TFEstadoCivil::TFEstadoCivil(QWidget* parent)
    : LookupRegister(
          *Tab,
          focusingName(nameRegister("FEstadoCivil", "Estado Civil", Tab->TbEstadoCivil, "Nome")),
          parent) {}

TFParentesco::TFParentesco(QWidget* parent)
    : LookupRegister(
          *Tab, focusingName(nameRegister("FParentesco", "Parentesco", Tab->TbParentesco, "Nome")),
          parent) {}

TFAdmissao::TFAdmissao(QWidget* parent) : LookupRegister(*Tab, admissao(*Tab), parent) {}

TFRemocao::TFRemocao(QWidget* parent)
    : LookupRegister(*Tab,
                     focusingName(nameRegister("FRemocao", "Cadastro: Motivo Remoção",
                                               Tab->TbRemocao, "Nome")),
                     parent) {}

TFCredencial::TFCredencial(QWidget* parent) : LookupRegister(*Tab, credencial(*Tab), parent) {}

TFReligiao::TFReligiao(QWidget* parent) : LookupRegister(*Tab, religiao(*Tab), parent) {}

void showReligiaoRegister(QWidget* parent) {
    TFReligiao dialog(parent);
    dialog.adjustSize();
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = dialog.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog.move(frame.topLeft());
    }
    dialog.exec();
}
