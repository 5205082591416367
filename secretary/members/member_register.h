#pragma once

#include "members/member_rules.h"

#include <QObject>
#include <QVariant>

class Database;
class Dataset;
class TTab;

// The data of "Cadastro de Membros": which members the register shows
// (current members or the dead archive, by name or by number), the member
// shown, and what "Novo registro", "Salvar" and "Cancelar" do to it.
//
// A large church has tens of thousands of members, so the view is a list of
// keys, names and phones only (the grid, the navigator, the quick jump and
// the counter read it) and the whole row is read for the current member
// alone, each time another member becomes current.
class MemberRegister : public QObject {
    Q_OBJECT
public:
    enum class Order { ByName, ByNumber };

    explicit MemberRegister(TTab& tab, QObject* parent = nullptr);
    ~MemberRegister() override;

    TTab& tab() const { return tab_; }
    Database& db() const;
    // Registro, Nome, Fone, Celular of the members in the view, in its order.
    Dataset& list() const { return *list_; }
    // The current member's whole row, with the display lookups UF_Cid,
    // UF_Nasc and Re_ligiao. The controls of the screen bind to it.
    Dataset& member() const { return *member_; }

    // Opens on the most recently registered current member, the view by name.
    void open();
    void close();
    bool isOpen() const;

    Order order() const { return order_; }
    void setOrder(Order order);
    bool showsDeadArchive() const { return deadArchive_; }
    void setShowDeadArchive(bool on);
    // Members in the view.
    int count() const;

    // Registro of the current member; null for a member being added.
    QVariant registro() const;
    bool isEditing() const;
    bool isAdding() const;
    // Makes a member of the view current; false (staying put) when the view
    // does not hold it, as with a member of the dead archive while current
    // members are shown.
    bool goTo(const QVariant& registro);

    // "Novo registro": back to the current members and either a free record
    // (a row left with Ativo false and main situation 1) reused, keeping its
    // number and its other fields, or a new row. Returns true when a free
    // record was taken. The Insert key passes reuseFree false: always a new
    // blank row.
    bool startNew(bool reuseFree = true);
    bool isReusingFreeRecord() const { return reusingFree_; }

    // "Salvar": the checks in their order (a refusal throws RuleError with
    // the field to focus and leaves the member in editing), the day keys and
    // trims, the row written, the view read again on the saved member.
    // Notices that do not stop the save go to `tell`.
    void save(const MemberNoticeSink& tell);
    // "Cancelar": the changes dropped, the view's member shown again.
    void cancel();

    static QString nameMissingMessage();
    static QString nameTakenMessage();
    static QString archiveNotice();

signals:
    // Another member is current (or a new one is being added).
    void currentMemberChanged();
    // The view was read again (its size may have changed).
    void viewReloaded();

private:
    void configureMember();
    void reopenList(const QVariant& keep);
    void loadCurrent();
    void loadMember(const QVariant& registro);
    bool claimFreeRecord();
    void turnIntoNewRow();
    void refreshShared();

    TTab& tab_;
    Dataset* list_;
    Dataset* member_;
    Order order_ = Order::ByName;
    bool deadArchive_ = false;
    bool reusingFree_ = false;
    bool loading_ = false;
    QVariant shown_;
};
