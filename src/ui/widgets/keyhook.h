#pragma once

#include <QObject>
#include <QSet>
#include <functional>

class QKeyEvent;

// The application-wide key hook: sees every key event of the program's windows
// before the focused control, keeps track of the keys held down, and offers each
// key-down to a handler that may mark it handled.
class KeyHook : public QObject {
    Q_OBJECT
  public:
    using Handler = std::function<void(QKeyEvent* event, bool& handled)>;

    explicit KeyHook(QObject* parent);
    ~KeyHook() override;

    void setHandler(Handler handler) { handler_ = std::move(handler); }
    bool isDown(int key) const { return held_.contains(key); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Handler handler_;
    QSet<int> held_;
};
