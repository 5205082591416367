#pragma once

#include <QString>

// What a menu choice or button answers while its screen is not built yet.
inline QString underConstructionText() {
    return QStringLiteral("Em construção.");
}
