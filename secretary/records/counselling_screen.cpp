#include "records/counselling_screen.h"

#include "records/counselling_sealed_edits.h"

#include "database/member_names.h"
#include "database/tab.h"
#include "records/counselling_seal.h"
#include "host/login_pastor_keys.h"
#include "host/login_rules.h"

#include "data/db_error.h"
#include "ui/db_date_edit.h"
#include "ui/db_grid.h"
#include "ui/db_lookup_combo.h"
#include "ui/desktop.h"
#include "ui/password_edit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFAconselhamento::TFAconselhamento(TTab& tab, QWidget* parent)
    : RegisterScreen(parent), tab_(tab), consultations_(new Dataset(tab.db(), this)) {
    setObjectName(QStringLiteral("FAconselhamento"));
    setWindowTitle(QStringLiteral("Aconselhamento Pastoral"));
    setTools(Exit);

    consultations_->setTable(QStringLiteral("Aconselhamento"));
    consultations_->setOrder(QStringLiteral("Data"));
    consultations_->setFilter(QStringLiteral("1 = 0"));
    consultations_->addKeyLookup(QStringLiteral("No_me"), QStringLiteral("CdMembro"),
                                 QStringLiteral("Membros"), QStringLiteral("Registro"),
                                 QStringLiteral("Nome"));
    consultations_->setCaption(QStringLiteral("Descricao"), QStringLiteral("Descrição"));
    consultations_->setCaption(QStringLiteral("Historico"), QStringLiteral("Histórico"));
    // The picker reads the members' numbers and names only.
    Dataset* members = memberNames(tab.db(), this);
    useOwn(members);
    useOwn(consultations_);

    // The entry panel.
    PnAcesso = new QGroupBox(QStringLiteral("Acesso"), this);
    PnAcesso->setObjectName(QStringLiteral("PnAcesso"));
    auto* access = new QFormLayout(PnAcesso);
    EdUsuario = new QLineEdit(PnAcesso);
    EdUsuario->setObjectName(QStringLiteral("EdUsuario"));
    EdSenha = new QLineEdit(PnAcesso);
    EdSenha->setObjectName(QStringLiteral("EdSenha"));
    makePasswordEdit(EdSenha, LoginRules::MaxPasswordLength);
    EdUsuario->setMaxLength(LoginRules::MaxUserLength);
    BtnEntrar = new QPushButton(QStringLiteral("Entrar"), PnAcesso);
    BtnEntrar->setObjectName(QStringLiteral("BtnEntrar"));
    access->addRow(QStringLiteral("Usuário"), EdUsuario);
    access->addRow(QStringLiteral("Senha"), EdSenha);
    access->addRow(QString(), BtnEntrar);
    // The refusal says only "Dados incorretos!": who may enter is said here.
    auto* who = new QLabel(accessNote(), PnAcesso);
    who->setObjectName(QStringLiteral("LbQuemEntra"));
    who->setWordWrap(true);
    access->addRow(who);
    body()->addWidget(PnAcesso);
    connect(BtnEntrar, &QPushButton::clicked, this, &TFAconselhamento::BtnEntrarClick);

    // The records panel, hidden until a pastor has entered.
    PnRegistros = new QWidget(this);
    PnRegistros->setObjectName(QStringLiteral("PnRegistros"));
    auto* records = new QVBoxLayout(PnRegistros);
    records->setContentsMargins(0, 0, 0, 0);
    auto* top = new QFormLayout;
    LbPastor = new QLabel(PnRegistros);
    LbPastor->setObjectName(QStringLiteral("LbPastor"));
    CmbMembro = new DbLookupCombo(PnRegistros);
    CmbMembro->setObjectName(QStringLiteral("CmbMembro"));
    CmbMembro->setListSource(members, QStringLiteral("Registro"), QStringLiteral("Nome"));
    top->addRow(QStringLiteral("Pastor"), LbPastor);
    top->addRow(QStringLiteral("Membro"), CmbMembro);
    records->addLayout(top);
    auto* filter = new QGroupBox(QStringLiteral(" Filtro "), PnRegistros);
    auto* filterRow = new QHBoxLayout(filter);
    RbEsteMembro = new QRadioButton(QStringLiteral("Este Membro"), filter);
    RbTodosMembros = new QRadioButton(QStringLiteral("Todos Membros"), filter);
    RbEsteMembro->setChecked(true);
    filterRow->addWidget(RbEsteMembro);
    filterRow->addWidget(RbTodosMembros);
    records->addWidget(filter);

    RegisterArea* area = addArea(consultations_);
    body()->removeWidget(area);
    records->addWidget(area, 1);
    DbDateEdit* date = area->addDate(QStringLiteral("Data"), QStringLiteral("Data"));
    // The subject and the account are held sealed; these controls open them.
    EdDescricao = new SealedLineEdit(key_, this);
    EdDescricao->setObjectName(QStringLiteral("EdtDescricao"));
    EdDescricao->setMaxLength(50);
    EdDescricao->bind(consultations_, QStringLiteral("Descricao"));
    area->addRow(QStringLiteral("Descrição"), EdDescricao);
    EdHistorico = new SealedMemo(key_, this);
    EdHistorico->setObjectName(QStringLiteral("EdHistorico"));
    EdHistorico->bind(consultations_, QStringLiteral("Historico"));
    keepEnterIn(EdHistorico);
    area->addRow(QStringLiteral("Histórico"), EdHistorico);
    area->addShown(QStringLiteral("Membro"), QStringLiteral("No_me"));
    area->setList({QStringLiteral("Data")}, QStringLiteral("Datas"));
    area->setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                       DbNavigator::Delete | DbNavigator::Edit | DbNavigator::Post |
                       DbNavigator::Cancel);
    area->require(QStringLiteral("Data"));
    area->require(QStringLiteral("Descricao"));
    area->require(QStringLiteral("Historico"));
    area->setFocusOnNew(false);
    area->beforeNew([this] {
        if (!pastor_ || key_.isEmpty())
            throw RuleError(CounsellingAccess::refusalText());
        if (member_.isNull())
            throw RuleError(QStringLiteral("Escolha um membro!"));
    });
    area->onNewRow([this, date](Dataset& row) {
        // The member chosen on this screen, never the shared table's row.
        row.setValue(QStringLiteral("CdUsuario"), pastor_->userCod);
        row.setValue(QStringLiteral("CdPastor"), pastor_->cdMembro);
        row.setValue(QStringLiteral("CdMembro"), member_);
        date->setFocus();
    });
    area->beforeSave([this](Dataset& row) {
        if (!pastor_ || key_.isEmpty() ||
            row.value(QStringLiteral("CdUsuario")).toInt() != pastor_->userCod)
            throw RuleError(CounsellingAccess::refusalText());
        // A row sealed under a lost key keeps what it holds.
        bool readable = true;
        for (const QString& field : {QStringLiteral("Descricao"), QStringLiteral("Historico")}) {
            bool ok = true;
            CounsellingSeal::opened(key_, field, row.value(field), &ok);
            readable = readable && ok;
        }
        if (!readable)
            throw RuleError(CounsellingSeal::unreadableText());
    });
    body()->addWidget(PnRegistros, 1);
    PnRegistros->hide();

    connect(CmbMembro, &DbLookupCombo::keyPicked, this, &TFAconselhamento::CmbMembroChange);
    connect(RbEsteMembro, &QRadioButton::clicked, this, &TFAconselhamento::FiltroChange);
    connect(RbTodosMembros, &QRadioButton::clicked, this, &TFAconselhamento::FiltroChange);
    // Closed, or the workstation locked: whoever comes next enters again.
    connect(this, &Screen::closed, this, &TFAconselhamento::lockRecords);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden)
                    lockRecords();
            });
    resize(760, 620);
}

QString TFAconselhamento::accessNote() {
    return QStringLiteral(
        "Entram apenas os usuários ativos marcados como Pastor e ligados a um "
        "membro (número de membro informado no cadastro de usuários).");
}

void TFAconselhamento::BtnEntrarClick() {
    std::optional<CounsellingAccess::Entered> entered;
    try {
        entered = CounsellingAccess::enter(tab_.db(), EdUsuario->text(), EdSenha->text());
    } catch (const DbError& e) {
        EdSenha->clear();
        showDbError(e);
        return;
    }
    EdSenha->clear();
    if (!entered) {
        desktop().warning(CounsellingAccess::refusalText(), QString(), this);
        EdUsuario->setFocus();
        return;
    }
    pastor_ = entered->pastor;
    key_ = std::move(entered->key);
    if (entered->recordsLost)
        desktop().information(PastorKeys::recordsLostText(), QString(), this);
    LbPastor->setText(pastor_->nome);
    member_ = QVariant();
    CmbMembro->setKey(QVariant());
    RbEsteMembro->setChecked(true);
    CmbMembro->setEnabled(true);
    // Nothing is listed before a member is chosen.
    consultations_->setWriteCondition(QStringLiteral("CdUsuario = ?"), {pastor_->userCod});
    PnAcesso->hide();
    PnRegistros->show();
    CmbMembro->setFocus();
}

void TFAconselhamento::lockRecords() {
    if (consultations_->isEditing())
        consultations_->cancel();
    pastor_.reset();
    member_ = QVariant();
    PnRegistros->hide();
    consultations_->setFilter(QStringLiteral("1 = 0"));
    attempt([this] { consultations_->refresh(); });
    // Nothing opened stays behind: the list is empty, so the controls show
    // nothing, and the key itself is wiped.
    key_.wipe();
    LbPastor->clear();
    PnAcesso->show();
}

void TFAconselhamento::reread(const QVariant& member) {
    if (!pastor_)
        return;
    if (member.isNull())
        consultations_->setFilter(QStringLiteral("CdUsuario = ?"), {pastor_->userCod});
    else
        consultations_->setFilter(QStringLiteral("CdUsuario = ? and CdMembro = ?"),
                                  {pastor_->userCod, member});
    // Changes are bound to the pastor's account as well as reads.
    consultations_->setWriteCondition(QStringLiteral("CdUsuario = ?"), {pastor_->userCod});
    attempt([this] {
        consultations_->close();
        consultations_->open();
        consultations_->last();
    });
}

// A pending edit is saved before the list changes under it. If save() returns false, member_ and
// the list stay as they were. member_ is the number onNewRow writes into the next consultation.
void TFAconselhamento::CmbMembroChange(const QVariant& registro) {
    if (!mainArea()->save())
        return;
    member_ = registro;
    reread(registro);
}

void TFAconselhamento::FiltroChange() {
    if (!pastor_ || !mainArea()->save())
        return;
    if (RbTodosMembros->isChecked()) {
        CmbMembro->setEnabled(false);
        reread(QVariant());
        return;
    }
    // The current row is read before reread replaces the list: if it is a consultation with member
    // 40, the list narrows to member 40.
    CmbMembro->setEnabled(true);
    // This pastor and the member of the current consultation (or the
    // pastor alone when none is listed).
    reread(consultations_->isEmpty() ? QVariant()
                                     : consultations_->value(QStringLiteral("CdMembro")));
}
