#include "mouseover.h"

#include <QMouseEvent>
#include <QPainter>

#include "quiltmarkform.h"

namespace {

constexpr int kCardWidth = 115;
constexpr int kCardHeight = 177;
// Where the section picture goes on the card; above it the pop-up closes.
constexpr QPoint kSectionAt(24, 90);

// Pixels cut from each row of a corner, from the outer row inward.
constexpr int kCornerSpans[] = {7, 5, 3, 2, 2, 1, 1, 1};

const char* const kViews[] = {"front", "back", "left", "right"};

}  // namespace

QImage LoadModelView(const QString& name) {
    // Resource names are matched regardless of case, as the cards are named in capitals.
    const QString upper = name.toUpper();
    if (upper != QLatin1String("FRONT") && upper != QLatin1String("BACK") &&
        upper != QLatin1String("LEFT") && upper != QLatin1String("RIGHT"))
        return {};
    // QImage, not QPixmap: nothing goes into a pixmap cache behind our back.
    return QImage(QStringLiteral(":/views/") + upper, "PNG");
}

QRegion RoundedCardRegion(int width, int height) {
    QRegion region(0, 0, width, height);
    for (int row = 0; row < int(std::size(kCornerSpans)); ++row) {
        const int n = kCornerSpans[row];
        region -= QRegion(0, row, n, 1);
        region -= QRegion(width - n, row, n, 1);
        region -= QRegion(0, height - 1 - row, n, 1);
        region -= QRegion(width - n, height - 1 - row, n, 1);
    }
    return region;
}

LoadedModelView::LoadedModelView(const QString& name) : image_(LoadModelView(name)) {
    ++live_;
}

LoadedModelView::~LoadedModelView() {
    --live_;
}

// --------------------------------------------------------------------- TForm2

// A tool tip's window type: a frameless window that takes no focus and stays
// above its parent, which Wayland shows as a pop-up placed relative to the main
// window; a top-level window could not be placed there at all.
TForm2::TForm2(TForm1& main)
    : QWidget(&main, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      main_(main) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(kCardWidth, kCardHeight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);
    // Moves are needed without a button held, to close when the pointer goes up.
    setMouseTracking(true);
    FormCreate();
}

void TForm2::FormCreate() {
    setMask(RoundedCardRegion(kCardWidth, kCardHeight));
}

QPoint TForm2::Offset(int section) {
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

void TForm2::ShowSection(int section) {
    section_ = qBound(0, section, 3);
    const QPoint at = main_.frameGeometry().topLeft() + Offset(section_);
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

QImage TForm2::composition() const {
    QImage image(size(), QImage::Format_RGB32);
    QPainter painter(&image);
    compose(painter);
    return image;
}

void TForm2::compose(QPainter& painter) const {
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (!view_)
        return;
    painter.drawImage(0, 0, view_->image());
    // The picture the main window shows now; never drawn, it is empty.
    const SectionImage* images[] = {main_.Image1, main_.Image2, main_.Image3, main_.Image4};
    const QImage& section = images[section_]->picture();
    if (!section.isNull())
        painter.drawImage(kSectionAt, section);
}

void TForm2::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    compose(painter);
}

void TForm2::mouseMoveEvent(QMouseEvent* event) {
    FormMouseMove(event);
}

void TForm2::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    FormMouseLeave();
}

void TForm2::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A hidden window may never be told that the pointer left it; its card goes now.
    view_.reset();
}

void TForm2::FormMouseMove(QMouseEvent* event) {
    // Over the shirt, above the section: the pointer is on its way out.
    if (event->position().y() < kSectionAt.y())
        hide();
}

void TForm2::FormMouseLeave() {
    hide();
    view_.reset();
}
