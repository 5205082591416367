#include "data/dataset.h"

#include "data/database.h"
#include "data/dialect.h"
#include "data/money.h"
#include "data/plain_caption.h"
#include "data/text_fold.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>

namespace {

// Used for result columns that the schema doesn't describe. Integers of any width become Int32,
// and types not listed here are treated as text.
ColType typeFromMeta(QMetaType::Type t) {
    switch (t) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return ColType::Int32;
        case QMetaType::Double:
        case QMetaType::Float:
            return ColType::Double;
        case QMetaType::Bool:
            return ColType::Bool;
        case QMetaType::QDate:
            return ColType::Date;
        case QMetaType::QTime:
            return ColType::Time;
        case QMetaType::QDateTime:
            return ColType::DateTime;
        default:
            return ColType::Text;
    }
}

// Text made of blanks alone counts as empty, so "   " does not satisfy a required field. Zero and
// False are values, not empty.
bool isEmptyValue(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return true;
    if (v.typeId() == QMetaType::QString)
        return v.toString().trimmed().isEmpty();
    return false;
}

// Two nulls are equal whatever their types, and a null differs from an empty text. setValue() and
// writeRow() rely on this to tell a real change from none.
bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isNull() != b.isNull())
        return false;
    if (a.isNull())
        return true;
    return a == b;
}

// Gives keys of different types a common text, so an integer 5 and a double 5.0 both yield "5" and
// match. Null yields a null string.
QString keyText(const QVariant& v) {
    if (v.isNull())
        return QString();
    // 17 significant digits are enough to keep two different doubles from sharing one text.
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 17);
    return v.toString();
}

}  // namespace

Dataset::Dataset(Database& db, QObject* parent) : QObject(parent), db_(db) {}

Dataset::~Dataset() = default;

// ---------------------------------------------------------------- source

void Dataset::setTable(const QString& table) {
    // Resets the update target and its key as well, so setUpdateTable() must be called after
    // setTable(), not before.
    table_ = table;
    updateTable_ = table;
    updateKey_.clear();
}

// For rows read from a query or a view but written to a single table. The key column given here
// takes precedence over the schema's key.
void Dataset::setUpdateTable(const QString& table, const QString& keyColumn) {
    updateTable_ = table;
    updateKey_ = keyColumn;
}

void Dataset::setFilter(const QString& condition, const QVariantList& params) {
    filter_ = condition;
    filterParams_ = params;
}

// The extra condition limits UPDATE and DELETE; inserts do not use it. A row that fails it counts
// as stale when it is written or removed.
void Dataset::setWriteCondition(const QString& condition, const QVariantList& params) {
    writeCondition_ = condition;
    writeConditionParams_ = params;
}

// Appends its parameters to the list, so the caller must already have added those for the
// placeholders that come earlier in the statement. With none set it returns an empty text and
// leaves the list alone.
QString Dataset::writeCondition(QVariantList* params) const {
    if (writeCondition_.isEmpty())
        return QString();
    *params << writeConditionParams_;
    // The parentheses keep an OR inside the condition from widening the key match in front of it.
    return QStringLiteral(" AND (%1)").arg(writeCondition_);
}

void Dataset::setOrder(const QString& fields) {
    order_ = fields;
}

// Replaces an earlier link, whose connection is dropped first so the old master no longer triggers
// reloads. A null master removes the link. Nothing is read here; the link first applies at the
// next open().
void Dataset::setMasterLink(Dataset* master, const QString& detailField,
                            const QString& masterField) {
    if (masterConnection_)
        disconnect(masterConnection_);
    master_ = master;
    masterDetailField_ = detailField;
    masterField_ = masterField;
    if (master)
        masterConnection_ =
            connect(master, &Dataset::currentChanged, this, &Dataset::onMasterMoved);
}

// open() throws while an edit is pending, so the detail rows stay as they are in that case. A
// closed detail is not opened by its master's moves.
void Dataset::onMasterMoved() {
    if (isOpen() && !isEditing())
        open();
}

// Empty when neither setUpdateTable() nor the schema gives a key. Then refresh() can only return
// to the old row number, and changing or removing a row throws.
QString Dataset::keyColumn() const {
    if (!updateKey_.isEmpty())
        return updateKey_;
    if (const Schema* s = db_.schema())
        if (const TableDef* t = s->table(updateTarget()))
            return t->key();
    return QString();
}

QString Dataset::updateTarget() const {
    return updateTable_.isEmpty() ? table_ : updateTable_;
}

QString Dataset::selectText(QVariantList* params, bool ordered) const {
    if (table_.isEmpty()) {
        *params = params_;
        return sql_.text();
    }
    QStringList cols;
    const TableDef* def = db_.schema() ? db_.schema()->table(table_) : nullptr;
    if (def)
        for (const ColumnDef& c : def->columns)
            cols << c.name;
    QString text =
        QStringLiteral("SELECT %1 FROM %2")
            .arg(cols.isEmpty() ? QStringLiteral("*") : cols.join(QStringLiteral(", ")), table_);
    QStringList where;
    if (!filter_.isEmpty()) {
        where << QStringLiteral("(%1)").arg(filter_);
        *params << filterParams_;
    }
    if (master_) {
        if (master_->isOpen() && !master_->isEmpty()) {
            where << QStringLiteral("%1 = ?").arg(masterDetailField_);
            *params << master_->value(masterField_);
        } else {
            where << QStringLiteral("1 = 0");
        }
    }
    if (!where.isEmpty())
        text += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    if (ordered && !order_.isEmpty()) {
        QStringList parts;
        for (QString part : order_.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            part = part.trimmed();
            QString name = part.section(QLatin1Char(' '), 0, 0);
            const QString dir = part.section(QLatin1Char(' '), 1).trimmed();
            const ColumnDef* c = def ? def->column(name) : nullptr;
            const QString suffix = dir.isEmpty() ? QString() : QLatin1Char(' ') + dir;
            if (c && (c->type == ColType::Text || c->type == ColType::Memo))
                parts << Dialect::fold(name) + suffix << name + suffix;
            else
                parts << name + suffix;
        }
        text += QStringLiteral(" ORDER BY ") + parts.join(QStringLiteral(", "));
    }
    return text;
}

// ---------------------------------------------------------------- fields

void Dataset::addLookup(const QString& name, const QString& keyField, Dataset* source,
                        const QString& sourceKey, const QString& sourceResult,
                        const QString& caption) {
    // The field joins extraFields_ and appears in fields_ only when open() next rebuilds the list.
    // The source is kept as a plain pointer and read later, so it must stay alive while this
    // dataset uses it.
    FieldInfo f;
    f.name = name;
    f.kind = FieldInfo::Kind::Lookup;
    f.readOnly = true;
    f.caption = caption;
    f.keyField = keyField;
    f.lookupSource = source;
    f.lookupKey = sourceKey;
    f.lookupResult = sourceResult;
    extraFields_.append(f);
    if (source) {
        // Names shown through a lookup follow the source as it changes.
        connect(source, &Dataset::rowsReset, this, [this] {
            // The cache must go before rowsReset is passed on, or listeners would read the old
            // names again.
            lookupCache_.clear();
            if (isOpen())
                emit rowsReset();
        });
        connect(source, &Dataset::rowChanged, this, [this] { lookupCache_.clear(); });
    }
}

// Reads single values from a table by query instead of through another dataset. No signal tells of
// changes in that table, so values already found stay until this dataset clears its cache, for
// instance at open().
void Dataset::addKeyLookup(const QString& name, const QString& keyField, const QString& table,
                           const QString& sourceKey, const QString& sourceResult,
                           const QString& caption) {
    FieldInfo f;
    f.name = name;
    f.kind = FieldInfo::Kind::Lookup;
    f.readOnly = true;
    f.caption = caption;
    f.keyField = keyField;
    f.lookupTable = table;
    f.lookupKey = sourceKey;
    f.lookupResult = sourceResult;
    extraFields_.append(f);
}

void Dataset::addCalculated(const QString& name, ColType type, const QString& caption) {
    FieldInfo f;
    f.name = name;
    f.kind = FieldInfo::Kind::Calculated;
    f.type = type;
    f.readOnly = true;
    f.caption = caption;
    extraFields_.append(f);
}

// Copies just the settings that were given; the others keep what the schema or the field's
// declaration supplied.
void Dataset::FieldSetting::applyTo(FieldInfo& f) const {
    if (caption)
        f.caption = *caption;
    if (displayFormat)
        f.displayFormat = *displayFormat;
    if (editMask)
        f.editMask = *editMask;
    if (required)
        f.required = *required;
}

// Remembers the setting under the lower-case name and applies it at once to fields already
// present. The remembered copy is needed because open() rebuilds fields_, and it lets callers
// configure a field before the first open().
void Dataset::changeSetting(const QString& field,
                            const std::function<void(FieldSetting&)>& change) {
    FieldSetting& setting = fieldSettings_[field.toLower()];
    change(setting);
    for (QVector<FieldInfo>* list : {&fields_, &extraFields_})
        for (FieldInfo& f : *list)
            if (f.name.compare(field, Qt::CaseInsensitive) == 0)
                setting.applyTo(f);
}

void Dataset::setCaption(const QString& field, const QString& caption) {
    changeSetting(field, [&](FieldSetting& s) { s.caption = caption; });
}
QString Dataset::caption(const QString& field) const {
    for (const QVector<FieldInfo>* list : {&fields_, &extraFields_})
        for (const FieldInfo& f : *list)
            if (f.name.compare(field, Qt::CaseInsensitive) == 0)
                return f.caption;
    // Before the first open() the data fields don't exist yet, so a caption set early is found
    // here.
    const auto setting = fieldSettings_.constFind(field.toLower());
    if (setting != fieldSettings_.constEnd() && setting->caption)
        return *setting->caption;
    return QString();
}

void Dataset::setDisplayFormat(const QString& field, const QString& format) {
    changeSetting(field, [&](FieldSetting& s) { s.displayFormat = format; });
}
void Dataset::setEditMask(const QString& field, const QString& mask) {
    changeSetting(field, [&](FieldSetting& s) { s.editMask = mask; });
}
void Dataset::setRequired(const QString& field, bool required) {
    changeSetting(field, [&](FieldSetting& s) { s.required = required; });
}

// Names match without regard to case and the first match wins; a data column therefore hides a
// lookup or calculated field of the same name. Returns -1 for an unknown name, and for any name
// before the first open().
int Dataset::fieldIndex(const QString& name) const {
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The pointer leads into fields_ and is no longer valid once open() rebuilds that list.
const FieldInfo* Dataset::fieldInfo(const QString& name) const {
    const int i = fieldIndex(name);
    return i < 0 ? nullptr : &fields_.at(i);
}

QStringList Dataset::fieldNames() const {
    QStringList out;
    for (const FieldInfo& f : fields_)
        out << f.name;
    return out;
}

// Field i must describe column i of the query, because open() fills the rows by position. Lookup
// and calculated fields are therefore added after the data columns.
void Dataset::loadFieldsFromRecord(const QSqlRecord& record) {
    const TableDef* def = db_.schema() ? db_.schema()->table(updateTarget()) : nullptr;
    // An update target the schema doesn't know falls back to the table being read, so the columns
    // still get their types.
    if (!def && !table_.isEmpty() && db_.schema())
        def = db_.schema()->table(table_);
    fields_.clear();
    for (int i = 0; i < record.count(); ++i) {
        FieldInfo f;
        const QSqlField sf = record.field(i);
        const ColumnDef* c = def ? def->column(sf.name()) : nullptr;
        if (c) {
            f.name = c->name;
            f.type = c->type;
            f.size = c->size;
            f.required = c->required;
            f.readOnly = c->type == ColType::AutoNumber;
        } else {
            f.name = sf.name();
            f.type = typeFromMeta(QMetaType::Type(sf.metaType().id()));
            f.readOnly = !def;
        }
        fields_.append(f);
    }
    for (const FieldInfo& e : extraFields_)
        fields_.append(e);
    // Applied last, so a caption, format, mask or required flag set by the caller overrides the
    // schema's.
    for (FieldInfo& f : fields_) {
        auto it = fieldSettings_.constFind(f.name.toLower());
        if (it != fieldSettings_.constEnd())
            it->applyTo(f);
    }
}

QString Dataset::displayTextAt(int row, int index) const {
    if (index < 0 || index >= fields_.size())
        return QString();
    const QVariant v = valueAt(row, index);
    return formatValue(fields_.at(index), v);
}

// Null shows as empty text. Date and time formats are Qt patterns, with day-first defaults; yes/no
// values ignore the format.
QString Dataset::formatValue(const FieldInfo& f, const QVariant& v) {
    if (v.isNull())
        return QString();
    const QString& fmt = f.displayFormat;
    switch (f.type) {
        case ColType::Double:
        case ColType::Currency:
            // The format only chooses between two forms: empty or containing "0.00" gives the
            // money form, anything else the locale's number. Its other characters have no effect.
            if (fmt.isEmpty() || fmt.contains(QLatin1String("0.00")))
                return Money::fromDouble(v.toDouble()).format();
            return QLocale().toString(v.toDouble());
        case ColType::Date:
            return v.toDate().toString(fmt.isEmpty() ? QStringLiteral("dd/MM/yyyy") : fmt);
        case ColType::Time:
            return v.toTime().toString(fmt.isEmpty() ? QStringLiteral("HH:mm") : fmt);
        case ColType::DateTime:
            return v.toDateTime().toString(fmt.isEmpty() ? QStringLiteral("dd/MM/yyyy HH:mm")
                                                         : fmt);
        case ColType::Bool:
            return v.toBool() ? QStringLiteral("Sim") : QStringLiteral("Não");
        case ColType::AutoNumber:
        case ColType::Int16:
        case ColType::Int32:
        case ColType::Byte:
            // A format made of zeros alone sets a minimum width: "0000" shows 42 as 0042, and
            // 12345 stays whole.
            if (!fmt.isEmpty() && fmt.count(QLatin1Char('0')) == fmt.size())
                return QStringLiteral("%1").arg(v.toLongLong(), int(fmt.size()), 10,
                                                QLatin1Char('0'));
            return v.toString();
        default:
            return v.toString();
    }
}

QString Dataset::displayText(const QString& field) const {
    const int i = fieldIndex(field);
    if (i < 0)
        return QString();
    return formatValue(fields_.at(i), value(i));
}

// ---------------------------------------------------------------- open / move

void Dataset::open() {
    if (isEditing())
        throw DbError(QStringLiteral(
            "Há uma alteração não salva nesta tabela: salve-a ou cancele-a antes de ler os "
            "registros de novo."));
    // Lookups read their source's rows, so the sources open first.
    for (const FieldInfo& f : extraFields_)
        if (f.kind == FieldInfo::Kind::Lookup && f.lookupSource && f.lookupSource != this &&
            !f.lookupSource->isOpen())
            f.lookupSource->open();
    QVariantList params;
    const QString text = selectText(&params);
    const bool wasOpen = isOpen();
    rowsRead_ = 0;
    if (onDemand_) {
        // The count, then the first page; the rest waits until it is asked for.
        // Counted without the order (a query's last line when it is one).
        QVariantList countParams = params;
        QString counted = text;
        if (!table_.isEmpty()) {
            countParams.clear();
            counted = selectText(&countParams, false);
        } else if (sql_.lines().size() > 1 && sql_.lines().last().trimmed().startsWith(
                                                  QLatin1String("order by"), Qt::CaseInsensitive)) {
            counted =
                QStringList(sql_.lines().mid(0, sql_.lines().size() - 1)).join(QLatin1Char('\n'));
        }
        const int total =
            db_.scalar(QStringLiteral("SELECT count(*) FROM (%1) zv_rows").arg(counted),
                       countParams)
                .toInt();
        pageText_ = text + QStringLiteral(" LIMIT ? OFFSET ?");
        pageParams_ = params;
        QSqlQuery q = db_.exec(pageText_, pageParams_ + QVariantList{kPageRows, 0});
        loadFieldsFromRecord(q.record());
        lookupCache_.clear();
        rows_.clear();
        rows_.resize(total);
        for (Row& r : rows_)
            r.read = false;
        storeRows(q, 0);
    } else {
        QSqlQuery q = db_.exec(text, params);
        loadFieldsFromRecord(q.record());
        rows_.clear();
        lookupCache_.clear();
        storeRows(q, 0);
    }
    state_ = State::Browse;
    if (!wasOpen)
        emit stateChanged();
    else
        emit stateChanged();
    emit rowsReset();
    setCurrent(rows_.isEmpty() ? -1 : 0);
    bof_ = true;
    eof_ = rows_.isEmpty();
    if (afterOpen)
        afterOpen(*this);
}

// Rows from `first` on, from the query's rows; appended past the end.
void Dataset::storeRows(QSqlQuery& q, int first) {
    const int dataCount = q.record().count();
    int at = first;
    while (q.next()) {
        if (at >= rows_.size())
            rows_.append(Row());
        Row& r = rows_[at++];
        r.values = QVariantList();
        r.values.resize(fields_.size());
        for (int i = 0; i < dataCount; ++i)
            r.values[i] = db_.dialect().fromColumn(q.value(i), fields_.at(i).type);
        r.read = true;
        ++rowsRead_;
    }
    // Once the query is done: a calculated field may read the database.
    for (int r = first; r < at; ++r)
        fillComputed(rows_[r]);
}

void Dataset::readPage(int row) const {
    const int first = row - row % kPageRows;
    // Reading on from the rows just before, as many again as they are: a
    // walk through the whole list (an export) costs a few queries, not one
    // per page.
    int run = 0;
    while (run < first && rows_.at(first - run - 1).read)
        ++run;
    const int count = qMax(int(kPageRows), run);
    auto* self = const_cast<Dataset*>(this);
    try {
        QSqlQuery q = db_.exec(pageText_, pageParams_ + QVariantList{count, first});
        self->storeRows(q, first);
    } catch (const DbError&) {
        // Asked for while painting: the rows show empty rather than end the
        // program; the next open() reads them again.
    }
    // Rows another workstation removed meanwhile show empty, not unread.
    for (int r = first; r < qMin(first + count, int(rows_.size())); ++r)
        if (!rows_.at(r).read) {
            rows_[r].values.resize(fields_.size());
            rows_[r].read = true;
        }
}

int Dataset::positionOf(const QString& column, const QVariant& v) const {
    // The list's own query numbered in its own order.
    const QString listText =
        pageText_.left(pageText_.size() - QStringLiteral(" LIMIT ? OFFSET ?").size());
    const QVariant at = db_.scalar(
        QStringLiteral("SELECT zv_at FROM (SELECT %1 AS zv_key, row_number() OVER () AS zv_at "
                       "FROM (%2) zv_list) zv_numbered WHERE zv_key = ? ORDER BY zv_at")
            .arg(column, listText),
        pageParams_ + QVariantList{v});
    return at.isNull() ? -1 : at.toInt() - 1;
}

// From the first row not read to the end, in one query (an export, a
// search by what the engine cannot find, a change that moves rows).
void Dataset::readAll() const {
    int first = 0;
    while (first < rows_.size() && rows_.at(first).read)
        ++first;
    if (first >= rows_.size())
        return;
    auto* self = const_cast<Dataset*>(this);
    try {
        QSqlQuery q =
            db_.exec(pageText_, pageParams_ + QVariantList{int(rows_.size()) - first, first});
        self->storeRows(q, first);
    } catch (const DbError&) {
    }
    for (int r = first; r < rows_.size(); ++r)
        if (!rows_.at(r).read) {
            rows_[r].values.resize(fields_.size());
            rows_[r].read = true;
        }
}

const Dataset::Row& Dataset::rowAt(int row) const {
    if (!rows_.at(row).read)
        readPage(row);
    return rows_.at(row);
}

// Drops a pending edit without posting it. Callers who want to keep it must post() first.
void Dataset::close() {
    if (state_ == State::Inactive)
        return;
    rows_.clear();
    lookupCache_.clear();
    current_ = -1;
    state_ = State::Inactive;
    emit stateChanged();
    emit rowsReset();
    emit currentChanged();
}

void Dataset::refresh() {
    if (!isOpen()) {
        open();
        return;
    }
    const QString key = keyColumn();
    // Taken before open(), which puts the position back on the first row. Listeners therefore see
    // the move to the first row and then the one back.
    const QVariant keep = (!key.isEmpty() && current_ >= 0) ? value(key) : QVariant();
    const int oldRow = current_;
    open();
    if (!keep.isNull() && locate(key, keep))
        return;
    // The row is gone or has no key, so stay close by: from row 4, with 3 rows left, this goes to
    // row 2.
    if (oldRow >= 0 && !rows_.isEmpty())
        setCurrent(qMin(oldRow, int(rows_.size()) - 1));
}

void Dataset::setCurrent(int row, bool notify) {
    current_ = row;
    if (!notify)
        return;
    emit currentChanged();
    if (afterScroll)
        afterScroll(*this);
}

// Like the other moves, posts a pending edit first; if that throws, the position does not change.
void Dataset::first() {
    if (isEditing())
        post();
    bof_ = true;
    eof_ = rows_.isEmpty();
    setCurrent(rows_.isEmpty() ? -1 : 0);
}

void Dataset::last() {
    if (isEditing())
        post();
    eof_ = true;
    bof_ = rows_.isEmpty();
    setCurrent(int(rows_.size()) - 1);
}

void Dataset::next() {
    if (isEditing())
        post();
    bof_ = false;
    // On the last row the position stays and only eof_ is set. With 3 rows, next() from row 2
    // leaves current_ at 2, so a loop has to stop on eof_ and not on the row number.
    if (current_ + 1 >= rows_.size()) {
        eof_ = true;
        return;
    }
    eof_ = false;
    setCurrent(current_ + 1);
}

void Dataset::prior() {
    if (isEditing())
        post();
    eof_ = false;
    // Mirrors next(): on the first row, or with no rows, only bof_ is set.
    if (current_ <= 0) {
        bof_ = true;
        return;
    }
    bof_ = false;
    setCurrent(current_ - 1);
}

// A row out of range is ignored, and so is the current row, in which case a pending edit stays
// open.
void Dataset::moveTo(int row) {
    if (row < 0 || row >= rows_.size() || row == current_)
        return;
    if (isEditing())
        post();
    bof_ = row == 0;
    eof_ = false;
    setCurrent(row);
}

bool Dataset::locate(const QString& field, const QVariant& v, bool caseInsensitive, bool partial) {
    const int i = fieldIndex(field);
    if (i < 0)
        return false;
    // Reading on demand, an exact value of a stored column is found by the
    // engine, which says at which row it comes; the rows around it are read.
    if (onDemand_ && !caseInsensitive && !partial && fields_.at(i).kind == FieldInfo::Kind::Data) {
        const int at = positionOf(fields_.at(i).name, v);
        if (at < 0)
            return false;
        if (at < rows_.size()) {
            const QVariant cell = valueAt(at, i);
            if (!cell.isNull() &&
                keyText(cell) == keyText(Dialect::fromDb(v, fields_.at(i).type))) {
                if (isEditing())
                    post();
                bof_ = at == 0;
                eof_ = false;
                setCurrent(at);
                return true;
            }
        }
    }
    readAll();
    const QString wanted = caseInsensitive ? foldText(v.toString()) : v.toString();
    for (int r = 0; r < rows_.size(); ++r) {
        const QVariant cell = valueAt(r, i);
        bool match;
        if (caseInsensitive || partial || cell.typeId() == QMetaType::QString) {
            const QString s = caseInsensitive ? foldText(cell.toString()) : cell.toString();
            match = partial ? s.startsWith(wanted) : s == wanted;
        } else {
            match =
                !cell.isNull() && keyText(cell) == keyText(Dialect::fromDb(v, fields_.at(i).type));
        }
        if (match) {
            if (isEditing())
                post();
            bof_ = r == 0;
            eof_ = false;
            setCurrent(r);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- values

QVariant Dataset::lookupValue(const FieldInfo& f, const Row& row) const {
    const int keyIndex = fieldIndex(f.keyField);
    if (keyIndex < 0)
        return QVariant();
    const QVariant key = row.values.value(keyIndex);
    if (key.isNull())
        return QVariant();
    if (!f.lookupTable.isEmpty()) {
        QHash<QString, QVariant>& cache = lookupCache_[f.name.toLower()];
        const QString kt = keyText(key);
        auto it = cache.constFind(kt);
        if (it != cache.constEnd())
            return *it;
        QVariant found;
        try {
            found = db_.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                   .arg(f.lookupResult, f.lookupTable, f.lookupKey),
                               {key});
        } catch (const DbError&) {
            // Shown empty, like a key that matches no row.
        }
        cache.insert(kt, found);
        return found;
    }
    if (!f.lookupSource)
        return QVariant();
    Dataset* src = f.lookupSource;
    if (!src->isOpen())
        return QVariant();
    QHash<QString, QVariant>& cache = lookupCache_[f.name.toLower()];
    if (cache.isEmpty()) {
        const int k = src->fieldIndex(f.lookupKey);
        const int res = src->fieldIndex(f.lookupResult);
        if (k < 0 || res < 0)
            return QVariant();
        src->readAll();
        for (int r = 0; r < src->rows_.size(); ++r) {
            const QString kt = keyText(src->rows_.at(r).values.value(k));
            if (!cache.contains(kt))
                cache.insert(kt, src->valueAt(r, res));
        }
        cache.insert(QStringLiteral("\x01filled"), QVariant());
    }
    return cache.value(keyText(key));
}

QVariant Dataset::valueOf(const Row& row, int index) const {
    const FieldInfo& f = fields_.at(index);
    if (f.kind == FieldInfo::Kind::Lookup)
        return lookupValue(f, row);
    return row.values.value(index);
}

QVariant Dataset::value(int index) const {
    if (index < 0 || index >= fields_.size())
        return QVariant();
    if (inCalc_ && calcRow_)
        return valueOf(*calcRow_, index);
    if (isEditing())
        return valueOf(buffer_, index);
    if (current_ < 0 || current_ >= rows_.size())
        return QVariant();
    return valueOf(rowAt(current_), index);
}

QVariant Dataset::value(const QString& field) const {
    return value(fieldIndex(field));
}

QVariant Dataset::valueAt(int row, int index) const {
    if (row < 0 || row >= rows_.size() || index < 0 || index >= fields_.size())
        return QVariant();
    if (isEditing() && row == current_ && state_ == State::Edit)
        return valueOf(buffer_, index);
    return valueOf(rowAt(row), index);
}

bool Dataset::isNull(const QString& field) const {
    return value(field).isNull();
}

void Dataset::setValue(const QString& field, const QVariant& v) {
    const int i = fieldIndex(field);
    if (i < 0)
        throw DbError(QStringLiteral("Campo '%1' não encontrado.").arg(field));
    const FieldInfo& f = fields_.at(i);
    // Lookup and calculated fields are skipped without an error; their values are derived.
    if (f.kind != FieldInfo::Kind::Data)
        return;
    // Assigning to a browsed row starts the edit. This happens before the comparison below, so
    // even an equal value leaves the dataset in the Edit state.
    if (state_ == State::Browse)
        edit();
    if (!isEditing())
        throw DbError(QStringLiteral("A tabela não está aberta."));
    QVariant stored = v;
    if (!v.isNull() && v.isValid()) {
        // Text longer than the column is cut without an error: with size 10, a 12-character text
        // keeps its first 10.
        if (f.type == ColType::Text && f.size > 0 && v.toString().size() > f.size)
            stored = v.toString().left(f.size);
        else if (f.type != ColType::Text && f.type != ColType::Memo)
            stored = Dialect::fromDb(v, f.type);
        else
            stored = v.toString();
    } else {
        stored = Dialect::fromDb(QVariant(), f.type);
    }
    // An unchanged value causes no recalculation and no signal, which also stops a control that
    // writes back what it was just shown from looping.
    if (sameValue(buffer_.values.value(i), stored))
        return;
    buffer_.values[i] = stored;
    fillComputed(buffer_);
    emit valueChanged(i);
}

// Works only while calcFields is running, because calcRow_ is null at other times; a call from
// elsewhere does nothing.
void Dataset::setCalculated(const QString& field, const QVariant& v) {
    const int i = fieldIndex(field);
    if (i < 0 || !calcRow_)
        return;
    calcRow_->values[i] = v;
}

// Points calcRow_ at the given row so that value() reads from it and setCalculated() writes to it.
// The callback is skipped when no calculated field exists.
void Dataset::fillComputed(Row& row) {
    if (!calcFields)
        return;
    bool any = false;
    for (const FieldInfo& f : fields_)
        any = any || f.kind == FieldInfo::Kind::Calculated;
    if (!any)
        return;
    inCalc_ = true;
    calcRow_ = &row;
    try {
        calcFields(*this);
    } catch (...) {
        // Cleared on failure as well: otherwise later reads would still go to a row that may no
        // longer exist.
        inCalc_ = false;
        calcRow_ = nullptr;
        throw;
    }
    inCalc_ = false;
    calcRow_ = nullptr;
}

// ---------------------------------------------------------------- editing

void Dataset::insert() {
    if (!isOpen())
        throw DbError(QStringLiteral("A tabela não está aberta."));
    if (isEditing())
        post();
    // A detail row belongs to its master's current row: without one (or
    // with a master not yet saved, whose key is unknown) it would be stored
    // with an empty link and never shown again.
    QVariant masterKey;
    const int linkIndex = master_ ? fieldIndex(masterDetailField_) : -1;
    if (master_) {
        if (master_->isOpen() && !master_->isEmpty() && master_->state() != State::Insert)
            masterKey = master_->value(masterField_);
        if (isEmptyValue(masterKey))
            throw RuleError(noMasterRowMessage());
    }
    insertedAt_ = current_ < 0 ? 0 : current_;
    buffer_ = Row();
    buffer_.values.resize(fields_.size());
    for (int i = 0; i < fields_.size(); ++i)
        buffer_.values[i] = Dialect::fromDb(QVariant(), fields_.at(i).type);
    if (linkIndex >= 0)
        buffer_.values[linkIndex] = masterKey;
    state_ = State::Insert;
    emit stateChanged();
    if (afterInsert)
        afterInsert(*this);
    fillComputed(buffer_);
    emit currentChanged();
}

void Dataset::append() {
    insert();
    // Set after insert() returns, so during afterInsert the place is still the one insert() chose.
    insertedAt_ = int(rows_.size());
}

void Dataset::edit() {
    if (state_ == State::Edit || state_ == State::Insert)
        return;
    if (!isOpen())
        throw DbError(QStringLiteral("A tabela não está aberta."));
    if (rows_.isEmpty() || current_ < 0) {
        append();
        return;
    }
    buffer_ = rowAt(current_);
    state_ = State::Edit;
    emit stateChanged();
}

QString Dataset::noMasterRowMessage() {
    return QStringLiteral(
        "Não há registro principal para este item: escolha (ou salve) primeiro o registro a que "
        "ele pertence. Nada foi incluído.");
}

QString Dataset::requiredMessage(const QString& field) {
    return QStringLiteral("O campo '%1' deve ser preenchido.").arg(field);
}

void Dataset::checkRequired() {
    for (int i = 0; i < fields_.size(); ++i) {
        const FieldInfo& f = fields_.at(i);
        if (f.kind != FieldInfo::Kind::Data || !f.required || f.type == ColType::AutoNumber)
            continue;
        if (isEmptyValue(buffer_.values.value(i)))
            throw RuleError(requiredMessage(shownName(f.name)), f.name);
    }
}

// How the user knows a field: its caption; a code shown through a lookup by
// the lookup's caption or name ("CdHistorico" is the history the screen
// lists); else
// the column's name written as a caption, a code without its "Cd".
QString Dataset::shownName(const QString& field) const {
    const QString set = caption(field);
    if (!set.isEmpty())
        return set;
    for (const QVector<FieldInfo>* list : {&fields_, &extraFields_})
        for (const FieldInfo& f : *list)
            if (f.kind == FieldInfo::Kind::Lookup &&
                f.keyField.compare(field, Qt::CaseInsensitive) == 0)
                return f.caption.isEmpty() ? plainCaption(f.name) : f.caption;
    const FieldInfo* info = fieldInfo(field);
    QString name = info ? info->name : field;
    if (name.size() > 2 && name.startsWith(QStringLiteral("Cd"), Qt::CaseInsensitive) &&
        name.at(2).isUpper())
        name.remove(0, 2);
    return plainCaption(name);
}

void Dataset::post() {
    post(nullptr);
}

void Dataset::post(const std::function<void(Dataset&)>& alsoInTransaction) {
    if (!isEditing())
        return;
    checkRequired();
    // A row inserted moves the ones after it: every row is read first.
    if (state_ == State::Insert)
        readAll();
    // Taken back when anything below fails, so the row shows what was typed.
    const QVector<Row> rows = rows_;
    const Row buffer = buffer_;
    const State state = state_;
    const int current = current_;
    const int insertedAt = insertedAt_;
    const bool bof = bof_, eof = eof_;
    try {
        Transaction transaction(db_);
        if (beforePost)
            beforePost(*this);
        writeRow();
        if (afterPost)
            afterPost(*this);
        if (alsoInTransaction)
            alsoInTransaction(*this);
        transaction.commit();
    } catch (...) {
        const bool moved = state_ != state || current_ != current || rows_.size() != rows.size();
        rows_ = rows;
        buffer_ = buffer;
        state_ = state;
        current_ = current;
        insertedAt_ = insertedAt;
        bof_ = bof;
        eof_ = eof;
        lookupCache_.clear();
        if (moved) {
            emit rowsReset();
            emit stateChanged();
            emit currentChanged();
        }
        throw;
    }
}

void Dataset::writeRow() {
    const QString target = updateTarget();
    const QString key = keyColumn();
    if (target.isEmpty())
        throw DbError(QStringLiteral("Esta consulta não pode ser alterada."));
    if (state_ == State::Insert) {
        QStringList cols, marks;
        QVariantList params;
        for (int i = 0; i < fields_.size(); ++i) {
            const FieldInfo& f = fields_.at(i);
            if (f.kind != FieldInfo::Kind::Data || f.type == ColType::AutoNumber)
                continue;
            const QVariant& v = buffer_.values.at(i);
            if (v.isNull())
                continue;  // the column's default applies (False for yes/no)
            cols << f.name;
            marks << QStringLiteral("?");
            params << db_.dialect().toColumn(v, f.type, f.caption.isEmpty() ? f.name : f.caption);
        }
        const QString sql = cols.isEmpty()
                                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(target)
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(target, cols.join(QStringLiteral(", ")),
                                           marks.join(QStringLiteral(", ")));
        QVariant newKey;
        const int keyIndex = key.isEmpty() ? -1 : fieldIndex(key);
        if (keyIndex >= 0 && fields_.at(keyIndex).type == ColType::AutoNumber)
            newKey = db_.insertReturning(sql, params, key);
        else {
            db_.exec(sql, params);
            if (keyIndex >= 0)
                newKey = buffer_.values.at(keyIndex);
        }
        // Read the row back so the columns' defaults show as stored.
        if (keyIndex >= 0 && !newKey.isNull()) {
            const TableDef* def = db_.schema() ? db_.schema()->table(target) : nullptr;
            QSqlQuery q = db_.exec(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(target, key),
                                   {newKey});
            if (q.next()) {
                const QSqlRecord rec = q.record();
                for (int c = 0; c < rec.count(); ++c) {
                    const int fi = fieldIndex(rec.fieldName(c));
                    if (fi < 0 || fields_.at(fi).kind != FieldInfo::Kind::Data)
                        continue;
                    const ColumnDef* cd = def ? def->column(rec.fieldName(c)) : nullptr;
                    buffer_.values[fi] =
                        db_.dialect().fromColumn(q.value(c), cd ? cd->type : fields_.at(fi).type);
                }
            }
        }
        const int at = qBound(0, insertedAt_, int(rows_.size()));
        fillComputed(buffer_);
        rows_.insert(at, buffer_);
        state_ = State::Browse;
        current_ = at;
        lookupCache_.clear();
        emit rowsReset();
        emit stateChanged();
        setCurrent(at);
    } else {
        const Row& original = rows_.at(current_);
        QStringList sets;
        QVariantList params;
        for (int i = 0; i < fields_.size(); ++i) {
            const FieldInfo& f = fields_.at(i);
            if (f.kind != FieldInfo::Kind::Data || f.type == ColType::AutoNumber)
                continue;
            if (sameValue(original.values.at(i), buffer_.values.at(i)))
                continue;
            sets << QStringLiteral("%1 = ?").arg(f.name);
            params << db_.dialect().toColumn(buffer_.values.at(i), f.type,
                                             f.caption.isEmpty() ? f.name : f.caption);
        }
        if (!sets.isEmpty()) {
            const int keyIndex = fieldIndex(key);
            if (keyIndex < 0)
                throw DbError(QStringLiteral("A tabela %1 não tem chave.").arg(target));
            params << original.values.at(keyIndex);
            const QString condition = writeCondition(&params);
            // Exactly this row: none means another workstation removed it
            // (or it no longer meets the write condition) meanwhile.
            const int changed =
                db_.execAffected(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?%4")
                                     .arg(target, sets.join(QStringLiteral(", ")), key, condition),
                                 params);
            if (changed != 1)
                throw StaleRowError();
        }
        fillComputed(buffer_);
        rows_[current_] = buffer_;
        state_ = State::Browse;
        emit stateChanged();
        emit rowChanged(current_);
    }
}

void Dataset::cancel() {
    if (!isEditing())
        return;
    // An insert never moved current_, so cancelling one returns to the row that was current before
    // it.
    state_ = State::Browse;
    buffer_ = Row();
    emit stateChanged();
    emit currentChanged();
}

void Dataset::remove() {
    if (isEditing()) {
        if (state_ == State::Insert) {
            cancel();
            return;
        }
        cancel();
    }
    if (current_ < 0 || current_ >= rows_.size())
        return;
    const QString key = keyColumn();
    const int keyIndex = fieldIndex(key);
    if (keyIndex < 0)
        throw DbError(QStringLiteral("A tabela %1 não tem chave.").arg(updateTarget()));
    {
        Transaction transaction(db_);
        if (beforeDelete)
            beforeDelete(*this);
        QVariantList params = {rowAt(current_).values.at(keyIndex)};
        const QString condition = writeCondition(&params);
        const int removed = db_.execAffected(
            QStringLiteral("DELETE FROM %1 WHERE %2 = ?%3").arg(updateTarget(), key, condition),
            params);
        if (removed != 1)
            throw StaleRowError();
        transaction.commit();
    }
    // The rows after it move up: every row is read first.
    readAll();
    rows_.removeAt(current_);
    lookupCache_.clear();
    emit rowsReset();
    if (rows_.isEmpty()) {
        eof_ = bof_ = true;
        setCurrent(-1);
    } else {
        setCurrent(qMin(current_, int(rows_.size()) - 1));
    }
}
