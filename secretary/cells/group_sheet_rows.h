#pragma once

#include "cells/group_model.h"

#include <QList>
#include <QString>
#include <QVariantMap>

class Database;

// What the group sheets print, read from the database: the group's block
// (names of its posts, type, address) and its people, participants first
// (in `Ordem` order, active and inactive alike) and then friends (by name).
namespace groupsheet {

struct Person {
    QString name;
    QString phone;
    QString mobile;
    QString address;
    QString district;
    bool isFriend = false;
};

struct Sheet {
    // Nome, Cod, Tipo, Endereco, Bairro, Cidade, UF, DataCriacao,
    // DataEncerramento, Foto, Obs, and each post by its caption with the
    // name of its member (host's phone under "FoneAnfitriao").
    QVariantMap group;
    QList<Person> people;
    int members = 0;  // of `people`, the participants
    int friends = 0;
};

// Every group, in name order.
QList<int> allGroups(Database& db, const GroupModel& m);
QList<Sheet> read(Database& db, const GroupModel& m, const QList<int>& groups);
// The roll-call rows of a meeting as a sheet of its group: participants,
// then friends, in the order they were listed.
Sheet rollCall(Database& db, const GroupModel& m, int meeting);

}  // namespace groupsheet
