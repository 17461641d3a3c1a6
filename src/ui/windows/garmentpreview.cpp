#include "windows/garmentpreview.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/savedocument.h"
#include "app/selection.h"
#include "widgets/accessnames.h"

namespace {

constexpr int kCardWidth = 115;
constexpr int kCardHeight = 177;
// Where the section picture goes on the card; above it the pop-up closes.
constexpr QPoint kSectionAt(24, 90);

const char* const kViews[] = {"front", "back", "left", "right"};

}  // namespace

// --------------------------------------------------------------------- GarmentPreview

// A tool tip's window type: a frameless window that takes no focus and stays
// above its parent, which Wayland shows as a pop-up placed relative to the main
// window; a top-level window could not be placed there at all.
GarmentPreview::GarmentPreview(const SaveDocument& document, const Selection& selection,
                               QWidget& parent)
    : QWidget(&parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      document_(document),
      selection_(selection),
      parent_(parent) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Named for screen readers; it never takes the keyboard focus.
    InstallWindowAccessibility();
    setAccessibleName(tr("Garment preview"));
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kCardWidth, kCardHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);
    // Moves are needed without a button held, to close when the pointer goes up.
    setMouseTracking(true);
    setMask(RoundedCardRegion(kCardWidth, kCardHeight));
    // The section follows every change of what it shows, from any window.
    auto follow = [this] {
        if (isVisible())
            update();
    };
    connect(&document, &SaveDocument::recordChanged, this, [this, follow](int slot) {
        if (slot == selection_.slot())
            follow();
    });
    connect(&selection, &Selection::slotChanged, this, follow);
    connect(&selection, &Selection::paletteChanged, this, follow);
}

QPoint GarmentPreview::placeFor(int section) {
    switch (section) {
        case 0:
            return {-18, -60};
        case 1:
            return {70, -60};
        case 2:
            return {-18, 12};
        default:
            return {70, 12};
    }
}

void GarmentPreview::showSection(int section) {
    section_ = qBound(0, section, 3);
    const QPoint at = parent_.frameGeometry().topLeft() + placeFor(section_);
    // Wayland places a pop-up only as it is shown: one already shown for another
    // section is shown anew.
    if (isVisible() && pos() != at)
        hide();
    move(at);
    // Each showing decodes its card anew; the one of an earlier showing, if any,
    // goes now.
    view_.reset();
    view_ = std::make_unique<LoadedModelView>(QLatin1String(kViews[section_]));
    // A tool window stays in front of the main window that owns it.
    show();
    update();
}

QImage GarmentPreview::composition() const {
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    compose(painter);
    return image;
}

void GarmentPreview::compose(QPainter& painter) const {
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (!view_)
        return;
    painter.drawImage(0, 0, view_->image());
    // The section as the main window shows it; nothing without a save.
    if (!document_.loaded() || selection_.slot() < 0)
        return;
    QImage section;
    document_.drawSection(selection_.slot(), section_, selection_.palette(), section);
    painter.drawImage(kSectionAt, section);
}

void GarmentPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    compose(painter);
}

void GarmentPreview::mouseMoveEvent(QMouseEvent* event) {
    onMouseMoved(event);
}

void GarmentPreview::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    onMouseLeft();
}

void GarmentPreview::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A hidden window may never be told that the pointer left it; its card goes now.
    view_.reset();
}

void GarmentPreview::onMouseMoved(QMouseEvent* event) {
    // Over the shirt, above the section: the pointer is on its way out.
    if (event->position().y() < kSectionAt.y())
        hide();
}

void GarmentPreview::onMouseLeft() {
    hide();
    view_.reset();
}
