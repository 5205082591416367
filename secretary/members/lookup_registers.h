#pragma once

#include "members/lookup_register.h"

// The lookup registers of the secretary, each a declaration over
// LookupRegister on a shared table of the data module. Saving in one of
// them shows at once in the drop-down lists of the other screens.

class TFCidade : public LookupRegister {
    Q_OBJECT
public:
    explicit TFCidade(TTab& tab, QWidget* parent = nullptr);
};

class TFBairro : public LookupRegister {
    Q_OBJECT
public:
    explicit TFBairro(TTab& tab, QWidget* parent = nullptr);
};

class TFProfissao : public LookupRegister {
    Q_OBJECT
public:
    explicit TFProfissao(TTab& tab, QWidget* parent = nullptr);
};

class TFNivelEscolar : public LookupRegister {
    Q_OBJECT
public:
    explicit TFNivelEscolar(TTab& tab, QWidget* parent = nullptr);
};

class TFNacionalidade : public LookupRegister {
    Q_OBJECT
public:
    explicit TFNacionalidade(TTab& tab, QWidget* parent = nullptr);
};

class TFEstadoCivil : public LookupRegister {
    Q_OBJECT
public:
    explicit TFEstadoCivil(TTab& tab, QWidget* parent = nullptr);
};

class TFParentesco : public LookupRegister {
    Q_OBJECT
public:
    explicit TFParentesco(TTab& tab, QWidget* parent = nullptr);
};

// Admission types are never deleted.
class TFAdmissao : public LookupRegister {
    Q_OBJECT
public:
    explicit TFAdmissao(TTab& tab, QWidget* parent = nullptr);
};

class TFRemocao : public LookupRegister {
    Q_OBJECT
public:
    explicit TFRemocao(TTab& tab, QWidget* parent = nullptr);
};

class TFCredencial : public LookupRegister {
    Q_OBJECT
public:
    explicit TFCredencial(TTab& tab, QWidget* parent = nullptr);
};

// Previous churches or religions: a modal dialog of the member register.
class TFReligiao : public LookupRegister {
    Q_OBJECT
public:
    explicit TFReligiao(TTab& tab, QWidget* parent = nullptr);
};

// Shows "Igreja / Religiao" modally, centred on the screen, and frees it.
void showReligiaoRegister(TTab& tab, QWidget* parent);
