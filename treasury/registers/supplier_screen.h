#pragma once

#include "contacts/contact_book_screen.h"

// "Agenda: Contatos / Fornecedores" — Fornec: the treasury's book of
// suppliers and other contacts, declared over the shared contact book.
class TFFornec : public ContactBookScreen {
    Q_OBJECT
public:
    explicit TFFornec(QWidget* parent = nullptr);
};
