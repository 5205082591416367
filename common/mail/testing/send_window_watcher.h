#pragma once

#include <QList>
#include <QStringList>
#include <QTimer>

// While it lives, every send window ("Enviar por E-mail") that opens is
// watched (never waited on: it sends from inside its own loop) and, once it
// has finished, read and closed with "Fechar".
class SendWindowWatcher {
public:
    SendWindowWatcher();
    ~SendWindowWatcher();
    SendWindowWatcher(const SendWindowWatcher&) = delete;
    SendWindowWatcher& operator=(const SendWindowWatcher&) = delete;

    // One list per window closed: "name | address | what became of it".
    const QList<QStringList>& lists() const { return lists_; }
    // The line under each list ("Enviados: 1 ...").
    const QStringList& summaries() const { return summaries_; }
    // Windows that opened (finished or not).
    int opened() const { return opened_; }

private:
    QTimer poll_;
    QList<QStringList> lists_;
    QStringList summaries_;
    int opened_ = 0;
    const void* current_ = nullptr;
};
