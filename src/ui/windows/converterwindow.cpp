#include "windows/converterwindow.h"

#include "widgets/windowlook.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <exception>
#include <filesystem>

#include "conversion/acs.h"
#include "patterns/palette.h"
#include "pictureio/filenames.h"

namespace {

constexpr int kClientWidth = 164;
constexpr int kClientHeight = 42;
constexpr int kLabelLeft = 137;
constexpr int kPreviewRight = 97 + 32;

using qmpic::FromPath;
using qmpic::ToPath;

}  // namespace

// ------------------------------------------------------------- ConvertPreview

ConvertPreview::ConvertPreview(QWidget* parent)
    : QWidget(parent), picture_(32, 32, QImage::Format_RGB32) {
    picture_.fill(Qt::white);
}

void ConvertPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

// --------------------------------------------------------------------- ConverterWindow

ConverterWindow::ConverterWindow(Prompts& prompts, QWidget* parent)
    : QDialog(parent, kToolWindowFlags), prompts_(prompts) {
    setWindowTitle(tr("ACS to PAT Converter"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    SetFixedWhiteFace(*this, kClientWidth, kClientHeight);

    //: Button: chooses the .acs design file to convert.
    openButton = new QPushButton(tr("Open"), this);
    openButton->setObjectName(QStringLiteral("openButton"));
    openButton->setGeometry(8, 8, 75, 25);
    openButton->setAutoDefault(false);
    designPreview = new ConvertPreview(this);
    designPreview->setObjectName(QStringLiteral("designPreview"));
    designPreview->setGeometry(97, 2, 32, 32);
    progressLabel = new QLabel(QStringLiteral("--"), this);
    progressLabel->setObjectName(QStringLiteral("progressLabel"));
    progressLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    progressLabel->setGeometry(kLabelLeft, 8, kClientWidth - kLabelLeft, 16);

    // For screen readers; the label is read by its text.
    designPreview->setAccessibleName(tr("Design preview"));

    connect(openButton, &QPushButton::clicked, this, &ConverterWindow::onOpenClicked);
    setUpDialog();
}

void ConverterWindow::setUpDialog() {
    // The dialog keeps the platform's own title; it only offers existing files.
    //: File dialog filter; "(*.acs)" stays as it is.
    openDialog.filter = tr("Anicro Desapro Save (*.acs)");
    openDialog.defaultSuffix = QStringLiteral("acs");
}

void ConverterWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    showStartState();
}

void ConverterWindow::showStartState() {
    CentreOnScreen(*this);
    setProgress(QStringLiteral("--"));

    QImage& picture = designPreview->canvas();
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);  // 8 points on a 96 dpi screen
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(13, 10, 32 - 13, 32 - 10), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("?"));
    painter.end();
    designPreview->update();
}

void ConverterWindow::setProgress(const QString& text) {
    progressLabel->setText(text);
    // The label starts at x 137; a text too wide for the rest of the window moves
    // left (never over the preview), so that it can be read whole. One still too
    // wide (a translation) widens the window.
    const int width = progressLabel->fontMetrics().horizontalAdvance(text) + 1;
    const int x = qMax(kPreviewRight + 2, qMin(kLabelLeft, kClientWidth - 1 - width));
    const int clientWidth = qMax(kClientWidth, x + width + 1);
    if (clientWidth != this->width())
        setFixedWidth(clientWidth);
    progressLabel->setGeometry(x, progressLabel->y(), clientWidth - x, progressLabel->height());
    // The whole conversion runs inside this click; paint now so that it is seen.
    progressLabel->repaint();
}

void ConverterWindow::onOpenClicked() {
    // On a failure the label keeps the last step that really happened.
    ShowErrors(prompts_, this, [&] {
        const std::optional<QString> chosen = prompts_.openFile(this, openDialog);
        if (chosen && !chosen->isEmpty()) {
            const qm::AcsConversion done = qm::ConvertAcsFile(ToPath(*chosen), [this](int percent) {
                //: Conversion progress, %1 a whole number from 0 to 100.
                setProgress(tr("%1%").arg(QLocale().toString(percent)));
            });

            // The file is complete on disk: show the design in its own palette.
            QImage& picture = designPreview->canvas();
            for (int y = 0; y < 32; ++y) {
                auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
                for (int x = 0; x < 32; ++x)
                    line[x] = 0xFF000000u |
                              qm::PaletteColour(done.record.Pixel(0, x, y) - 1, done.palette);
            }
            designPreview->repaint();

            setProgress(tr("Done!"));
            prompts_.message(this, tr(".PAT file exported to: %1")
                                       .arg(QFileInfo(FromPath(done.output)).absoluteFilePath()));
        }
    });
    // Nothing carries over to the next conversion.
    openDialog.fileName.clear();
}
