#pragma once

#include <QVariant>

class Database;
class Dataset;
class QObject;

// The register's own drop-down lists that narrow down to one main row while
// they are being chosen from: the secondary functions of the main function
// chosen, the ecclesiastical situations of the main situation shown.
namespace memberlists {

// FuncEcles2 by main function and name.
Dataset* makeSubFunctions(Database& db, QObject* parent);
// SituEclesia2 by main situation and name.
Dataset* makeSituations(Database& db, QObject* parent);

// Narrows a list of either kind to the rows of one main code; a null code
// shows them all again. Reopens the list.
void narrowTo(Dataset& list, const QVariant& mainCode);

}  // namespace memberlists
