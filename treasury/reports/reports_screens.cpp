#include "reports/reports_screens.h"

#include "database/tab.h"
#include "reports/listing_screens.h"
#include "reports/summary_screens.h"

namespace {

template <class Form>
ReportScreenMaker maker(const QString& screenClass) {
    // Form has to derive from QueryScreen and be constructible from (TTab&, QWidget*). The stated
    // return type turns the pointer to Form into one to QueryScreen, so different forms fit the
    // same std::function.
    return {screenClass, [](TTab& tab, QWidget* parent) -> std::unique_ptr<QueryScreen> {
                return std::make_unique<Form>(tab, parent);
            }};
}

}  // namespace

const QList<ReportScreenMaker>& reportScreenMakers() {
    static const QList<ReportScreenMaker> makers = {
        maker<TFResumDesp>(QStringLiteral("TFResumDesp")),
        maker<TFResumOferta>(QStringLiteral("TFResumOferta")),
        maker<TFResumDepart>(QStringLiteral("TFResumDepart")),
        maker<TFResumCongreg>(QStringLiteral("TFResumCongreg")),
        maker<TFResumDoador>(QStringLiteral("TFResumDoador")),
        maker<TFPrintDoadores>(QStringLiteral("TFPrintDoadores")),
        maker<TFConsDoadOfe>(QStringLiteral("TFConsDoadOfe")),
        maker<TFDoadorDepart>(QStringLiteral("TFDoadorDepart")),
        maker<TFDoadorCongreg>(QStringLiteral("TFDoadorCongreg")),
        maker<TFConsCredGeral>(QStringLiteral("TFConsCredGeral")),
        maker<TFConsCredDoadores>(QStringLiteral("TFConsCredDoadores")),
        maker<TFConsCredCongreg>(QStringLiteral("TFConsCredCongreg")),
        maker<TFConsCredOferta>(QStringLiteral("TFConsCredOferta")),
        maker<TFConsCredForPgto>(QStringLiteral("TFConsCredForPgto")),
        maker<TFConsDebito>(QStringLiteral("TFConsDebito")),
        maker<TFConsDespCongreg>(QStringLiteral("TFConsDespCongreg")),
        maker<TFConsDespDepart>(QStringLiteral("TFConsDespDepart")),
        maker<TFConsDebForPgto>(QStringLiteral("TFConsDebForPgto")),
        maker<TFConsCredRef>(QStringLiteral("TFConsCredRef")),
        maker<TFConsDebiRef>(QStringLiteral("TFConsDebiRef")),
        maker<TFConsCampo>(QStringLiteral("TFConsCampo")),
        maker<TFConsAnivers>(QStringLiteral("TFConsAnivers")),
    };
    return makers;
}

ScreenEntries reportsScreens() {
    ScreenEntries entries;
    for (const ReportScreenMaker& m : reportScreenMakers()) {
        const auto make = m.make;
        entries.append({m.screenClass, [make](TTab& tab, QWidget* parent) {
                            const std::unique_ptr<QueryScreen> screen = make(tab, parent);
                            screen->exec();
                        }});
    }
    return entries;
}
