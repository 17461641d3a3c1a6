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
#include <QToolButton>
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

// The small picture of one palette's result: the sections 2 x 2, 32 x 32 each,
// and below them the palette's 15 colours as a strip.
constexpr int kSmallSide = 64;
constexpr int kStripHeight = 8;

QImage SmallPicture(const std::array<QImage, 4>& sections, int palette) {
    QImage picture(kSmallSide, kSmallSide + 2 + kStripHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int s = 0; s < 4; ++s)
        painter.drawImage((s % 2) * 32, (s / 2) * 32, sections[static_cast<std::size_t>(s)]);
    for (int c = 0; c < 15; ++c) {
        const int left = c * kSmallSide / 15;
        const int right = (c + 1) * kSmallSide / 15;
        painter.fillRect(left, kSmallSide + 2, right - left, kStripHeight,
                         QColor::fromRgb(qm::PaletteColour(c, palette)));
    }
    return picture;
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
    auto* palettes = new QGroupBox(QStringLiteral("Every palette (mean colour difference)"), this);
    auto* palettesLayout = new QGridLayout(palettes);
    palettesLayout->setSpacing(2);
    for (int p = 1; p <= 16; ++p) {
        auto* choice = new QToolButton(palettes);
        choice->setObjectName(QStringLiteral("palette%1").arg(p));
        choice->setCheckable(true);
        choice->setAutoRaise(true);
        choice->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        choice->setIconSize(QSize(kSmallSide, kSmallSide + 2 + kStripHeight));
        palettesLayout->addWidget(choice, (p - 1) / 8, (p - 1) % 8);
        connect(choice, &QToolButton::clicked, this, [this, p] {
            paletteBox->setCurrentIndex(p);
            onPaletteChosen();
        });
        paletteChoices[static_cast<std::size_t>(p - 1)] = choice;
    }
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
    all->addWidget(palettes);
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
    showAllResults();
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

std::array<QImage, 4> ImportPictureDialog::renderSections(const qm::Quantised& result,
                                                          int scale) const {
    qm::PatternRecord record = record_;
    qm::ApplyQuantised(record, result);
    std::array<QImage, 4> sections;
    for (int s = 0; s < 4; ++s) {
        const qm::SectionColours colours =
            qm::RenderSectionInPalette(record.bytes, s, result.palette);
        const int side = 32 * scale;
        QImage image(side, side, QImage::Format_RGB32);
        for (int y = 0; y < side; ++y) {
            auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < side; ++x)
                row[x] =
                    0xFF000000u | colours[static_cast<std::size_t>(y / scale) * 32 + x / scale];
        }
        sections[static_cast<std::size_t>(s)] = image;
    }
    return sections;
}

void ImportPictureDialog::showAllResults() {
    for (int p = 1; p <= 16; ++p) {
        const qm::Quantised& result = results_[static_cast<std::size_t>(p - 1)];
        QToolButton* choice = paletteChoices[static_cast<std::size_t>(p - 1)];
        choice->setIcon(QIcon(QPixmap::fromImage(SmallPicture(renderSections(result, 1), p))));
        choice->setText(QStringLiteral("%1%2: %3")
                            .arg(p)
                            .arg(p == automatic_ ? QStringLiteral(" (auto)") : QString())
                            .arg(ErrorText(result.meanError())));
        choice->setToolTip(QStringLiteral("Palette %1: mean colour difference %2")
                               .arg(p)
                               .arg(ErrorText(result.meanError())));
    }
}

void ImportPictureDialog::showChoice() {
    const qm::Quantised& chosen = chosenResult();
    patternPreview->setSections(renderSections(chosen, 2));
    for (int p = 1; p <= 16; ++p)
        paletteChoices[static_cast<std::size_t>(p - 1)]->setChecked(p == chosen.palette);
    const QString name = resultLabel->fontMetrics().elidedText(QFileInfo(fileName_).fileName(),
                                                               Qt::ElideMiddle, 160);
    resultLabel->setText(QStringLiteral("%1: palette %2, mean colour difference %3")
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
