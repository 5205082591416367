#pragma once

#include "cells/attendance.h"
#include "cells/group_model.h"
#include "ui/screen.h"

#include <QHash>

class Dataset;
class DbDateEdit;
class DbGrid;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class TTab;

class QChart;
class QChartView;
class QBarSet;

// "Célula Grafico Presença" / "Escola Gráfico Presença": the roll-call rows of
// the meetings held in a range of days, for one group or all, counted by
// code and drawn as four coloured bars with their counts and percentages;
// beside them the meetings found and the roll-call of the one selected, and
// a second chart of each meeting's marks over the range. Writes nothing.
class AttendanceChartScreen : public Screen {
    Q_OBJECT
public:
    AttendanceChartScreen(TTab& tab, const GroupModel& model, QWidget* parent = nullptr);
    ~AttendanceChartScreen() override;

    const GroupModel& model() const { return model_; }
    // What the last computation counted.
    const attendance::Counts& counts() const { return counts_; }

    DbDateEdit* EdtDataIni = nullptr;
    DbDateEdit* EdtDataFim = nullptr;
    QComboBox* CmbGrupo = nullptr;
    QCheckBox* ChkVerTodos = nullptr;
    QPushButton* BtnTodos = nullptr;
    QPushButton* BtnMembros = nullptr;
    QPushButton* BtnAmigos = nullptr;
    QToolButton* BtnImprimir = nullptr;
    DbGrid* GridReunioes = nullptr;
    DbGrid* GridPresMem = nullptr;
    DbGrid* GridPresAmig = nullptr;
    QChartView* Grafico = nullptr;
    QChartView* GraficoReunioes = nullptr;
    QLabel* LblCount[4] = {};    // above the bars, by code
    QLabel* LblPercent[4] = {};  // below them
    QLabel* LblTotal = nullptr;

    void Compute(attendance::Who who);
    void ChkVerTodosClick();
    void BtnImprimirClick();

    // "Presente", "Faltou", "Justificou", "Não Confirmado" by code.
    static QString codeCaption(int code);
    static QString percentText(double percent);

private:
    void showCounts();
    void showSeries(const QList<attendance::MeetingCounts>& series);
    void showMarks();

    TTab& tab_;
    GroupModel model_;
    Dataset* groups_ = nullptr;
    Dataset* meetings_ = nullptr;
    Dataset* memberMarks_ = nullptr;
    Dataset* friendMarks_ = nullptr;
    QBarSet* bars_[4] = {};
    attendance::Counts counts_;
    attendance::Choice last_;
    QString lastGroupName_;
    QHash<int, QString> groupNames_;
};
