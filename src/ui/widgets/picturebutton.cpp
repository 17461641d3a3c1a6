#include "widgets/picturebutton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

#include "widgets/windowlook.h"

namespace {

// What screen readers see of a picture button: a push button with the press
// action, its name, its shortcut, and whether it is disabled (from the widget).
class PictureButtonAccessible : public QAccessibleWidget {
  public:
    explicit PictureButtonAccessible(PictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    PictureButton* button() const { return static_cast<PictureButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name:
                // The hint's text serves where no name was given.
                return !button()->accessibleName().isEmpty() ? button()->accessibleName()
                                                             : button()->toolTip();
            case QAccessible::Description:
                return button()->accessibleDescription();
            case QAccessible::Accelerator:
                return button()->shortcutKeys().toString(QKeySequence::NativeText);
            default:
                return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // The press is answered at once and the click comes from the event loop,
        // as Qt's own buttons do: a command that opens a dialog would otherwise
        // keep the screen reader waiting until the dialog is closed.
        // A press on a disabled button is refused then and there.
        if (action == pressAction()) {
            if (button()->isEnabled())
                QMetaObject::invokeMethod(button(), &PictureButton::click, Qt::QueuedConnection);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction() && !button()->shortcutKeys().isEmpty())
            return {button()->shortcutKeys().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

QAccessibleInterface* PictureButtonFactory(const QString&, QObject* object) {
    if (auto* button = qobject_cast<PictureButton*>(object))
        return new PictureButtonAccessible(button);
    return nullptr;
}

}  // namespace

PictureButton::PictureButton(QWidget* parent, const QString& resource)
    : QWidget(parent), pixmap_(QPixmap::fromImage(ResourcePng(resource))) {
    static const bool accessible = (QAccessible::installFactory(PictureButtonFactory), true);
    Q_UNUSED(accessible);
    // Tab reaches it; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::click() {
    if (isEnabled())
        emit clicked();
}

void PictureButton::setShortcutKeys(const QKeySequence& keys) {
    shortcutKeys_ = keys;
    setAccessibleDescription(keys.isEmpty()
                                 ? QString()
                                 : tr("Shortcut: %1").arg(keys.toString(QKeySequence::NativeText)));
}

void PictureButton::paintEvent(QPaintEvent*) {
    if (pixmap_.isNull())
        return;
    QPainter painter(this);
    if (isEnabled()) {
        painter.drawPixmap(0, 0, pixmap_);
    } else {
        if (disabledPixmap_.isNull()) {
            QStyleOption option;
            option.initFrom(this);
            disabledPixmap_ = style()->generatedIconPixmap(QIcon::Disabled, pixmap_, &option);
        }
        painter.drawPixmap(0, 0, disabledPixmap_);
    }
    if (hasFocus()) {
        // The keyboard focus: a ring of the highlight colour with a white one
        // inside it, seen on any picture. Without the focus nothing is drawn over
        // the picture.
        const QRect outer = rect().adjusted(0, 0, -1, -1);
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawRect(outer);
        painter.setPen(Qt::white);
        painter.drawRect(outer.adjusted(1, 1, -1, -1));
    }
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    // A disabled widget gets no mouse events at all.
    if (click)
        emit clicked();
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
                event->accept();
                // Held down, the key presses the button once.
                if (!event->isAutoRepeat())
                    click();
                return;
            }
            break;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

void PictureButton::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    enterPos_ = event->globalPosition().toPoint();
    emit mouseEntered();
}

void PictureButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        pressed_ = false;
        update();
    }
    QWidget::changeEvent(event);
}

void PictureButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void PictureButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void PictureButton::showHintNow() {
    if (toolTip().isEmpty())
        return;
    // QToolTip places the hint a little below and right of the given point.
    QToolTip::showText(enterPos_, toolTip(), this);
}
