#pragma once

// The garment preview pop-up: when the pointer rests on one of the main window's
// section pictures, a borderless card of the matching garment view pops up with
// the section laid over it.

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <memory>

#include "widgets/modelcards.h"

class SaveDocument;
class Selection;

class GarmentPreview : public QWidget {
    Q_OBJECT
  public:
    // A tool window of `parent` (the main window), hidden until a section is
    // entered; it shows the selected slot of `document`.
    GarmentPreview(const SaveDocument& document, const Selection& selection, QWidget& parent);

    // Where the pop-up goes for section 0 (front) .. 3 (right), from the main
    // window's outer top-left corner.
    static QPoint placeFor(int section);

    // Shows the preview of section 0..3 of the selected slot.
    void showSection(int section);

    // The section shown (or last shown), and whether a model view is loaded now.
    int section() const { return section_; }
    bool holdsModelView() const { return view_ != nullptr; }
    // What the pop-up shows, drawn as it paints itself.
    QImage composition() const;

    void onMouseMoved(QMouseEvent* event);
    void onMouseLeft();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void compose(QPainter& painter) const;

    const SaveDocument& document_;
    const Selection& selection_;
    QWidget& parent_;
    int section_ = 0;
    std::unique_ptr<LoadedModelView> view_;
};
