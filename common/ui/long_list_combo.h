#pragma once

#include <QComboBox>

// A drop-down of thousands of names (the members) is sized like a box of
// about 30 characters instead of by its longest entry: Qt measures every
// entry to find it, which costs more than reading the names. Short lists
// keep the width of their entries. Call it after the list is filled.
inline void sizeForLongList(QComboBox& box) {
    constexpr int kMeasured = 200;
    if (box.count() <= kMeasured)
        return;
    box.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box.setMinimumContentsLength(30);
}
