#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

// The four sections of a design together, as the main window shows them:
// section 0 top left, 1 top right, 2 bottom left, 3 bottom right (record
// order). The shown section is framed; a click on a section reports it. A
// changed cell repaints only itself.
class WholeDesignView : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kCells = 32;
    static constexpr int kGap = 4;  // between the sections, with the frame in it

    explicit WholeDesignView(QWidget* parent);

    using Source = std::function<QRgb(int section, int x, int y)>;
    void setSource(Source source) { source_ = std::move(source); }
    void setCellSize(int size);
    int cellSize() const { return cellSize_; }
    // The section framed, in record order (0..3).
    void setShownSection(int section);

    void refresh();
    // Takes the cells of `cells` (a rectangle of cells) of a section afresh.
    void refreshCells(int section, const QRect& cells);
    // Where a section is drawn.
    QRect sectionRect(int section) const;
    const QImage& design() const { return design_; }

    QSize sizeHint() const override;

  signals:
    void sectionClicked(int section);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    Source source_;
    QImage design_;  // 64 x 64, the sections 2 x 2
    int cellSize_ = 2;
    int shown_ = 0;
};
