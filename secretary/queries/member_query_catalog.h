#pragma once

#include <QList>
#include <QString>

class MemberQueryScreen;
class QWidget;
class TTab;

// The member query, birthday, label and member-sheet screens, each a
// declaration on MemberQueryScreen under the id its menu entry opens
// ("TFConsAdmissao"). The declarations are grouped by what they list:
// member_query_forms.cpp (a criterion each), birthday_queries.cpp
// (birthdays and ages), member_label_screens.cpp (labels and sheets).
struct MemberQueryDef {
    QString id;
    void (*declare)(MemberQueryScreen& screen);
};

QList<MemberQueryDef> memberQueryForms();
QList<MemberQueryDef> birthdayQueries();
QList<MemberQueryDef> memberLabelScreens();
// All of them.
QList<MemberQueryDef> memberQueryCatalog();

// The screen of that id over the data module; nullptr for an unknown id.
MemberQueryScreen* makeMemberQuery(const QString& id, TTab& tab, QWidget* parent = nullptr);
