// The registers that differ from the common way only in their fields and a
// rule or two.

#include "registers/campo_rules.h"
#include "registers/register_openers.h"
#include "registers/registers.h"

#include "database/tab.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"

#include <QLabel>

namespace {

const QString kNome = QStringLiteral("Nome");
const QString kAtivo = QStringLiteral("Ativo");
const QString kCod = QStringLiteral("Cod");

}  // namespace

TFBairro::TFBairro(TTab& tab, QWidget* parent) : RegisterScreen(parent) {
    setObjectName(QStringLiteral("FBairro"));
    setWindowTitle(QStringLiteral("Cadastro de Bairros"));
    RegisterArea* area = addArea(tab.TbBairro);
    area->addText(QStringLiteral("Nome"), kNome);
    area->require(kNome);
    area->setNavigator();
    area->setList({kNome});
    setInsertKeyStartsNew(true);
}

TFCidade::TFCidade(TTab& tab, QWidget* parent) : RegisterScreen(parent) {
    setObjectName(QStringLiteral("FCidade"));
    setWindowTitle(QStringLiteral("Cadastro de Cidades"));
    RegisterArea* area = addArea(tab.TbCidade);
    area->addText(QStringLiteral("Cidade"), kNome);
    area->addText(QStringLiteral("UF"), QStringLiteral("UF"))->setUpperCase(true);
    area->require(kNome);
    area->setNavigator();
    area->setList({kNome, QStringLiteral("UF")});
    setInsertKeyStartsNew(true);
}

TFMinisterios::TFMinisterios(TTab& tab, QWidget* parent) : RegisterScreen(parent) {
    setObjectName(QStringLiteral("FMinisterios"));
    setWindowTitle(QStringLiteral("Função Eclesiástica"));
    RegisterArea* area = addArea(tab.TbMinisterio);
    area->addText(QStringLiteral("Função"), kNome);
    area->addCheck(QStringLiteral("Ativo"), kAtivo);
    area->require(kNome);
    area->setNewRowValue(kAtivo, true);
    area->setNavigator();
    area->setList({kNome});
}

TFCampo::TFCampo(TTab& tab, QWidget* parent) : RegisterScreen(parent) {
    setObjectName(QStringLiteral("FCampo"));
    setWindowTitle(QStringLiteral("Campo / Distrito"));
    RegisterArea* area = addArea(tab.TbCampo);
    area->addText(QStringLiteral("Nome"), kNome);
    area->require(kNome, campoNameMissingMessage());
    area->beforeSave([](Dataset& campo) {
        const QVariant own =
            campo.state() == Dataset::State::Insert ? QVariant() : campo.value(kCod);
        checkCampoName(campo.database(), campo.text(kNome), own);
    });
    area->setFocusOnNew(false);
    area->setNavigator();
    area->table()->setCaption(kCod, QStringLiteral("Código"));
    area->setList({kCod, kNome});
    // Leaving drops a pending change without a question; no keys of its own.
    setAskToSave(false);
    setKeyHandling(false);
}

TFCongreg::TFCongreg(TTab& tab, QWidget* parent) : RegisterScreen(parent), tab_(tab) {
    setObjectName(QStringLiteral("FCongreg"));
    setWindowTitle(QStringLiteral("Congregações"));
    useShared(tab.TbCampo);
    tab.TbCongreg->setCaption(QStringLiteral("k_Campo"), QStringLiteral("Campo"));
    RegisterArea* area = addArea(tab.TbCongreg);
    area->addText(QStringLiteral("Congregação"), kNome);
    area->addChoice(QStringLiteral("Campo / Distrito +"), QStringLiteral("CdCampo"),
                    Choice(tab.TbCampo).opening([&tab](QWidget* p) { openCampoRegister(tab, p); }));
    area->addCheck(QStringLiteral("Ativo"), kAtivo);
    area->trimBeforeSave(kNome);
    area->require(kNome, QStringLiteral("Preencha o campo Congregação!"));
    area->setNewRowValue(kAtivo, true);
    area->afterSave([this](Dataset&) { showTotal(); });
    PanelTotal = new QLabel(this);
    PanelTotal->setObjectName(QStringLiteral("PanelTotal"));
    PanelTotal->setFrameShape(QFrame::Panel);
    PanelTotal->setFrameShadow(QFrame::Sunken);
    area->addRow(QString(), PanelTotal);
    area->setNavigator();
    area->table()->setCaption(kCod, QStringLiteral("Código"));
    area->setList({kCod, kNome, QStringLiteral("k_Campo")});
    showTotal();
}

void TFCongreg::showTotal() {
    PanelTotal->setText(
        QStringLiteral("Total de Congregações: %1").arg(tab_.TbCongreg->recordCount()));
}

TFOfertas::TFOfertas(TTab& tab, QWidget* parent) : RegisterScreen(parent) {
    setObjectName(QStringLiteral("FOfertas"));
    setWindowTitle(QStringLiteral("Cadastro de Ofertas"));
    Dataset* offers = tab.TbOferta;
    RegisterArea* area = addArea(offers);
    area->addText(QStringLiteral("Oferta"), kNome);
    area->addCheck(QStringLiteral("Ativo"), kAtivo);
    area->require(kNome);
    area->setNewRowValue(kAtivo, true);
    area->setNavigator();
    offers->setCaption(kCod, QStringLiteral("Código"));
    DbGrid* list = area->setList({kCod, kNome});
    // An inactive kind stays listed, in red, so nobody adds it a second time.
    list->setRowTextColor([offers](int row) {
        const QVariant active = offers->valueAt(row, offers->fieldIndex(kAtivo));
        return active.toBool() ? QColor() : QColor(Qt::red);
    });
}

TFFormaPgto::TFFormaPgto(TTab& tab, QWidget* parent) : RegisterScreen(parent) {
    setObjectName(QStringLiteral("FFormaPgto"));
    setWindowTitle(QStringLiteral("Forma Pagto / Recto"));
    RegisterArea* area = addArea(tab.TbFormaPgto);
    area->addText(QStringLiteral("Nome"), kNome);
    area->require(kNome);
    area->setNavigator();
    area->setList({kNome});
}

TFFornecedorAtividade::TFFornecedorAtividade(TTab& tab, QWidget* parent) : RegisterScreen(parent) {
    setObjectName(QStringLiteral("FFornecedorAtividade"));
    setWindowTitle(QStringLiteral("Atividade Fornecedor"));
    RegisterArea* area = addArea(tab.TbFornecAtiv);
    area->addText(QStringLiteral("Nome"), kNome);
    area->require(kNome);
    area->setNavigator();
    area->table()->setCaption(kCod, QStringLiteral("Código"));
    area->setList({kCod, kNome});
    setToolsAlwaysEnabled(true);
    setAskToSave(false);
}
