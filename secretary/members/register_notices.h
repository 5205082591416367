#pragma once

#include <QObject>

// Tells the screens that keep register lists of their own (the member
// register's function lists) that a register screen changed the rows.
class RegisterNotices : public QObject {
    Q_OBJECT
public:
    static RegisterNotices& instance();

signals:
    // The main and secondary ecclesiastical functions were edited.
    void functionsChanged();
    // The main and secondary situations were edited.
    void situationsChanged();
};
