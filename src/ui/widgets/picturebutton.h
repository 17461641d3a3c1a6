#pragma once

#include <QKeySequence>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

// A picture shown unscaled at its place that acts as a button. Disabled, it
// ignores clicks and shows its picture greyed.
//
// For the keyboard and assistive technology it is a push button: Tab reaches it
// (a mouse click does not move the focus to it), a ring around the picture shows
// the focus, Space or Enter presses it, and screen readers find it by its
// accessible name (setAccessibleName) with its shortcut (setShortcutKeys).
class PictureButton : public QWidget {
    Q_OBJECT
  public:
    PictureButton(QWidget* parent, const QString& resource);

    const QPixmap& pixmap() const { return pixmap_; }

    // Shows the button's hint at once, just below the pointer.
    void showHintNow();

    // Presses the button as a click does: nothing while it is disabled.
    void click();

    // The key combination that runs the button's command elsewhere (a window
    // shortcut); told to screen readers as its description and key binding.
    void setShortcutKeys(const QKeySequence& keys);
    QKeySequence shortcutKeys() const { return shortcutKeys_; }

  signals:
    void clicked();
    void mouseEntered();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QPixmap pixmap_;
    QPixmap disabledPixmap_;
    QKeySequence shortcutKeys_;
    QPoint enterPos_;  // global position where the pointer came in
    bool pressed_ = false;
};
