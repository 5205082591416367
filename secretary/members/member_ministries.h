#pragma once

#include <QObject>
#include <QPointer>

class Dataset;
class MemberRegister;

// The ministries of the member shown in the register ("Funções"): the
// functions the member holds now ("Atuais") or held before ("Anteriores"),
// each with its main and secondary function, dates and note. A ministry is
// current exactly while it has no end date.
class MemberMinistries : public QObject {
    Q_OBJECT
public:
    explicit MemberMinistries(MemberRegister& members, QObject* parent = nullptr);

    // FuncEclesMem rows of the member, with the display lookups Funcao_prin
    // and Funcao_sec.
    Dataset& view() const { return *view_; }
    // The register's own function lists: main functions by name, and
    // secondary functions by main function and name.
    Dataset& mainFunctions() const { return *main_; }
    Dataset& subFunctions() const { return *sub_; }

    // The tab shows the view while it is in front.
    void open();
    void close();
    bool isOpen() const;
    // "Atuais" (true) or "Anteriores".
    void setShowCurrent(bool current);
    bool showsCurrent() const { return current_; }
    // The function lists read again after the function register changed them.
    void reloadFunctions();

    // "Função Para Credencial": the selected ministry's functions become the
    // ones printed on the member's credential (the member goes into editing).
    void useForCredential();

    static QString saveMemberFirstMessage();

private:
    void follow();

    MemberRegister& members_;
    Dataset* view_;
    Dataset* main_;
    Dataset* sub_;
    bool current_ = true;
};
