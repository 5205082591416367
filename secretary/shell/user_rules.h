#pragma once

#include <QList>
#include <QPair>
#include <QString>

class AppSettings;
class Database;
class Dataset;
class SecretKey;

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

// Who saves: the user who entered the screen, with his counselling key when
// he is a pastor whose key his password opened, so that a new password of
// his own seals the same key again.
struct SavingUser {
    int cod = 0;
    const SecretKey* key = nullptr;
};

// Whether storing `typedPassword` on the current row would leave its
// pastor's counselling records unreadable: a new password that the saving
// user cannot seal the pastor's key under (a master's reset). The screen
// asks resetQuestion() first.
bool resetLosesRecords(Dataset& users, const QString& typedPassword, const SavingUser& by);
QString resetQuestion(const QString& usuario);

// "Salvar" on the row being edited or inserted in `users`:
//  * a master is always active;
//  * the last active administrator keeps both marks, and while there is no
//    active administrator at all a new user becomes one;
//  * a pastor must be linked to a member;
//  * a member who is an active pastor's cannot be given to a second user,
//    nor a second active user's member to an active pastor;
//  * an account with counselling records keeps its member and its mark of
//    pastor, so the records' pastor stays who he was;
//  * a typed password is stored as its salted hash; an empty one leaves the
//    stored hash as it is. The pastor's counselling key is sealed again
//    under a password of his own; a reset of another's password that would
//    lose records needs `resetConfirmed` (else it is refused with the
//    question's text) and then forgets the key.
// Runs in one transaction, so two workstations cannot both take away the
// last administrator.
void saveUser(Dataset& users, const QString& typedPassword, const SavingUser& by = {},
              bool resetConfirmed = false);

// The codes of the active administrators.
QList<int> activeMasters(Database& db);

QString pastorWithoutMemberMessage();
QString memberOfAnotherPastorMessage();
QString memberOfAnotherUserMessage();
QString pastorWithRecordsMessage();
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
