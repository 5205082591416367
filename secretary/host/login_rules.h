#pragma once

#include <QString>
#include <optional>

class Database;

// A user who typed a right name and password.
struct LoginUser {
    int cod = 0;
    QString usuario;
    QString nome;
    bool master = false;
    bool pastor = false;
};

namespace LoginRules {

// The password edits take at most this many characters.
inline constexpr int MaxPasswordLength = 12;
inline constexpr int MaxUserLength = 20;

// The active user whose name is exactly `name` (letter case included) and
// whose stored hash matches `password`; none otherwise. An inactive user,
// a row without a hash and an empty name never pass. Every try of a user's
// name goes through the failed-login guard: five wrong passwords in a row
// lock the name, and a locked name is refused whatever the password.
std::optional<LoginUser> authenticate(Database& db, const QString& name, const QString& password);

// The refusals of the start-up login and of the "Login Acesso" screen.
QString startUpRefusal();
QString screenRefusal();

}  // namespace LoginRules
