#pragma once

#include "report/church_identity.h"
#include "report/report_source.h"

#include <QString>

#include <memory>

class Dataset;
class LabelSheet;
class Report;

// What the patrimony's printouts need to know of the program that prints them.
struct PatrimonyPrintSetup {
    ChurchIdentity church;
    bool secretaryHeader = false;
    // The group's name in the report list's rows ("Departamen_to", "Func_Ecles").
    QString groupLookup;
    // The group of the items that have none ("Sem Departamento").
    QString noGroupCaption;
    // The treasury's report heads each item with "Nome:" and ends its first
    // line with "Código:" and the code; the secretary's prints the name alone.
    bool nameCaptionAndCode = true;
};

// The rows printed: every row of the report list, or only its current one,
// ordered by group name (items without a group last, under
// noGroupCaption) and, within a group, as the list shows them. Each row has
// the list's fields, "Grupo" (the group's name) and "To_tal" (quantity ×
// unit value).
std::shared_ptr<MemoryReportSource> patrimonyPrintRows(const Dataset& list, bool allRows,
                                                       const PatrimonyPrintSetup& setup);

// "Relatório do Patrimônio": Letter portrait, one block of five lines per
// item, a heading per group, "Total Geral:" the sum of the totals printed.
std::unique_ptr<Report> patrimonyReport(std::shared_ptr<const ReportSource> rows,
                                        const PatrimonyPrintSetup& setup, const QString& subtitle);

// The label models: A ("Nr:", "Nome:", "Dep:", "resp:"), B (without
// "resp:"), C (the church's name, then as B), and the secretary's single
// model (name, function, person responsible and code, without captions).
enum class PatrimonyLabelModel { A, B, C, Plain };
std::unique_ptr<LabelSheet> patrimonyLabels(std::shared_ptr<const ReportSource> rows,
                                            PatrimonyLabelModel model, int columns,
                                            const PatrimonyPrintSetup& setup);
