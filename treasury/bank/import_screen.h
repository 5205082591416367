#pragma once

#include "bank/bank_period.h"
#include "bank/statement_import.h"
#include "ui/screen.h"

class DbLookupCombo;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class StatementLinesModel;
class TTab;

// "Importar Extrato": reads an OFX or CSV statement of the bank, lists its
// lines with those already in the movement marked, and adds the ticked ones
// as open movements of the account's open bank period.
class TFImportarExtrato : public Screen {
    Q_OBJECT
public:
    TFImportarExtrato(TTab& tab, const BankPeriod& period, const QString& accountName,
                      QWidget* parent = nullptr);

    void BtnArquivoClick();
    void BtnLerClick();
    void BtnImportarClick();
    // Reads a statement file (what "Abrir Arquivo" does once a file is chosen).
    bool loadFile(const QString& path);

    const QList<StatementImport::MarkedLine>& lines() const { return lines_; }
    static QString title();
    static QString unreadableText(const QString& path);

    QLineEdit* EdArquivo;
    QPushButton* BtnArquivo;
    QGroupBox* GrpCsv;
    QSpinBox* SpnData;
    QSpinBox* SpnDescricao;
    QSpinBox* SpnValor;
    QLineEdit* EdSeparador;
    QSpinBox* SpnCabecalho;
    QPushButton* BtnLer;
    QTableView* GridLinhas;
    StatementLinesModel* Linhas;
    DbLookupCombo* CbHistCred;
    DbLookupCombo* CbHistDeb;
    QPushButton* BtnImportar;
    QLabel* LbResumo;

private:
    bool readStatement();
    bool readStatement(const QByteArray& bytes);
    void showLines();

    TTab& tab_;
    BankPeriod period_;
    QString path_;
    bool csv_ = false;
    QList<StatementImport::MarkedLine> lines_;
};
