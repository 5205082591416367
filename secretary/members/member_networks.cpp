/*
 * Edits the network pages of the member shown in the register and turns the selected row's link
 * into a URL to open. The view is tied to the register's dataset by a master link, so no slot is
 * needed to follow the member. Hooks write the member's Registro into a row on insert and again on
 * saving.
 */
#include "members/member_networks.h"

#include "members/member_ministries.h"
#include "members/member_register.h"
#include "members/member_rules.h"

#include "data/dataset.h"
#include "data/db_error.h"

MemberNetworks::MemberNetworks(MemberRegister& members, QObject* parent)
    : QObject(parent), members_(members), view_(new Dataset(members.db(), this)) {
    view_->setTable(QStringLiteral("RedeSocial"));
    view_->setOrder(QStringLiteral("Cod"));
    view_->setMasterLink(&members.member(), QStringLiteral("CdMembro"), QStringLiteral("Registro"));
    view_->setCaption(QStringLiteral("Nome"), QStringLiteral("Rede"));
    view_->afterInsert = [this](Dataset& row) {
        row.setValue(QStringLiteral("CdMembro"), members_.registro());
    };
    view_->beforePost = [this](Dataset& row) {
        // A page of a member not yet saved would belong to nobody.
        const QVariant registro = members_.registro();
        if (registro.isNull() || members_.isAdding())
            throw RuleError(MemberMinistries::saveMemberFirstMessage());
        memberrules::checkFitsSmallMemberColumn(registro);
        // Set without looking at the old value, so a saved row belongs to the member shown at that
        // moment.
        row.setValue(QStringLiteral("CdMembro"), registro);
    };
}

void MemberNetworks::open() {
    if (!view_->isOpen())
        view_->open();
}

void MemberNetworks::close() {
    if (view_->isEditing())
        view_->cancel();
    view_->close();
}

QUrl MemberNetworks::pageToOpen() const {
    // No open view, no row and no link all give an empty QUrl, while a refused link throws, so the
    // caller can tell the cases apart.
    if (!view_->isOpen() || view_->isEmpty())
        return QUrl();
    const QString link = view_->text(QStringLiteral("Link")).trimmed();
    if (link.isEmpty())
        return QUrl();
    const QUrl url(link.contains(QLatin1String("://")) ? link : QStringLiteral("http://") + link,
                   QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw RuleError(QStringLiteral("O link não é um endereço da internet: %1").arg(link),
                        QStringLiteral("Link"));
    return url;
}
