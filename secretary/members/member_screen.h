#pragma once

#include "members/member_links.h"
#include "members/member_rules.h"
#include "ui/screen.h"

#include <QPointer>

class DatasetJump;
class DbDateEdit;
class DbGrid;
class DbLabel;
class DbLineEdit;
class DbLookupCombo;
class DbMemo;
class DbNavigator;
class DbPicture;
class MemberFamilyView;
class MemberMinistries;
class MemberNetworks;
class MemberRegister;
class QAction;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolBar;
class QToolButton;
class TTab;

// "Cadastro de Membros": the members browsed, added and changed over seven
// tabs, with the photo, ministries, social networks, family and history of
// each, the dead archive, and the quick ways to other members.
class TFCadMem : public Screen, public MemberRegisterLink {
    Q_OBJECT
public:
    explicit TFCadMem(TTab& tab, QWidget* parent = nullptr);
    ~TFCadMem() override;

    MemberRegister& members() const { return *members_; }
    MemberMinistries& ministries() const { return *ministries_; }
    MemberNetworks& networks() const { return *networks_; }
    MemberFamilyView& familyView() const { return *family_; }

    // The search screen's "OK": the member becomes current when the view
    // holds it (a member of the dead archive does not, while current
    // members are shown).
    bool GoToMember(const QVariant& registro) override;
    // The visitor register's "Transf Dados" for the member being added.
    void TransferVisitor(const memberrules::VisitorData& visitor);
    // "Copiar Dados" of "Copiar Endereço".
    void CopyAddress(const memberrules::AddressData& address) override;
    // Shown in "Nome" and the status bar while a member is being added.
    static QString visitorKeyHint();

    // Tabs, in their order.
    enum Page { General, Personal, Church, Ministries, Family, History, List };

    QToolBar* ToolBar;
    QAction* ToolNovo;
    QAction* ToolCancelar;
    QAction* ToolSalvar;
    QAction* ToolTabelas;
    QAction* ToolPesquisar;
    QAction* ToolImprimir;
    QAction* ToolSair;
    QMenu* MenuTabelas;
    QMenu* MenuImprimir;

    DbLabel* LblNome;
    QTabWidget* PageControl;
    DbPicture* ImgFoto;
    QPushButton* BtnInserirFoto;
    QPushButton* BtnLimparFoto;
    QLabel* LblAniversario;
    QLabel* LblFone;
    QLabel* LblCelular;
    QCheckBox* CbArquivoMorto;
    QLabel* PnlQuantidade;
    DbNavigator* Navegador;
    DatasetJump* CmbPesquisa;
    QPushButton* BtnOrdemAlfabetica;
    QPushButton* BtnOrdemNumerica;

    QLineEdit* EdtIdade;
    DbDateEdit* EdtDataNascimento;
    DbDateEdit* EdtDataCasamento;
    DbLookupCombo* CmbSituacao1;  // tab 1
    DbLookupCombo* CmbSituacao3;  // tab 3, the same field
    DbLookupCombo* CmbSituacao2;
    DbLookupCombo* CmbCredencial;
    DbLookupCombo* CmbFuncao1;
    DbLookupCombo* CmbFuncao2;
    QPushButton* BtnLimparCredencial;

    DbGrid* GridRedes;
    DbNavigator* NavRedes;
    QToolButton* BtnExcluirRede;
    QPushButton* BtnAcessar;

    DbGrid* GridMinisterios;
    QRadioButton* RbAtuais;
    QRadioButton* RbAnteriores;
    DbLookupCombo* CmbMinFuncao1;
    DbLookupCombo* CmbMinFuncao2;
    DbNavigator* NavMinisterios;
    QToolButton* BtnExcluirMinisterio;
    QPushButton* BtnFuncaoCredencial;

    QLabel* LblLider;
    DbGrid* GridFamilia;
    DbGrid* GridOutros;
    DbPicture* ImgFotoFamilia;
    QPushButton* BtnFamilias;

    DbMemo* MemHistorico;
    DbGrid* GridLista;

    // Handlers.
    void ToolNovoClick();
    void ToolCancelarClick();
    // False when the member stays in editing (a check refused it).
    bool ToolSalvarClick();
    void ToolPesquisarClick();
    void ToolImprimirFichaClick();
    void ToolImprimirListaClick();
    void BtnInserirFotoClick();
    void BtnLimparFotoClick();
    void CbArquivoMortoClick();
    void BtnOrdemAlfabeticaClick();
    void BtnOrdemNumericaClick();
    void PageControlChange(int page);
    void BtnLimparCredencialClick();
    void BtnAcessarClick();
    void BtnFuncaoCredencialClick();
    void BtnFamiliasClick();
    void LblEnderecoClick();
    void LblCepClick();
    void LblReligiaoClick();

protected:
    bool queryClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // "Novo registro" (reuseFree) or the Insert key's blank row.
    void startNewMember(bool reuseFree);
    // Building (member_screen_tabs.cpp).
    QWidget* buildGeneralTab();
    QWidget* buildPersonalTab();
    QWidget* buildChurchTab();
    QWidget* buildMinistriesTab();
    QWidget* buildFamilyTab();
    QWidget* buildHistoryTab();
    QWidget* buildListTab();
    void buildToolBar();
    QWidget* buildLeftColumn();
    QWidget* nextPageButton(QWidget* page);
    QWidget* caption(const QString& text, const QString& screenId = QString());
    QWidget* caption(const QString& text, void (TFCadMem::*onClick)());
    DbLineEdit* lineEdit(const QString& field, Dataset* dataset = nullptr);
    DbDateEdit* dateEdit(const QString& field, Dataset* dataset = nullptr);
    DbLookupCombo* lookup(const QString& field, Dataset* list, Dataset* dataset = nullptr,
                          const QString& objectName = QString());

    void MemberChange();
    void MemberValueChange(int field);
    void showAge();
    void showPhoto();
    void showCounter();
    void colourName();
    void checkDateOnExit(DbDateEdit* edit);
    void SituacaoPrincipalChange();
    void CredencialChange();
    void FuncaoPrincipalChange(const QString& subField, Dataset* row);
    void SubFuncaoChange(DbLookupCombo* main, const QString& mainField, const QString& subField,
                         Dataset* row);
    void narrowList(QObject* combo, bool narrow);
    void removeDetailRow(Dataset* dataset);
    void GridFamiliaChange();
    void openScreen(const QString& id);
    void showNotice(const MemberNotice& notice);

    TTab& tab_;
    MemberRegister* members_;
    MemberMinistries* ministries_;
    MemberNetworks* networks_;
    MemberFamilyView* family_;
    Dataset* subFunctions_;     // credential group
    Dataset* minSubFunctions_;  // ministries tab
    Dataset* situations_;
    int previousPage_ = General;
    bool changingPage_ = false;
};
