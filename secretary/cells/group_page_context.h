#pragma once

#include <QString>

class Dataset;
class GroupData;
struct GroupModel;
class MemberChoices;
class Screen;
class TTab;

// What every page and panel of the group screen works with: the screen they
// show their messages over (and whose key handling their controls share),
// the data module, the group's data and the list of members for the
// pickers; and the saving, removing and picture choosing they all do alike.
struct GroupPageContext {
    Screen& screen;
    TTab& tab;
    GroupData& data;
    MemberChoices* members;

    const GroupModel& model() const;

    // Saves the row being typed, through the group's rules.
    void save(Dataset& list) const;
    // Removes the current row after "Excluir registro?".
    void remove(Dataset& list) const;
    // "Foto do Grupo", "Incluir Foto": the picture's path, chosen on disk,
    // into `field` of the current row.
    void choosePicture(Dataset& row, const QString& field) const;
    // Opens a screen of the program ("Bairro +").
    static void open(const QString& screenId);
};
