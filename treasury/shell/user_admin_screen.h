/*
 * Declares the dialog through which a master maintains the users of the Login table. The slots are
 * the button handlers; the private methods open, refresh and close the data and report refusals
 * for them.
 */
#pragma once

#include "ui/screen.h"

#include <QHash>

class Dataset;
class DbCheckBox;
class DbDateEdit;
class DbGrid;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class RuleError;
class TTab;

// "Cadastro de Login": a master identifies, then adds, changes and removes
// users. The table always keeps at least one master.
class TFLogin : public Screen {
    Q_OBJECT
public:
    explicit TFLogin(TTab& tab, QWidget* parent = nullptr);
    ~TFLogin() override;

    // Gives callers the tab widget itself, which this screen still owns.
    QTabWidget* pages() const { return PageControl1; }

public slots:
    void BtnPrincipalOkClick();
    void BtnAddOkClick();
    void BtnAddCancelClick();
    void BtnAltOkClick();
    void BtnAltCancelClick();
    void BtnDelOkClick();
    void BtnDelCancelClick();

private:
    void FormCreate();
    void FormClose();
    void reread();
    // `fields` maps the UserField names a rule can report to widgets of the calling page.
    void refuse(const RuleError& error, const QHash<QString, QWidget*>& fields);
    bool badDate(DbDateEdit* edit);
    void followName(const QString& name);

    QLineEdit* lineEdit(const QString& name, int maxLength);
    QLineEdit* passwordEdit(const QString& name);

    // Held by reference, so it must outlive the screen: the destructor still uses it.
    TTab& tab_;
    // Null until FormCreate runs near the end of the constructor, which is why FormClose tests it.
    Dataset* QryLogin = nullptr;

    // This and the widget pointers below have no initializer; the constructor assigns them before
    // any slot can run.
    QGroupBox* GrpPrincipal;
    QLineEdit* EdtPrincipalUsuario;
    QLineEdit* EdtPrincipalSenha;
    QPushButton* BtnPrincipalOk;
    QTabWidget* PageControl1;

    QLineEdit* EdtAddUsuario;
    QLineEdit* EdtAddSenha;
    QCheckBox* ChkAddMaster;
    QCheckBox* ChkAddSalvar;
    QLineEdit* EdtAddDoc;
    DbDateEdit* EdtAddDataNasc;
    QLineEdit* EdtAddNomeMae;

    QLineEdit* EdtAltUsuarioAntigo;
    QLineEdit* EdtAltSenhaAntiga;
    QLineEdit* EdtAltUsuarioNovo;
    QLineEdit* EdtAltSenhaNova;
    QCheckBox* ChkAltMaster;
    QCheckBox* ChkAltSalvar;
    QLineEdit* EdtAltDoc;
    DbDateEdit* EdtAltDataNasc;
    QLineEdit* EdtAltNomeMae;

    QLineEdit* EdtDelUsuario;
    QLineEdit* EdtDelSenha;

    DbGrid* GrdUsuarios;
    DbCheckBox* ChkListaMaster;
    DbCheckBox* ChkListaSalvar;

    QPushButton* BtnSair;
};
