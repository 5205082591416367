#include "contacts/contact_book_screen.h"

#include "data/database.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "register/record_search.h"
#include "report/dataset_report_source.h"
#include "report/list_report_builder.h"
#include "ui/db_grid.h"
#include "ui/db_line_edit.h"
#include "ui/db_lookup_combo.h"
#include "ui/db_memo.h"
#include "ui/desktop.h"
#include "ui/standard_icons.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kCod = QStringLiteral("Cod");
const QString kNome = QStringLiteral("Nome");

QLabel* counterLabel(QWidget* parent, const QString& name) {
    // The starting text has the same three-digit shape that the counts are written in later.
    auto* label = new QLabel(QStringLiteral("000"), parent);
    label->setObjectName(name);
    label->setToolTip(QStringLiteral("Quantidade de Registros"));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

QPushButton* cadastroButton(QWidget* parent, const QString& name) {
    auto* button = new QPushButton(QStringLiteral("Cadastro"), parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

ContactBookScreen::ContactBookScreen(Database& db, const ContactBookSetup& setup, QWidget* parent)
    : RegisterScreen(parent), db_(db), setup_(setup) {
    // Shared lists first: opening the contacts opens their lookups' tables.
    Dataset* bairros = setup_.bairros;
    Dataset* cidades = setup_.cidades;
    if (bairros) {
        useShared(bairros);
    } else {
        bairros = new Dataset(db_, this);
        bairros->setTable(QStringLiteral("Bairro"));
        bairros->setOrder(kNome);
        useOwn(bairros);
    }
    if (cidades) {
        useShared(cidades);
    } else {
        cidades = new Dataset(db_, this);
        cidades->setTable(QStringLiteral("Cidade"));
        cidades->setOrder(kNome);
        useOwn(cidades);
    }
    // The activities are read once: one added meanwhile is offered the next time.
    TbAtividade = new Dataset(db_, this);
    TbAtividade->setTable(setup_.activityTable);
    TbAtividade->setOrder(kNome);
    useOwn(TbAtividade);

    TbContatos = new Dataset(db_, this);
    TbContatos->setTable(setup_.table);
    TbContatos->setOrder(kNome);
    // The state comes from the city: CdCidade is matched with Cod in cidades, and the UF of that
    // row appears under the name held in stateLookup. That is why cidades has to be ready before
    // this call.
    TbContatos->addLookup(setup_.stateLookup, QStringLiteral("CdCidade"), cidades, kCod,
                          QStringLiteral("UF"));
    useOwn(TbContatos);

    const auto resultList = [this](const QString& name) {
        auto* results = new Dataset(db_, this);
        results->setObjectName(name);
        results->setTable(setup_.table);
        // No row meets this condition, so both result grids start empty until a search puts a real
        // filter in its place.
        results->setFilter(QStringLiteral("1 = 0"));
        results->setOrder(kNome);
        useOwn(results);
        return results;
    };
    QryGeral = resultList(QStringLiteral("QryGeral"));
    QryAtividade = resultList(QStringLiteral("QryAtividade"));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    body()->addWidget(PageControl1, 1);

    // ---- "Cadastro"
    auto* cadastro = new QWidget;
    cadastro->setObjectName(QStringLiteral("TabCadastro"));
    auto* cadastroLayout = new QVBoxLayout(cadastro);
    PageControl1->addTab(cadastro, QStringLiteral("Cadastro"));
    RegisterArea* area = addArea(TbContatos);
    cadastroLayout->addWidget(area);
    auto* pesquisa = new RecordSearch(TbContatos, kCod, kNome);
    pesquisa->setObjectName(QStringLiteral("CmbPesquisa"));
    pesquisa->setMaxVisibleItems(21);
    area->addRow(QStringLiteral("Pesquisa"), pesquisa);
    // Without counters the labels are not created, which is why the code that writes a count tests
    // the pointer first. The same holds for the other three tabs.
    if (setup_.withCounters) {
        CountCadastro = counterLabel(cadastro, QStringLiteral("CountCadastro"));
        area->addRow(QString(), CountCadastro);
    }
    area->addShown(QStringLiteral("Cod"), kCod);
    area->addText(QStringLiteral("Nome"), kNome);
    area->addText(QStringLiteral("Contato"), QStringLiteral("Contato"));
    area->addText(QStringLiteral("Endereco"), QStringLiteral("Endereco"));
    area->addChoice(QStringLiteral("Bairro +"), QStringLiteral("CdBairro"),
                    Choice(bairros).opening(setup_.openBairro));
    area->addChoice(QStringLiteral("Cidade +"), QStringLiteral("CdCidade"),
                    Choice(cidades).opening(setup_.openCidade));
    area->addShown(QStringLiteral("UF"), setup_.stateLookup);
    area->addText(QStringLiteral("CEP"), QStringLiteral("Cep"));
    // Phones, addresses on the net and the rest in a column of their own.
    area->startNextColumn();
    area->addText(QStringLiteral("Fone 1"), QStringLiteral("Fone1"));
    area->addText(QStringLiteral("Fone 2"), QStringLiteral("Fone2"));
    area->addText(QStringLiteral("Celular"), QStringLiteral("Celular"));
    area->addText(QStringLiteral("Email"), QStringLiteral("Email"));
    area->addText(QStringLiteral("HomePage"), QStringLiteral("HomePage"));
    area->addText(QStringLiteral("Serviços"), QStringLiteral("Servicos"));
    area->addChoice(QStringLiteral("Atividade +"), QStringLiteral("CdAtividade"),
                    Choice(TbAtividade).opening(setup_.openActivity));
    auto* obs = new DbMemo;
    obs->setObjectName(QStringLiteral("EdtObs"));
    obs->bind(TbContatos, QStringLiteral("Obs"));
    obs->setMaximumHeight(70);
    area->addRow(QStringLiteral("Obs"), obs);
    if (setup_.withRegistrationDate) {
        area->addShown(QStringLiteral("DataCadastro"), QStringLiteral("DataCadastro"));
        area->onNewRow([](Dataset& row) {
            // The time comes from this workstation's clock when the row is started, not when it is
            // saved.
            row.setValue(QStringLiteral("DataCadastro"), QDateTime::currentDateTime());
        });
    }
    // A new row is filled in on the form, so the form is brought to the front. Index 0 is used for
    // it here and in the handlers below, so "Cadastro" must remain the first tab added.
    area->onNewRow([this](Dataset&) { PageControl1->setCurrentIndex(0); });
    // Saving a new contact changes the number of rows in TbContatos, so its counters are written
    // again.
    area->afterSave([this](Dataset&) { showCounters(); });
    area->setNavigator(DbNavigator::Buttons(DbNavigator::kMoveButtons) | DbNavigator::Insert |
                       DbNavigator::Delete | DbNavigator::Edit | DbNavigator::Post |
                       DbNavigator::Cancel);

    // ---- "Consulta Geral"
    auto* geral = new QWidget;
    geral->setObjectName(QStringLiteral("TabConsultaGeral"));
    auto* geralLayout = new QVBoxLayout(geral);
    PageControl1->addTab(geral, QStringLiteral("Consulta Geral"));
    auto* choices = new QHBoxLayout;
    EdtPesquisa = new QLineEdit(geral);
    EdtPesquisa->setObjectName(QStringLiteral("EdtPesquisa"));
    // Typed in capitals, as the book has always been searched.
    connect(EdtPesquisa, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setText() sends the cursor to the end, so its position is kept and put back; otherwise a
        // letter typed in the middle of a word would throw the cursor out of place. setText() does
        // not emit textEdited, so this handler does not call itself.
        const int at = EdtPesquisa->cursorPosition();
        EdtPesquisa->setText(text.toUpper());
        EdtPesquisa->setCursorPosition(at);
    });
    CmbColuna = new QComboBox(geral);
    CmbColuna->setObjectName(QStringLiteral("CmbColuna"));
    // The search receives the chosen entry as text, not as an index, so these captions also serve
    // as the names by which a column is picked.
    CmbColuna->addItems(contactSearchColumns());
    auto* forma = new QGroupBox(QStringLiteral(" Forma de Pesquisa "), geral);
    forma->setObjectName(QStringLiteral("RgForma"));
    auto* formaLayout = new QHBoxLayout(forma);
    RgForma = new QButtonGroup(this);
    const QStringList forms = contactSearchFormCaptions();
    for (int i = 0; i < forms.size(); ++i) {
        auto* radio = new QRadioButton(forms.at(i), forma);
        radio->setObjectName(QStringLiteral("RbForma%1").arg(i));
        // The id is the caption's position in the list, and BtnPesquisaClick() casts it to
        // ContactSearchForm. The captions and the enum values must therefore keep the same order.
        RgForma->addButton(radio, i);
        formaLayout->addWidget(radio);
    }
    // A form is chosen from the start, so a search can be run at once. The caption list must not
    // be empty, or there would be no button 0.
    RgForma->button(0)->setChecked(true);
    auto* btnPesquisa = new QPushButton(QStringLiteral("Pesquisa"), geral);
    btnPesquisa->setObjectName(QStringLiteral("BtnPesquisa"));
    connect(btnPesquisa, &QPushButton::clicked, this, &ContactBookScreen::BtnPesquisaClick);
    choices->addWidget(EdtPesquisa, 1);
    choices->addWidget(CmbColuna);
    choices->addWidget(forma);
    choices->addWidget(btnPesquisa);
    geralLayout->addLayout(choices);
    // Shared by both result grids. The activity grid always adds Obs at the end, the general one
    // only when the setup asks for it.
    QStringList resultColumns = {kCod,
                                 kNome,
                                 QStringLiteral("Contato"),
                                 QStringLiteral("Endereco"),
                                 QStringLiteral("Cep"),
                                 QStringLiteral("Fone1"),
                                 QStringLiteral("Fone2"),
                                 QStringLiteral("Celular"),
                                 QStringLiteral("Email"),
                                 QStringLiteral("HomePage"),
                                 QStringLiteral("Servicos")};
    GridGeral = new DbGrid(geral);
    GridGeral->setObjectName(QStringLiteral("GridGeral"));
    GridGeral->bind(QryGeral, setup_.obsInGeneralList
                                  ? resultColumns + QStringList{QStringLiteral("Obs")}
                                  : resultColumns);
    geralLayout->addWidget(GridGeral, 1);
    auto* geralFoot = new QHBoxLayout;
    if (setup_.withCounters) {
        CountGeral = counterLabel(geral, QStringLiteral("CountGeral"));
        geralFoot->addWidget(CountGeral);
    }
    geralFoot->addStretch(1);
    QPushButton* cadGeral = cadastroButton(geral, QStringLiteral("BtnCadastroGeral"));
    connect(cadGeral, &QPushButton::clicked, this, &ContactBookScreen::BtnCadastroGeralClick);
    geralFoot->addWidget(cadGeral);
    geralLayout->addLayout(geralFoot);

    // ---- "Consulta por Atividades"
    auto* porAtividade = new QWidget;
    porAtividade->setObjectName(QStringLiteral("TabConsultaAtividade"));
    auto* atividadeLayout = new QVBoxLayout(porAtividade);
    PageControl1->addTab(porAtividade, QStringLiteral("Consulta por Atividades"));
    auto* atividadeForm = new QFormLayout;
    CmbAtividades = new DbLookupCombo(porAtividade);
    CmbAtividades->setObjectName(QStringLiteral("CmbAtividades"));
    CmbAtividades->setListSource(TbAtividade, kCod, kNome);
    // A null key means that no activity is chosen yet, and the grid below stays empty until one is
    // picked.
    CmbAtividades->setKey(QVariant());
    connect(CmbAtividades, &DbLookupCombo::keyPicked, this,
            &ContactBookScreen::CmbAtividadesChange);
    atividadeForm->addRow(QStringLiteral("Atividades"), CmbAtividades);
    atividadeLayout->addLayout(atividadeForm);
    GridAtividade = new DbGrid(porAtividade);
    GridAtividade->setObjectName(QStringLiteral("GridAtividade"));
    GridAtividade->bind(QryAtividade, resultColumns + QStringList{QStringLiteral("Obs")});
    atividadeLayout->addWidget(GridAtividade, 1);
    auto* atividadeFoot = new QHBoxLayout;
    if (setup_.withCounters) {
        CountAtividade = counterLabel(porAtividade, QStringLiteral("CountAtividade"));
        atividadeFoot->addWidget(CountAtividade);
    }
    atividadeFoot->addStretch(1);
    QPushButton* cadAtividade =
        cadastroButton(porAtividade, QStringLiteral("BtnCadastroAtividade"));
    connect(cadAtividade, &QPushButton::clicked, this,
            &ContactBookScreen::BtnCadastroAtividadeClick);
    atividadeFoot->addWidget(cadAtividade);
    atividadeLayout->addLayout(atividadeFoot);

    // ---- "Lista": the register's own rows, so moving in it moves the contact.
    auto* lista = new QWidget;
    lista->setObjectName(QStringLiteral("TabLista"));
    auto* listaLayout = new QVBoxLayout(lista);
    PageControl1->addTab(lista, QStringLiteral("Lista"));
    GridLista = new DbGrid(lista);
    GridLista->setObjectName(QStringLiteral("GridLista"));
    // Bound to the register's dataset rather than to a result list, so this tab needs no search
    // and no lookup by Cod to reach the form.
    GridLista->bind(TbContatos, {kNome, QStringLiteral("Contato")});
    listaLayout->addWidget(GridLista, 1);
    auto* listaFoot = new QHBoxLayout;
    if (setup_.withCounters) {
        CountLista = counterLabel(lista, QStringLiteral("CountLista"));
        listaFoot->addWidget(CountLista);
    }
    listaFoot->addStretch(1);
    QPushButton* cadLista = cadastroButton(lista, QStringLiteral("BtnCadastroLista"));
    connect(cadLista, &QPushButton::clicked, this, &ContactBookScreen::BtnCadastroListaClick);
    listaFoot->addWidget(cadLista);
    listaLayout->addLayout(listaFoot);

    // The Exit tool has to exist before the report action can be placed in front of it below.
    setTools(Exit);
    QAction* report = addTool(QStringLiteral("Relatório"), [this] { ToolRelatorioClick(); });
    report->setObjectName(QStringLiteral("ToolRelatorio"));
    report->setIcon(standardIcon(QStyle::SP_FileDialogContentsView));
    // "Relatório" before "Sair".
    toolBar()->removeAction(report);
    toolBar()->insertAction(tool(Exit), report);

    // The contact registered last is the one on show first.
    attempt([this] {
        // The highest Cod is taken as the latest contact. MAX gives null on an empty table, and
        // then there is nothing to locate. The table name is joined into the text because SQL does
        // not accept a name as a bound parameter.
        const QVariant last =
            db_.scalar(QStringLiteral("SELECT MAX(Cod) FROM %1").arg(setup_.table));
        if (!last.isNull())
            TbContatos->locate(kCod, last);
    });
    showCounters();
}

// Writes the counts of the two tabs that show TbContatos, so both get the same number. Counts are
// padded to three digits: 7 becomes 007, while 1234 is written in full. The search tabs write
// their own counts after each query.
void ContactBookScreen::showCounters() {
    const auto show = [](QLabel* label, const Dataset* rows) {
        if (label)
            label->setText(QStringLiteral("%1").arg(rows->recordCount(), 3, 10, QLatin1Char('0')));
    };
    show(CountCadastro, TbContatos);
    show(CountLista, TbContatos);
}

void ContactBookScreen::BtnPesquisaClick() {
    ContactSearch search;
    search.column = CmbColuna->currentText();
    search.form = ContactSearchForm(qMax(0, RgForma->checkedId()));
    search.text = EdtPesquisa->text();
    attempt([this, &search] {
        const SqlCondition condition = contactSearchCondition(search);
        if (condition.isEmpty())
            return;  // an empty text leaves the list as it was
        QryGeral->setFilter(condition.text, condition.params);
        QryGeral->open();
        if (CountGeral)
            CountGeral->setText(
                QStringLiteral("%1").arg(QryGeral->recordCount(), 3, 10, QLatin1Char('0')));
    });
}

// Runs as soon as an activity is picked, without a search button. With a null key it returns
// early, and the grid and its count stay as they were.
void ContactBookScreen::CmbAtividadesChange() {
    const QVariant activity = CmbAtividades->key();
    if (activity.isNull())
        return;
    attempt([this, &activity] {
        // The key travels as a parameter, apart from the SQL text, so it needs no quoting whatever
        // its type.
        QryAtividade->setFilter(QStringLiteral("CdAtividade = ?"), {activity});
        QryAtividade->open();
        if (CountAtividade)
            CountAtividade->setText(
                QStringLiteral("%1").arg(QryAtividade->recordCount(), 3, 10, QLatin1Char('0')));
    });
}

// Brings the current row of a result list to the form. The result rows belong to another dataset,
// so only the Cod is carried over and looked up in TbContatos. With an empty or closed list the
// contact stays as it is and only the tab changes.
void ContactBookScreen::showFromResult(Dataset* results) {
    // A contact being edited must keep its row until it is saved or cancelled, so the form is
    // shown without moving to the result.
    if (TbContatos->isEditing()) {
        PageControl1->setCurrentIndex(0);
        return;
    }
    if (results->isOpen() && !results->isEmpty()) {
        const QVariant cod = results->value(kCod);
        attempt([this, &cod] {
            // A contact added at another workstation after this screen opened.
            if (!TbContatos->locate(kCod, cod)) {
                // Reads the contacts again and tries once more. If the Cod is still not found, for
                // example because the contact was deleted meanwhile, no message is given here and
                // the form comes up without it.
                TbContatos->refresh();
                TbContatos->locate(kCod, cod);
            }
        });
    }
    PageControl1->setCurrentIndex(0);
}

void ContactBookScreen::BtnCadastroGeralClick() {
    showFromResult(QryGeral);
}

void ContactBookScreen::BtnCadastroAtividadeClick() {
    showFromResult(QryAtividade);
}

void ContactBookScreen::BtnCadastroListaClick() {
    // The list moves TbContatos itself, so the form already stands on the chosen contact and only
    // the tab has to change.
    PageControl1->setCurrentIndex(0);
}

void ContactBookScreen::ToolRelatorioClick() {
    attempt([this] {
        // The report reads through a dataset of its own, so going through all the rows does not
        // move the contact on the form. No search filter is set on it: the whole table is printed
        // in order of name, whatever the result tabs show.
        Dataset rows(db_);
        rows.setTable(setup_.table);
        rows.setOrder(kNome);
        rows.open();
        ListReportBuilder builder(QStringLiteral("Contatos / Fornecedores"));
        if (setup_.secretaryHeader)
            builder.secretaryHeader(setup_.church);
        else
            builder.treasuryHeader(setup_.church);
        // The widths come to 62 + 40 + 29 + 29 + 29 = 189, a total to keep in mind when a column
        // is added or widened.
        builder.column(QStringLiteral("Nome"), kNome, 62)
            .column(QStringLiteral("Contato"), QStringLiteral("Contato"), 40)
            .column(QStringLiteral("Fone1"), QStringLiteral("Fone1"), 29)
            .column(QStringLiteral("Fone2"), QStringLiteral("Fone2"), 29)
            .column(QStringLiteral("Celular"), QStringLiteral("Celular"), 29);
        // The preview is modal: the rows outlive the report.
        DatasetReportSource source(rows);
        // Locals are destroyed in reverse order: the report goes first, then the source, and the
        // rows it was built on last. Keep the declarations in this order.
        auto report = builder.build(source);
        desktop().preview(*report, this);
    });
}
