#pragma once

#include "shell/main_background.h"
#include "ui/screen.h"

class DbLineEdit;
class DbNavigator;
class DbPicture;
class QPushButton;
class TTab;

// "Fundo de Tela": the picture behind the main window. A picture chosen or
// cleared shows at once; "Salvar" keeps it for the next start.
class TFFundoTela : public Screen {
    Q_OBJECT
public:
    explicit TFFundoTela(TTab& tab, QWidget* parent = nullptr);
    ~TFFundoTela() override;

    static QString caption();
    static QString notFoundText();  // "Figura de fundo não encontrada!"

    void setBackground(MainBackground background) { background_ = std::move(background); }
    // Opening: the stored picture in the preview, or the message when it
    // cannot be read.
    void FormShow();

    void BtnPesquisarClick();
    void BtnLimparClick();
    void ToolPostClick();

private:
    void FormClose();

    TTab& tab_;
    MainBackground background_;
    bool closed_ = false;
    DbPicture* ImgFundo;
    DbLineEdit* EdTelaFundo;
    DbNavigator* Navigator;
    QPushButton* BtnPesquisar;
    QPushButton* BtnLimpar;
    QPushButton* BtnSair;
};

// "Ferramentas" / "Tela de Fundo".
void openBackgroundScreen(TTab& tab, QWidget* parent);
