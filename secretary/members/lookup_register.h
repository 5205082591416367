#pragma once

#include "register/register_screen.h"

#include <QList>
#include <QString>
#include <QStringList>

class DbGrid;
class RegisterMembers;
class TTab;

// One entry field of a lookup register.
struct LookupEntry {
    enum class Kind { Text, Capitals, Date };
    QString caption;
    QString field;
    Kind kind = Kind::Text;
};

// A lookup register as the secretary declares it: its caption, the shared
// table it edits, its fields and list, which editing buttons it offers and,
// for professions and schooling levels, the members filed under the row.
struct LookupRegisterDef {
    QString objectName;  // "FBairro"
    QString caption;
    QString hint;
    Dataset* table = nullptr;
    QList<LookupEntry> entries;
    QStringList listFields;
    QString listCaption;
    bool canRemove = true;
    bool canEdit = false;  // an edit button on the navigator
    bool enterMovesFocus = false;
    // Starting a new row puts the focus on the name field even when the
    // row is started elsewhere than on this screen.
    bool focusNameOnInsert = false;
    // "Membros Cadastrados Nesta Profissão": the members whose `membersColumn`
    // holds the selected row's code.
    QString membersCaption;
    QString membersColumn;
};

// The screen of a lookup register: the entries above, the navigator and the
// list below, the tool bar "Novo", "Remover", "Cancelar", "Salvar", "Sair".
// Deleting a row leaves the members that point to it as they are.
class LookupRegister : public RegisterScreen {
    Q_OBJECT
public:
    LookupRegister(TTab& tab, const LookupRegisterDef& def, QWidget* parent = nullptr);
    ~LookupRegister() override;

    RegisterArea* area() const { return mainArea(); }
    // The members filed under the selected row; null on registers without them.
    DbGrid* membersList() const { return membersGrid_; }
    Dataset* membersOfRow() const;

    static QString removeQuestion();

private:
    RegisterMembers* members_ = nullptr;
    DbGrid* membersGrid_ = nullptr;
};
