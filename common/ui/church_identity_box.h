#pragma once

#include <QGroupBox>
#include <QList>
#include <QPair>
#include <QString>

class QLineEdit;

// The church's identification as the person setting the system up types it
// on the first start (name, address, neighbourhood, city, state, postal
// code). Each program names its own columns; the box only collects the text.
class ChurchIdentityBox : public QGroupBox {
public:
    struct Field {
        QString field;    // the settings row's column, e.g. "Igreja"
        QString caption;  // "Igreja", "Endereço"...
        int width;        // the column's width: the edit takes no more
    };
    using Values = QList<QPair<QString, QString>>;

    ChurchIdentityBox(const QList<Field>& fields, QWidget* parent = nullptr);

    QLineEdit* edit(const QString& field) const;
    // What was typed, field by field, without surrounding spaces.
    Values values() const;

    // The six fields both programs ask for; `ufColumn` is the state's
    // column ("UF" in the treasury, "Uf" in the secretary), and the widths
    // are those of the program's settings row.
    static QList<Field> standardFields(const QString& ufColumn, int cityWidth, int cepWidth);

private:
    QList<QPair<QString, QLineEdit*>> edits_;
};
