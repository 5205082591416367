#pragma once

class Dataset;

// The head counts of the services ("Presença nos Cultos").
namespace attendance {

// Before a save: the members', the visitors' and the grand total from the
// six counts (an empty count counts as 0).
void computeTotals(Dataset& service);

}  // namespace attendance
