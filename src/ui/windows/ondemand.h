#pragma once

// A window made the first time a command needs it. Whoever knows how to make it
// (the program entry) gives the maker; a window made elsewhere (a test's) can be
// set instead. Until then nothing of it exists: no widgets, no pictures loaded.

#include <functional>
#include <utility>

template <typename Window>
class OnDemand {
  public:
    // Sets the window itself; a null one, with no maker, stands for none.
    OnDemand& operator=(Window* window) {
        window_ = window;
        return *this;
    }
    void setMaker(std::function<Window*()> make) { make_ = std::move(make); }

    // Whether there is a window or a way to make one.
    explicit operator bool() const { return window_ || make_; }

    // The window, made now if it was not yet; null when there is none.
    Window* get() {
        if (!window_ && make_)
            window_ = make_();
        return window_;
    }
    Window* operator->() { return get(); }
    operator Window*() { return get(); }

    // The window if it was made, without making it.
    Window* made() const { return window_; }

  private:
    Window* window_ = nullptr;
    std::function<Window*()> make_;
};
