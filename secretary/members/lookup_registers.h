#pragma once

#include "members/lookup_register.h"

// The lookup registers of the secretary, each a declaration over
// LookupRegister on the data module's shared table (Tab). Saving in one of
// them shows at once in the drop-down lists of the other screens.

class TFCidade : public LookupRegister {
    Q_OBJECT
public:
    explicit TFCidade(QWidget* parent = nullptr);
};

class TFBairro : public LookupRegister {
    Q_OBJECT
public:
    explicit TFBairro(QWidget* parent = nullptr);
};

class TFProfissao : public LookupRegister {
    Q_OBJECT
public:
    explicit TFProfissao(QWidget* parent = nullptr);
};

class TFNivelEscolar : public LookupRegister {
    Q_OBJECT
public:
    explicit TFNivelEscolar(QWidget* parent = nullptr);
};

class TFNacionalidade : public LookupRegister {
    Q_OBJECT
public:
    explicit TFNacionalidade(QWidget* parent = nullptr);
};

class TFEstadoCivil : public LookupRegister {
    Q_OBJECT
public:
    explicit TFEstadoCivil(QWidget* parent = nullptr);
};

class TFParentesco : public LookupRegister {
    Q_OBJECT
public:
    explicit TFParentesco(QWidget* parent = nullptr);
};

// Admission types are never deleted.
class TFAdmissao : public LookupRegister {
    Q_OBJECT
public:
    explicit TFAdmissao(QWidget* parent = nullptr);
};

class TFRemocao : public LookupRegister {
    Q_OBJECT
public:
    explicit TFRemocao(QWidget* parent = nullptr);
};

class TFCredencial : public LookupRegister {
    Q_OBJECT
public:
    explicit TFCredencial(QWidget* parent = nullptr);
};

// Previous churches or religions: a modal dialog of the member register.
class TFReligiao : public LookupRegister {
    Q_OBJECT
public:
    explicit TFReligiao(QWidget* parent = nullptr);
};

// Shows "Igreja / Religiao" modally, centred on the screen, and frees it.
void showReligiaoRegister(QWidget* parent);
