#pragma once

#include "contacts/contact_book_screen.h"

class TTab;

// "Agenda: Contatos / Fornecedores" — Fornec: the treasury's book of
// suppliers and other contacts, declared over the shared contact book.
class TFFornec : public ContactBookScreen {
    Q_OBJECT
public:
    TFFornec(TTab& tab, QWidget* parent = nullptr);
};
