#pragma once

#include "cells/group_model.h"
#include "cells/group_sheet_rows.h"

#include "report/church_identity.h"
#include "report/report.h"

#include <memory>

// The printed sheets of cells and classes, one group a page: A4 portrait
// under the secretary's header without its record count, friends in italics
// after the participants.
enum class GroupSheetKind {
    Ficha,            // "Ficha da Célula" / "Ficha da Classe"
    RollCall,         // "Lista de Chamada": five boxes a week to fill by hand
    Participants1,    // "Lista de Participantes 1": name, phone, mobile
    Participants2,    // "Lista de Participantes 2": and address and district
    MeetingRollCall,  // one meeting's roll-call rows
};

std::unique_ptr<Report> groupSheetReport(const GroupModel& m, GroupSheetKind kind,
                                         const QList<groupsheet::Sheet>& sheets,
                                         const ChurchIdentity& church);
