#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class Dataset;
class MemberRegister;

// The "Familia" tab of the member register: the family of the member shown,
// read only (the family screen changes families). The members of the
// family by name, the leader among them, and its relatives who are not
// members.
class MemberFamilyView : public QObject {
    Q_OBJECT
public:
    explicit MemberFamilyView(MemberRegister& members, QObject* parent = nullptr);

    // Registro, Nome, CdParentesco, Foto with the lookup Parentesco.
    Dataset& members() const { return *members_; }
    // FamiliaExtra rows with the lookup Parentesco.
    Dataset& relatives() const { return *relatives_; }
    // The name of the family's leader; empty without a family.
    QString leaderName() const { return leader_; }
    // The family shown: the leader's Registro, or -1 for none.
    QVariant family() const { return family_; }

    void open();
    void close();
    bool isOpen() const;

signals:
    void familyChanged();

private:
    void follow();

    MemberRegister& register_;
    Dataset* members_;
    Dataset* relatives_;
    QVariant family_ = -1;
    QString leader_;
};
