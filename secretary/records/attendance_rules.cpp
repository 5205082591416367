/*
 * Derives the three totals of an attendance row from its six counts, without saving the row
 * itself.
 */
#include "records/attendance_rules.h"

#include "data/dataset.h"

namespace attendance {

void computeTotals(Dataset& s) {
    const auto count = [&s](const char* field) {
        return s.value(QString::fromLatin1(field)).toInt();
    };
    const int members = count("AdultoMem") + count("JovemMem") + count("CrianMem");
    const int visitors = count("AdultoVis") + count("JovemVis") + count("CrianVis");
    // The totals are overwritten on each call, so correcting a count corrects them too.
    s.setValue(QStringLiteral("TotalMem"), members);
    s.setValue(QStringLiteral("TotalVis"), visitors);
    s.setValue(QStringLiteral("TotalGeral"), members + visitors);
}

}  // namespace attendance
