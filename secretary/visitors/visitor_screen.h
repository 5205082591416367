#pragma once

#include <QVariant>

#include "visitors/mail_links.h"

#include "register/register_screen.h"

class DbGrid;
class DbLookupCombo;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TTab;

// "Cadastro de Visitas": the people who visit the church, who introduced
// them, their situation and their dated activities; e-mail to one visitor or
// to all of them in batches; a visitor handed to the member being added.
class TFVisitas : public RegisterScreen {
    Q_OBJECT
public:
    explicit TFVisitas(TTab& tab, QWidget* parent = nullptr);

    Dataset* visitors() const { return visitors_; }
    Dataset* activities() const { return activities_; }
    Dataset* emailList() const { return emails_; }

    QTabWidget* PageControl;
    QLabel* Contador;
    DbLookupCombo* CmbPesquisa;
    QPushButton* BtnTransfDados;
    QRadioButton* RbCodigo;
    QRadioButton* RbNome;
    QLineEdit* EdAssunto;
    QSpinBox* EdQtdEnvio;
    QLineEdit* EdEnviados;
    QLineEdit* EdListaEnvio;
    QPushButton* BtnEnviar;
    QPlainTextEdit* MemoEmails;
    QPushButton* BtnGerarLista;
    QAction* ToolEmail;
    QAction* ToolRelatorios;
    RegisterArea* activityArea = nullptr;

    void ToolEmailClick();
    void ToolRelatoriosClick();
    void BtnEnviarClick();
    void BtnGerarListaClick();
    void BtnTransfDadosClick();
    // Opened by the member register for a member being added.
    void offerTransfer();

    // "CEP +": the postal codes, offering their street to the visitor.
    void LblCepClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readLists();
    void showCount();

    TTab& tab_;
    Dataset* visitors_;
    Dataset* activities_;
    Dataset* names_;
    Dataset* emails_;
    EmailBatch batch_;
    int listRowShown_ = 0;
    // The visitor the name index found while "Nome" was typed: clicking the
    // activities list goes to it.
    QVariant typedNameVisitor_;
    QWidget* cepCaption_ = nullptr;  // the e-mail list's row after the last batch
};

// "Cadastro: Situação de Visitantes".
class TFVisitaSitu : public RegisterScreen {
    Q_OBJECT
public:
    explicit TFVisitaSitu(TTab& tab, QWidget* parent = nullptr);
    // The visitors of the situation, following the visitor register.
    Dataset* visitorsOfSituation() const { return bySituation_; }

private:
    Dataset* bySituation_;
};
