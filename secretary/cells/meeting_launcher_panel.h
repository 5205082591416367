#pragma once

#include "cells/group_page_context.h"
#include "cells/meeting_launcher.h"

#include <QGroupBox>

#include <functional>

class QCheckBox;
class QDate;
class QLineEdit;
class QPushButton;

// "Lançamento de Datas": the meetings of up to five weeks, at one time of
// day, for the group or for every group; "Data / Hora +" opens it and the
// calendar fills the week of the day clicked.
class MeetingLauncherPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit MeetingLauncherPanel(const GroupPageContext& context, QWidget* parent = nullptr);

    QLineEdit* EdtHora = nullptr;
    QCheckBox* ChkSemana[launcher::kWeeks] = {};
    QLineEdit* EdtSemana[launcher::kWeeks] = {};
    QCheckBox* ChkTodos = nullptr;
    QPushButton* BtnConfirmar = nullptr;
    QPushButton* BtnSairDatas = nullptr;

    // After the meetings were launched.
    std::function<void()> launched;

    void open();
    void CalendarioClick(const QDate& day);
    void ChkSemanaClick(int week);
    bool EdtSemanaExit(int week);
    bool EdtHoraExit();
    void BtnConfirmarClick();
    void BtnSairDatasClick();

    // The screen's key handling passes the focus leaving one of the panel's
    // edits here: a time or moment that cannot be read keeps the focus.
    void focusLeft(QObject* watched);

private:
    void reset();

    GroupPageContext context_;
};
