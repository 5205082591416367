#pragma once

#include <QObject>
#include <QUrl>

class Dataset;
class MemberRegister;

// The member's social networks and blogs (table RedeSocial): a network's
// name and the address of the member's page there.
class MemberNetworks : public QObject {
    Q_OBJECT
public:
    explicit MemberNetworks(MemberRegister& members, QObject* parent = nullptr);

    Dataset& view() const { return *view_; }
    void open();
    void close();

    // The address "Acessar" opens for the selected row: a web page only
    // (http or https; "www.site" is taken as http). Invalid when the row has
    // no link; refuses (RuleError) anything that is not a web address, so a
    // stored link can never start a program or open a local file.
    QUrl pageToOpen() const;

private:
    MemberRegister& members_;
    Dataset* view_;
};
