#pragma once

#include <QPlainTextEdit>
#include <QString>

class QInputMethodEvent;
class QKeyEvent;
class QMimeData;

// A multi-line field in which typing, pasting and dropping stop at `limit`
// characters. The field's text keeps line breaks as CR LF, so a line break counts
// as two characters. A CR or LF that is not part of a CR LF pair is kept too: it
// shows as the symbol U+240D or U+240A and comes back as itself. Text set from code
// is kept whole, even when it is longer than the limit.
class LimitedTextEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    LimitedTextEdit(QWidget* parent, int limit);

    // The text: line breaks as CR LF, every other character as it is.
    QString text() const;
    // Replaces the text; each CR LF starts a new line, a lone CR or LF is kept.
    void setText(const QString& text);
    // `text` as such a field shows it: CR LF as '\n', a lone CR or LF as its symbol.
    static QString shownForm(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    // Characters that may still be typed in place of the selection.
    int room() const;
    int limit_;
};
