#pragma once

#include <QIcon>

// The treasury's menu and tool-bar icons, drawn here so the program carries
// no picture files of others: a coloured tile with a white sign, 24 pixels
// for tool buttons and 16 for menus (the greyed disabled look comes from the
// style).
enum class ShellIcon {
    None,
    Donors,
    Congregations,
    Supplier,
    Firstfruits,
    Credits,
    Debits,
    Dues,
    DonorReceipt,
    PaymentReceipt,
    PayableEntry,
    PayablePay,
    Pending,
    Patrimony,
    Query,
    Backup,
    Tutorial,
    Exit,
    Phone,
    Church,
    Tables,
    Month,
    Bank,
    Cheque,
    Report,
    Access,
    Calendar,
    Picture,
    About,
    Help,
    Mail,
    Site,
    Transfer,
};

QIcon shellIcon(ShellIcon icon);
