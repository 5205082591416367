#pragma once

#include <QString>

#include <stdexcept>

// What the engine said went wrong, for the screens that answer a refusal with
// a message of their own (a unique key taken at another workstation, a
// required column left empty) and for the messages that name the cause (a
// full disk, a folder that does not allow writing).
enum class DbFailure { Other, UniqueKey, RequiredField, DiskFull, ReadOnlyFolder, Busy };

// An error of the data layer. Screens show `text()` in the standard error
// box; `detail()` holds the failed statement and the engine's own message
// for the log (the statement's text only, never its parameter values, which
// may be passwords).
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& text, const QString& detail = QString(),
                     DbFailure failure = DbFailure::Other)
        : std::runtime_error(text.toStdString()), text_(text), detail_(detail),
          failure_(failure) {}
    const QString& text() const { return text_; }
    const QString& detail() const { return detail_; }
    DbFailure failure() const { return failure_; }

private:
    QString text_;
    QString detail_;
    DbFailure failure_ = DbFailure::Other;
};

// A save or removal that found its row gone or changed at another
// workstation: nothing was written and the row keeps what the user typed.
class StaleRowError : public DbError {
public:
    StaleRowError() : DbError(message()) {}
    static QString message() {
        return QStringLiteral(
            "Este registro foi alterado ou removido em outra estação. A alteração não foi "
            "salva.");
    }
};

// A refused change: the message the user sees and the field to put the
// focus on. Rules and BeforePost handlers throw it; screens show it.
class RuleError : public std::runtime_error {
public:
    RuleError(const QString& message, const QString& field = QString())
        : std::runtime_error(message.toStdString()), message_(message), field_(field) {}
    const QString& message() const { return message_; }
    const QString& field() const { return field_; }

private:
    QString message_;
    QString field_;
};
