#include "widgets/limitedtextedit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <algorithm>

namespace {

// Shown for a CR or LF that is not a line break (the Control Pictures block).
constexpr char16_t kLoneCr = 0x240D;
constexpr char16_t kLoneLf = 0x240A;

// Length of shown text in the field's own count: a line break is CR LF.
qsizetype CountedLength(const QString& shown) {
    return shown.size() + shown.count(u'\n');
}

// Shown text cut to at most `room` counted characters, never between the CR and
// LF of a line break.
QString CutToRoom(const QString& shown, int room) {
    qsizetype used = 0, end = 0;
    for (; end < shown.size(); ++end) {
        const qsizetype cost = shown.at(end) == u'\n' ? 2 : 1;
        if (used + cost > room)
            break;
        used += cost;
    }
    return shown.left(end);
}

}  // namespace

LimitedTextEdit::LimitedTextEdit(QWidget* parent, int limit)
    : QPlainTextEdit(parent), limit_(limit) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    document()->setDocumentMargin(2);
}

QString LimitedTextEdit::shownForm(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            shown += u'\n';
            ++i;
        } else if (c == u'\r') {
            shown += QChar(kLoneCr);
        } else if (c == u'\n') {
            shown += QChar(kLoneLf);
        } else {
            shown += c;
        }
    }
    return shown;
}

QString LimitedTextEdit::text() const {
    // toPlainText() would also turn no-break spaces into plain ones.
    const QString raw = document()->toRawText();
    QString text;
    text.reserve(raw.size() + blockCount());
    for (const QChar c : raw) {
        if (c == QChar::ParagraphSeparator)
            text += QStringLiteral("\r\n");
        else if (c == QChar(kLoneCr))
            text += u'\r';
        else if (c == QChar(kLoneLf))
            text += u'\n';
        else
            text += c;
    }
    return text;
}

void LimitedTextEdit::setText(const QString& text) {
    setPlainText(shownForm(text));
}

int LimitedTextEdit::room() const {
    const QTextCursor cursor = textCursor();
    // Each block after the first begins with a line break of two characters.
    const int length = document()->characterCount() - 1 + blockCount() - 1;
    const QString selected = cursor.selectedText();
    const int selectedLength =
        static_cast<int>(selected.size() + selected.count(QChar::ParagraphSeparator));
    return limit_ - (length - selectedLength);
}

void LimitedTextEdit::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly()) {
        const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const QString typed = event->text();
        const bool command =
            event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const bool inserts = lineBreak || (!command && !typed.isEmpty() && typed.at(0).isPrint());
        if (inserts && room() < (lineBreak ? 2 : typed.size())) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Pasted line breaks, whatever their form, become line breaks of the field.
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    textCursor().insertText(CutToRoom(text, std::max(0, room())));
    ensureCursorVisible();
}

void LimitedTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Text composed through an input method (dead keys, compose sequences) counts
    // as typed.
    const QString commit = event->commitString();
    if (isReadOnly() || CountedLength(commit) <= room()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(CutToRoom(commit, std::max(0, room())), event->replacementStart(),
                        event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
}
