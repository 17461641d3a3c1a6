#pragma once

// A translation into no language: every text comes back as it is written, wrapped
// in "⟦" and "⟧", so that a test can tell texts that went through Qt's
// translation from texts that did not. The source text keeps its %1 and %n, which
// Qt fills in after translating, so the filled-in values land inside the brackets.

#include <QTranslator>

class PseudoTranslator : public QTranslator {
  public:
    using QTranslator::QTranslator;

    static constexpr char16_t kOpen = u'\u27E6';   // ⟦
    static constexpr char16_t kClose = u'\u27E7';  // ⟧

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
};
