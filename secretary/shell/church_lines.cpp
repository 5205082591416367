/*
 * Builds display texts from the settings row. Separators are added unconditionally: church
 * "Betel", an empty neighbourhood and city "Natal" make statusLine return "  Betel -  - Natal".
 */
#include "shell/church_lines.h"

#include "data/dataset.h"

namespace {
const QString kDash = QStringLiteral(" - ");
}

namespace ChurchLines {

QString mainCaption(const Dataset& orvel) {
    return QStringLiteral("Orvel: Secretaria de Igreja .:. ") +
           orvel.text(QStringLiteral("Igreja")) + kDash + orvel.text(QStringLiteral("Cidade"));
}

QString statusLine(const Dataset& orvel) {
    return QStringLiteral("  ") + orvel.text(QStringLiteral("Igreja")) + kDash +
           orvel.text(QStringLiteral("Bairro")) + kDash + orvel.text(QStringLiteral("Cidade"));
}

QString cityLine(const Dataset& orvel) {
    return orvel.text(QStringLiteral("Cidade")) + kDash + orvel.text(QStringLiteral("Uf"));
}

}  // namespace ChurchLines
