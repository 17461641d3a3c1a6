/*
 * Composes a picture of four model cards with the pattern's sections laid over them, and saves it
 * as a bitmap a second after the window is shown. showEvent() leads to prepareCapture(), which
 * copies the selected slot's sections into labels and starts the timer; onCaptureTimer() then has
 * picture() assemble the labels' pixmaps, passes the result to SaveScreenshot() and hides the
 * window. The labels hold the state between these steps, and their geometry serves both the window
 * and the saved picture. OldStyleScreenshot() instead renders a fixed area of another widget.
 */
#include "windows/screenshotcomposer.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <exception>
#include <filesystem>
#include <span>
#include <utility>

#include "app/savedocument.h"
#include "app/selection.h"
#include "pictureio/filenames.h"
#include "save/errors.h"
#include "save/fileio.h"
#include "widgets/accessnames.h"
#include "widgets/modelcards.h"
#include "widgets/windowlook.h"

namespace {

// The size of both the window's face and the saved picture, so label coordinates apply unchanged
// in picture().
constexpr int kClientWidth = 495;
constexpr int kClientHeight = 200;

// `area` of `widget` drawn one pixel per unit whatever the display's scale:
// grab() would give the screen's pixels (292 x 292 at 200 %).
QImage RenderAtScaleOne(QWidget& widget, const QRect& area) {
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(1.0);
    picture.fill(Qt::white);
    // The region's top left corner lands at the picture's (0, 0), so the result holds just `area`.
    widget.render(&picture, QPoint(), QRegion(area));
    return picture;
}

}  // namespace

// Encodes into memory before touching the disk, so a failed encoding throws with any earlier
// screenshot still in place. Returns the full path for the message to show.
QString SaveScreenshot(const QImage& picture, const QString& folder) {
    const QString path = QDir(folder).absoluteFilePath(kScreenshotName);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // 24 bits per pixel: the pictures have no transparency to keep.
    QImageWriter writer(&buffer, "BMP");
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        throw qm::Error(ScreenshotComposer::tr("Cannot write \"%1\": %2")
                            .arg(path, writer.errorString())
                            .toStdString());
    qm::ReplaceFileAtomically(qmpic::ToPath(path),
                              std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size())));
    return path;
}

QImage OldStyleScreenshot(QWidget& main) {
    // Rendered rather than read from the screen, so that nothing covering the
    // window can get into the picture.
    return RenderAtScaleOne(main, QRect(7, 7, 146, 146));
}

// --------------------------------------------------------------------- ScreenshotComposer

ScreenshotComposer::ScreenshotComposer(const SaveDocument& document, const Selection& selection,
                                       Prompts& prompts, const QString& screenshotFolder,
                                       QWidget& parent)
    : QWidget(&parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      document_(document),
      selection_(selection),
      prompts_(prompts),
      screenshotFolder_(screenshotFolder) {
    // Together with the window flag that refuses focus, this leaves the previously active window
    // active while the composer is up.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Named for screen readers; it never takes the keyboard focus.
    InstallWindowAccessibility();
    setAccessibleName(tr("Screenshot composer"));
    setFocusPolicy(Qt::NoFocus);
    SetFixedWhiteFace(*this, kClientWidth, kClientHeight);

    // The cards first: the sections lie over them.
    auto picture = [this](const char* name, int x, int y, int w, int h) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(x, y, w, h);
        // Top left alignment matches picture(), which draws each pixmap from its label's top left
        // corner.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    // Cards 115 wide at steps of 121 leave gaps of 6: the first ends at 123 and the next starts at
    // 129.
    frontCard = picture("frontCard", 8, 8, 115, 177);
    backCard = picture("backCard", 129, 8, 115, 177);
    leftCard = picture("leftCard", 250, 8, 115, 177);
    rightCard = picture("rightCard", 371, 8, 115, 177);
    frontSection = picture("frontSection", 34, 104, 64, 64);
    backSection = picture("backSection", 155, 104, 64, 64);
    leftSection = picture("leftSection", 275, 104, 64, 64);
    rightSection = picture("rightSection", 396, 104, 64, 64);
    // For screen readers.
    const std::pair<QLabel*, QString> names[] = {
        {frontCard, tr("Front view")},       {backCard, tr("Back view")},
        {leftCard, tr("Left view")},         {rightCard, tr("Right view")},
        {frontSection, tr("Front section")}, {backSection, tr("Back section")},
        {leftSection, tr("Left section")},   {rightSection, tr("Right section")}};
    for (const auto& [label, name] : names)
        label->setAccessibleName(name);

    // Only set up here; prepareCapture() starts it. The second's delay keeps the composed window
    // on view before it is saved and hidden.
    captureTimer = new QTimer(this);
    captureTimer->setObjectName(QStringLiteral("captureTimer"));
    captureTimer->setSingleShot(true);
    captureTimer->setInterval(1000);
    connect(captureTimer, &QTimer::timeout, this, &ScreenshotComposer::onCaptureTimer);
    loadCards();
}

// Needs the card labels to exist, so the constructor calls it last. prepareCapture() refills only
// the sections, and the cards keep these pixmaps from one showing to the next.
void ScreenshotComposer::loadCards() {
    frontCard->setPixmap(QPixmap::fromImage(LoadModelView(QStringLiteral("front"))));
    backCard->setPixmap(QPixmap::fromImage(LoadModelView(QStringLiteral("back"))));
    leftCard->setPixmap(QPixmap::fromImage(LoadModelView(QStringLiteral("left"))));
    rightCard->setPixmap(QPixmap::fromImage(LoadModelView(QStringLiteral("right"))));
}

void ScreenshotComposer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    prepareCapture();
}

void ScreenshotComposer::prepareCapture() {
    CentreOnScreen(*this);
    // Copies, taken now: the palette shown at this moment is the one in the picture.
    QLabel* copies[] = {frontSection, backSection, leftSection, rightSection};
    // Without a loaded document or a chosen slot the sections are cleared, so no earlier pattern
    // remains, and the cards alone are captured.
    const bool shown = document_.loaded() && selection_.slot() >= 0;
    for (int k = 0; k < 4; ++k) {
        if (!shown) {
            copies[k]->clear();
            continue;
        }
        QImage section;
        // k is the section number passed on, so the order of `copies` decides which section each
        // label gets: 0 front, 1 back, 2 left, 3 right.
        document_.drawSection(selection_.slot(), k, selection_.palette(), section);
        copies[k]->setPixmap(QPixmap::fromImage(section));
    }
    // Starting a running timer restarts it, so a repeated call gives one capture, a full second
    // after the latest.
    captureTimer->start();
}

QImage ScreenshotComposer::picture() const {
    // Put together from the pictures themselves rather than rendered: the labels
    // show their pictures rescaled to the display's scale, smoothly.
    QImage picture(kClientWidth, kClientHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Drawing order is stacking order: the cards must precede the sections or they would cover
    // them. A cleared label has a null pixmap and is skipped, and a pixmap larger than its label
    // is cropped to it, not scaled.
    for (const QLabel* label : {frontCard, backCard, leftCard, rightCard, frontSection, backSection,
                                leftSection, rightSection}) {
        const QPixmap shown = label->pixmap();
        if (!shown.isNull())
            painter.drawImage(label->geometry().topLeft(), shown.toImage(),
                              QRect(QPoint(0, 0), label->size()));
    }
    return picture;
}

void ScreenshotComposer::onCaptureTimer() {
    // Once per showing, whatever happens below.
    captureTimer->stop();
    ShowErrors(prompts_, this, [&] {
        // A failed save throws past the message, so the path is announced only once the file has
        // been written.
        const QString path = SaveScreenshot(picture(), screenshotFolder_);
        prompts_.message(this, tr("Extracted to %1").arg(path));
    });
    hide();
}
