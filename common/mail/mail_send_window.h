#pragma once

#include "mail/mail_batch.h"
#include "ui/screen.h"

#include <functional>
#include <memory>

class Database;
class PrintableDocument;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

// "Enviar por E-mail": shows the subject and text that will go (the
// template of the kind, which may be changed here and is kept for the next
// time) and how many people have an address; "Enviar" sends one message per
// person with the PDF the screen prints for that person, showing who is
// being sent to, with "Cancelar"; at the end it lists who got it, who has no
// address and who was refused. Every screen that sends by e-mail opens this
// one window.
class TFEnvioEmail : public Screen {
    Q_OBJECT
public:
    // `keepTemplate` stores a changed template (none: it is used only now).
    TFEnvioEmail(const SmtpSettings& settings, const MailTemplate& tmpl,
                 QList<MailBatch::Person> people,
                 std::function<void(const MailTemplate&)> keepTemplate = {},
                 QWidget* parent = nullptr);

    bool started() const { return running_ || finished_; }
    bool finished() const { return finished_; }
    const MailBatch::Summary& summary() const { return summary_; }

    QLineEdit* EdAssunto;
    QPlainTextEdit* EdMensagem;
    QLabel* LbAndamento;
    QProgressBar* PbEnvio;
    QTreeWidget* LvResultado;
    QLabel* LbResumo;
    QPushButton* BtnEnviar;
    QPushButton* BtnCancelar;
    QPushButton* BtnFechar;

public slots:
    void BtnEnviarClick();
    void BtnCancelarClick();

public:
    // The end of a batch: the list of who got it, the totals, "Fechar".
    void showSummary(const MailBatch::Summary& summary);

protected:
    bool queryClose() override;

private:
    bool step(int index, int total, const QString& name);

    SmtpSettings settings_;
    MailTemplate template_;
    QList<MailBatch::Person> people_;
    std::function<void(const MailTemplate&)> keepTemplate_;
    MailBatch::Summary summary_;
    bool running_ = false;
    bool cancelled_ = false;
    bool finished_ = false;
};

// One person a screen sends to: the name and address on file and the
// document it prints for that person (made only when it is to be sent).
struct MailPerson {
    QString name;
    QString address;
    std::function<std::unique_ptr<PrintableDocument>()> document;
};

// What "Enviar por E-mail" does on every screen: reads the SMTP settings
// and the template of `kind` from `settingsTable`, and opens TFEnvioEmail
// over the people (a message instead when there is nobody or the server is
// not configured). `fileName` names the attachment ("Carta.pdf").
void sendByEmail(Database& db, const QString& settingsTable, const QString& kind,
                 const QString& fileName, const QList<MailPerson>& people, QWidget* parent);

// The PDF of a document, as bytes; empty when it could not be written.
QByteArray documentPdf(PrintableDocument& document);
