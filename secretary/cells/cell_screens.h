#pragma once

#include "cells/attendance_chart_screen.h"
#include "cells/group_screen.h"
#include "cells/group_type_register.h"

// The cells' screens: the group screen, the type register and the
// attendance chart, declared over the cells' tables.

// "Cadastro de Células".
class TFCelulaLider : public GroupScreen {
    Q_OBJECT
public:
    explicit TFCelulaLider(TTab& tab, QWidget* parent = nullptr);
};

// "Cadastro de Tipo de Célula".
class TFCelulaTipo : public GroupTypeRegister {
    Q_OBJECT
public:
    explicit TFCelulaTipo(TTab& tab, QWidget* parent = nullptr);
};

// "Célula Grafico Presença".
class TFCelulaGrafico : public AttendanceChartScreen {
    Q_OBJECT
public:
    explicit TFCelulaGrafico(TTab& tab, QWidget* parent = nullptr);
};
