#pragma once

#include "contacts/contact_book_screen.h"
#include "register/register_screen.h"

class TTab;

// "Agenda de Contatos": the secretary's address book of contacts and
// suppliers, on the contact book both programs share.
class TFContatos : public ContactBookScreen {
    Q_OBJECT
public:
    explicit TFContatos(TTab& tab, QWidget* parent = nullptr);
    static ContactBookSetup setupFor(TTab& tab);
};

// "Atividade dos Contatos": the activities the contacts are classified by,
// with the contacts of the activity shown.
class TFContatosAtiv : public RegisterScreen {
    Q_OBJECT
public:
    explicit TFContatosAtiv(TTab& tab, QWidget* parent = nullptr);
    Dataset* contactsOfActivity() const { return contacts_; }

private:
    Dataset* contacts_;
};
