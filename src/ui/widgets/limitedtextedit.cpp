#include "widgets/limitedtextedit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <algorithm>

LimitedTextEdit::LimitedTextEdit(QWidget* parent, int limit)
    : QPlainTextEdit(parent), limit_(limit) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTabChangesFocus(true);
    document()->setDocumentMargin(2);
}

QString LimitedTextEdit::text() const {
    // toPlainText() would also turn no-break spaces into plain ones.
    QString text = document()->toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    return text;
}

void LimitedTextEdit::setText(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(plain);
}

int LimitedTextEdit::room() const {
    const QTextCursor cursor = textCursor();
    const int length = document()->characterCount() - 1;
    return limit_ - (length - (cursor.selectionEnd() - cursor.selectionStart()));
}

void LimitedTextEdit::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly()) {
        const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const QString typed = event->text();
        const bool command =
            event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const bool inserts = lineBreak || (!command && !typed.isEmpty() && typed.at(0).isPrint());
        if (inserts && room() < (lineBreak ? 1 : typed.size())) {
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
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    textCursor().insertText(text.left(std::max(0, room())));
    ensureCursorVisible();
}

void LimitedTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Text composed through an input method (dead keys, compose sequences) counts
    // as typed.
    const QString commit = event->commitString();
    if (isReadOnly() || commit.size() <= room()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(commit.left(std::max(0, room())), event->replacementStart(),
                        event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
}
