/*
 * Builds a form of captioned line edits, one for each field passed in, and returns the typed text
 * as name and text pairs in the order the fields were given.
 */
#include "ui/church_identity_box.h"

#include <QFormLayout>
#include <QLineEdit>

ChurchIdentityBox::ChurchIdentityBox(const QList<Field>& fields, QWidget* parent)
    : QGroupBox(QStringLiteral("Igreja"), parent) {
    setObjectName(QStringLiteral("ChurchIdentityBox"));
    auto* form = new QFormLayout(this);
    for (const Field& f : fields) {
        auto* e = new QLineEdit(this);
        // The object name is "Edt" plus the column name, so the column "Igreja" gives "EdtIgreja".
        e->setObjectName(QStringLiteral("Edt") + f.field);
        e->setMaxLength(f.width);
        form->addRow(f.caption, e);
        edits_.append({f.field, e});
    }
}

// The comparison ignores case, so "UF" finds an edit built for "Uf". An unknown name gives null,
// which the caller has to check for; of two fields with the same name the first is returned.
QLineEdit* ChurchIdentityBox::edit(const QString& field) const {
    for (const auto& [name, e] : edits_)
        if (name.compare(field, Qt::CaseInsensitive) == 0)
            return e;
    return nullptr;
}

ChurchIdentityBox::Values ChurchIdentityBox::values() const {
    Values out;
    for (const auto& [name, e] : edits_)
        out.append({name, e->text().trimmed()});
    return out;
}

QList<ChurchIdentityBox::Field> ChurchIdentityBox::standardFields(const QString& ufColumn,
                                                                  int cityWidth, int cepWidth) {
    return {{QStringLiteral("Igreja"), QStringLiteral("Igreja"), 70},
            {QStringLiteral("Endereco"), QStringLiteral("Endereço"), 60},
            {QStringLiteral("Bairro"), QStringLiteral("Bairro"), 40},
            {QStringLiteral("Cidade"), QStringLiteral("Cidade"), cityWidth},
            {ufColumn, QStringLiteral("UF"), 2},
            {QStringLiteral("Cep"), QStringLiteral("CEP"), cepWidth}};
}
