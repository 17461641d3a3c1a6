#include "widgets/keyhook.h"

#include <QCoreApplication>
#include <QKeyEvent>

KeyHook::KeyHook(QObject* parent) : QObject(parent) {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

KeyHook::~KeyHook() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool KeyHook::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            held_.insert(key->key());
            // A key event travels from the window to the focused control and on to its
            // parents; once handled here it goes no further.
            bool handled = false;
            if (handler_)
                handler_(key, handled);
            if (handled) {
                key->accept();
                return true;
            }
            break;
        }
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat())
                held_.remove(key->key());
            break;
        }
        case QEvent::ApplicationDeactivate:
            // Keys released while another program has the focus are never seen here.
            held_.clear();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
