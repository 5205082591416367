#pragma once

#include "access/secret_key.h"
#include "ui/screen.h"

class Dataset;
class DbCheckBox;
class DbGrid;
class DbLineEdit;
class DbLookupCombo;
class DbNavigator;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class TTab;

// "Login Acesso": the users of the program. Whoever opens it authenticates
// again; an administrator then sees and keeps every user, an ordinary user
// only his own row. Passwords are typed into edits of their own, never shown,
// and stored as salted hashes when the row is saved.
class TFLoginAcesso : public Screen {
    Q_OBJECT
public:
    enum class Panel { Login, Masters, Ordinary };

    explicit TFLoginAcesso(TTab& tab, QWidget* parent = nullptr);
    ~TFLoginAcesso() override;

    Panel panel() const;
    // Gives out the screen's own Dataset, not a copy: moving or editing it acts on the very rows
    // held here.
    Dataset* users() const { return users_; }

    // Login panel.
    QLineEdit* loginUserEdit() const { return EdtLogUsuario; }
    QLineEdit* loginPasswordEdit() const { return EdtLogSenha; }
    QPushButton* loginButton() const { return BtnOk; }
    // Administrators' panel.
    DbGrid* usersGrid() const { return GrdUsuarios; }
    QToolButton* newButton() const { return ToolNovo; }
    QToolButton* cancelButton() const { return ToolCancelar; }
    QToolButton* saveButton() const { return ToolSalvar; }
    DbLineEdit* userEdit() const { return EdtUsuario; }
    QLineEdit* passwordEdit() const { return EdtSenha; }
    DbLineEdit* nameEdit() const { return EdtNome; }
    DbCheckBox* masterCheck() const { return ChkMaster; }
    DbCheckBox* activeCheck() const { return ChkAtivo; }
    DbCheckBox* pastorCheck() const { return ChkPastor; }
    DbLookupCombo* memberCombo() const { return CmbMembro; }
    // Ordinary users' panel.
    DbLineEdit* ownUserEdit() const { return EdtUUsuario; }
    QLineEdit* ownPasswordEdit() const { return EdtUSenha; }
    DbLineEdit* ownNameEdit() const { return EdtUNome; }
    DbCheckBox* ownActiveCheck() const { return ChkUAtivo; }
    DbLookupCombo* ownMemberCombo() const { return CmbUMembro; }
    DbNavigator* ownNavigator() const { return NavUsuario; }

public slots:
    void BtnOkClick();
    void ToolNovoClick();
    void ToolCancelarClick();
    void ToolSalvarClick();

private:
    void FormCreate();
    void FormClose();
    QWidget* buildLoginPanel();
    QWidget* buildMastersPanel();
    QWidget* buildOrdinaryPanel();
    // Returns an edit, not its text, so the caller reads the characters from it.
    QLineEdit* typedPassword() const;
    void clearPasswords();
    void passwordEdited();

    TTab& tab_;
    // Who entered, and his counselling key when he is a pastor: a new
    // password of his own seals it again.
    int enteredCod_ = 0;
    SecretKey key_;
    Dataset* users_;
    Dataset* members_;
    QStackedWidget* Paginas;

    QLineEdit* EdtLogUsuario;
    QLineEdit* EdtLogSenha;
    QPushButton* BtnOk;

    DbGrid* GrdUsuarios;
    // One letter apart from NavUsuario below, which is the navigator that ownNavigator() returns;
    // this one has no accessor.
    DbNavigator* NavUsuarios;
    QToolButton* ToolNovo;
    QToolButton* ToolCancelar;
    QToolButton* ToolSalvar;
    DbLineEdit* EdtUsuario;
    QLineEdit* EdtSenha;
    DbLineEdit* EdtNome;
    DbCheckBox* ChkMaster;
    DbCheckBox* ChkAtivo;
    DbCheckBox* ChkPastor;
    DbLookupCombo* CmbMembro;

    DbLineEdit* EdtUUsuario;
    QLineEdit* EdtUSenha;
    DbLineEdit* EdtUNome;
    DbCheckBox* ChkUAtivo;
    DbLookupCombo* CmbUMembro;
    DbNavigator* NavUsuario;
};
