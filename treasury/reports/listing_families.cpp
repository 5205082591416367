#include "reports/listing_families.h"

#include "data/dataset.h"
#include "query/lookup_choice_combo.h"
#include "query/query_refusal.h"
#include "report/dataset_report_source.h"
#include "report/list_report_builder.h"
#include "report/report.h"
#include "reports/entry_rows.h"
#include "reports/listing_choices.h"
#include "reports/listing_screen.h"
#include "reports/report_filters.h"
#include "reports/report_pages.h"
#include "ui/desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace listingfamily {

namespace {

// Must equal the name under which listingchoice::addPlainPeriod declares the dates, or the range
// lookups here miss them.
const QString kDates = QStringLiteral("datas");

// F7 in the donor's drop-down leaves it empty (every donor).
class ClearOnF7 : public QObject {
public:
    // The combo is the parent, so the filter is deleted with it and needs no other owner.
    ClearOnF7(LookupChoiceCombo* combo) : QObject(combo), combo_(combo) {
        combo->installEventFilter(this);
    }
    // Returns true for F7 only, which keeps that key from the combo's own handling; other events
    // pass on. The type is tested first because the cast holds only for key events.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == combo_ && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F7) {
            combo_->clearChoice();
            return true;
        }
        return false;
    }

private:
    LookupChoiceCombo* combo_;
};

// Leaving the reference month with one that is no month ("13/2024") says
// so and puts the focus back; "00" as the month stands for the whole year.
class CheckMonthOnLeave : public QObject {
public:
    CheckMonthOnLeave(QLineEdit* month, const QString& invalid)
        : QObject(month), month_(month), invalid_(invalid) {
        month->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != month_ || event->type() != QEvent::FocusOut)
            return false;
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A button clicked (the search) refuses the month itself.
        const bool buttonClicked = reason == Qt::MouseFocusReason &&
                                   qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
            buttonClicked || reportfilter::parseReferenceMonth(month_->text()))
            return false;
        desktop().warning(invalid_, QGuiApplication::applicationDisplayName(), month_);
        QTimer::singleShot(0, month_, [m = month_] { m->setFocus(Qt::OtherFocusReason); });
        return false;
    }

private:
    QLineEdit* month_;
    QString invalid_;
};

}  // namespace

// A single list with rows is enough to keep silent: with two lists of 0 and 3 rows nothing is
// said. The lambda keeps its own copies of the list pointers and the message.
void sayWhenNothingFound(ListingScreen& screen, const QList<QueryList*>& lists,
                         const QString& message) {
    QObject::connect(&screen, &QueryScreen::searched, &screen, [&screen, lists, message] {
        for (const QueryList* l : lists)
            if (l->count() > 0)
                return;
        desktop().information(message, QGuiApplication::applicationDisplayName(), &screen);
        screen.setDescription(listingchoice::nothingFoundLabel());
    });
}

// Lists the entries of one code within a period and can print one code or all. A table other than
// "Creditos" is laid out as debits.
void declarePerCode(ListingScreen& screen, const PerCode& listing) {
    const bool credits = listing.table == QStringLiteral("Creditos");
    listingchoice::addPlainPeriod(screen, listing.reversed);
    screen.newChoiceRow();
    LookupChoiceCombo* code =
        screen.addLookup(QStringLiteral("codigo"), listing.caption, listing.registry,
                         QStringLiteral("Cod"), QStringLiteral("Nome"));
    screen.setOnChange(QStringLiteral("codigo"), QueryScreen::OnChange::Search);
    screen.addSearchButton(QStringLiteral("OK"));
    // Stays null when the listing has no such box, and the report then prints every code, just as
    // with the box ticked.
    QCheckBox* all = nullptr;
    if (listing.allBox) {
        all = screen.addCheck(QStringLiteral("todas"), QStringLiteral("Imprimir Todas"));
        screen.setOnChange(QStringLiteral("todas"), QueryScreen::OnChange::Nothing);
    }
    const QString column = listing.column;
    const QString caption = listing.caption;
    screen.setCondition([code, column](const QueryChoices& c) {
        const DateRange days = c.range(kDates);
        // "OK" starts with the first entry of the drop-down.
        if (code->key().isNull() && code->count() > 0)
            code->setCurrentIndex(0);
        // An empty register leaves the key null even now; 0 then stands in so that the comparison
        // still has a value.
        return QueryCondition(
            SqlCondition::equals(column, code->key().isNull() ? QVariant(0) : code->key())
                .andAlso(reportfilter::closedIn(days)),
            QString(), listingchoice::plainPeriodText(c));
    });
    // The field names given here are aliases in the Select, and the columns below refer to them,
    // so both change together. Debits show only columns of their own table.
    QueryList* list = screen.addEntryList(
        QStringLiteral("lancamentos"), listing.table,
        credits ? QList<EntryRows::Name>{{QStringLiteral("Doa_dor"), QStringLiteral("CdDoador"),
                                          QStringLiteral("Doador")}}
                : QList<EntryRows::Name>{});
    const QString amount = credits ? QStringLiteral("Credito") : QStringLiteral("Debito");
    if (credits) {
        list->column(QStringLiteral("CdDoador"), QStringLiteral("Cod"), 60);
        list->column(QStringLiteral("Doa_dor"), QStringLiteral("Doador"), 300)
            .column(amount, QStringLiteral("Crédito"), 110, QStringLiteral(",0.00"));
    } else {
        list->column(QStringLiteral("Data"), QStringLiteral("Data"), 90)
            .column(QStringLiteral("Doc"), QStringLiteral("Doc"), 80)
            .column(QStringLiteral("Historico"), QStringLiteral("Histórico"), 300)
            .column(amount, QStringLiteral("Débito"), 110, QStringLiteral(",0.00"))
            .rowField(QStringLiteral("Obs"), QStringLiteral("Obs"));
    }
    list->setCounterVisible(false).total(QStringLiteral("Total"), amount).exportAs(listing.title);

    // The report has its own query, since the list holds one code and the report may cover all.
    // NomeGrupo carries the name of the grouping code.
    EntryRows rows;
    rows.table = listing.table;
    rows.names = {{QStringLiteral("NomeGrupo"), column, listing.registry}};
    if (credits)
        rows.names.append(
            {QStringLiteral("Doador"), QStringLiteral("CdDoador"), QStringLiteral("Doador")});
    // A group's rows must come one after another for the grouping on the code. Sorting by name
    // alone would mix two departments of the same name, so the code comes next: for CdDepart the
    // line ends in ", t.CdDepart, t.Data, t.Cod".
    rows.order = QStringLiteral("Order by ") + EntryRows::sortedNameOf(listing.registry, column) +
                 QStringLiteral(", t.") + column + QStringLiteral(", t.Data, t.Cod");
    const QString title = listing.title;
    // The lambda outlives this call, so it takes the texts and rows by value; the screen is held
    // by reference and must still exist when printing.
    list->report(
        QStringLiteral("Imprimir"),
        [&screen, rows, all, code, column, title, credits, amount,
         caption](const QueryReportRequest& r) {
            // One query for every department or congregation printed.
            SqlCondition where = reportfilter::closedIn(r.choices.range(kDates));
            // The code is read when printing, so a choice made since the search counts. Without
            // the box, or with it ticked, no code condition is added and the groups cover all
            // codes.
            if (all && !all->isChecked())
                where = where.andAlso(SqlCondition::equals(column, code->key()));
            ListReportBuilder b(title);
            if (credits)
                b.column(QStringLiteral("Data"), QStringLiteral("Data"), 25,
                         QStringLiteral("dd/MM/yyyy"))
                    .column(QStringLiteral("Cod"), QStringLiteral("CdDoador"), 15)
                    .column(QStringLiteral("Nome"), QStringLiteral("Doador"), 110);
            else
                b.column(QStringLiteral("Data"), QStringLiteral("Data"), 25,
                         QStringLiteral("dd/MM/yyyy"))
                    .column(QStringLiteral("Doc"), QStringLiteral("Doc"), 20)
                    .column(QStringLiteral("Histórico"), QStringLiteral("Historico"), 65)
                    .column(QStringLiteral("Obs"), QStringLiteral("Obs"), 45);
            b.column(QStringLiteral("Valor"), amount, 30, QStringLiteral(",0.00"))
                .total()
                .groupBy(column, caption + QStringLiteral(": "), QStringLiteral("NomeGrupo"))
                .groupFooterCaption(QStringLiteral("Total"));
            if (!credits)
                b.totalCaption(QStringLiteral("TOTAL GERAL"));
            // The open dataset is handed over to ownedRows, so the report reads rows of its own,
            // apart from the list's.
            auto report = screen.onPage(b, title, r.description,
                                        ownedRows(openEntries(screen.database(), rows, where)));
            // Credits print without the summary; debits keep it, with the caption TOTAL GERAL set
            // above.
            if (credits)
                report->summary().clear();
            return report;
        },
        QStringLiteral("Não há registro para o relatório!"));
}

// Lists the entries of one payment form within a period, on screen and for export; it attaches no
// report.
void declarePaymentForm(ListingScreen& screen, const PaymentForm& listing) {
    const bool credits = listing.table == QStringLiteral("Creditos");
    listingchoice::addMonthPeriod(screen, screen.today().year());
    screen.newChoiceRow();
    screen.addLookup(QStringLiteral("forma"), listing.caption, QStringLiteral("FormaPgto"),
                     QStringLiteral("Cod"), QStringLiteral("Nome"));
    screen.addSearchButton(QStringLiteral("Pesquisar"));
    // The period is checked before the form, so with both missing the user hears about the dates
    // first. A null form is refused and does not stand for all forms; the refusal names "forma",
    // the choice added above.
    screen.setCondition([&screen](const QueryChoices& c) {
        const DateRange days = listingchoice::monthPeriodRange(c, screen.today());
        const QVariant form = c.key(QStringLiteral("forma"));
        if (form.isNull())
            throw QueryRefusal(QStringLiteral("Escolha a Forma de Pagamento!"),
                               QStringLiteral("forma"));
        // The days go through datedIn here and through closedIn in declarePerCode, so the two
        // listings may select different entries for the same period.
        return QueryCondition(SqlCondition::equals(QStringLiteral("CdForPagto"), form)
                                  .andAlso(reportfilter::datedIn(days)));
    });
    QueryList* list = screen.addEntryList(
        QStringLiteral("lancamentos"), listing.table,
        credits ? QList<EntryRows::Name>{{QStringLiteral("Doa_dor"), QStringLiteral("CdDoador"),
                                          QStringLiteral("Doador")},
                                         {QStringLiteral("Gongrega_cao"),
                                          QStringLiteral("CdCongreg"), QStringLiteral("Congreg")}}
                : QList<EntryRows::Name>{});
    list->column(QStringLiteral("Data"), QStringLiteral("Data"), 90)
        .column(QStringLiteral("Doc"), QStringLiteral("Doc"), 80);
    if (credits) {
        list->column(QStringLiteral("Doa_dor"), QStringLiteral("Doador / Dizimista"), 260);
        list->column(QStringLiteral("Gongrega_cao"), QStringLiteral("Congregação"), 180)
            .column(QStringLiteral("Credito"), QStringLiteral("Valor"), 110,
                    QStringLiteral(",0.00"));
    } else {
        list->column(QStringLiteral("Historico"), QStringLiteral("Histórico"), 260)
            .column(QStringLiteral("Obs"), QStringLiteral("Obs"), 180)
            .column(QStringLiteral("Debito"), QStringLiteral("Débito"), 110,
                    QStringLiteral(",0.00"));
    }
    list->setCounterVisible(false)
        .total(QStringLiteral("Total"),
               credits ? QStringLiteral("Credito") : QStringLiteral("Debito"))
        .exportAs(listing.exportName);
}

ReferenceMonth creditReferenceMonth() {
    return {QStringLiteral("Creditos"), QStringLiteral("Credito"),
            QStringLiteral("Periodo inválido!"), true,
            QStringLiteral("Dízimos / Ofertas por Mês/Ano de Referência")};
}

ReferenceMonth debitReferenceMonth() {
    return {QStringLiteral("Debitos"), QStringLiteral("Debito"),
            QStringLiteral("Período inválido!"), false,
            QStringLiteral("Pagamentos por Mês/Ano de Referência")};
}

void declareReferenceMonth(ListingScreen& screen, const ReferenceMonth& listing) {
    auto* month = new QLineEdit(&screen);
    month->setInputMask(QStringLiteral("00/0000;_"));
    month->setText(screen.today().toString(QStringLiteral("MM/yyyy")));
    month->setToolTip(QStringLiteral("Para consultar o ano todo digite 00 no mês"));
    month->setMaximumWidth(90);
    screen.addChoice(QStringLiteral("mesref"), month, QStringLiteral("Mês/Ano Referência"));
    LookupChoiceCombo* donor = nullptr;
    if (listing.byDonor) {
        donor = screen.addLookup(QStringLiteral("doador"), QStringLiteral("Nome Doador"),
                                 QStringLiteral("Doador"), QStringLiteral("Cod"),
                                 QStringLiteral("Nome"));
        donor->setToolTip(QStringLiteral("F7 limpa o doador"));
        new ClearOnF7(donor);
        screen.setOnChange(QStringLiteral("doador"), QueryScreen::OnChange::Clear);
    }
    new CheckMonthOnLeave(month, listing.invalidMessage);
    screen.addSearchButton(QStringLiteral("Pesquisar"));
    const QString invalid = listing.invalidMessage;
    screen.setCondition([month, donor, invalid](const QueryChoices&) {
        const std::optional<reportfilter::ReferenceMonth> ref =
            reportfilter::parseReferenceMonth(month->text());
        if (!ref)
            throw QueryRefusal(invalid, QStringLiteral("mesref"), Desktop::Kind::Warning);
        SqlCondition where = reportfilter::referenceMonthIs(*ref);
        if (donor)
            where = reportfilter::codeIs(QStringLiteral("CdDoador"), donor->key()).andAlso(where);
        return QueryCondition(where, QString(),
                              QStringLiteral("Mês/Ano Referência: ") + month->text());
    });
    const bool credits = listing.byDonor;
    QueryList* list = screen.addEntryList(
        QStringLiteral("lancamentos"), listing.table,
        credits ? QList<EntryRows::Name>{{QStringLiteral("Doa_dor"), QStringLiteral("CdDoador"),
                                          QStringLiteral("Doador")},
                                         {QStringLiteral("Ofer_ta"), QStringLiteral("CdOferta"),
                                          QStringLiteral("Oferta")},
                                         {QStringLiteral("Departamen_to"),
                                          QStringLiteral("CdDepart"), QStringLiteral("Depart")}}
                : QList<EntryRows::Name>{{QStringLiteral("Departamen_to"),
                                          QStringLiteral("CdDepart"), QStringLiteral("Depart")},
                                         {QStringLiteral("Despe_sa"), QStringLiteral("CdDesp1"),
                                          QStringLiteral("Desp1")},
                                         {QStringLiteral("SubDespe_sa"), QStringLiteral("CdDesp2"),
                                          QStringLiteral("Desp2")}},
        QStringLiteral("Order by t.MesRef, t.Data, t.Cod"));
    list->column(QStringLiteral("MesRef"), QStringLiteral("Mes"), 70);
    if (credits) {
        list->column(QStringLiteral("Data"), QStringLiteral("Data"), 85);
        list->column(QStringLiteral("Doa_dor"), QStringLiteral("Doador"), 200);
        list->column(QStringLiteral("Ofer_ta"), QStringLiteral("Oferta"), 120);
    } else {
        list->column(QStringLiteral("Doc"), QStringLiteral("Doc"), 60)
            .column(QStringLiteral("Data"), QStringLiteral("Data"), 85)
            .column(QStringLiteral("Historico"), QStringLiteral("Histórico"), 180);
    }
    list->column(QStringLiteral("Departamen_to"), QStringLiteral("Departamento"), 120);
    if (!credits) {
        list->column(QStringLiteral("Despe_sa"), QStringLiteral("Despesa"), 120);
        list->column(QStringLiteral("SubDespe_sa"), QStringLiteral("SubDespesa"), 120);
    }
    list->column(QStringLiteral("Obs"), QStringLiteral("Obs"), 140)
        .column(listing.amount, QStringLiteral("Valor"), 100, QStringLiteral(",0.00"))
        .setCounterVisible(false)
        .total(QStringLiteral("Total"), listing.amount)
        .exportAs(listing.title);

    const QString title = listing.title;
    const QString amount = listing.amount;
    list->report(
        QStringLiteral("Imprimir"),
        [&screen, title, amount, credits](const QueryReportRequest& r) {
            const auto part = [](int from, int length) {
                return [from, length](const ReportContext& c) {
                    return c.value(QStringLiteral("MesRef")).toString().mid(from, length);
                };
            };
            ListReportBuilder b(title);
            b.landscape()
                .computedColumn(QStringLiteral("Mês"), part(0, 2), 12)
                .computedColumn(QStringLiteral("Ano"), part(3, 4), 14);
            if (credits)
                b.column(QStringLiteral("Data"), QStringLiteral("Data"), 24,
                         QStringLiteral("dd/MM/yyyy"))
                    .column(QStringLiteral("Doador"), QStringLiteral("Doa_dor"), 70)
                    .column(QStringLiteral("Oferta"), QStringLiteral("Ofer_ta"), 40);
            else
                b.column(QStringLiteral("Doc"), QStringLiteral("Doc"), 18)
                    .column(QStringLiteral("Data"), QStringLiteral("Data"), 24,
                            QStringLiteral("dd/MM/yyyy"))
                    .column(QStringLiteral("Historico"), QStringLiteral("Historico"), 55);
            b.column(QStringLiteral("Departamento"), QStringLiteral("Departamen_to"), 40);
            if (!credits)
                b.column(QStringLiteral("Despesa"), QStringLiteral("Despe_sa"), 35)
                    .column(QStringLiteral("Sub Despesa"), QStringLiteral("SubDespe_sa"), 35);
            b.column(QStringLiteral("Observações"), QStringLiteral("Obs"), credits ? 60 : 32)
                .column(QStringLiteral("Valor"), amount, 28, QStringLiteral(",0.00"))
                .total()
                .totalCaption(QStringLiteral("Total"));
            return screen.onPage(b, title, r.description,
                                 std::make_shared<DatasetReportSource>(r.rows));
        },
        QStringLiteral("Não há registro para o relatório!"));
}

}  // namespace listingfamily
