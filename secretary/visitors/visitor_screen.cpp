#include "visitors/visitor_screen.h"

#include "visitors/visitor_rules.h"

#include "database/tab.h"
#include "members/member_rules.h"
#include "members/member_screen.h"
#include "members/postal_code_screen.h"
#include "members/register_links.h"
#include "host/screen_registry.h"

#include "register/link_label.h"

#include "data/db_error.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/desktop.h"
#include "ui/write_access.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The id under which the situation screen asks the host for the open visitor register.
const QString kVisitorsId = QStringLiteral("TFVisitas");
constexpr int kFieldWidth = 180;

// Adds a tab with a vertical layout already installed. The callers rely on that layout: they add
// widgets through layout() and in places cast it to QVBoxLayout. Tabs are numbered in the order of
// these calls, which the page tests in the constructor depend on.
QWidget* page(QTabWidget* tabs, const QString& caption) {
    auto* w = new QWidget(tabs);
    new QVBoxLayout(w);
    tabs->addTab(w, caption);
    return w;
}

// Collects what the member register takes over from a visitor. Codes stay as QVariant, so an unset
// one is still null and does not turn into 0, and a missing birth date becomes an invalid QDate.
memberrules::VisitorData visitorData(const Dataset& v) {
    memberrules::VisitorData d;
    d.nome = v.text(QStringLiteral("Nome"));
    d.cdSexo = v.value(QStringLiteral("CdSexo"));
    d.endereco = v.text(QStringLiteral("Endereco"));
    d.cdBairro = v.value(QStringLiteral("CdBairro"));
    d.cdCidade = v.value(QStringLiteral("CdCidade"));
    d.cep = v.text(QStringLiteral("Cep"));
    d.dataNasc = v.value(QStringLiteral("DataNasc")).toDate();
    d.fone = v.text(QStringLiteral("Fone"));
    d.celular = v.text(QStringLiteral("Celular"));
    d.email = v.text(QStringLiteral("Email"));
    return d;
}

}  // namespace

TFVisitas::TFVisitas(TTab& tab, QWidget* parent)
    : RegisterScreen(parent),
      tab_(tab),
      visitors_(new Dataset(tab.db(), this)),
      activities_(new Dataset(tab.db(), this)),
      names_(new Dataset(tab.db(), this)),
      emails_(new Dataset(tab.db(), this)) {
    setObjectName(QStringLiteral("FVisitas"));
    setWindowTitle(QStringLiteral("Cadastro de Visitas"));
    setTools(Exit);

    visitors_->setTable(QStringLiteral("Visita"));
    activities_->setTable(QStringLiteral("VisitaAtiv"));
    activities_->setOrder(QStringLiteral("CdVisita, Data"));
    activities_->setMasterLink(visitors_, QStringLiteral("CdVisita"), QStringLiteral("Cod"));
    names_->sql() = SqlLines({QStringLiteral("Select Cod, Nome"), QStringLiteral("From Visita"),
                              QStringLiteral("Order by Nome")});
    emails_->sql() =
        SqlLines({QStringLiteral("Select Cod, Nome, Email"), QStringLiteral("From Visita"),
                  QStringLiteral("Where Email <> ''"), QStringLiteral("Order by Nome")});

    useShared(tab.TbSexo);
    useShared(tab.TbEstadoCivil);
    useShared(tab.TbBairro);
    useShared(tab.TbCidade);
    useShared(tab.TbVisitaSitu);
    visitors_->addLookup(QStringLiteral("U_F"), QStringLiteral("CdCidade"), tab.TbCidade,
                         QStringLiteral("Cod"), QStringLiteral("UF"));
    useOwn(visitors_);
    useOwn(names_);
    useOwn(emails_);
    useOwn(activities_);

    ToolEmail = addTool(QStringLiteral("E-mail"), [this] { ToolEmailClick(); });
    ToolRelatorios = addTool(QStringLiteral("Relatórios"), [this] { ToolRelatoriosClick(); });

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    body()->addWidget(PageControl, 1);

    // 1. Cadastro
    QWidget* cadastro = page(PageControl, QStringLiteral("Cadastro"));
    // The visitor's fields at the left, the activities at the right.
    auto* sides = new QHBoxLayout;
    static_cast<QVBoxLayout*>(cadastro->layout())->addLayout(sides, 1);
    RegisterArea* area = addArea(visitors_);
    body()->removeWidget(area);
    sides->addWidget(area, 3);
    area->addShown(QStringLiteral("Codigo"), QStringLiteral("Cod"));
    DbLineEdit* name = area->addText(QStringLiteral("Nome"), QStringLiteral("Nome"));
    area->addChoice(QStringLiteral("Sexo"), QStringLiteral("CdSexo"), Choice(tab.TbSexo));
    area->addChoice(QStringLiteral("Estado Civil"), QStringLiteral("CdEstadoCivil"),
                    Choice(tab.TbEstadoCivil));
    area->addText(QStringLiteral("Endereco"), QStringLiteral("Endereco"));
    area->addChoice(QStringLiteral("Bairro +"), QStringLiteral("CdBairro"),
                    Choice(tab.TbBairro).opening(openerOf(RegisterIds::Bairro)));
    area->addChoice(QStringLiteral("Cidade +"), QStringLiteral("CdCidade"),
                    Choice(tab.TbCidade).opening(openerOf(RegisterIds::Cidade)));
    area->addShown(QStringLiteral("UF"), QStringLiteral("U_F"));
    area->addText(QStringLiteral("CEP +"), QStringLiteral("Cep"));
    // "CEP +" opens the postal codes, whose "Transferir Dados" writes the
    // street into the visitor being edited.
    if (QWidget* cepCaption = area->captionOf(QStringLiteral("Cep"))) {
        // Drawn as the other captions that open a register.
        const LinkLabel look(QString(), this);
        cepCaption->setCursor(look.cursor());
        cepCaption->setPalette(look.palette());
        cepCaption->setFont(look.font());
        cepCaption->installEventFilter(this);
        cepCaption_ = cepCaption;
    }
    // Who the visitor is and where they live in the first column; the dates,
    // the contacts and the situation in the next.
    area->startNextColumn();
    area->addDate(QStringLiteral("Data Cad"), QStringLiteral("DataCad"));
    area->addDate(QStringLiteral("Data Nasc."), QStringLiteral("DataNasc"));
    area->addText(QStringLiteral("Fone"), QStringLiteral("Fone"));
    area->addText(QStringLiteral("Celular"), QStringLiteral("Celular"));
    area->addText(QStringLiteral("Email"), QStringLiteral("Email"));
    area->addText(QStringLiteral("Obs"), QStringLiteral("Obs"));
    area->addText(QStringLiteral("Apresentado Por"), QStringLiteral("ApresentadoPor"));
    DbLookupCombo* situation =
        area->addChoice(QStringLiteral("Situação +"), QStringLiteral("CdSituacao"),
                        Choice(tab.TbVisitaSitu).opening(openerOf(QStringLiteral("TFVisitaSitu"))));
    CmbPesquisa = new DbLookupCombo(this);
    CmbPesquisa->setObjectName(QStringLiteral("CmbPesquisa"));
    CmbPesquisa->setListSource(names_, QStringLiteral("Cod"), QStringLiteral("Nome"));
    area->addRow(QStringLiteral("&Pesquisa"), CmbPesquisa);
    Contador = new QLabel(QStringLiteral("000"), this);
    Contador->setObjectName(QStringLiteral("Contador"));
    Contador->setToolTip(QStringLiteral("Quantidade de Registros"));
    area->addRow(QString(), Contador);
    area->setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                       DbNavigator::Delete | DbNavigator::Post | DbNavigator::Cancel);
    // Side by side, neither column may squeeze a name or an address.
    area->keepFieldWidth(kFieldWidth);
    area->setFocusOnNew(false);
    area->onNewRow([this, situation](Dataset& v) {
        PageControl->setCurrentIndex(0);
        v.setValue(QStringLiteral("DataCad"), tab_.today());
        situation->setFocus();
    });
    area->beforeSave(&visitorrules::beforeSave);
    area->afterSave([this](Dataset&) { readLists(); });
    visitors_->beforeDelete = [this](Dataset& v) {
        visitorrules::checkRemove(tab_.db(), v.value(QStringLiteral("Cod")));
    };

    activityArea = addArea(activities_, QStringLiteral("Atividades"));
    body()->removeWidget(activityArea);
    sides->addWidget(activityArea, 2);
    DbDateEdit* activityDate =
        activityArea->addDate(QStringLiteral("Data"), QStringLiteral("Data"));
    DbLineEdit* activityText =
        activityArea->addText(QStringLiteral("Atividade"), QStringLiteral("Atividade"));
    activityArea->setList({QStringLiteral("Data"), QStringLiteral("Atividade")})
        ->setToolTip(QStringLiteral("Atividades"));
    activityArea->setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) |
                               DbNavigator::Insert | DbNavigator::Delete | DbNavigator::Post |
                               DbNavigator::Cancel);
    // While a visitor is typed his activities wait; their list stays open to
    // a click, which goes to the visitor whose name was typed.
    activityArea->list()->viewport()->installEventFilter(this);
    const QList<QWidget*> activityControls = {activityArea->navigator(), activityDate,
                                              activityText};
    const auto lockActivities = [this, activityControls] {
        for (QWidget* w : activityControls)
            w->setEnabled(!visitors_->isEditing());
        if (!visitors_->isEditing())
            typedNameVisitor_ = QVariant();
    };
    connect(visitors_, &Dataset::stateChanged, this, lockActivities);
    lockActivities();
    activityArea->onNewRow([activityDate](Dataset&) { activityDate->setFocus(); });

    BtnTransfDados = new QPushButton(QStringLiteral("Transf Dados"), this);
    BtnTransfDados->setObjectName(QStringLiteral("BtnTransfDados"));
    BtnTransfDados->hide();
    cadastro->layout()->addWidget(BtnTransfDados);
    connect(BtnTransfDados, &QPushButton::clicked, this, &TFVisitas::BtnTransfDadosClick);

    // 2. Lista
    QWidget* lista = page(PageControl, QStringLiteral("Lista"));
    auto* grid = new DbGrid(lista);
    grid->setObjectName(QStringLiteral("GridLista"));
    grid->bind(visitors_, {QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Fone"),
                           QStringLiteral("Celular")});
    lista->layout()->addWidget(grid);
    auto* order = new QGroupBox(QStringLiteral(" Ordem dos Dados "), lista);
    auto* orderRow = new QHBoxLayout(order);
    RbCodigo = new QRadioButton(QStringLiteral("Código"), order);
    RbNome = new QRadioButton(QStringLiteral("Nome"), order);
    orderRow->addWidget(RbCodigo);
    orderRow->addWidget(RbNome);
    lista->layout()->addWidget(order);
    const auto reorder = [this](const QString& by) {
        if (!mainArea()->save())
            return;
        visitors_->setOrder(by);
        attempt([this] { visitors_->refresh(); });
    };
    connect(RbCodigo, &QRadioButton::clicked, this, [reorder] { reorder(QStringLiteral("Cod")); });
    connect(RbNome, &QRadioButton::clicked, this, [reorder] { reorder(QStringLiteral("Nome")); });
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            mainArea()->save();  // the list shows what was typed
        else
            activityArea->save();
    });

    // 3. Enviar E-Mails
    QWidget* envio = page(PageControl, QStringLiteral("Enviar E-Mails"));
    auto* sendRow = new QHBoxLayout;
    EdAssunto = new QLineEdit(envio);
    EdAssunto->setObjectName(QStringLiteral("EdAssunto"));
    EdQtdEnvio = new QSpinBox(envio);
    EdQtdEnvio->setObjectName(QStringLiteral("EdQtdEnvio"));
    EdQtdEnvio->setRange(1, 50);
    EdQtdEnvio->setValue(1);
    EdEnviados = new QLineEdit(QStringLiteral("0"), envio);
    EdEnviados->setObjectName(QStringLiteral("EdEnviados"));
    EdEnviados->setReadOnly(true);
    sendRow->addWidget(new QLabel(QStringLiteral("Assunto"), envio));
    sendRow->addWidget(EdAssunto, 1);
    sendRow->addWidget(new QLabel(QStringLiteral("Qtd Envio"), envio));
    sendRow->addWidget(EdQtdEnvio);
    sendRow->addWidget(new QLabel(QStringLiteral("Enviados"), envio));
    sendRow->addWidget(EdEnviados);
    static_cast<QVBoxLayout*>(envio->layout())->addLayout(sendRow);
    EdListaEnvio = new QLineEdit(QStringLiteral("Lista para envio"), envio);
    EdListaEnvio->setObjectName(QStringLiteral("EdListaEnvio"));
    envio->layout()->addWidget(EdListaEnvio);
    auto* emailGrid = new DbGrid(envio);
    emailGrid->bind(emails_, {QStringLiteral("Nome"), QStringLiteral("Email")});
    envio->layout()->addWidget(emailGrid);
    BtnEnviar = new QPushButton(QStringLiteral("Enviar"), envio);
    BtnEnviar->setObjectName(QStringLiteral("BtnEnviar"));
    envio->layout()->addWidget(BtnEnviar);
    connect(BtnEnviar, &QPushButton::clicked, this, &TFVisitas::BtnEnviarClick);

    // 4. Lista EMail Texto
    QWidget* texto = page(PageControl, QStringLiteral("Lista EMail Texto"));
    MemoEmails = new QPlainTextEdit(QStringLiteral("Lista de Emails"), texto);
    MemoEmails->setObjectName(QStringLiteral("MemoEmails"));
    keepEnterIn(MemoEmails);
    texto->layout()->addWidget(MemoEmails);
    BtnGerarLista = new QPushButton(QStringLiteral("Gerar Lista de E-mails"), texto);
    BtnGerarLista->setObjectName(QStringLiteral("BtnGerarLista"));
    texto->layout()->addWidget(BtnGerarLista);
    connect(BtnGerarLista, &QPushButton::clicked, this, &TFVisitas::BtnGerarListaClick);

    // Quick jump: entered, it shows the current visitor; left, it is
    // emptied; while "Nome" is typed it follows the first name that starts
    // with the text.
    CmbPesquisa->installEventFilter(this);
    connect(name, &QLineEdit::textEdited, this, [this](const QString& typed) {
        const QString wanted = typed.trimmed();
        if (wanted.isEmpty())
            return;
        const int nome = names_->fieldIndex(QStringLiteral("Nome"));
        const int cod = names_->fieldIndex(QStringLiteral("Cod"));
        for (int row = 0; row < names_->recordCount(); ++row) {
            if (names_->valueAt(row, nome).toString().startsWith(wanted, Qt::CaseInsensitive)) {
                CmbPesquisa->setKey(names_->valueAt(row, cod));
                typedNameVisitor_ = names_->valueAt(row, cod);
                return;
            }
        }
    });
    // The chosen name becomes the current visitor.
    connect(CmbPesquisa, &DbLookupCombo::keyPicked, this, [this](const QVariant& cod) {
        if (mainArea()->save())
            attempt([this, &cod] { visitors_->locate(QStringLiteral("Cod"), cod); });
        CmbPesquisa->setKey(QVariant());
    });
    connect(visitors_, &Dataset::currentChanged, this, [this] {
        if (!activities_->isEmpty())
            activities_->last();
    });
    connect(visitors_, &Dataset::stateChanged, this, [this] {
        const bool browsing = !visitors_->isEditing();
        ToolRelatorios->setEnabled(browsing);
        tool(Exit)->setEnabled(browsing);
    });

    attempt([this] {
        visitors_->last();
        batch_.setAddresses({});
        readLists();
    });
    resize(1000, 700);
}

bool TFVisitas::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cepCaption_ && event->type() == QEvent::MouseButtonRelease) {
        LblCepClick();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && typedNameVisitor_.isValid() && activityArea &&
        watched == activityArea->list()->viewport()) {
        // The visitor typed is saved first; refused, he stays on screen.
        const QVariant found = typedNameVisitor_;
        if (mainArea()->save()) {
            attempt([this, &found] { visitors_->locate(QStringLiteral("Cod"), found); });
            CmbPesquisa->setKey(QVariant());
        }
        return true;
    }
    if (watched == CmbPesquisa) {
        if (event->type() == QEvent::FocusIn)
            CmbPesquisa->setKey(visitors_->value(QStringLiteral("Cod")));
        else if (event->type() == QEvent::FocusOut)
            CmbPesquisa->setKey(QVariant());
    }
    return RegisterScreen::eventFilter(watched, event);
}

void TFVisitas::LblCepClick() {
    ScreenHost* host = screenHost();
    if (!host)
        return;
    if (auto* ceps = qobject_cast<TFCeps*>(host->openScreen(RegisterIds::Ceps)))
        ceps->offerVisitorTransfer(visitors_);
}

void TFVisitas::readLists() {
    attempt([this] {
        names_->close();
        names_->open();
        emails_->close();
        emails_->open();
        emails_->first();
    });
    QStringList addresses;
    for (int row = 0; row < emails_->recordCount(); ++row)
        addresses << emails_->valueAt(row, emails_->fieldIndex(QStringLiteral("Email"))).toString();
    const int sent = batch_.sent();
    const int position = batch_.position();
    batch_.setAddresses(addresses);
    batch_.take(sent);  // a save between two batches goes on where it stopped
    batch_.startAt(position);
    if (!emails_->isEmpty())
        emails_->moveTo(qMin(position, emails_->recordCount() - 1));
    listRowShown_ = emails_->recNo();
    showCount();
}

// Pads the number to at least three digits: 7 becomes "007", while 1234 is shown in full.
void TFVisitas::showCount() {
    Contador->setText(QStringLiteral("%1").arg(visitors_->recordCount(), 3, 10, QLatin1Char('0')));
}

void TFVisitas::ToolEmailClick() {
    // Trimmed first, so an address made only of spaces counts as missing and brings the message.
    const QString address = visitors_->text(QStringLiteral("Email")).trimmed();
    if (address.isEmpty()) {
        desktop().information(visitorrules::noEmailMessage(), QString(), this);
        return;
    }
    desktop().openUrl(maillinks::mailTo({address}));
}

// Asks the host to open the report screen by its id; without a host the click does nothing.
void TFVisitas::ToolRelatoriosClick() {
    if (ScreenHost* host = screenHost())
        host->openScreen(QStringLiteral("TFVisitasRel"));
}

void TFVisitas::BtnEnviarClick() {
    if (batch_.isEmpty()) {
        desktop().information(visitorrules::noAddressesMessage(), QString(), this);
        return;
    }
    if (EdAssunto->text().trimmed().isEmpty()) {
        desktop().information(visitorrules::noSubjectMessage(), QString(), this);
        EdAssunto->setFocus();
        return;
    }
    // The batch starts at the row chosen in the list; left where the last
    // batch put it, it goes on after that batch (none once past the end).
    if (emails_->recNo() != listRowShown_)
        batch_.startAt(emails_->recNo());
    const QStringList taken = batch_.take(EdQtdEnvio->value());
    EdListaEnvio->setText(taken.join(maillinks::kSeparator));
    EdEnviados->setText(QString::number(batch_.sent()));
    if (!emails_->isEmpty())
        emails_->moveTo(qMin(batch_.position(), emails_->recordCount() - 1));
    listRowShown_ = emails_->recNo();
    desktop().openUrl(maillinks::blindCopies(EdAssunto->text(), taken));
}

// Writes one address per line, read from the address list and not from batch_, so making the text
// does not change how far a mailing has got. Each click replaces the former text.
void TFVisitas::BtnGerarListaClick() {
    QStringList lines;
    const int field = emails_->fieldIndex(QStringLiteral("Email"));
    for (int row = 0; row < emails_->recordCount(); ++row)
        lines << emails_->valueAt(row, field).toString();
    MemoEmails->setPlainText(lines.join(QLatin1Char('\n')));
    if (!emails_->isEmpty())
        emails_->last();
}

void TFVisitas::offerTransfer() {
    BtnTransfDados->show();
}

// Needs the member screen to be open already and a visitor to be present. openedScreen() may give
// nothing or a screen of another type, and qobject_cast turns both into a null pointer, so the
// click then has no effect.
void TFVisitas::BtnTransfDadosClick() {
    ScreenHost* host = screenHost();
    auto* members =
        host ? qobject_cast<TFCadMem*>(host->openedScreen(QStringLiteral("TFCadMem"))) : nullptr;
    if (!members || visitors_->isEmpty())
        return;
    members->TransferVisitor(visitorData(*visitors_));
}

// ------------------------------------------------------------------ situations

TFVisitaSitu::TFVisitaSitu(TTab& tab, QWidget* parent)
    : RegisterScreen(parent), bySituation_(new Dataset(tab.db(), this)) {
    setObjectName(QStringLiteral("FVisitaSitu"));
    setWindowTitle(QStringLiteral("Cadastro: Situação de Visitantes"));
    setTools(NoTool);
    RegisterArea* area = addArea(tab.TbVisitaSitu);
    area->addText(QStringLiteral("Nome"), QStringLiteral("Nome"));
    area->require(QStringLiteral("Nome"));
    area->setList({QStringLiteral("Nome")});
    DbNavigator* nav =
        area->setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                           DbNavigator::Delete | DbNavigator::Post | DbNavigator::Cancel);
    for (const auto& [which, hint] : QList<QPair<DbNavigator::Button, QString>>{
             {DbNavigator::First, QStringLiteral("Início")},
             {DbNavigator::Prior, QStringLiteral("Anterior")},
             {DbNavigator::Next, QStringLiteral("Próximo")},
             {DbNavigator::Last, QStringLiteral("Final")},
             {DbNavigator::Insert, QStringLiteral("Novo")},
             {DbNavigator::Delete, QStringLiteral("Delete")},
             {DbNavigator::Post, QStringLiteral("Salvar")},
             {DbNavigator::Cancel, QStringLiteral("Cancelar")}})
        if (QToolButton* button = nav->button(which))
            button->setToolTip(hint);
    refreshWhenLeaving(tab.TbVisitaSitu);

    // The visitors whose situation is the one of the visitor shown in the
    // visitor register (the list follows that selection).
    auto* list = new DbGrid(this);
    list->setObjectName(QStringLiteral("GridVisitas"));
    bySituation_->sql() =
        SqlLines({QStringLiteral("Select Cod, Nome"), QStringLiteral("From Visita"),
                  QStringLiteral("Where CdSituacao = ?"), QStringLiteral("Order by Nome")});
    list->bind(bySituation_, {QStringLiteral("Nome")});
    body()->addWidget(new QLabel(QStringLiteral("Visistas por Situação"), this));
    body()->addWidget(list);
    auto follow = [this] {
        ScreenHost* host = screenHost();
        auto* visits = host ? qobject_cast<TFVisitas*>(host->openedScreen(kVisitorsId)) : nullptr;
        bySituation_->setParams(
            {visits ? visits->visitors()->value(QStringLiteral("Cod")) : QVariant(0)});
        attempt([this] {
            bySituation_->close();
            bySituation_->open();
        });
    };
    if (ScreenHost* host = screenHost())
        if (auto* visits = qobject_cast<TFVisitas*>(host->openedScreen(kVisitorsId)))
            connect(visits->visitors(), &Dataset::currentChanged, this, follow);
    follow();
    resize(520, 560);
}
