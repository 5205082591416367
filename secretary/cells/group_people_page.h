#pragma once

#include "cells/group_page_context.h"

#include <QWidget>

class DbGrid;
class DbLineEdit;
class DbNavigator;
class DbPicture;
class MemberPicker;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// "Participantes": the group's members and friends, each list with its
// choice of who shows, its navigator and the fields of the current row;
// every field of a friend on the panel "Mais Campos" opens.
class GroupPeoplePage : public QWidget {
    Q_OBJECT
public:
    explicit GroupPeoplePage(const GroupPageContext& context, QWidget* parent = nullptr);

    DbGrid* GridMembros = nullptr;
    QRadioButton* RbMembros[3] = {};  // "Ativos", "Inativos", "Todos"
    QLabel* LblQtdMembros = nullptr;
    DbNavigator* NavMembros = nullptr;
    MemberPicker* CmbMembro = nullptr;
    DbPicture* ImgMembro = nullptr;
    QPushButton* BtnIncluirLideranca = nullptr;
    DbGrid* GridAmigos = nullptr;
    QRadioButton* RbAmigos[3] = {};
    QLabel* LblQtdAmigos = nullptr;
    DbNavigator* NavAmigos = nullptr;
    DbLineEdit* EdtAmigoNome = nullptr;
    QPushButton* BtnIncluirFoto = nullptr;
    QPushButton* BtnMaisCampos = nullptr;
    QGroupBox* PnlAmigos = nullptr;  // " Amigos Frequentadores "

    void BtnIncluirFotoClick();
    void BtnIncluirLiderancaClick();

    // The counters and the choices of the two lists, as the data stand.
    void showCounters();
    // The current participant's photo.
    void showPhoto();

private:
    QWidget* buildFriendPanel();
    DbNavigator* friendNavigator(const QString& name);

    GroupPageContext context_;
};
