#include "data/text_fold.h"

const char16_t kFoldFrom[] = u"ÁÀÂÃÄÅáàâãäåÉÈÊËéèêëÍÌÎÏíìîïÓÒÔÕÖóòôõöÚÙÛÜúùûüÇçÑñÝýÿ";
const char16_t kFoldTo[] = u"aaaaaaaaaaaaeeeeeeeeiiiiiiiioooooooooouuuuuuuuccnnyyy";

QString foldText(const QString& text) {
    static const QString from = QString::fromUtf16(kFoldFrom);
    static const QString to = QString::fromUtf16(kFoldTo);
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 128) {
            out.append(u >= 'A' && u <= 'Z' ? QChar(u + 32) : c);
            continue;
        }
        const int i = from.indexOf(c);
        out.append(i >= 0 ? to.at(i) : c);
    }
    return out;
}
