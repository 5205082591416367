#pragma once

#include <QList>
#include <QPair>
#include <QString>

class AppSettings;
class Database;
class Dataset;

// The fields of LoginAcesso that the rules name (and put the focus on).
namespace UserField {
inline const QString User = QStringLiteral("Usuario");
inline const QString Password = QStringLiteral("Senha");
inline const QString Name = QStringLiteral("Nome");
inline const QString Member = QStringLiteral("CdMembro");
inline const QString Master = QStringLiteral("Master");
inline const QString Active = QStringLiteral("Ativo");
inline const QString Pastor = QStringLiteral("Pastor");
}  // namespace UserField

// The rules of the "Login Acesso" screen over its view of LoginAcesso. Every
// refusal throws RuleError with the message and the field to focus, and
// nothing is written.
namespace UserRules {

// "Novo": a new row that is an active administrator and no pastor.
void startNewUser(Dataset& users);

// "Salvar" on the row being edited or inserted in `users`:
//  * a master is always active;
//  * the last active administrator keeps both marks, and while there is no
//    active administrator at all a new user becomes one;
//  * a pastor must be linked to a member;
//  * a typed password is stored as its salted hash; an empty one leaves the
//    stored hash as it is.
// Runs in one transaction, so two workstations cannot both take away the
// last administrator.
void saveUser(Dataset& users, const QString& typedPassword);

// The codes of the active administrators.
QList<int> activeMasters(Database& db);

QString pastorWithoutMemberMessage();
QString passwordTooLongMessage();

}  // namespace UserRules

// The first start of a database without users: its master is created here,
// from the settings file of an unattended install or from what the person
// setting up the system types.
namespace FirstMaster {

bool needed(Database& db);
// A master and active user with that name, full name and password (4 to
// 12 characters, as the treasury asks).
void create(Database& db, const QString& usuario, const QString& nome, const QString& password);
// The same together with the church's identification (column, value; the
// church's name is required): both are written, or neither.
void create(Database& db, const QString& usuario, const QString& nome, const QString& password,
            const QList<QPair<QString, QString>>& church);
QString passwordTooShortMessage();  // "A senha deve ter no mínimo 4 caracteres!"
QString createdMessage();           // "Usuário master cadastrado com sucesso!"
inline constexpr int MinPasswordLength = 4;
// [FirstRun] MasterUser / MasterPassword of the settings file: creates the
// master when the database has no user, then clears them from the file
// either way. Returns true when a master was created.
bool createFromSettings(Database& db, AppSettings& settings);

}  // namespace FirstMaster
