#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Messages handed to the user's mail program and address lists written for
// copying, for the visitors and the churches.
namespace maillinks {

// The separator between addresses of one message.
inline const QString kSeparator = QStringLiteral("; ");

// "mailto:" + the addresses joined by "; " (empty ones kept, as the list
// of a church's four addresses shows them), every character that would
// change the link's meaning percent-encoded.
QUrl mailTo(const QStringList& addresses);

// A new message with a subject and the addresses as blind copies:
// "mailto:?Subject=<subject>&bcc=<addresses joined by "; ">".
QUrl blindCopies(const QString& subject, const QStringList& addresses);

// Writes the lines to "<baseName>.txt" in `folder`, or, when that file
// exists, to "<baseName> (2).txt", "(3)"…: an older list is never replaced.
// Returns the file's full path; throws RuleError when it cannot be written.
QString writeNewTextFile(const QString& folder, const QString& baseName, const QStringList& lines);

}  // namespace maillinks

// The batch e-mail of the visitor register: successive clicks take the next
// addresses of the list, so each batch goes to new people.
class EmailBatch {
public:
    void setAddresses(const QStringList& addresses);
    // Up to `count` addresses from where the last batch stopped (none at the end).
    QStringList take(int count);
    // The next batch starts at this address (the row chosen in the list).
    void startAt(int position);
    int position() const { return position_; }
    // Addresses taken since the list was set.
    int sent() const { return sent_; }
    bool isEmpty() const { return addresses_.isEmpty(); }

private:
    QStringList addresses_;
    int position_ = 0;
    int sent_ = 0;
};
