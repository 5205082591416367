#include "cells/group_model.h"

namespace {

// Sets every field of the model by hand; a field left out would stay empty or false and reach the
// SQL or the screen that way.
GroupModel makeCells() {
    GroupModel m;
    m.groupTable = QStringLiteral("CelulaLider");
    m.typeTable = QStringLiteral("CelulaTipo");
    m.memberTable = QStringLiteral("CelulaMembros");
    m.friendTable = QStringLiteral("CelulaAmigos");
    m.meetingTable = QStringLiteral("CelulaDataReu");
    m.memberMarkTable = QStringLiteral("CelulaPresMem");
    m.friendMarkTable = QStringLiteral("CelulaPresAmig");
    m.friendMarkNames = QStringLiteral("CelulaChamada");
    m.groupKey = QStringLiteral("CdCelula");
    m.typeColumn = QStringLiteral("TipoCelula");
    m.photoColumn = QStringLiteral("FotoGrupo");
    // The host must stay first: the screen takes the first post as the one whose address is copied
    // to the cell. The captions below are matched by position, so both lists need the same length.
    m.posts = {QStringLiteral("CdAnfitriao"),  QStringLiteral("CdLider1"),
               QStringLiteral("CdLider2"),     QStringLiteral("CdLider3"),
               QStringLiteral("CdSecretario"), QStringLiteral("CdTesoureiro")};
    m.postCaptions = {QStringLiteral("Anfitrião"),     QStringLiteral("Lider 1"),
                      QStringLiteral("Lider 2"),       QStringLiteral("Lider 3"),
                      QStringLiteral("Secretario(a)"), QStringLiteral("Tesoureiro(a)")};
    m.numbersFriends = true;
    m.numbersTypes = true;
    m.noun = QStringLiteral("Célula");
    m.nounLower = QStringLiteral("célula");
    m.caption = QStringLiteral("Cadastro de Células");
    m.typeCaption = QStringLiteral("Cadastro de Tipo de Célula");
    m.chartCaption = QStringLiteral("Célula Grafico Presença");
    m.printCaption = QStringLiteral("Imprimir Células");
    m.launchAllCaption = QStringLiteral("Lançar Para Todas Células");
    m.switcherHint = QStringLiteral("Alternar entre Células");
    m.memberRemoveTail = QStringLiteral("Mas você pode desativá-lo.");
    m.friendRemoveTail = QStringLiteral("Mas você pode desativá-lo.");
    // The screen reads entries 0 to 3 by position and pairs them with the record sheet, the roll
    // call and the two participants' lists, in that order.
    m.printAllCaptions = {QStringLiteral("Todas - Fichas de Células"),
                          QStringLiteral("Todas - Listas de Chamada"),
                          QStringLiteral("Todas - Listas de Participantes 1"),
                          QStringLiteral("Todas - Listas de Participantes 2")};
    m.rollCallHeading = QStringLiteral("LISTA DE PRESENÇA");
    m.participantsHeading = QStringLiteral("LISTA DE PARTICIPANTES");
    m.participantsNameCaption = QStringLiteral("Nome dos Participantes");
    m.phoneCaption = QStringLiteral("Telefone");
    m.rollCallTotals = true;
    return m;
}

// Leaves numbersFriends, numbersTypes and rollCallTotals at false and the switcher hint empty,
// which makes the screen set no tooltip.
GroupModel makeClasses() {
    GroupModel m;
    m.groupTable = QStringLiteral("EscolaLider");
    m.typeTable = QStringLiteral("EscolaTipo");
    m.memberTable = QStringLiteral("EscolaMembros");
    m.friendTable = QStringLiteral("EscolaAmigos");
    m.meetingTable = QStringLiteral("EscolaDataReu");
    m.memberMarkTable = QStringLiteral("EscolaPresMem");
    m.friendMarkTable = QStringLiteral("EscolaPresAmig");
    m.friendMarkNames = QStringLiteral("EscolaChamada");
    m.groupKey = QStringLiteral("CdEscola");
    m.typeColumn = QStringLiteral("TipoEscola");
    m.photoColumn = QStringLiteral("FotoClasse");
    m.posts = {QStringLiteral("CdLider1"), QStringLiteral("CdLider2"), QStringLiteral("CdLider3"),
               QStringLiteral("CdLider4")};
    m.postCaptions = {QStringLiteral("Lider 1"), QStringLiteral("Lider 2"),
                      QStringLiteral("Lider 3"), QStringLiteral("Lider 4")};
    m.noun = QStringLiteral("Classe");
    m.nounLower = QStringLiteral("classe");
    m.caption = QStringLiteral("Escola Bíblica");
    m.typeCaption = QStringLiteral("Tipo de Classe Bíblica");
    m.chartCaption = QStringLiteral("Escola Gráfico Presença");
    m.printCaption = QStringLiteral("Imprimir Classes");
    m.launchAllCaption = QStringLiteral("Lançar Para Todas Classes");
    m.memberRemoveTail = QStringLiteral("Mas você pode desativá-lo.");
    m.friendRemoveTail = QStringLiteral("Mas você pode desativá-lo.");
    m.printAllCaptions = {QStringLiteral("Todas Fichas de Células"),
                          QStringLiteral("Todas Listas de Chamada"),
                          QStringLiteral("Todas Listas de Participantes 1"),
                          QStringLiteral("Todas Listas de Participantes 2")};
    m.rollCallHeading = QStringLiteral("CLASSE BÍBLICA - LISTA DE PRESENÇA");
    m.participantsHeading = QStringLiteral("ESCOLA BÍBLICA - LISTA DE PARTICIPANTES");
    m.participantsNameCaption = QStringLiteral("Nome");
    m.phoneCaption = QStringLiteral("Fone");
    return m;
}

}  // namespace

// The local static is built on the first call and lives to the end of the program, so the
// reference stays valid for callers that keep it.
const GroupModel& GroupModel::cells() {
    static const GroupModel model = makeCells();
    return model;
}

const GroupModel& GroupModel::classes() {
    static const GroupModel model = makeClasses();
    return model;
}

QString GroupModel::membersHeldText() const {
    return QStringLiteral("Existe Membros Cadastrados nesta %1, não é possível deletar!").arg(noun);
}

QString GroupModel::stillHoldsText(int friends, int meetings, int marks) const {
    QStringList held;
    const auto count = [&held](int n, const char* one, const char* many) {
        if (n > 0)
            held << QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n == 1 ? one : many));
    };
    count(friends, "amigo frequentador", "amigos frequentadores");
    count(meetings, "reunião", "reuniões");
    count(marks, "registro de chamada", "registros de chamada");
    QString list = held.join(QStringLiteral(", "));
    const qsizetype last = list.lastIndexOf(QStringLiteral(", "));
    if (last >= 0)
        list.replace(last, 2, QStringLiteral(" e "));
    return QStringLiteral("A %1 ainda tem %2: remova-os antes de deletá-la.").arg(nounLower, list);
}

QString GroupModel::capacityText() const {
    return QStringLiteral("Você já atingir a quantidade máxima de membros para esta %1!").arg(noun);
}

QString GroupModel::fichaCaption() const {
    return QStringLiteral("Ficha da %1").arg(noun);
}

// Upper-cases the key first, so 'j' and 'J' both give 3. The -1 has to differ from kUnmarked,
// which is 0: the screen takes codes from 0 up as marks and lets other keys pass on to the grid.
int rollcall::codeForKey(QChar key) {
    switch (key.toUpper().unicode()) {
        case 'P':
            return kPresent;
        case 'F':
            return kAbsent;
        case 'J':
            return kExcused;
        default:
            return -1;
    }
}
