#pragma once

#include "members/member_links.h"
#include "ui/screen.h"

class DbGrid;
class DbLabel;
class MemberSearch;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TTab;

// "Consulta de Membros": members found by a text in one of their columns,
// the dead archive included; "OK" shows the one selected in the member
// register.
class TFConsMembros : public Screen, public MemberSearchLink {
    Q_OBJECT
public:
    explicit TFConsMembros(TTab& tab, QWidget* parent = nullptr);
    ~TFConsMembros() override;

    MemberSearch& search() const { return *search_; }
    // "OK" and "Novo" show only when the member register opened this screen.
    void showRegisterButtons(bool show) override;

    QComboBox* CmbCampo;
    QLineEdit* EdtTexto;
    QRadioButton* RbContenha;
    QRadioButton* RbPrimeiraLetra;
    QRadioButton* RbUltimaLetra;
    QRadioButton* RbExatamente;
    QPushButton* BtnPesquisa;
    QPushButton* BtnOk;
    QPushButton* BtnNovo;
    QLabel* PnlQuantidade;
    DbLabel* LblNome;
    DbGrid* Grid;

    void BtnPesquisaClick();
    void BtnOkClick();
    void BtnNovoClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCounter(int count);

    TTab& tab_;
    MemberSearch* search_;
};
