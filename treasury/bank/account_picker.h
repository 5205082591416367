#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>

class Database;
class Dataset;
class DbLookupCombo;
class QLineEdit;

// The bank account box of the movement, closing, reopening and query
// screens: every account by name (active or not), with its agency, number
// and bank shown beside it.
class AccountPicker : public QWidget {
    Q_OBJECT
public:
    AccountPicker(Database& db, const QString& caption, QWidget* parent = nullptr);

    // Reads the accounts again (after the account register closed).
    void reload();
    // 0 while none is chosen.
    int account() const;
    QString accountName() const;
    // "Nome: … / Banco:  … / Agencia: … / Conta: …", the reports' account line.
    QString reportLine() const;
    // Shows an account without telling anyone (to go back to it).
    void showAccount(int account);
    // Chooses an account as the user would (again, when it is the one shown).
    void choose(int account);

    DbLookupCombo* CbNome;
    QLineEdit* EdAgencia;
    QLineEdit* EdConta;
    QLineEdit* EdBanco;
    Dataset* QryAgencia;

signals:
    void chosen(int account);

private:
    void show(const QVariant& account);
};
