#pragma once

#include "members/member_rules.h"

#include <QVariant>

class Screen;

// What the member screens ask of one another. Each is opened through the
// screen host and reached through these, so none includes another's header.

// The member register ("TFCadMem"), as the search and address-copy screens
// reach it.
class MemberRegisterLink {
public:
    // The search screen's "OK": the member becomes current when the view
    // holds it (a member of the dead archive does not, while current
    // members are shown).
    virtual bool GoToMember(const QVariant& registro) = 0;
    // "Copiar Dados" of "Copiar Endereço".
    virtual void CopyAddress(const memberrules::AddressData& address) = 0;

protected:
    ~MemberRegisterLink() = default;
};

// "Copiar Endereço" ("TFCopiaEndereco"), as the register's address label
// opens it.
class AddressCopyLink {
public:
    // The register that receives the address; without one, the open member
    // register of the main window.
    virtual void setTarget(Screen* target) = 0;

protected:
    ~AddressCopyLink() = default;
};

// The member search ("TFConsMembros"), as the register's "Pesquisar" opens it.
class MemberSearchLink {
public:
    // "OK" and "Novo" show only when the member register opened the screen.
    virtual void showRegisterButtons(bool show) = 0;

protected:
    ~MemberSearchLink() = default;
};
