#pragma once

#include "register/register_area.h"

#include <QString>

// The screen ids of the lookup registers, as the main window knows them.
namespace RegisterIds {
inline const QString Cidade = QStringLiteral("TFCidade");
inline const QString Bairro = QStringLiteral("TFBairro");
inline const QString Ceps = QStringLiteral("TFCeps");
inline const QString Profissao = QStringLiteral("TFProfissao");
inline const QString NivelEscolar = QStringLiteral("TFNivelEscolar");
inline const QString Nacionalidade = QStringLiteral("TFNacionalidade");
inline const QString EstadoCivil = QStringLiteral("TFEstadoCivil");
inline const QString Parentesco = QStringLiteral("TFParentesco");
inline const QString Admissao = QStringLiteral("TFAdmissao");
inline const QString Remocao = QStringLiteral("TFRemocao");
inline const QString Credencial = QStringLiteral("TFCredencial");
inline const QString FuncEcles = QStringLiteral("TFFuncEcles");
inline const QString SituEclesia = QStringLiteral("TFSituEclesia");
}  // namespace RegisterIds

// What a caption ending in " +" does: opens that register in the main
// window (brought forward when it is open already).
RegisterOpener openerOf(const QString& screenId);
