#pragma once

#include "data/db_error.h"

#include <QDate>
#include <QString>

class Database;

// A refusal shown in an information box rather than an error box.
class NoticeError : public RuleError {
public:
    using RuleError::RuleError;
};

// The fields a refusal puts the focus on.
namespace UserField {
inline const QString User = QStringLiteral("Usuario");
inline const QString Password = QStringLiteral("Senha");
inline const QString Master = QStringLiteral("Master");
inline const QString OldUser = QStringLiteral("UsuarioAntigo");
inline const QString OldPassword = QStringLiteral("SenhaAntiga");
inline const QString NewUser = QStringLiteral("UsuarioNovo");
inline const QString NewPassword = QStringLiteral("SenhaNova");
}  // namespace UserField

// What the add and change pages hold.
struct UserForm {
    QString usuario;
    QString senha;
    bool master = false;
    bool salvar = false;
    QString doc;
    QDate dataNasc;  // null when the date edit is empty
    QString nomeMae;
};

// The user administration ("Cadastro de Login"). Every check throws
// RuleError (or NoticeError) with the exact message and the field to focus;
// a refused action writes nothing. The table always keeps one master.
namespace UserRules {

constexpr int MinLength = 4;
constexpr int MaxLength = 12;

// " Usuário Principal ": only a master opens the pages.
void identifyMaster(Database& db, const QString& name, const QString& password);

// "Adicionar". A master always gets the save right: `form.salvar` is set
// when `form.master` is, so the screen can show it ticked.
void addUser(Database& db, UserForm& form);

// "Alterar": the current name and password identify the row; `changed`
// holds the new name, password and rights.
void changeUser(Database& db, const QString& currentName, const QString& currentPassword,
                UserForm& changed);

// "Deletar".
void removeUser(Database& db, const QString& name, const QString& password);

// The first start of a database without users: its master, with the
// checks of "Adicionar".
bool hasUsers(Database& db);
void createFirstMaster(Database& db, const QString& name, const QString& password);

// A new password typed after the identity questions (4 to 12 characters).
void checkNewPassword(const QString& password, const QString& field);

}  // namespace UserRules
