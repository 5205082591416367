/*
 * Each constructor hands its base screen the same group model, GroupModel::classes(), and adds no
 * behaviour of its own.
 */
#include "school/class_screens.h"

TFEscolaBiblica::TFEscolaBiblica(TTab& tab, QWidget* parent)
    : GroupScreen(tab, GroupModel::classes(), parent) {}

TFEscolaTipo::TFEscolaTipo(TTab& tab, QWidget* parent)
    : GroupTypeRegister(tab, GroupModel::classes(), parent) {}

TFEscolaGrafico::TFEscolaGrafico(TTab& tab, QWidget* parent)
    : AttendanceChartScreen(tab, GroupModel::classes(), parent) {}
