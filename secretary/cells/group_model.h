#pragma once

#include <QString>
#include <QStringList>

// Cells and Bible-school classes are one design over two sets of tables: a
// group with leaders who are members, its participants, its friends who are
// not members, its dated meetings and one roll-call row per person and
// meeting. A GroupModel names one set; every rule and screen of the groups
// reads its tables, columns and texts from here.
//
// Table and column names come from code, never from the user.
struct GroupModel {
    QString groupTable;       // CelulaLider
    QString typeTable;        // CelulaTipo
    QString memberTable;      // CelulaMembros
    QString friendTable;      // CelulaAmigos
    QString meetingTable;     // CelulaDataReu
    QString memberMarkTable;  // CelulaPresMem
    QString friendMarkTable;  // CelulaPresAmig
    QString friendMarkNames;  // the names of the friends' marks on the charts
    QString groupKey;         // CdCelula: the group's code in every child table
    QString typeColumn;       // TipoCelula
    QString photoColumn;      // FotoGrupo
    // Posts whose members "Incluir Liderança" enrols, in this order, with the
    // captions of their pickers.
    QStringList posts;
    QStringList postCaptions;
    // The friends' and types' codes are given by the program, not by the
    // database (their tables have no automatic key).
    bool numbersFriends = false;
    bool numbersTypes = false;

    // Words and texts.
    QString noun;       // "Célula": captions
    QString nounLower;  // "célula": sentences
    QString caption;    // the group screen's caption
    QString typeCaption;
    QString chartCaption;
    QString printCaption;      // the group screen's print button
    QString launchAllCaption;  // "Lançar Para Todas Células"
    QString switcherHint;      // empty: none
    QString memberRemoveTail;  // second line of the participant's removal refusal
    QString friendRemoveTail;
    QStringList printAllCaptions;     // the four "Todas" entries of the print menu
    QString rollCallHeading;          // "LISTA DE PRESENÇA"
    QString participantsHeading;      // "LISTA DE PARTICIPANTES"
    QString participantsNameCaption;  // "Nome dos Participantes"
    QString phoneCaption;             // "Telefone" / "Fone"
    bool rollCallTotals = false;      // the closing band of the meeting's roll-call sheet

    static const GroupModel& cells();
    static const GroupModel& classes();

    bool isCells() const { return groupTable == QLatin1String("CelulaLider"); }

    // Texts that name the group.
    QString membersHeldText() const;  // refusal of a group with participants
    // Refusal of a group with friends, meetings or roll-call rows, naming how
    // many of each it holds (zero counts are left out).
    QString stillHoldsText(int friends, int meetings, int marks) const;
    QString capacityText() const;
    QString fichaCaption() const;  // "Ficha da Célula"
};

// The roll-call codes of every roll-call row.
namespace rollcall {
constexpr int kUnmarked = 0;
constexpr int kPresent = 1;
constexpr int kAbsent = 2;
constexpr int kExcused = 3;
// P, F and J (either case) give their codes; any other key gives -1.
int codeForKey(QChar key);
inline QString legend() {
    return QStringLiteral("P - Presente | F - Falta | J - Justificou");
}
}  // namespace rollcall
