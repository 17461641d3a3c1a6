#include "convert.h"

#include "windowlook.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <exception>
#include <filesystem>

#include "conversion/acs.h"
#include "patterns/palette.h"

namespace {

constexpr int kClientWidth = 164;
constexpr int kClientHeight = 42;
constexpr int kLabelLeft = 137;
constexpr int kPreviewRight = 97 + 32;

std::filesystem::path ToPath(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

QString FromPath(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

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

// --------------------------------------------------------------------- TForm6

TForm6::TForm6(Prompts& prompts, QWidget* parent)
    : QDialog(parent, kToolWindowFlags), prompts_(prompts) {
    setWindowTitle(QStringLiteral("ACS to PAT Converter"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    SetFixedWhiteFace(*this, kClientWidth, kClientHeight);

    Button1 = new QPushButton(QStringLiteral("Open"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(8, 8, 75, 25);
    Button1->setAutoDefault(false);
    Image1 = new ConvertPreview(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(97, 2, 32, 32);
    Label1 = new QLabel(QStringLiteral("--"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(kLabelLeft, 8, kClientWidth - kLabelLeft, 16);

    connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
    FormCreate();
}

void TForm6::FormCreate() {
    // The dialog keeps the platform's own title; it only offers existing files.
    OpenDialog1.filter = QStringLiteral("Anicro Desapro Save (*.acs)");
    OpenDialog1.defaultSuffix = QStringLiteral("acs");
}

void TForm6::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TForm6::FormShow() {
    CentreOnScreen(*this);
    setProgress(QStringLiteral("--"));

    QImage& picture = Image1->canvas();
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);  // 8 points on a 96 dpi screen
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(13, 10, 32 - 13, 32 - 10), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("?"));
    painter.end();
    Image1->update();
}

void TForm6::setProgress(const QString& text) {
    Label1->setText(text);
    // The label starts at x 137; a text too wide for the rest of the window moves
    // left (never over the preview), so that it can be read whole.
    const int width = Label1->fontMetrics().horizontalAdvance(text) + 1;
    const int x = qMax(kPreviewRight + 2, qMin(kLabelLeft, kClientWidth - 1 - width));
    Label1->setGeometry(x, Label1->y(), kClientWidth - x, Label1->height());
    // The whole conversion runs inside this click; paint now so that it is seen.
    Label1->repaint();
}

void TForm6::Button1Click() {
    // On a failure the label keeps the last step that really happened.
    ShowErrors(prompts_, this, [&] {
        const std::optional<QString> chosen = prompts_.openFile(this, OpenDialog1);
        if (chosen && !chosen->isEmpty()) {
            const qm::AcsConversion done = qm::ConvertAcsFile(ToPath(*chosen), [this](int percent) {
                setProgress(QString::number(percent) + QLatin1Char('%'));
            });

            // The file is complete on disk: show the design in its own palette.
            QImage& picture = Image1->canvas();
            for (int y = 0; y < 32; ++y) {
                auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
                for (int x = 0; x < 32; ++x)
                    line[x] =
                        0xFF000000u | qm::ColorFind(done.record.Pixel(0, x, y) - 1, done.palette);
            }
            Image1->repaint();

            setProgress(QStringLiteral("Done!"));
            prompts_.message(this, QStringLiteral(".PAT file exported to: ") +
                                       QFileInfo(FromPath(done.output)).absoluteFilePath());
        }
    });
    // Nothing carries over to the next conversion.
    OpenDialog1.fileName.clear();
}
