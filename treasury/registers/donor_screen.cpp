#include "registers/donor_screen.h"

#include "database/treasury_church.h"
#include "registers/donor_list_report.h"
#include "registers/donor_rules.h"
#include "registers/register_openers.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "database/tab.h"
#include "register/cpf_marker.h"
#include "register/record_search.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/desktop.h"
#include "ui/standard_icons.h"

#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kNome = QStringLiteral("Nome");
const QString kCod = QStringLiteral("Cod");

}  // namespace

TFDoadores::TFDoadores(TTab& tab, QWidget* parent) : RegisterScreen(parent), tab_(tab) {
    setObjectName(QStringLiteral("FDoadores"));
    setWindowTitle(QStringLiteral("Doadores"));

    // The lists first: opening the donors opens their lookups' tables, and
    // those would then pass for open before this screen came.
    for (Dataset* shared :
         {tab.TbSexo, tab.TbBairro, tab.TbCidade, tab.TbCongreg, tab.TbMinisterio})
        useShared(shared);
    TbDoador = new Dataset(tab.db(), this);
    TbDoador->setTable(QStringLiteral("Doador"));
    TbDoador->setOrder(kNome);
    TbDoador->addLookup(QStringLiteral("Gongrega_cao"), QStringLiteral("CdCongreg"), tab.TbCongreg,
                        kCod, kNome);
    TbDoador->addLookup(QStringLiteral("U_F"), QStringLiteral("CdCidade"), tab.TbCidade, kCod,
                        QStringLiteral("UF"));
    useOwn(TbDoador);
    // The entry screens' donor lists (active donors) follow what was done here.
    refreshWhenLeaving(tab.TbDoador);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    body()->addWidget(PageControl1, 1);
    auto* cadastro = new QWidget;
    cadastro->setObjectName(QStringLiteral("TabCadastro"));
    auto* cadastroLayout = new QVBoxLayout(cadastro);
    auto* lista = new QWidget;
    lista->setObjectName(QStringLiteral("TabLista"));
    auto* listaLayout = new QVBoxLayout(lista);
    PageControl1->addTab(cadastro, QStringLiteral("Cadastro"));
    PageControl1->addTab(lista, QStringLiteral("Lista"));

    RegisterArea* area = addArea(TbDoador);
    cadastroLayout->addWidget(area);

    PanelTotal = new QLabel;
    PanelTotal->setObjectName(QStringLiteral("PanelTotal"));
    PanelTotal->setFrameShape(QFrame::Panel);
    PanelTotal->setFrameShadow(QFrame::Sunken);
    area->addRow(QString(), PanelTotal);
    CmbConsulta = new RecordSearch(TbDoador, kCod, kNome);
    CmbConsulta->setObjectName(QStringLiteral("CmbConsulta"));
    area->addRow(QStringLiteral("Consulta"), CmbConsulta);

    area->addShown(QStringLiteral("Cod"), kCod);
    area->addText(QStringLiteral("Nome"), kNome);
    area->addDate(QStringLiteral("Data Nasc"), QStringLiteral("DataNasc"));
    area->addText(QStringLiteral("Endereço"), QStringLiteral("Endereco"));
    area->addChoice(
        QStringLiteral("Bairro +"), QStringLiteral("CdBairro"),
        Choice(tab.TbBairro).opening([&tab](QWidget* p) { openBairroRegister(tab, p); }));
    area->addChoice(
        QStringLiteral("Cidade +"), QStringLiteral("CdCidade"),
        Choice(tab.TbCidade).opening([&tab](QWidget* p) { openCidadeRegister(tab, p); }));
    area->addShown(QStringLiteral("UF"), QStringLiteral("U_F"));
    area->addText(QStringLiteral("Cep"), QStringLiteral("Cep"));
    area->addText(QStringLiteral("Fone"), QStringLiteral("Fone"));
    area->addText(QStringLiteral("Celular"), QStringLiteral("Celular"));
    area->addText(QStringLiteral("E-mail"), QStringLiteral("Email"));
    area->addChoice(
        QStringLiteral("Congregação +"), QStringLiteral("CdCongreg"),
        Choice(tab.TbCongreg).withCode(QStringLiteral("Id")).opening([&tab](QWidget* p) {
            openCongregRegister(tab, p);
        }));
    area->addChoice(
        QStringLiteral("Função Eclesiástica +"), QStringLiteral("CdMinisterio"),
        Choice(tab.TbMinisterio).withCode(QStringLiteral("Id")).opening([&tab](QWidget* p) {
            openMinisterioRegister(tab, p);
        }));
    markInvalidCpf(area->addText(QStringLiteral("CPF"), QStringLiteral("CPF")));
    area->addText(QStringLiteral("RG"), QStringLiteral("RG"));
    area->addText(QStringLiteral("Nosso Nº"), QStringLiteral("NossoNr"));
    area->addText(QStringLiteral("Observações"), QStringLiteral("Obs"));
    area->addChoice(QStringLiteral("Sexo"), QStringLiteral("CdSexo"), Choice(tab.TbSexo));
    area->addCheck(QStringLiteral("Ativo"), QStringLiteral("Ativo"));

    area->setNewRowValue(QStringLiteral("Ativo"), true);
    // Twenty-odd rows: packed close, so the register fits a 768-pixel screen.
    if (auto* rows = area->findChild<QFormLayout*>())
        rows->setVerticalSpacing(2);
    area->setMinimumWidth(420);
    // DiaAniv and the duplicate test come first, then the required fields.
    area->beforeSave(&prepareDonorForSave, Desktop::Kind::Warning);
    area->require(kNome);
    area->require(QStringLiteral("CdCongreg"),
                  Dataset::requiredMessage(QStringLiteral("Congregação")));
    area->require(QStringLiteral("CdMinisterio"),
                  Dataset::requiredMessage(QStringLiteral("Função Eclesiástica")));
    area->afterSave([this](Dataset&) { showTotal(); });
    area->setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                       DbNavigator::Edit | DbNavigator::Post | DbNavigator::Cancel);

    // "Lista": every donor in name order, found by the first letters.
    DBGrid1 = area->setList({kCod, kNome, QStringLiteral("DataNasc"), QStringLiteral("Fone"),
                             QStringLiteral("Celular")});
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    area->table()->setCaption(kCod, QStringLiteral("Código"));
    area->table()->setCaption(QStringLiteral("DataNasc"), QStringLiteral("Data Nasc."));
    listaLayout->addWidget(DBGrid1, 1);
    auto* find = new QFormLayout;
    EdtLocalizar = new QLineEdit(lista);
    EdtLocalizar->setObjectName(QStringLiteral("EdtLocalizar"));
    find->addRow(QStringLiteral("Localizar"), EdtLocalizar);
    listaLayout->addLayout(find);
    connect(EdtLocalizar, &QLineEdit::textChanged, this, &TFDoadores::EdtLocalizarChange);
    bindStateButtons(TbDoador, {CmbConsulta, EdtLocalizar}, {});

    setTools(Exit);
    ToolLista = addTool(QStringLiteral("Lista de Doadores"), [this] { ToolListaClick(); });
    ToolLista->setObjectName(QStringLiteral("ToolLista"));
    ToolLista->setIcon(standardIcon(QStyle::SP_FileDialogContentsView));
    // Importing a register from elsewhere is not offered.
    ToolImportar = addTool(
        QStringLiteral("Importar Cadastro"), [] {}, false);
    ToolImportar->setObjectName(QStringLiteral("ToolImportar"));
    ToolImportar->setIcon(standardIcon(QStyle::SP_DialogOpenButton));
    ToolImportar->setEnabled(false);

    // The donor registered last is the one on show first.
    attempt([this] {
        const QVariant last = lastDonorCod(tab_.db());
        if (!last.isNull())
            TbDoador->locate(kCod, last);
    });
    showTotal();
}

// TbDoador gets no filter on Ativo here, so inactive donors are counted too.
void TFDoadores::showTotal() {
    PanelTotal->setText(QStringLiteral("Total de Doadores: %1").arg(TbDoador->recordCount()));
}

void TFDoadores::ToolListaClick() {
    auto report = donorListReport(*TbDoador, treasuryChurch(*tab_.TbZelvara));
    desktop().preview(*report, this);
}

void TFDoadores::EdtLocalizarChange(const QString& text) {
    // Moving to another row would disturb the one being typed, so text entered outside Browse is
    // ignored. The search is not made up for later: it runs again at the next change of the text.
    if (TbDoador->state() != Dataset::State::Browse)
        return;
    // The lambda holds text by reference, which is valid only during this call; it must not be
    // kept to run later.
    attempt([this, &text] { TbDoador->locate(kNome, text, true, true); });
}
