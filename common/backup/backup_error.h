#pragma once

#include <QString>

#include <stdexcept>

// A backup, restore or repair that did not go through, with the whole text
// the user sees ("Não foi possível …" and the reason).
class BackupError : public std::runtime_error {
public:
    explicit BackupError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A restore or repair turned down before anything was touched (the file is
// not a backup of this program, the session may not save…): the program's
// connection was not closed.
class BackupRefused : public BackupError {
public:
    using BackupError::BackupError;
};

// Thrown inside the engine code with the reason alone; the action that
// called it puts the reason into its own sentence.
class BackupFailure : public std::runtime_error {
public:
    explicit BackupFailure(const QString& reason)
        : std::runtime_error(reason.toStdString()), reason_(reason) {}
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};
