#include "pseudotranslator.h"

#include <cstring>

QString PseudoTranslator::translate(const char* context, const char* sourceText,
                                    const char* disambiguation, int n) const {
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    if (!sourceText || !*sourceText)
        return {};
    // Not a text but Qt's question for the writing direction ("LTR" or "RTL").
    if (context && std::strcmp(context, "QGuiApplication") == 0 &&
        std::strcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
        return {};
    return QChar(kOpen) + QString::fromUtf8(sourceText) + QChar(kClose);
}
