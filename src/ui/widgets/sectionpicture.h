#pragma once

#include <QImage>
#include <QWidget>

// One of the four 64 x 64 section pictures. It keeps the picture last drawn
// into it; before the first drawing it is empty and shows the window behind it.
// Screen readers see it as an image with its accessible name.
class SectionPicture : public QWidget {
    Q_OBJECT
  public:
    explicit SectionPicture(QWidget* parent);

    // The 64 x 64 picture last drawn (null before the first drawing).
    const QImage& picture() const { return picture_; }
    // For drawing into: creates the picture on first use.
    QImage& canvas();

  signals:
    void mouseEntered();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

  private:
    QImage picture_;
};
