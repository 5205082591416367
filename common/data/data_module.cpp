#include "data/data_module.h"

#include "data/app_settings.h"
#include "data/database.h"
#include "data/dataset.h"

DataModule::DataModule(QObject* parent)
    : QObject(parent), ownDb_(std::make_unique<Database>()), db_(ownDb_.get()) {}

DataModule::DataModule(Database& db, QObject* parent) : QObject(parent), db_(&db) {}

DataModule::~DataModule() {
    // QObject would delete its children only after `ownDb_` is gone, so they are deleted here
    // first.
    deleteTables();
}

void DataModule::deleteTables() {
    qDeleteAll(findChildren<Dataset*>(QString(), Qt::FindDirectChildrenOnly));
}

void DataModule::DataModuleCreate(const AppSettings& settings) {
    for (Dataset* ds : findChildren<Dataset*>(QString(), Qt::FindDirectChildrenOnly))
        if (ds->isEditing())
            ds->cancel();
    for (Dataset* ds : findChildren<Dataset*>(QString(), Qt::FindDirectChildrenOnly))
        ds->close();
    db_->close();
    AppSettings::setCurrent(settings);
    openAndStart(*db_, settings.connection(), [this] { start(); });
}

Dataset* DataModule::table(const QString& name, const QString& order) {
    auto* ds = new Dataset(*db_, this);
    ds->setTable(name);
    if (!order.isEmpty())
        ds->setOrder(order);
    return ds;
}
