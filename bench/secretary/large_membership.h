#pragma once

#include <QString>

#include <cstdint>

class Database;

// The size of the large church the secretary's benchmarks run on.
struct LargeMembershipSize {
    int members = 20000;
    int families = 5000;  // every fourth member leads one
    int cells = 200;
    int cellMembers = 25;    // per cell
    int cellMeetings = 100;  // per cell: 200 x 100 x 25 = 500,000 roll-call rows
    std::uint64_t seed = 20240615;
};

// What the benchmarks look for in it.
struct LargeMembership {
    int members = 0;
    int current = 0;      // Ativo true
    int archived = 0;     // the dead archive
    int freeRecords = 0;  // Ativo false, main situation 1
    int rollCalls = 0;
    QString commonSurname;  // a surname borne by about one member in sixty
};

// Fills a migrated, empty membership database: the registers members point
// to, the members (unique names, phones, addresses, birthdays; some in the
// dead archive, a few free records), the families with their leaders,
// members and relatives, and the cells with their members, meetings and
// roll-calls. The same seed gives the same church. One transaction, many
// rows per statement.
LargeMembership generateLargeMembership(Database& db, const LargeMembershipSize& size = {});
