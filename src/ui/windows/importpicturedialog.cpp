#include "windows/importpicturedialog.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <exception>
#include <utility>

#include "patterns/palette.h"
#include "patterns/renderer.h"
#include "widgets/accessnames.h"

namespace {

// Where the sections sit, as in the main window: 64 x 64 each, 16 pixels apart,
// framed one pixel outside.
constexpr int kSectionLeft[4] = {8, 88, 8, 88};
constexpr int kSectionTop[4] = {8, 8, 88, 88};
constexpr int kPreviewSide = 160;

QString ErrorText(double error) {
    return QString::number(error, 'f', 2);
}

}  // namespace

PatternPreview::PatternPreview(QWidget* parent) : QWidget(parent) {
    setFixedSize(kPreviewSide, kPreviewSide);
}

void PatternPreview::setSections(const std::array<QImage, 4>& sections) {
    sections_ = sections;
    update();
}

void PatternPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    for (int s = 0; s < 4; ++s) {
        painter.drawRect(kSectionLeft[s] - 1, kSectionTop[s] - 1, 65, 65);
        if (!sections_[static_cast<std::size_t>(s)].isNull())
            painter.drawImage(kSectionLeft[s], kSectionTop[s],
                              sections_[static_cast<std::size_t>(s)]);
    }
}

ImportPictureDialog::ImportPictureDialog(qmpic::LoadedPicture picture,
                                         const qm::PatternRecord& record, const QString& fileName,
                                         QWidget* parent)
    : QDialog(parent), picture_(std::move(picture)), record_(record), fileName_(fileName) {
    setWindowTitle(QStringLiteral("Import Picture"));

    patternPreview = new PatternPreview(this);
    paletteBox = new QComboBox(this);
    paletteBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    noDitheringButton = new QRadioButton(QStringLiteral("None"), this);
    ditheringButton = new QRadioButton(QStringLiteral("Floyd\u2013Steinberg"), this);
    wholePatternButton = new QRadioButton(QStringLiteral("All four sections"), this);
    tiledButton = new QRadioButton(QStringLiteral("2 \u00d7 2 sections"), this);
    resultLabel = new QLabel(this);
    importButton = new QPushButton(QStringLiteral("Import"), this);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    importButton->setDefault(true);

    auto* dithering = new QGroupBox(QStringLiteral("Dithering"), this);
    auto* ditheringLayout = new QVBoxLayout(dithering);
    ditheringLayout->addWidget(noDitheringButton);
    ditheringLayout->addWidget(ditheringButton);
    auto* layout = new QGroupBox(QStringLiteral("Layout"), this);
    auto* layoutLayout = new QVBoxLayout(layout);
    layoutLayout->addWidget(wholePatternButton);
    layoutLayout->addWidget(tiledButton);

    auto* choices = new QVBoxLayout;
    choices->addWidget(new QLabel(QStringLiteral("Palette"), this));
    choices->addWidget(paletteBox);
    choices->addWidget(dithering);
    choices->addWidget(layout);
    choices->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(patternPreview, 0, Qt::AlignTop);
    top->addLayout(choices, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(importButton);
    buttons->addWidget(cancelButton);

    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(resultLabel);
    all->addLayout(buttons);
    all->setSizeConstraint(QLayout::SetFixedSize);

    // Names for screen readers.
    NameField(paletteBox, QStringLiteral("Palette"));
    patternPreview->setAccessibleName(QStringLiteral("Pattern preview"));

    noDitheringButton->setChecked(true);
    (picture_.defaultLayout() == qm::PictureLayout::Grid ? tiledButton : wholePatternButton)
        ->setChecked(true);
    paletteBox->addItem(QString());
    for (int p = 1; p <= 16; ++p)
        paletteBox->addItem(QString());
    paletteBox->setCurrentIndex(0);
    requantise();

    connect(paletteBox, &QComboBox::currentIndexChanged, this, [this] { onPaletteChosen(); });
    connect(ditheringButton, &QRadioButton::toggled, this, [this] { onDitheringChosen(); });
    connect(tiledButton, &QRadioButton::toggled, this, [this] { onLayoutChosen(); });
    connect(importButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ImportPictureDialog::requantise() {
    const qm::Dithering dithering =
        ditheringButton->isChecked() ? qm::Dithering::FloydSteinberg : qm::Dithering::None;
    const qm::PictureLayout layout =
        tiledButton->isChecked() ? qm::PictureLayout::Grid : qm::PictureLayout::AllSections;
    results_ = qm::QuantiseInAllPalettes(picture_.forLayout(layout), dithering);
    const int own = record_.PaletteIndex() + 1;
    automatic_ = qm::BestPalette(results_, own <= 16 ? own : 0);

    const QSignalBlocker quiet(paletteBox);
    paletteBox->setItemText(0, QStringLiteral("Automatic (%1, error %2)")
                                   .arg(automatic_)
                                   .arg(ErrorText(results_[automatic_ - 1].meanError())));
    for (int p = 1; p <= 16; ++p)
        paletteBox->setItemText(
            p, QStringLiteral("%1 (error %2)").arg(p).arg(ErrorText(results_[p - 1].meanError())));
    showChoice();
}

const qm::Quantised& ImportPictureDialog::chosenResult() const {
    const int index = paletteBox->currentIndex();
    const int palette = index >= 1 ? index : automatic_;
    return results_[static_cast<std::size_t>(palette - 1)];
}

qm::PatternRecord ImportPictureDialog::result() const {
    qm::PatternRecord record = record_;
    qm::ApplyQuantised(record, chosenResult());
    return record;
}

void ImportPictureDialog::showChoice() {
    const qm::PatternRecord record = result();
    const qm::Quantised& chosen = chosenResult();
    std::array<QImage, 4> sections;
    for (int s = 0; s < 4; ++s) {
        const qm::SectionColours colours =
            qm::RenderSectionInPalette(record.bytes, s, chosen.palette);
        QImage image(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y) {
            auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < 64; ++x)
                row[x] = 0xFF000000u | colours[static_cast<std::size_t>(y / 2) * 32 + x / 2];
        }
        sections[static_cast<std::size_t>(s)] = image;
    }
    patternPreview->setSections(sections);
    const QString name = resultLabel->fontMetrics().elidedText(QFileInfo(fileName_).fileName(),
                                                               Qt::ElideMiddle, 160);
    resultLabel->setText(QStringLiteral("%1: palette %2, mean CIEDE2000 %3")
                             .arg(name)
                             .arg(chosen.palette)
                             .arg(ErrorText(chosen.meanError())));
}

// The handlers keep whatever the core throws (only running out of memory is
// possible here) out of the event loop: the dialog says so and Import is off.
void ImportPictureDialog::guarded(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        resultLabel->setText(QString::fromUtf8(e.what()));
        importButton->setEnabled(false);
    }
}

void ImportPictureDialog::onPaletteChosen() {
    guarded([this] { showChoice(); });
}

void ImportPictureDialog::onDitheringChosen() {
    guarded([this] { requantise(); });
}

void ImportPictureDialog::onLayoutChosen() {
    guarded([this] { requantise(); });
}
