#pragma once

// The garment preview pop-up: when the pointer rests on one of the main window's
// section pictures, a borderless card of the matching garment view pops up with
// the section laid over it.

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <memory>

class TForm1;

// One of the four model view cards ("front", "back", "left", "right", any case),
// 115 x 177 with alpha, decoded from the program's resources. Null for any other name.
QImage LoadModelView(const QString& name);

// The cards' rounded outline: the w x h rectangle less its corners, each a
// quarter of a 20 x 20 ellipse (22 pixels cut per corner, as on the cards).
QRegion RoundedCardRegion(int width, int height);

// A model view decoded for one showing of the pop-up.
class LoadedModelView {
  public:
    explicit LoadedModelView(const QString& name);
    ~LoadedModelView();
    LoadedModelView(const LoadedModelView&) = delete;
    LoadedModelView& operator=(const LoadedModelView&) = delete;

    const QImage& image() const { return image_; }
    // How many are loaded at this moment, in the whole program.
    static int live() { return live_; }

  private:
    QImage image_;
    static inline int live_ = 0;
};

class TForm2 : public QWidget {
    Q_OBJECT
  public:
    // A tool window of `main`, hidden until a section is entered.
    explicit TForm2(TForm1& main);

    // Where the pop-up goes for section 0 (front) .. 3 (right), from the main
    // window's outer top-left corner.
    static QPoint Offset(int section);

    // Shows the preview of section 0..3 of the main window.
    void ShowSection(int section);

    // The section shown (or last shown), and whether a model view is loaded now.
    int section() const { return section_; }
    bool holdsModelView() const { return view_ != nullptr; }
    // What the pop-up shows, drawn as it paints itself.
    QImage composition() const;

    void FormCreate();
    void FormMouseMove(QMouseEvent* event);
    void FormMouseLeave();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void compose(QPainter& painter) const;

    TForm1& main_;
    int section_ = 0;
    std::unique_ptr<LoadedModelView> view_;
};
