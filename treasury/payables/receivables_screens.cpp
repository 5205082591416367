/*
 * Supplies one window class for several windows, and the list of class names and captions that its
 * constructor takes.
 */
#include "payables/receivables_screens.h"

TFReceber::TFReceber(const QString& screenClass, const QString& caption, QWidget* parent)
    : Screen(parent) {
    // The object name tells apart windows that share this one C++ class.
    setObjectName(screenClass);
    setWindowTitle(caption);
    resize(640, 420);
}

QList<QPair<QString, QString>> receivableWindows() {
    return {
        {QStringLiteral("TFRctoLanc"), QStringLiteral("Recebimentos :: Lançamentos")},
        {QStringLiteral("TFRctoPcs"), QStringLiteral("Lançamentos de Recebimentos :: Parcelas")},
        {QStringLiteral("TFRctoBxa"), QStringLiteral("Confirmação de Recebimentos :: Baixar")},
        {QStringLiteral("TFRctoCons"), QStringLiteral("Consulta Agenda de Recebimentos")}};
}
