#pragma once

#include "contacts/contact_search.h"
#include "register/register_screen.h"
#include "report/church_identity.h"

#include <QString>

class Database;
class Dataset;
class DbGrid;
class DbLookupCombo;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// What sets one contact book apart from the other: its table, its lists and
// registers, and the few habits of each program.
struct ContactBookSetup {
    QString table;          // "Fornec", "Contatos"
    QString activityTable;  // "FornecAtividade", "ContatosAtiv": read when the screen opens
    // The neighbourhood and city lists; null: the screen reads its own.
    Dataset* bairros = nullptr;
    Dataset* cidades = nullptr;
    // What the captions "Bairro +", "Cidade +" and "Atividade +" open (none: plain captions).
    RegisterOpener openBairro;
    RegisterOpener openCidade;
    RegisterOpener openActivity;
    // The name of the state shown beside the city ("UF_Est", "U_F").
    QString stateLookup = QStringLiteral("U_F");
    // A new contact gets "DataCadastro" = now, shown on "Cadastro".
    bool withRegistrationDate = false;
    // Counters ("Quantidade de Registros") on the tabs.
    bool withCounters = false;
    // "Obs" among the general search's columns.
    bool obsInGeneralList = true;
    // The report's page heading: the church, the secretary's or the treasury's header.
    ChurchIdentity church;
    bool secretaryHeader = false;
};

// The contact book of both programs ("Agenda: Contatos / Fornecedores",
// "Agenda de Contatos"): contacts registered and corrected on "Cadastro",
// found by one of eight columns on "Consulta Geral" or by activity on
// "Consulta por Atividades", listed on "Lista", and printed as
// "Contatos / Fornecedores".
class ContactBookScreen : public RegisterScreen {
    Q_OBJECT
public:
    ContactBookScreen(Database& db, const ContactBookSetup& setup, QWidget* parent = nullptr);

    Dataset* contacts() const { return TbContatos; }
    Dataset* generalResults() const { return QryGeral; }
    Dataset* activityResults() const { return QryAtividade; }

    // --- handlers -----------------------------------------------------------
    void BtnPesquisaClick();
    void CmbAtividadesChange();
    void BtnCadastroGeralClick();
    void BtnCadastroAtividadeClick();
    void BtnCadastroListaClick();
    void ToolRelatorioClick();

    QTabWidget* PageControl1 = nullptr;
    QLineEdit* EdtPesquisa = nullptr;
    QComboBox* CmbColuna = nullptr;
    QButtonGroup* RgForma = nullptr;
    DbLookupCombo* CmbAtividades = nullptr;
    DbGrid* GridGeral = nullptr;
    DbGrid* GridAtividade = nullptr;
    DbGrid* GridLista = nullptr;

private:
    void showFromResult(Dataset* results);
    void showCounters();

    Database& db_;
    ContactBookSetup setup_;
    Dataset* TbContatos = nullptr;
    Dataset* TbAtividade = nullptr;
    Dataset* QryGeral = nullptr;
    Dataset* QryAtividade = nullptr;
    QLabel* CountCadastro = nullptr;
    QLabel* CountGeral = nullptr;
    QLabel* CountAtividade = nullptr;
    QLabel* CountLista = nullptr;
};
