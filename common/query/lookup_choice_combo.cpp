#include "query/lookup_choice_combo.h"

#include "data/dataset.h"
#include "data/dialect.h"
#include "ui/long_list_combo.h"

LookupChoiceCombo::LookupChoiceCombo(Database& db, const QString& table, const QString& keyColumn,
                                     const QString& nameColumn, QWidget* parent)
    : QComboBox(parent), db_(db), table_(table), keyColumn_(keyColumn), nameColumn_(nameColumn) {
    connect(this, &QComboBox::activated, this, &LookupChoiceCombo::chosen);
}

void LookupChoiceCombo::setAllItem(const QString& caption) {
    allItem_ = caption;
}

void LookupChoiceCombo::reload() {
    const QVariant kept = key();
    const bool allWasChosen = isAllChosen();
    const bool noneWasChosen = currentIndex() < 0;
    // Only the key and the name are read: a list of members is not the
    // whole member table. Portuguese order, as every list of names.
    Dataset rows(db_);
    rows.sql().setLines(
        {QStringLiteral("SELECT %1, %2").arg(keyColumn_, nameColumn_),
         QStringLiteral("FROM %1").arg(table_),
         filter_.text.isEmpty() ? QString() : QStringLiteral("WHERE ") + filter_.text,
         QStringLiteral("ORDER BY ") +
             (order_.isEmpty()
                  ? QStringLiteral("%1, %2").arg(Dialect::fold(nameColumn_), nameColumn_)
                  : order_)});
    rows.setParams(filter_.params);
    rows.open();

    const QSignalBlocker quiet(this);
    clear();
    if (!allItem_.isEmpty())
        addItem(allItem_, QVariant());
    for (int r = 0; r < rows.recordCount(); ++r) {
        rows.moveTo(r);
        addItem(rows.text(nameColumn_), rows.value(keyColumn_));
    }
    sizeForLongList(*this);
    if (noneWasChosen)
        setCurrentIndex(-1);
    else if (allWasChosen)
        setCurrentIndex(0);
    else
        setKey(kept);
}

QVariant LookupChoiceCombo::key() const {
    return currentIndex() < 0 ? QVariant() : currentData();
}

void LookupChoiceCombo::setKey(const QVariant& key) {
    if (key.isNull()) {
        setCurrentIndex(allItem_.isEmpty() ? -1 : 0);
        return;
    }
    // The search skips the "all" entry, whose null key reads as an empty text and would match an
    // empty key.
    const int first = allItem_.isEmpty() ? 0 : 1;
    for (int i = first; i < count(); ++i)
        if (itemData(i) == key || itemData(i).toString() == key.toString()) {
            setCurrentIndex(i);
            return;
        }
    // A key that is no longer offered leaves the box without a choice.
    setCurrentIndex(-1);
}

void LookupChoiceCombo::clearChoice() {
    setCurrentIndex(-1);
}

bool LookupChoiceCombo::isAllChosen() const {
    return !allItem_.isEmpty() && currentIndex() == 0;
}
