#pragma once

#include <QAbstractListModel>
#include <QComboBox>
#include <QHash>
#include <QVariant>
#include <QVector>

class Database;
class Dataset;
class FieldLink;

// Every member by name, read once for all the member pickers of a screen
// (a cell screen has seven over 20,000 members): the pickers share this
// list instead of each copying it.
class MemberChoices : public QAbstractListModel {
    Q_OBJECT
public:
    struct Member {
        int registro = 0;
        QString nome;
    };

    explicit MemberChoices(QObject* parent = nullptr);

    // Reads the members again, in Portuguese name order.
    void read(Database& db);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int rowOf(const QVariant& registro) const;  // -1 when absent
    QString nameOf(const QVariant& registro) const;

private:
    QVector<Member> members_;
    QHash<int, int> rowOfKey_;
};

// A drop-down of members that keeps the chosen member's `Registro` in a
// field; F7 clears the choice. A member the list lacks shows nothing.
class MemberPicker : public QComboBox {
    Q_OBJECT
public:
    explicit MemberPicker(MemberChoices* choices, QWidget* parent = nullptr);

    void bind(Dataset* dataset, const QString& field);
    FieldLink* fieldLink() const { return link_; }
    QVariant key() const;

signals:
    // The user chose a member (already in the field), or cleared the choice.
    void keyPicked(const QVariant& key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void showValue();
    void onIndexChanged(int index);

    MemberChoices* choices_;
    FieldLink* link_;
    bool showing_ = false;
};
