#pragma once

#include "cells/attendance_chart_screen.h"
#include "cells/group_screen.h"
#include "cells/group_type_register.h"

// The Bible school's screens: the cells' design declared over the classes'
// tables.

// "Escola Bíblica".
class TFEscolaBiblica : public GroupScreen {
    Q_OBJECT
public:
    explicit TFEscolaBiblica(TTab& tab, QWidget* parent = nullptr);
};

// "Tipo de Classe Bíblica".
class TFEscolaTipo : public GroupTypeRegister {
    Q_OBJECT
public:
    explicit TFEscolaTipo(TTab& tab, QWidget* parent = nullptr);
};

// "Escola Gráfico Presença".
class TFEscolaGrafico : public AttendanceChartScreen {
    Q_OBJECT
public:
    explicit TFEscolaGrafico(TTab& tab, QWidget* parent = nullptr);
};
