#pragma once

class Dataset;

// The dead archive ("Arquivo Morto"): members are never deleted. A member
// saved with the main situation "removed" leaves the current members with
// its removal date and reason, and is no longer printed on credentials; it
// comes back when saved with any other main situation.
namespace deadarchive {

// The removal step of a save, on the member being edited: refuses
// (RuleError) a removal without its date ("Qual a data da Remoção?") or its
// reason ("Qual o motivo da Remoção?"); otherwise takes the member out of
// the credentials and the current members. Returns true when the member
// goes to the archive.
bool applyRemoval(Dataset& member);

// Whether a saved member lies in the archive (not a current member).
bool isArchived(const Dataset& member);

}  // namespace deadarchive
