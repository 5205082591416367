#pragma once

class Database;
class Dataset;
class QObject;

// What a picker of members offers: the number and the name of every member,
// in name order, read in one query of those two columns (never the whole
// member table with its lookups). Combos and completers take it as their
// list source.
Dataset* memberNames(Database& db, QObject* parent);
