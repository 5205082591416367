/*
 * Manages the ministry rows of the member shown in the register, filtered to current or former
 * ones. follow() sets that filter whenever the member or the choice changes, and the hooks on the
 * view fill in the member and the Ativo flag as rows are inserted and saved. Two further datasets
 * supply the function names for the view's lookups. open() has these ready before the view itself.
 */
#include "members/member_ministries.h"

#include "members/member_register.h"
#include "members/member_rules.h"

#include "data/dataset.h"
#include "data/db_error.h"

MemberMinistries::MemberMinistries(MemberRegister& members, QObject* parent)
    : QObject(parent),
      members_(members),
      view_(new Dataset(members.db(), this)),
      main_(new Dataset(members.db(), this)),
      sub_(new Dataset(members.db(), this)) {
    main_->setTable(QStringLiteral("FuncEcles1"));
    main_->setOrder(QStringLiteral("Nome"));
    sub_->setTable(QStringLiteral("FuncEcles2"));
    sub_->setOrder(QStringLiteral("CdFuncao, Nome"));

    view_->setTable(QStringLiteral("FuncEclesMem"));
    view_->setOrder(QStringLiteral("DataInicio, Cod"));
    view_->addLookup(QStringLiteral("Funcao_prin"), QStringLiteral("CdFuncEcles1"), main_,
                     QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Funcao Princ"));
    view_->addLookup(QStringLiteral("Funcao_sec"), QStringLiteral("CdFuncEcles2"), sub_,
                     QStringLiteral("Cod"), QStringLiteral("Nome"), QStringLiteral("Sub Funcao"));
    view_->setCaption(QStringLiteral("DataConsag"), QStringLiteral("Data Consag"));
    view_->setCaption(QStringLiteral("DataInicio"), QStringLiteral("Data Inicio"));
    view_->setCaption(QStringLiteral("DataFim"), QStringLiteral("Data Fim"));

    // The member comes from the register, checked before the row is written.
    view_->setRequired(QStringLiteral("CdMembro"), false);
    view_->afterInsert = [this](Dataset& row) {
        row.setValue(QStringLiteral("CdMembro"), members_.registro());
    };
    view_->beforePost = [this](Dataset& row) {
        const QVariant registro = members_.registro();
        // The member is asked for again at saving time, and the throw comes before any value in
        // the row is changed.
        if (registro.isNull() || members_.isAdding())
            throw RuleError(saveMemberFirstMessage());
        memberrules::checkFitsSmallMemberColumn(registro);
        // Only fills a gap: a row that already has a member keeps it.
        if (row.isNull(QStringLiteral("CdMembro")))
            row.setValue(QStringLiteral("CdMembro"), registro);
        // Ativo is derived at each save and so follows DataFim: no end date gives true, any end
        // date gives false, even one in the future. follow() filters on this flag.
        row.setValue(QStringLiteral("Ativo"), row.isNull(QStringLiteral("DataFim")));
    };
    // A ministry given an end date moves to the former ones, and back.
    view_->afterPost = [](Dataset& row) { row.refresh(); };

    connect(&members_, &MemberRegister::currentMemberChanged, this, &MemberMinistries::follow);
}

QString MemberMinistries::saveMemberFirstMessage() {
    return QStringLiteral("Salve o Cadastro do Membro Antes de Continuar!");
}

void MemberMinistries::open() {
    // Lists already open are not read again here; reloadFunctions() is for that.
    if (!main_->isOpen())
        main_->open();
    if (!sub_->isOpen())
        sub_->open();
    // The filter must be set before the view opens, so that its first query already asks for the
    // right member.
    follow();
    if (!view_->isOpen())
        view_->open();
}

void MemberMinistries::close() {
    // An unsaved row is discarded, not posted. The function lists stay open for the next open().
    if (view_->isEditing())
        view_->cancel();
    view_->close();
}

bool MemberMinistries::isOpen() const {
    return view_->isOpen();
}

void MemberMinistries::setShowCurrent(bool current) {
    current_ = current;
    follow();
}

void MemberMinistries::follow() {
    const QVariant registro = members_.registro();
    view_->setFilter(QStringLiteral("CdMembro = ? and Ativo = ?"),
                     {registro.isNull() ? QVariant(0) : registro, current_});
    // The filter above is set in any case, but the query is not run again during an edit, which
    // would pull the rows from under the unsaved one. The new filter then waits for a later
    // open().
    if (view_->isOpen() && !view_->isEditing())
        view_->open();
}

void MemberMinistries::reloadFunctions() {
    // Closing first forces a fresh read. Both lists end up open, even if they were closed before.
    main_->close();
    main_->open();
    sub_->close();
    sub_->open();
}

void MemberMinistries::useForCredential() {
    if (!view_->isOpen() || view_->isEmpty())
        return;
    Dataset& member = members_.member();
    // Copies the codes only, between columns whose names differ slightly: CdFuncEcles1 goes to
    // CdFuncEcl1. An empty secondary function overwrites an earlier one too, and the member is not
    // posted here.
    member.setValue(QStringLiteral("CdFuncEcl1"), view_->value(QStringLiteral("CdFuncEcles1")));
    member.setValue(QStringLiteral("CdFuncEcl2"), view_->value(QStringLiteral("CdFuncEcles2")));
}
