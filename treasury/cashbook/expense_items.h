#pragma once

#include <QVariant>

class Dataset;

// The expense items a drop-down offers while it has the focus: only the
// active items of the chosen group (none without a group); afterwards every
// item again, so that each row shows its item's name.
void narrowExpenseItems(Dataset& items, const QVariant& group, bool narrow);
