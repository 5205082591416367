#include "records/contacts_screen.h"

#include "database/tab.h"
#include "members/register_links.h"
#include "members/report_church.h"

#include "ui/db_grid.h"

#include <QLabel>
#include <QVBoxLayout>

TFContatos::TFContatos(TTab& tab, QWidget* parent)
    : ContactBookScreen(tab.db(), setupFor(tab), parent) {
    setObjectName(QStringLiteral("FContatos"));
    setWindowTitle(QStringLiteral("Agenda de Contatos"));
}

ContactBookSetup TFContatos::setupFor(TTab& tab) {
    ContactBookSetup s;
    s.table = QStringLiteral("Contatos");
    s.activityTable = QStringLiteral("ContatosAtiv");
    s.openBairro = openerOf(RegisterIds::Bairro);
    s.openCidade = openerOf(RegisterIds::Cidade);
    s.openActivity = openerOf(QStringLiteral("TFContatosAtiv"));
    s.stateLookup = QStringLiteral("U_F");
    s.withRegistrationDate = true;
    s.withCounters = true;
    s.obsInGeneralList = false;
    s.church = reportChurch(*tab.TbOrvel);
    s.secretaryHeader = true;
    return s;
}

TFContatosAtiv::TFContatosAtiv(TTab& tab, QWidget* parent)
    : RegisterScreen(parent), contacts_(new Dataset(tab.db(), this)) {
    setObjectName(QStringLiteral("FContatosAtiv"));
    setWindowTitle(QStringLiteral("Atividade dos Contatos"));
    setTools(Exit);
    RegisterArea* area = addArea(tab.TbContatosAtiv);
    area->addText(QStringLiteral("Atividade"), QStringLiteral("Nome"));
    area->require(QStringLiteral("Nome"));
    area->setList({QStringLiteral("Nome")}, QStringLiteral("Lista de Atividades"));
    area->setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                       DbNavigator::Delete | DbNavigator::Post | DbNavigator::Cancel);
    refreshWhenLeaving(tab.TbContatosAtiv);

    contacts_->sql() =
        SqlLines({QStringLiteral("Select Cod, Nome"), QStringLiteral("From Contatos"),
                  QStringLiteral("Where CdAtividade = ?"), QStringLiteral("Order by Nome")});
    auto* grid = new DbGrid(this);
    grid->setObjectName(QStringLiteral("GridContatos"));
    grid->bind(contacts_, {QStringLiteral("Nome")});
    body()->addWidget(new QLabel(QStringLiteral("Contados desta Atividade"), this));
    body()->addWidget(grid);
    Dataset* activities = tab.TbContatosAtiv;
    const auto follow = [this, activities] {
        // The parameter must be set before the query is reopened, as the Where clause takes its
        // value from it. For an activity with Cod 7 the grid lists the contacts whose CdAtividade
        // is 7; with no activity in the table, 0 is bound instead of a value from a missing row.
        contacts_->setParams(
            {activities->isEmpty() ? QVariant(0) : activities->value(QStringLiteral("Cod"))});
        attempt([this] {
            contacts_->close();
            contacts_->open();
        });
    };
    connect(activities, &Dataset::currentChanged, this, follow);
    // currentChanged tells only of later moves, so the contacts of the activity already current
    // are loaded by this direct call.
    follow();
    resize(560, 600);
}
