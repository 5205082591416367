#include "bank/account_picker.h"

#include "data/dataset.h"
#include "data/db_error.h"
#include "ui/db_lookup_combo.h"
#include "ui/screen.h"
#include "widgets/read_only_edit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

AccountPicker::AccountPicker(Database& db, const QString& caption, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("AccountPicker"));
    QryAgencia = new Dataset(db, this);
    QryAgencia->setObjectName(QStringLiteral("QryAgencia"));
    QryAgencia->setTable(QStringLiteral("BanAgen"));
    QryAgencia->setOrder(QStringLiteral("Nome"));
    // Adds the field Ban_co, which show reads to fill the bank box.
    QryAgencia->addKeyLookup(QStringLiteral("Ban_co"), QStringLiteral("CdBanco"),
                             QStringLiteral("BanNome"), QStringLiteral("Cod"),
                             QStringLiteral("Banco"));
    CbNome = new DbLookupCombo(this);
    CbNome->setObjectName(QStringLiteral("CbNome"));
    CbNome->setMinimumWidth(220);
    EdAgencia = makeReadOnlyEdit<QLineEdit>(this, QStringLiteral("EdAgencia"));
    EdConta = makeReadOnlyEdit<QLineEdit>(this, QStringLiteral("EdConta"));
    EdBanco = makeReadOnlyEdit<QLineEdit>(this, QStringLiteral("EdBanco"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    const QList<QPair<QString, QWidget*>> cells = {{caption, CbNome},
                                                   {QStringLiteral("Agencia"), EdAgencia},
                                                   {QStringLiteral("Conta"), EdConta},
                                                   {QStringLiteral("Banco"), EdBanco}};
    for (int i = 0; i < cells.size(); ++i) {
        grid->addWidget(new QLabel(cells.at(i).first, this), 0, i);
        grid->addWidget(cells.at(i).second, 1, i);
    }
    // Spare width goes 3 parts to the name and 2 to the bank; the agency and number columns get
    // none.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(3, 2);
    connect(CbNome, &DbLookupCombo::keyPicked, this, [this](const QVariant& key) {
        // The boxes are filled before the signal, so a listener that calls reportLine reads the
        // new account.
        show(key);
        emit chosen(key.toInt());
    });
    CbNome->setListSource(QryAgencia, QStringLiteral("Cod"), QStringLiteral("Nome"));
    try {
        QryAgencia->open();
    } catch (const DbError& e) {
        showDbError(e, this);  // the list stays empty; the screen still opens
    }
}

void AccountPicker::reload() {
    // The key is taken before closing and set again after opening, so the choice survives the new
    // read. An error from open is not caught here, unlike in the constructor.
    const QVariant current = CbNome->key();
    QryAgencia->close();
    QryAgencia->open();
    CbNome->setKey(current);
    show(current);
}

int AccountPicker::account() const {
    // A null key converts to 0, which stands for no account.
    return CbNome->key().toInt();
}

QString AccountPicker::accountName() const {
    return account() ? CbNome->currentText() : QString();
}

QString AccountPicker::reportLine() const {
    return QStringLiteral("Nome: ") + accountName() + QStringLiteral(" / Banco:  ") +
           EdBanco->text() + QStringLiteral(" / Agencia: ") + EdAgencia->text() +
           QStringLiteral(" / Conta: ") + EdConta->text();
}

void AccountPicker::showAccount(int cod) {
    CbNome->setKey(cod);
    show(cod);
}

void AccountPicker::choose(int cod) {
    // An account missing from the list leaves the present choice alone.
    const int index = CbNome->findData(cod);
    if (index < 0)
        return;
    // Qt gives no change signal when the index stays the same, so this branch fills the boxes and
    // emits by itself. The other branch leaves both to the keyPicked handler.
    if (index == CbNome->currentIndex()) {  // chosen again: read it again
        show(cod);
        emit chosen(cod);
        return;
    }
    CbNome->setCurrentIndex(index);
}

void AccountPicker::show(const QVariant& key) {
    const bool found = !key.isNull() && QryAgencia->locate(QStringLiteral("Cod"), key);
    EdAgencia->setText(found ? QryAgencia->text(QStringLiteral("Agencia")) : QString());
    EdConta->setText(found ? QryAgencia->text(QStringLiteral("Conta")) : QString());
    EdBanco->setText(found ? QryAgencia->text(QStringLiteral("Ban_co")) : QString());
    for (QLineEdit* e : {EdAgencia, EdConta, EdBanco})
        e->setCursorPosition(0);  // the start shown ("Banco do Povo", not "anco do Povo")
}
