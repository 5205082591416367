#pragma once

#include "cells/group_page_context.h"

#include <QWidget>

#include <functional>

class DbGrid;
class DbNavigator;
class DbPicture;
class LinkLabel;
class MeetingLauncherPanel;
class QCalendarWidget;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// "Reuniões": the group's meetings, the roll-call of members and friends of
// the current one, and the meeting launcher beside them.
class GroupMeetingsPage : public QWidget {
    Q_OBJECT
public:
    explicit GroupMeetingsPage(const GroupPageContext& context, QWidget* parent = nullptr);

    DbGrid* GridReunioes = nullptr;
    QLineEdit* EdtDataHora = nullptr;
    DbNavigator* NavReunioes = nullptr;
    QPushButton* BtnGerarLista = nullptr;
    DbGrid* GridPresMem = nullptr;
    DbGrid* GridPresAmig = nullptr;
    DbPicture* ImgPresMem = nullptr;
    DbPicture* ImgPresAmig = nullptr;
    QLabel* LblQtdPresMem = nullptr;
    QLabel* LblQtdPresAmig = nullptr;
    QPushButton* BtnImprimirLista = nullptr;
    QCalendarWidget* Calendario = nullptr;
    LinkLabel* LblDataHora = nullptr;
    MeetingLauncherPanel* launcher = nullptr;

    // "Imprimir Lista de Chamada".
    std::function<void()> printRollCall;
    // After the roll-call was generated.
    std::function<void()> rollCallGenerated;

    void BtnGerarListaClick();
    void LblDataHoraClick();

    // The roll-call counters, the photos of their current rows and the
    // current meeting's moment, as the data stand.
    void showCounters();
    void showPhotos();
    void showMeeting();
    // P, F and J typed in a roll-call list mark its row; true when taken.
    bool rollCallKey(QObject* watched, QKeyEvent* key);

private:
    void takeTypedMoment();

    GroupPageContext context_;
};
