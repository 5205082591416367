#include "mail/mail_send_window.h"

#include "data/app_settings.h"
#include "data/database.h"
#include "data/db_error.h"
#include "mail/mail_address.h"
#include "ui/desktop.h"
#include "ui/printable_document.h"

#include <QApplication>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QPushButton* plain(const QString& text, const QString& name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TFEnvioEmail::TFEnvioEmail(const SmtpSettings& settings, const MailTemplate& tmpl,
                           QList<MailBatch::Person> people,
                           std::function<void(const MailTemplate&)> keepTemplate, QWidget* parent)
    : Screen(parent),
      settings_(settings),
      template_(tmpl),
      people_(std::move(people)),
      keepTemplate_(std::move(keepTemplate)) {
    setObjectName(QStringLiteral("FEnvioEmail"));
    setWindowTitle(QStringLiteral("Enviar por E-mail"));

    EdAssunto = new QLineEdit(template_.subject, this);
    EdAssunto->setObjectName(QStringLiteral("EdAssunto"));
    EdAssunto->setMaxLength(MailTemplate::kSubjectLength);
    EdMensagem = new QPlainTextEdit(template_.body, this);
    EdMensagem->setObjectName(QStringLiteral("EdMensagem"));
    EdMensagem->setTabChangesFocus(true);
    auto* hint = new QLabel(
        QStringLiteral("{nome} e {igreja} são trocados pelo nome da pessoa e o da igreja."), this);
    hint->setObjectName(QStringLiteral("LbModelo"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Assunto"), EdAssunto);
    form->addRow(QStringLiteral("Mensagem"), EdMensagem);
    form->addRow(QString(), hint);

    int withAddress = 0;
    for (const MailBatch::Person& p : people_)
        if (!MailAddress::clean(p.address).isEmpty())
            ++withAddress;
    LbAndamento = new QLabel(this);
    LbAndamento->setObjectName(QStringLiteral("LbAndamento"));
    LbAndamento->setText(QStringLiteral("%1 pessoa(s), %2 com e-mail no cadastro.")
                             .arg(people_.size())
                             .arg(withAddress));
    PbEnvio = new QProgressBar(this);
    PbEnvio->setObjectName(QStringLiteral("PbEnvio"));
    PbEnvio->setRange(0, int(std::max<qsizetype>(1, people_.size())));
    PbEnvio->setValue(0);
    LvResultado = new QTreeWidget(this);
    LvResultado->setObjectName(QStringLiteral("LvResultado"));
    LvResultado->setRootIsDecorated(false);
    LvResultado->setHeaderLabels(
        {QStringLiteral("Nome"), QStringLiteral("E-mail"), QStringLiteral("Situação")});
    LvResultado->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    LvResultado->header()->setStretchLastSection(true);
    LbResumo = new QLabel(this);
    LbResumo->setObjectName(QStringLiteral("LbResumo"));
    LbResumo->setWordWrap(true);
    BtnEnviar = plain(QStringLiteral("Enviar"), QStringLiteral("BtnEnviar"), this);
    BtnCancelar = plain(QStringLiteral("Cancelar"), QStringLiteral("BtnCancelar"), this);
    BtnFechar = plain(QStringLiteral("Fechar"), QStringLiteral("BtnFechar"), this);
    BtnFechar->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnEnviar);
    buttons->addWidget(BtnCancelar);
    buttons->addWidget(BtnFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(LbAndamento);
    layout->addWidget(PbEnvio);
    layout->addWidget(LvResultado, 1);
    layout->addWidget(LbResumo);
    layout->addLayout(buttons);
    resize(680, 560);

    connect(BtnEnviar, &QPushButton::clicked, this, &TFEnvioEmail::BtnEnviarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFEnvioEmail::BtnCancelarClick);
    connect(BtnFechar, &QPushButton::clicked, this, &TFEnvioEmail::close);
}

void TFEnvioEmail::BtnCancelarClick() {
    // Before "Enviar" nothing has gone: the window just closes.
    if (!running_) {
        if (!finished_)
            close();
        return;
    }
    cancelled_ = true;
    BtnCancelar->setEnabled(false);
    LbAndamento->setText(QStringLiteral("Cancelando…"));
}

bool TFEnvioEmail::queryClose() {
    // While a message is on its way, closing means cancelling first.
    if (running_) {
        BtnCancelarClick();
        return false;
    }
    return true;
}

bool TFEnvioEmail::step(int index, int total, const QString& name) {
    PbEnvio->setValue(index);
    LbAndamento->setText(
        QStringLiteral("Enviando para %1 (%2 de %3)…").arg(name).arg(index + 1).arg(total));
    QApplication::processEvents();
    return !cancelled_;
}

void TFEnvioEmail::BtnEnviarClick() {
    if (running_ || finished_)
        return;
    const MailTemplate chosen{EdAssunto->text(), EdMensagem->toPlainText(), template_.church};
    if ((chosen.subject != template_.subject || chosen.body != template_.body) && keepTemplate_) {
        try {
            keepTemplate_(chosen);
        } catch (const DbError& e) {
            // Not kept for the next time (a read-only session): it goes all the same.
            showDbError(e);
        }
    }
    template_ = chosen;
    EdAssunto->setReadOnly(true);
    EdMensagem->setReadOnly(true);
    BtnEnviar->setEnabled(false);
    running_ = true;
    const MailBatch::Summary summary = MailBatch::send(
        settings_, template_, people_,
        [this](int index, int total, const QString& name) { return step(index, total, name); },
        [this] {
            QApplication::processEvents();
            return !cancelled_;
        });
    running_ = false;
    showSummary(summary);
    if (!summary_.failure.isEmpty())
        desktop().warning(summary_.failure, QString(), this);
}

void TFEnvioEmail::showSummary(const MailBatch::Summary& summary) {
    summary_ = summary;
    finished_ = true;
    EdAssunto->setReadOnly(true);
    EdMensagem->setReadOnly(true);
    BtnEnviar->setEnabled(false);
    LvResultado->clear();
    int sent = 0, noAddress = 0, refused = 0, notSent = 0;
    for (const MailBatch::Result& r : summary_.results) {
        auto* item = new QTreeWidgetItem(LvResultado);
        item->setText(0, r.name);
        item->setText(1, r.address);
        item->setText(2, MailBatch::outcomeText(r));
        switch (r.outcome) {
            case MailBatch::Outcome::Sent:
                ++sent;
                break;
            case MailBatch::Outcome::NoAddress:
            case MailBatch::Outcome::InvalidAddress:
                ++noAddress;
                break;
            case MailBatch::Outcome::Refused:
                ++refused;
                break;
            case MailBatch::Outcome::NotSent:
                ++notSent;
                break;
        }
    }
    PbEnvio->setValue(PbEnvio->maximum());
    LbAndamento->setText(summary_.cancelled ? QStringLiteral("Envio cancelado.")
                                            : QStringLiteral("Envio concluído."));
    LbResumo->setText(QStringLiteral("Enviados: %1   Sem e-mail ou inválido: %2   Recusados: %3   "
                                     "Não enviados: %4")
                          .arg(sent)
                          .arg(noAddress)
                          .arg(refused)
                          .arg(notSent));
    BtnCancelar->setEnabled(false);
    BtnFechar->setEnabled(true);
    BtnFechar->setFocus();
}

QByteArray documentPdf(PrintableDocument& document) {
    QTemporaryDir dir;
    if (!dir.isValid())
        return QByteArray();
    const QString path = dir.filePath(QStringLiteral("anexo.pdf"));
    if (!document.writePdf(path))
        return QByteArray();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void sendByEmail(Database& db, const QString& settingsTable, const QString& kind,
                 const QString& fileName, const QList<MailPerson>& people, QWidget* parent) {
    if (people.isEmpty()) {
        desktop().information(QStringLiteral("Não há registros para enviar!"), QString(), parent);
        return;
    }
    const AppSettings* app = AppSettings::current();
    const SmtpSettings smtp = app ? SmtpSettings::read(*app) : SmtpSettings();
    const QString problem = smtp.problem(app ? app->path() : QString());
    if (!problem.isEmpty()) {
        desktop().warning(problem, QString(), parent);
        return;
    }
    MailTemplate tmpl;
    try {
        tmpl = MailTemplate::read(db, settingsTable, kind);
    } catch (const DbError& e) {
        showDbError(e, parent);
        return;
    }
    QList<MailBatch::Person> batch;
    for (const MailPerson& p : people) {
        auto make = p.document;
        batch << MailBatch::Person{p.name, p.address, fileName, [make]() -> QByteArray {
                                       std::unique_ptr<PrintableDocument> doc = make();
                                       return doc ? documentPdf(*doc) : QByteArray();
                                   }};
    }
    auto keep = [&db, settingsTable, kind](const MailTemplate& changed) {
        if (!db.isReadOnly())
            MailTemplate::save(db, settingsTable, kind, changed);
    };
    TFEnvioEmail window(smtp, tmpl, batch, keep, parent);
    window.exec();
}
