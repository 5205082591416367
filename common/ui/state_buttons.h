#pragma once

#include "data/dataset.h"

#include <QList>
#include <QObject>
#include <QPointer>

// Keeps a screen's buttons in step with its dataset: some enabled only while
// browsing ("Novo", "Remover", the navigator, the list), others only while a
// row is being edited or inserted ("Cancelar", "Salvar"). Takes widgets and
// actions alike.
class StateButtons : public QObject {
    Q_OBJECT
public:
    StateButtons(Dataset* dataset, const QList<QObject*>& whileBrowsing,
                 const QList<QObject*>& whileEditing, QObject* parent);
    void update();

private:
    QPointer<Dataset> dataset_;
    QList<QPointer<QObject>> browsing_;
    QList<QPointer<QObject>> editing_;
};
