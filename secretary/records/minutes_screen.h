#pragma once

#include "ui/screen.h"

#include <QVariant>

class DbDateEdit;
class DbLineEdit;
class DbNavigator;
class QAction;
class QSpinBox;
class RichTextEditor;
class TTab;

// "Cadastro de Atas": the minutes of one year, each with its date, its
// number within the year and its formatted text; the votes of the current
// minute and the votes of the year open from here.
class TFAtas : public Screen {
    Q_OBJECT
public:
    explicit TFAtas(TTab& tab, QWidget* parent = nullptr);
    ~TFAtas() override;

    TTab& tab() const { return tab_; }
    Dataset* minutes() const;
    int year() const;
    // Shows the minutes of `year` and makes the minute `cod` current ("Ir
    // para Ata" of the year's votes).
    void goToMinute(int year, const QVariant& cod);

    // Test access.
    DbDateEdit* EdData;
    DbLineEdit* EdNum;
    QSpinBox* EdAno;
    RichTextEditor* EdAta;
    DbNavigator* Navegador;
    QAction* ToolVotos;
    QAction* ToolPesquisar;
    QAction* ToolImprimir;
    QAction* ToolSair;

    void ToolVotosClick();
    void ToolPesquisarClick();
    void ToolImprimirClick();
    void NavegadorPostClick();

private:
    void EdAnoChange();
    void TbAtasAfterInsert(Dataset& atas);
    void showYear();

    TTab& tab_;
    QVariant proposedNumber_;
    bool wasOpen_ = false;
};
