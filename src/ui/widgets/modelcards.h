#pragma once

// The four garment model cards the garment preview and the screenshot composer
// lay a section over.

#include <QImage>
#include <QRegion>
#include <QString>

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
