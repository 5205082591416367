#pragma once

#include "cells/group_sheet_report.h"

struct GroupPageContext;

// The print menu's sheets of the group or of every group, and the current
// meeting's roll-call: read, then previewed; "no records" when there is
// nothing to print.
void printGroupSheet(const GroupPageContext& context, GroupSheetKind kind, bool allGroups);
