#pragma once

#include <QString>

// The church as its reports name it, read by each program from its own
// settings row (treasury `Zelvara`, secretary `Orvel`). Plain data, so the
// report library needs no database.
struct ChurchIdentity {
    QString logoPath;  // picture file; blank on the report when empty or unreadable
    QString igreja;
    QString endereco;
    QString bairro;
    QString cidade;
    QString uf;
    QString fone;
    QString cnpj;
    // Used by the headers that compose address lines.
    QString cep;
    QString site;
    QString mail;
};
