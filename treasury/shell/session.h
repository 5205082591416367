#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// The one session of this run, set by the login.
struct Session {
    QString user;
    bool canSave = false;  // the user's Salvar right; without it the session is read-only
    bool master = false;
    int acessoCod = 0;  // the access-log row written at login; 0 before a login
    QDate dataIni;
    QTime horaIni;

    bool loggedIn() const { return acessoCod > 0; }
    bool readOnly() const { return loggedIn() && !canSave; }
    // The access mode as the main window keeps it: "SoLe" read-only, "Tudo" full.
    QString accessMode() const {
        return readOnly() ? QStringLiteral("SoLe") : QStringLiteral("Tudo");
    }
};
