/*
 * Makes the BMP pictures in two ways: a crop of the main window rendered on request, and a pop-up
 * that lays four section images over four cards and then photographs itself. Showing the pop-up
 * drives the second way. Its show handler centres it, copies the sections and starts a timer,
 * whose handler renders the pop-up, saves the result in the main window's folder, reports the path
 * and hides the pop-up again. Pictures are encoded in memory first, so the old file is left alone
 * until the new bytes are complete.
 */
#include "screenshot.h"

#include "windowlook.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <exception>
#include <filesystem>
#include <span>

#include "mouseover.h"
#include "quiltmarkform.h"
#include "save/errors.h"
#include "save/fileio.h"

namespace {

// Room for four cards of 115 at steps of 121: the last ends at 371 + 115 = 486, which leaves 9
// pixels on the right.
constexpr int kClientWidth = 495;
constexpr int kClientHeight = 200;

}  // namespace

QString SaveScreenshot(const QImage& picture, const QString& folder) {
    const QString path = QDir(folder).absoluteFilePath(kScreenshotName);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // 24 bits per pixel: the pictures have no transparency to keep.
    QImageWriter writer(&buffer, "BMP");
    // A failure to encode throws here, before anything on disk has been touched.
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        throw qm::Error("Cannot write \"" + path.toStdString() +
                        "\": " + writer.errorString().toStdString());
    // The span only views the memory of `bytes`, which lives until the function returns.
    qm::ReplaceFileAtomically(std::filesystem::path(QFile::encodeName(path).toStdString()),
                              std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size())));
    return path;
}

QImage OldStyleScreenshot(TForm1& main) {
    // Rendered rather than read from the screen, so that nothing covering the
    // window can get into the picture.
    return main.grab(QRect(7, 7, 146, 146)).toImage().convertToFormat(QImage::Format_RGB32);
}

// --------------------------------------------------------------------- TForm4

TForm4::TForm4(TForm1& main, Prompts& prompts)
    : QWidget(&main, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      main_(main),
      prompts_(prompts) {
    // Together with WindowDoesNotAcceptFocus this leaves the keyboard focus where it was when the
    // pop-up appears.
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetFixedWhiteFace(*this, kClientWidth, kClientHeight);

    // The cards first: the sections lie over them.
    auto picture = [this](const char* name, int x, int y, int w, int h) {
        // Qt stacks later children above earlier ones, so the order of the calls below is the
        // stacking order. The labels belong to this widget and are deleted with it.
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(x, y, w, h);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    Image1 = picture("Image1", 8, 8, 115, 177);
    Image2 = picture("Image2", 129, 8, 115, 177);
    Image3 = picture("Image3", 250, 8, 115, 177);
    Image4 = picture("Image4", 371, 8, 115, 177);
    // Each section is centred across its card: (115 - 64) / 2 = 25.5, taken as 26 for the first
    // two and 25 for the last two.
    Image5 = picture("Image5", 34, 104, 64, 64);
    Image6 = picture("Image6", 155, 104, 64, 64);
    Image7 = picture("Image7", 275, 104, 64, 64);
    Image8 = picture("Image8", 396, 104, 64, 64);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm4::Timer1Timer);
    // Comes last because it fills labels that must already exist. The cards are loaded this once,
    // the sections at each showing.
    FormCreate();
}

void TForm4::FormCreate() {
    Image1->setPixmap(QPixmap::fromImage(LoadModelView(QStringLiteral("front"))));
    Image2->setPixmap(QPixmap::fromImage(LoadModelView(QStringLiteral("back"))));
    Image3->setPixmap(QPixmap::fromImage(LoadModelView(QStringLiteral("left"))));
    Image4->setPixmap(QPixmap::fromImage(LoadModelView(QStringLiteral("right"))));
}

void TForm4::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TForm4::FormShow() {
    CentreOnScreen(*this);
    // Copies, taken now: the palette shown at this moment is the one in the picture.
    const SectionImage* sections[] = {main_.Image1, main_.Image2, main_.Image3, main_.Image4};
    QLabel* copies[] = {Image5, Image6, Image7, Image8};
    for (int k = 0; k < 4; ++k) {
        const QImage& section = sections[k]->picture();
        // Clearing removes the copy that an earlier showing may have left in the label.
        if (section.isNull())
            copies[k]->clear();
        else
            copies[k]->setPixmap(QPixmap::fromImage(section));
    }
    // Starting a timer that still runs gives it the full 1000 ms again.
    Timer1->start();
}

void TForm4::Timer1Timer() {
    // Once per showing, whatever happens below.
    Timer1->stop();
    ShowErrors(prompts_, this, [&] {
        // grab() renders this widget and its labels, so windows lying over it do not get into the
        // picture.
        const QString path = SaveScreenshot(grab().toImage(), main_.screenshotFolder());
        prompts_.message(this, QStringLiteral("Extracted to ") + path);
    });
    hide();
}
