#pragma once

#include "cells/group_model.h"
#include "members/lookup_register.h"

class TTab;

// The types of a group model ("Cadastro de Tipo de Célula", "Tipo de Classe
// Bíblica"): a one-column register of names. Cell types carry codes the
// register gives them.
class GroupTypeRegister : public LookupRegister {
    Q_OBJECT
public:
    GroupTypeRegister(TTab& tab, const GroupModel& model, QWidget* parent = nullptr);
};
