/*
 * Keeps a control and one dataset field in step, in both directions. Dataset signals lead to
 * reload(), which calls the control's show function; what the user types comes in through write()
 * and goes on to setValue(). Two flags keep the directions apart: loading_ makes write() refuse
 * changes the control reports while it is being filled, and writing_ makes reload() ignore signals
 * that arrive during the write itself.
 */
#include "ui/field_link.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "ui/desktop.h"

#include <QWidget>

FieldLink::FieldLink(QWidget* control, std::function<void()> show)
    : QObject(control), control_(control), show_(std::move(show)) {}

// Can be called again to move to another dataset or field: the old connections are cut first, so
// the former dataset no longer causes reloads. With a null dataset the link is unbound, and
// value() gives a null QVariant to the final reload().
void FieldLink::bind(Dataset* dataset, const QString& field) {
    for (const QMetaObject::Connection& c : connections_)
        disconnect(c);
    connections_.clear();
    dataset_ = dataset;
    field_ = field;
    if (dataset) {
        connections_ << connect(dataset, &Dataset::currentChanged, this, &FieldLink::reload)
                     << connect(dataset, &Dataset::rowsReset, this, &FieldLink::reload)
                     << connect(dataset, &Dataset::stateChanged, this, &FieldLink::reload)
                     << connect(dataset, &Dataset::rowChanged, this,
                                [this](int row) {
                                    if (dataset_ && row == dataset_->recNo())
                                        reload();
                                })
                     << connect(dataset, &Dataset::valueChanged, this, &FieldLink::onValueChanged)
                     << connect(dataset, &QObject::destroyed, this, [this] {
                            dataset_ = nullptr;
                            reload();
                        });
    }
    reload();
}

const FieldInfo* FieldLink::fieldInfo() const {
    if (!dataset_ || !dataset_->isOpen())
        return nullptr;
    return dataset_->fieldInfo(field_);
}

QVariant FieldLink::value() const {
    if (!dataset_ || !dataset_->isOpen())
        return QVariant();
    return dataset_->value(field_);
}

QString FieldLink::displayText() const {
    if (!dataset_ || !dataset_->isOpen())
        return QString();
    return dataset_->displayText(field_);
}

bool FieldLink::canWrite() const {
    if (readOnly_)
        return false;
    const FieldInfo* info = fieldInfo();
    return info && info->kind == FieldInfo::Kind::Data && !info->readOnly &&
           info->type != ColType::AutoNumber;
}

// Reloads at once, because controls ask canWrite() when they show the row.
void FieldLink::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    reload();
}

bool FieldLink::write(const QVariant& v) {
    if (loading_ || writing_ || !canWrite())
        return false;
    writing_ = true;
    QString refusal;
    try {
        dataset_->setValue(field_, v);
    } catch (const RuleError& e) {
        refusal = e.message();
    } catch (const DbError& e) {
        refusal = e.text();
    }
    // Cleared before the refusal is handled: reload() does nothing while it is set, and the
    // rejected text would stay in the control.
    writing_ = false;
    if (!refusal.isEmpty()) {
        desktop().error(refusal, QString(), control_);
        reload();
        return false;
    }
    return true;
}

void FieldLink::onValueChanged(int field) {
    if (writing_ || !dataset_)
        return;
    if (field == dataset_->fieldIndex(field_))
        reload();
    else if (const FieldInfo* info = fieldInfo(); info && info->kind != FieldInfo::Kind::Data)
        reload();  // a lookup or calculated field may follow the changed one
}

void FieldLink::reload() {
    if (writing_)
        return;
    loading_ = true;
    show_();
    loading_ = false;
}
