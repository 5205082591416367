// "Enviar por E-mail" of the letter screens: each letter to its member's
// address on file, through the shared send window.
#include "correspondence/birthday_letter.h"
#include "correspondence/introduction_letter.h"

#include "data/dataset.h"
#include "database/tab.h"
#include "mail/mail_addresses_on_file.h"
#include "mail/mail_send_window.h"
#include "mail/mail_template.h"
#include "ui/desktop.h"
#include "ui/printable_document.h"

#include <QComboBox>

// Each member found gets the letter of his own page by e-mail.
void TFCartaAniv::ToolEnviarEmailClick() {
    if (letters()->isEditing())
        return;
    QList<MailPerson> people;
    for (int r = 0; r < found_->recordCount(); ++r) {
        found_->moveTo(r);
        people << MailPerson{found_->text(QStringLiteral("Nome")),
                             found_->text(QStringLiteral("Email")),
                             [this, r] { return document(r); }};
    }
    sendByEmail(tab().db(), QStringLiteral("Orvel"), MailKinds::kLetter,
                QStringLiteral("Carta de Aniversário.pdf"), people, this);
}

// The letter to the member's own address, to hand on to the other church.
void TFCartaApres::ToolEnviarEmailClick() {
    if (CmbNome->currentIndex() < 0) {
        desktop().information(noMemberMessage(), QString(), this);
        CmbNome->setFocus();
        return;
    }
    members_->moveTo(CmbNome->currentData().toInt());
    const int registro = members_->value(QStringLiteral("Registro")).toInt();
    attempt([&] {
        const QString address = MailAddressesOnFile::byKey(tab().db(), QStringLiteral("Membros"),
                                                           QStringLiteral("Registro"), {registro})
                                    .value(registro);
        sendByEmail(tab().db(), QStringLiteral("Orvel"), MailKinds::kLetter,
                    QStringLiteral("Carta de Apresentação.pdf"),
                    {MailPerson{CmbNome->currentText(), address, [this] { return document(); }}},
                    this);
    });
}
