#pragma once

#include <QIcon>

// The secretary's menu and tool-bar pictures, drawn here so the program
// carries no picture files of others: a coloured tile with a white sign, in
// 16, 24 and 32 pixels (the tool bar uses 32).
enum class ShellIcon {
    None,
    Members,
    MemberQuery,
    Families,
    Cells,
    BibleSchool,
    Visitors,
    PostalCodes,
    Patrimony,
    Minutes,
    Events,
    Contacts,
    Agenda,
    BackupFolder,
    Calendar,
    Backup,
    Help,
    Exit,
    Access,
    Church,
    Letters,
    Labels,
    Reports,
    Queries,
    Site,
    Mail,
};

QIcon shellIcon(ShellIcon icon);
