#pragma once

#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

// A picture shown unscaled at its place that acts as a button. Disabled, it
// ignores clicks and shows its picture greyed.
class PictureButton : public QWidget {
    Q_OBJECT
  public:
    PictureButton(QWidget* parent, const QString& resource);

    const QPixmap& pixmap() const { return pixmap_; }

    // Shows the button's hint at once, just below the pointer.
    void showHintNow();

  signals:
    void clicked();
    void mouseEntered();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QPixmap pixmap_;
    QPixmap disabledPixmap_;
    QPoint enterPos_;  // global position where the pointer came in
    bool pressed_ = false;
};
