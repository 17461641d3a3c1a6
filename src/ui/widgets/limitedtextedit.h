#pragma once

#include <QPlainTextEdit>
#include <QString>

class QInputMethodEvent;
class QKeyEvent;
class QMimeData;

// A multi-line field in which typing, pasting and dropping stop at `limit`
// characters (a line break counts as one). Text set from code is kept whole, even
// when it is longer.
class LimitedTextEdit : public QPlainTextEdit {
    Q_OBJECT
  public:
    LimitedTextEdit(QWidget* parent, int limit);

    // The text as typed: line breaks as '\n', every other character as it is.
    QString text() const;
    // Replaces the text; "\r\n" and '\n' start a new line.
    void setText(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

  private:
    // Characters that may still be typed in place of the selection.
    int room() const;
    int limit_;
};
