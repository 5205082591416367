#pragma once

#include "shell/main_background.h"
#include "ui/screen.h"

class DbLineEdit;
class DbLookupCombo;
class DbMaskEdit;
class DbNavigator;
class DbPicture;
class QAction;
class QPushButton;
class QTabWidget;
class TTab;

// "Usuario": the church's own data (the settings row of table Zelvara) on
// five pages: the church, its pastor, treasurer and secretary (chosen among
// all donors, with the chosen one's address), and the background and logo
// pictures. The church's identification is set when the database is
// prepared; only a master user may correct it here.
class TFUsuario : public Screen {
    Q_OBJECT
public:
    enum Page { Igreja, Pastor, Tesoureiro, Secretaria, Imagens };

    TFUsuario(TTab& tab, bool master, QWidget* parent = nullptr);
    ~TFUsuario() override;

    static QString caption();
    // The picture dialogs' filters.
    static QString pictureFilter();

    void setPage(Page page);
    void setBackground(MainBackground background) { background_ = std::move(background); }

    void ToolPostClick();
    void ToolCancelClick();
    void BtnTelaFundoClick();
    void BtnLogotipoClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* churchPage();
    QWidget* personPage(const QString& caption, const QString& field, const char* name);
    QWidget* picturesPage();
    bool startEditing();
    void showPeople();
    void showPictures();
    void FormClose();

    TTab& tab_;
    bool master_;
    MainBackground background_;
    Dataset* QryDoadores;       // every donor, active or not, for the drop-downs
    QList<Dataset*> people_;    // the chosen pastor, treasurer and secretary
    QStringList personFields_;  // CdPastor, CdTesoureiro, CdSecretario
    QList<DbLookupCombo*> personCombos_;
    bool closed_ = false;

    QTabWidget* Pages;
    DbNavigator* Navigator;
    QAction* ToolExit;
    DbMaskEdit* EdCNPJ;
    DbLineEdit* EdTelaFundo;
    DbLineEdit* EdLogotipo;
    DbPicture* ImgTelaFundo;
    DbPicture* ImgLogotipo;
    QPushButton* BtnTelaFundo;
    QPushButton* BtnLogotipo;
};

// "Cadastro" / "Usuário", and "Ferramentas" / "Logo da Igreja" on the pictures page.
void openChurchSettingsScreen(TTab& tab, QWidget* parent, TFUsuario::Page page);
