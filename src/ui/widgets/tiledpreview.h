#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

// A 32 x 32 section laid 3 x 3 edge to edge, as a design laid on the ground
// repeats, so that what does not meet at the edges shows as a seam. It draws
// from a source of cell colours; a changed cell repaints only its nine images.
class TiledPreview : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kCells = 32;
    static constexpr int kTiles = 3;

    explicit TiledPreview(QWidget* parent);

    using Source = std::function<QRgb(int x, int y)>;
    void setSource(Source source) { source_ = std::move(source); }
    // Screen pixels per cell (at least 1).
    void setCellSize(int size);
    int cellSize() const { return cellSize_; }

    // Takes every cell afresh from the source.
    void refresh();
    // Takes the cells of `cells` (a rectangle of cells) afresh; only they repaint.
    void refreshCells(const QRect& cells);

    // The section as last taken from the source.
    const QImage& section() const { return section_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Source source_;
    QImage section_;
    int cellSize_ = 3;
};
