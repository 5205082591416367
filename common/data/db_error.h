#pragma once

#include <QString>

#include <stdexcept>

// An error of the data layer, carrying the engine's own text. Screens show
// `text()` in the standard error box.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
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
