#pragma once

#include "shell/session.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class Database;

namespace LoginField {
inline const QString User = QStringLiteral("Usuario");
inline const QString Password = QStringLiteral("Senha");
inline const QString Document = QStringLiteral("Documento");
inline const QString BirthDate = QStringLiteral("DataNasc");
inline const QString MotherName = QStringLiteral("NomeMae");
}  // namespace LoginField

// The login window's "OK": the count of presses lasts the whole run and the
// fifth press ends the program, whatever it holds. Beyond the run, the
// failed-login guard counts wrong passwords per user name in the database.
class LoginRules {
public:
    static constexpr int MaxPresses = 5;

    enum class Outcome { LoggedIn, Refused, EndProgram };
    struct Result {
        Outcome outcome = Outcome::Refused;
        QString message;  // the refusal, shown in an error box titled "Acesso"
        QString field;    // the edit to focus
        Session session;  // when logged in
    };

    explicit LoginRules(Database& db) : db_(db) {}

    // Checks the typed name (exact case) and password; on success appends the
    // access-log row and returns the session.
    Result press(const QString& name, const QString& password,
                 const QDateTime& now = QDateTime::currentDateTime());
    int pressCount() const { return presses_; }

private:
    Database& db_;
    int presses_ = 0;
};

// "Esqueceu sua senha?": three answers identify the user, who then types a
// new password.
namespace PasswordRecovery {

// Returns the user's name, or throws RuleError with the message and field.
QString identify(Database& db, const QString& document, const QDate& birthDate,
                 const QString& motherName);
// Stores the new password (4 to 12 characters) of `user`.
void setPassword(Database& db, const QString& user, const QString& password);

}  // namespace PasswordRecovery
