/*
 * Ties the three shared screen classes to the cells' tables by handing each base constructor the
 * model GroupModel::cells().
 */
#include "cells/cell_screens.h"

TFCelulaLider::TFCelulaLider(TTab& tab, QWidget* parent)
    : GroupScreen(tab, GroupModel::cells(), parent) {}

TFCelulaTipo::TFCelulaTipo(TTab& tab, QWidget* parent)
    : GroupTypeRegister(tab, GroupModel::cells(), parent) {}

TFCelulaGrafico::TFCelulaGrafico(TTab& tab, QWidget* parent)
    : AttendanceChartScreen(tab, GroupModel::cells(), parent) {}
