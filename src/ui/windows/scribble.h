#pragma once

#include <QImage>
#include <QWidget>

// The main window's hidden drawing (Ctrl+Alt+P): it goes over all of the
// window's controls until they are painted again.
class Scribble : public QWidget {
  public:
    explicit Scribble(QWidget* parent);

    // Shows `picture` (transparent where nothing was drawn) over the window now.
    void showOnce(const QImage& picture);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    enum class State { None, Waiting, Shown };
    QImage picture_;
    State state_ = State::None;
};
