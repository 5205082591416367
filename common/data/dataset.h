#pragma once

#include "data/sql_lines.h"
#include "data/table_def.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <optional>

class Database;

// What a field of a dataset is: a stored column, a lookup (display-only,
// found in another dataset by key) or a calculated value.
struct FieldInfo {
    enum class Kind { Data, Lookup, Calculated };
    QString name;
    Kind kind = Kind::Data;
    ColType type = ColType::Text;
    int size = 0;
    bool required = false;
    bool readOnly = false;
    QString caption;        // grid and report caption; the name when empty
    QString displayFormat;  // ",0.00", "000000", "dd/MM/yyyy"
    QString editMask;       // "!00/0000;1;_"
    // Lookup
    QString keyField;
    QPointer<class Dataset> lookupSource;
    QString lookupTable;  // a key lookup: read from this table by key
    QString lookupKey;
    QString lookupResult;
};

// The table or query object that screens bind to. It reads a snapshot of the
// rows that its filter selects (never a whole large table: filter by period or
// by key), moves a current row over them, and writes one row at a time.
//
// States follow the screens' habits: Browse, Edit (a row being changed),
// Insert (a new row not yet posted). Setting a value while browsing puts the
// row in Edit. post() checks required fields, runs BeforePost, writes the row
// and runs AfterPost.
class Dataset : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    explicit Dataset(Database& db, QObject* parent = nullptr);
    ~Dataset() override;

    Database& database() const { return db_; }

    // --- source -----------------------------------------------------------
    // A table: "Select * From <table>" plus filter and order. Updates go to
    // the table, keyed by its key column.
    void setTable(const QString& table);
    QString table() const { return table_; }
    // A query: the text of sql() with its parameters. Give it an update
    // table to make its rows editable.
    SqlLines& sql() { return sql_; }
    void setParams(const QVariantList& params) { params_ = params; }
    void setUpdateTable(const QString& table, const QString& keyColumn = QString());

    // Row filter: an SQL condition with '?' parameters ("Ativo = ?", {true}).
    // Empty clears it. Takes effect at the next open(); refilter() reopens.
    void setFilter(const QString& condition, const QVariantList& params = {});
    QString filter() const { return filter_; }
    // Sort order: field names separated by commas, optional " desc". Text
    // fields sort in Portuguese order, without regard to case and accents.
    void setOrder(const QString& fields);
    // An extra condition every UPDATE and DELETE of a row must meet
    // ("Baixa = ?", {false}); a row that no longer meets it is refused like a
    // row removed at another workstation (StaleRowError).
    void setWriteCondition(const QString& condition, const QVariantList& params = {});
    // Master link: only rows whose detailField equals the master's current
    // masterField; follows the master as it moves. A row inserted takes the
    // master's key; insert() and append() refuse (RuleError) while the
    // master has no saved current row.
    void setMasterLink(Dataset* master, const QString& detailField, const QString& masterField);

    // --- fields -----------------------------------------------------------
    void addLookup(const QString& name, const QString& keyField, Dataset* source,
                   const QString& sourceKey, const QString& sourceResult,
                   const QString& caption = QString());
    // A lookup read from `table` by key, one row per distinct key, without
    // reading the whole table (a settings row showing two donors' names).
    void addKeyLookup(const QString& name, const QString& keyField, const QString& table,
                      const QString& sourceKey, const QString& sourceResult,
                      const QString& caption = QString());
    void addCalculated(const QString& name, ColType type, const QString& caption = QString());
    void setCaption(const QString& field, const QString& caption);
    // The caption set for a field (also before the field is known, while the
    // dataset is closed); empty when none was given.
    QString caption(const QString& field) const;
    // How messages name a field: its caption; a code shown through a lookup
    // by the lookup's caption; else its name written as a caption (a code
    // without its "Cd"). Never the bare column name.
    QString shownName(const QString& field) const;
    void setDisplayFormat(const QString& field, const QString& format);
    void setEditMask(const QString& field, const QString& mask);
    void setRequired(const QString& field, bool required = true);

    int fieldCount() const { return fields_.size(); }
    int fieldIndex(const QString& name) const;  // -1 when absent; any letter case
    const FieldInfo& fieldInfo(int index) const { return fields_.at(index); }
    const FieldInfo* fieldInfo(const QString& name) const;
    QStringList fieldNames() const;
    // The value as the display format shows it (amounts "1.234,56", dates dd/MM/yyyy).
    QString displayText(const QString& field) const;
    QString displayTextAt(int row, int fieldIndex) const;

    // --- open / move --------------------------------------------------------
    // Reads the rows. Refused (DbError) while a row is being edited or
    // inserted: the change would be lost; post() or cancel() it first.
    void open();
    void close();
    // Reads the rows again, staying on the same key when it is still there.
    void refresh();
    bool isOpen() const { return state_ != State::Inactive; }
    State state() const { return state_; }
    bool isEditing() const { return state_ == State::Edit || state_ == State::Insert; }

    int recordCount() const { return rows_.size(); }
    // A long list: open() counts the rows and reads a first screenful; the
    // others are read a page at a time as they are asked for (a grid
    // scrolled, a jump to the last row, a search), as Qt's own SQL models
    // fetch more. recordCount(), last() and every row's values are as if
    // all were read. The order must end in a unique key, so that the pages
    // follow one another; a query of sql() must take "LIMIT ? OFFSET ?" at
    // its end. Takes effect at the next open().
    void setReadOnDemand(bool on) { onDemand_ = on; }
    // How many rows the last open() and what followed have read.
    int rowsRead() const { return rowsRead_; }
    static constexpr int kPageRows = 100;
    bool isEmpty() const { return rows_.isEmpty(); }
    int recNo() const { return current_; }  // 0-based; -1 when empty
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);
    // Moves to the first row whose field equals the value; text compared
    // without regard to case when `caseInsensitive`, or as a prefix when
    // `partial`. Returns false (and stays) when none matches.
    bool locate(const QString& field, const QVariant& value, bool caseInsensitive = false,
                bool partial = false);

    // --- values -------------------------------------------------------------
    QVariant value(const QString& field) const;
    QVariant value(int fieldIndex) const;
    QVariant valueAt(int row, int fieldIndex) const;
    QString text(const QString& field) const { return value(field).toString(); }
    double asDouble(const QString& field) const { return value(field).toDouble(); }
    int asInt(const QString& field) const { return value(field).toInt(); }
    bool asBool(const QString& field) const { return value(field).toBool(); }
    bool isNull(const QString& field) const;
    // Puts the row in Edit when browsing. Texts are cut at the column width.
    void setValue(const QString& field, const QVariant& value);

    // --- editing ------------------------------------------------------------
    void insert();  // a new row at the current position
    void append();  // a new row at the end
    void edit();
    // Checks the required fields, then runs BeforePost, the write and
    // AfterPost in one transaction. Throws RuleError (required fields,
    // BeforePost) or DbError; StaleRowError when the row was removed or
    // changed at another workstation meanwhile. On any failure nothing is
    // written and the row stays in Edit or Insert with what was typed.
    void post();
    // The same, with further writes in the same transaction after AfterPost.
    void post(const std::function<void(Dataset&)>& alsoInTransaction);
    void cancel();
    // Deletes the current row (BeforeDelete and the delete in one
    // transaction); StaleRowError when it was already gone.
    void remove();

    // --- events -------------------------------------------------------------
    std::function<void(Dataset&)> afterOpen;
    std::function<void(Dataset&)> afterInsert;
    std::function<void(Dataset&)> beforePost;  // throw RuleError to refuse
    std::function<void(Dataset&)> afterPost;
    std::function<void(Dataset&)> afterScroll;
    std::function<void(Dataset&)> beforeDelete;
    // Sets the calculated fields of the current row with setCalculated().
    std::function<void(Dataset&)> calcFields;
    void setCalculated(const QString& field, const QVariant& value);

    // The required-field message of the data layer.
    static QString requiredMessage(const QString& field);
    // The refusal of an insert into a detail whose master has no current row.
    static QString noMasterRowMessage();

signals:
    void stateChanged();
    void currentChanged();         // moved to another row (or rows reloaded)
    void rowsReset();              // opened, closed, refreshed
    void valueChanged(int field);  // a field of the current row changed
    void rowChanged(int row);      // a row's stored values changed (after post)

private:
    struct Row {
        QVariantList values;  // one per field, lookups and calculated included
        bool read = true;     // false: not read yet (reading on demand)
    };
    // What a screen set on a field before or after open, kept by value.
    struct FieldSetting {
        std::optional<QString> caption;
        std::optional<QString> displayFormat;
        std::optional<QString> editMask;
        std::optional<bool> required;
        void applyTo(FieldInfo& f) const;
    };
    void changeSetting(const QString& field, const std::function<void(FieldSetting&)>& change);
    void writeRow();
    QString writeCondition(QVariantList* params) const;
    QString selectText(QVariantList* params, bool ordered = true) const;
    // Reading on demand: the page that holds `row`, every page not read yet,
    // and a row read first when it is not.
    void readPage(int row) const;
    void readAll() const;
    // The row at which the list's query delivers `value` in `column` first;
    // -1 when no row has it.
    int positionOf(const QString& column, const QVariant& value) const;
    const Row& rowAt(int row) const;
    void storeRows(class QSqlQuery& query, int first);
    void loadFieldsFromSchema();
    void loadFieldsFromRecord(const class QSqlRecord& record);
    void fillComputed(Row& row);
    void setCurrent(int row, bool notify = true);
    void checkRequired();
    QString keyColumn() const;
    QString updateTarget() const;
    void onMasterMoved();
    QVariant lookupValue(const FieldInfo& info, const Row& row) const;
    QVariant valueOf(const Row& row, int index) const;
    static QString formatValue(const FieldInfo& info, const QVariant& value);

    Database& db_;
    QString table_;
    QString updateTable_;
    QString updateKey_;
    SqlLines sql_;
    QVariantList params_;
    QString filter_;
    QVariantList filterParams_;
    QString order_;
    QPointer<Dataset> master_;
    QString masterDetailField_;
    QString masterField_;
    QMetaObject::Connection masterConnection_;

    QVector<FieldInfo> fields_;
    QVector<FieldInfo> extraFields_;  // lookups and calculated, declared before open
    // Mutable: reading on demand fills rows in while they are looked at.
    mutable QVector<Row> rows_;
    bool onDemand_ = false;
    mutable int rowsRead_ = 0;
    QString pageText_;
    QVariantList pageParams_;
    Row buffer_;  // the row being edited or inserted
    int current_ = -1;
    int insertedAt_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    State state_ = State::Inactive;
    bool inCalc_ = false;
    Row* calcRow_ = nullptr;
    QString writeCondition_;
    QVariantList writeConditionParams_;
    // Settings given before open (captions, formats...), reapplied at each open.
    QHash<QString, FieldSetting> fieldSettings_;
    mutable QHash<QString, QHash<QString, QVariant>> lookupCache_;
};
