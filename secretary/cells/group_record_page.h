#pragma once

#include "cells/group_page_context.h"

#include <QList>
#include <QWidget>

class DbLookupCombo;
class DbLineEdit;
class DbNavigator;
class DbPicture;
class MemberPicker;
class QPushButton;

// "Cadastro": the group's record — its name, leaders, place, type, dates,
// picture and notes.
class GroupRecordPage : public QWidget {
    Q_OBJECT
public:
    explicit GroupRecordPage(const GroupPageContext& context, QWidget* parent = nullptr);

    DbNavigator* NavGrupo = nullptr;
    QList<MemberPicker*> CmbPostos;  // one per post of the model
    DbLookupCombo* CmbTipo = nullptr;
    DbLineEdit* EdtFoto = nullptr;
    DbPicture* ImgGrupo = nullptr;
    QPushButton* BtnFotoGrupo = nullptr;

    void CmbAnfitriaoChange();
    void BtnFotoGrupoClick();

private:
    GroupPageContext context_;
};
