#pragma once

#include <QChar>
#include <QString>
#include <QVector>

// An edit mask written the way the registers declare them, "!00/0000;1;_":
// the pattern, then whether the literal characters are stored with the value
// ("1": "12/2026"; "0": a CNPJ kept as its 14 digits), then the character
// shown in the empty places. It becomes the input mask of a QLineEdit and
// converts between what the edit shows and what the column stores.
//
// Pattern characters: 0 digit, 9 optional digit, # digit or sign, L letter,
// l optional letter, A letter or digit, a optional letter or digit, C any
// character, c optional any character, > upper case, < lower case, <> no case
// change, \ the next character as it is, _ a space; "!" is accepted and has
// no effect; everything else is a literal.
class EditMask {
public:
    EditMask() = default;
    static EditMask parse(const QString& mask);

    bool isEmpty() const { return places_.isEmpty(); }
    // For QLineEdit::setInputMask(); empty when there is no mask.
    QString inputMask() const { return inputMask_; }
    bool storesLiterals() const { return storesLiterals_; }
    QChar blank() const { return blank_; }
    // Number of places the user can type into.
    int inputPlaces() const;

    // The value to store for the text a masked QLineEdit shows
    // (QLineEdit::displayText(), blanks included). Empty when nothing was typed.
    QString valueFromDisplay(const QString& displayText) const;
    // The text to give QLineEdit::setText() for a stored value.
    QString displayFromValue(const QString& value) const;

private:
    struct Place {
        bool literal = false;
        QChar ch;  // the literal, or the Qt mask character
    };
    QVector<Place> places_;
    QString inputMask_;
    bool storesLiterals_ = true;
    QChar blank_ = QLatin1Char('_');
};
