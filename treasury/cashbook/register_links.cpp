#include "cashbook/register_links.h"

#include "ui/desktop.h"

RegisterLinks& registerLinks() {
    static RegisterLinks links;
    return links;
}

QString registerUnderConstructionText() {
    return QStringLiteral("Em construção.");
}

void openRegister(const RegisterLinks::Opener& opener, QWidget* parent) {
    if (opener)
        opener(parent);
    else
        desktop().information(registerUnderConstructionText(), QString(), parent);
}
