/*
 * Lets the user choose a month and a year and resolves them to a range of days. The drop-down's
 * index stands for the month, shifted by one when no whole-year item heads the list; setCurrent()
 * and month() hold that mapping. range() then takes the civil month, or asks the function stored
 * by setMonthDays(), which useCalendar() also goes through.
 */
#include "query/month_year_picker.h"

#include "query/query_refusal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

const char* const kMonthNames[] = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                   "Maio",     "Junho",     "Julho",    "Agosto",
                                   "Setembro", "Outubro",   "Novembro", "Dezembro"};

}  // namespace

MonthYearPicker::MonthYearPicker(const QString& wholeYearItem, QWidget* parent)
    : QWidget(parent),
      monthLabel_(new QLabel(this)),
      yearLabel_(new QLabel(this)),
      month_(new QComboBox(this)),
      year_(new QSpinBox(this)),
      wholeYearOffered_(!wholeYearItem.isEmpty()),
      missingMessage_(calendarMonthMissingMessage()) {
    if (wholeYearOffered_)
        month_->addItem(wholeYearItem);
    for (const char* name : kMonthNames)
        month_->addItem(QString::fromUtf8(name));
    year_->setRange(1900, 2100);
    year_->setValue(QDate::currentDate().year());
    // Adding the first item selects it by itself; this undoes that, so range() refuses until a
    // month is set or picked.
    month_->setCurrentIndex(-1);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(monthLabel_);
    row->addWidget(month_);
    row->addWidget(yearLabel_);
    row->addWidget(year_);
    monthLabel_->setBuddy(month_);
    yearLabel_->setBuddy(year_);
    monthLabel_->hide();
    yearLabel_->hide();
    setFocusProxy(month_);

    connect(month_, &QComboBox::activated, this, [this] { emit monthChosen(); });
    connect(month_, &QComboBox::currentIndexChanged, this, &MonthYearPicker::changed);
    // Listeners of yearChanged() run before those of changed().
    connect(year_, &QSpinBox::valueChanged, this, [this](int y) {
        emit yearChanged(y);
        emit changed();
    });
}

void MonthYearPicker::setCaptions(const QString& monthCaption, const QString& yearCaption) {
    monthLabel_->setText(monthCaption);
    monthLabel_->setVisible(!monthCaption.isEmpty());
    yearLabel_->setText(yearCaption);
    yearLabel_->setVisible(!yearCaption.isEmpty());
}

void MonthYearPicker::setCurrent(int year, int month) {
    // The year goes first, so when both parts differ changed() is emitted twice, the first time
    // with the new year and the old month.
    setYear(year);
    if (month < 0 || (month == 0 && !wholeYearOffered_) || month > 12)
        month_->setCurrentIndex(-1);
    else
        month_->setCurrentIndex(wholeYearOffered_ ? month : month - 1);
}

void MonthYearPicker::setYear(int year) {
    // The spinner clamps to its limits: 1850 becomes 1900.
    year_->setValue(year);
}

int MonthYearPicker::year() const {
    return year_->value();
}

int MonthYearPicker::month() const {
    const int index = month_->currentIndex();
    if (index < 0)
        return -1;
    return wholeYearOffered_ ? index : index + 1;
}

void MonthYearPicker::clearMonth() {
    month_->setCurrentIndex(-1);
}

void MonthYearPicker::useCalendar(Database& db, const CalendarTable& calendar,
                                  const QString& missingMessage) {
    // The stored function keeps a pointer to the database but its own copy of `calendar`, so the
    // database must outlive its use here.
    Database* database = &db;
    setMonthDays(
        [database, calendar](int y, int m) { return calendarMonth(*database, calendar, y, m); },
        missingMessage);
}

void MonthYearPicker::setMonthDays(std::function<std::optional<DateRange>(int, int)> days,
                                   const QString& missingMessage) {
    // An empty function brings back the civil months in range(). Replacing it emits no changed(),
    // even though the same month may now mean other days.
    monthDays_ = std::move(days);
    missingMessage_ = missingMessage;
}

DateRange MonthYearPicker::range() const {
    const int m = month();
    if (m < 0)
        throw QueryRefusal(
            noMonthMessage_.isEmpty() ? QStringLiteral("Defina o Período!") : noMonthMessage_,
            month_);
    // The whole year is settled before the calendar is considered, so the stored function is
    // called with months 1 to 12 alone.
    if (m == 0)
        return DateRange::year(year());
    if (!monthDays_)
        return DateRange::month(year(), m);
    const std::optional<DateRange> days = monthDays_(year(), m);
    // No value means the month was not found, which is refused instead of falling back on the
    // civil month.
    if (!days)
        throw QueryRefusal(missingMessage_, month_, Desktop::Kind::Warning);
    return *days;
}

QString MonthYearPicker::periodWord() const {
    return month_->currentIndex() < 0 ? QString() : month_->currentText();
}

QString MonthYearPicker::describe(const QString& separator) const {
    // The year is added even when no entry is chosen, giving " - 2024" with the default separator.
    return periodWord() + separator + QString::number(year());
}
