#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

// The rows a report prints. Reports never talk to the database: a screen
// hands over whatever it lists through this interface. Field names are
// matched without regard to case, as the data layer does.
class ReportSource {
public:
    virtual ~ReportSource() = default;
    virtual int rowCount() const = 0;
    // Index of the named field, or -1 when the source has no such field.
    virtual int fieldIndex(const QString& name) const = 0;
    virtual QVariant valueAt(int row, int field) const = 0;
    // The fields in index order.
    virtual QStringList fieldNames() const = 0;

    // Value of the named field at a row; invalid when the field or row is unknown.
    QVariant value(int row, const QString& field) const;
};

// Rows held in memory: the common case for small lists, tests and work
// tables built by a screen.
class MemoryReportSource : public ReportSource {
public:
    MemoryReportSource() = default;
    // Rows as maps; the fields are the union of every row's keys.
    explicit MemoryReportSource(const QList<QVariantMap>& rows);
    // Rows as lists in the order of the given names.
    MemoryReportSource(const QStringList& fieldNames, const QList<QVariantList>& rows);

    void appendRow(const QVariantMap& row);
    void appendRow(const QVariantList& row);

    int rowCount() const override { return static_cast<int>(rows_.size()); }
    int fieldIndex(const QString& name) const override;
    QVariant valueAt(int row, int field) const override;
    QStringList fieldNames() const override { return names_; }

    // A copy of every row and field of `source`, which may then change or go.
    static std::shared_ptr<MemoryReportSource> copyOf(const ReportSource& source);

private:
    int addField(const QString& name);

    QStringList names_;
    QHash<QString, int> index_;  // case-folded name -> column
    QList<QVariantList> rows_;
};
