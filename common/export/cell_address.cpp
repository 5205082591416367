#include "export/cell_address.h"

#include <algorithm>

CellAddress CellAddress::fromName(QStringView name) {
    qsizetype i = 0;
    const qsizetype n = name.size();
    auto skipDollar = [&] {
        if (i < n && name[i] == u'$')
            ++i;
    };

    skipDollar();
    qint64 column = 0;
    const qsizetype lettersStart = i;
    for (; i < n; ++i) {
        const char16_t ch = name[i].toUpper().unicode();
        if (ch < u'A' || ch > u'Z')
            break;
        column = column * 26 + (ch - u'A' + 1);
        if (column > kMaxColumn)
            return {};
    }
    if (i == lettersStart)
        return {};

    skipDollar();
    qint64 row = 0;
    const qsizetype digitsStart = i;
    for (; i < n; ++i) {
        const char16_t ch = name[i].unicode();
        if (ch < u'0' || ch > u'9')
            break;
        row = row * 10 + (ch - u'0');
        if (row > kMaxRow)
            return {};
    }
    if (i == digitsStart || i != n)
        return {};

    CellAddress address(static_cast<int>(row), static_cast<int>(column));
    return address.isValid() ? address : CellAddress();
}

QString CellAddress::name() const {
    if (!isValid())
        return {};
    return columnName(column) + QString::number(row);
}

CellRange CellRange::fromName(QStringView name) {
    const qsizetype colon = name.indexOf(u':');
    if (colon < 0)
        return CellRange(CellAddress::fromName(name));
    const CellAddress a = CellAddress::fromName(name.left(colon));
    const CellAddress b = CellAddress::fromName(name.mid(colon + 1));
    if (!a.isValid() || !b.isValid())
        return {};
    return CellRange(std::min(a.row, b.row), std::min(a.column, b.column), std::max(a.row, b.row),
                     std::max(a.column, b.column));
}

QString columnName(int column) {
    if (column < 1 || column > CellAddress::kMaxColumn)
        return {};
    QString letters;
    while (column > 0) {
        const int digit = (column - 1) % 26;
        letters.prepend(QChar(u'A' + digit));
        column = (column - 1) / 26;
    }
    return letters;
}
