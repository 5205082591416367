#include "cashbook/register_links.h"

#include "ui/desktop.h"
#include "ui/under_construction.h"

RegisterLinks& registerLinks() {
    static RegisterLinks links;
    return links;
}

void openRegister(const RegisterLinks::Opener& opener, TTab& tab, QWidget* parent) {
    if (opener)
        opener(tab, parent);
    else
        desktop().information(underConstructionText(), QString(), parent);
}
