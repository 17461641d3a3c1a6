/*
 * Turns a loaded picture into a pattern: it is framed, reduced to each of the 16 palettes, and the
 * chosen result is applied to a copy of the record. The framing choices are held in framing_ and
 * the 16 results in results_; a handler changes a choice and then refreshes what depends on it.
 * showPicture prepares the framer and the number ranges, showFrame fills in the frame, requantise
 * works out the results and showChoice displays the chosen one, and where several are needed they
 * run in that order. Choose wraps it all: it runs the dialog and returns the finished record, or
 * nothing when the dialog is not accepted.
 */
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
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QTransform>
#include <QVBoxLayout>
#include <exception>
#include <utility>

#include "patterns/palette.h"
#include "patterns/renderer.h"
#include "pictureio/designtile.h"
#include "pictureio/picturesource.h"
#include "widgets/accessnames.h"
#include "windows/pictureframer.h"

namespace {

// Where the sections sit, as in the main window: 64 x 64 each, 16 pixels apart,
// framed one pixel outside.
constexpr int kSectionLeft[4] = {8, 88, 8, 88};
constexpr int kSectionTop[4] = {8, 8, 88, 88};
// The last section ends at 88 + 64 = 152, which leaves the same margin of 8 as at the left and
// top.
constexpr int kPreviewSide = 160;

// The settings that keep the framing choices between imports.
const QString kFitKey = QStringLiteral("importPicture/fit");
const QString kResamplingKey = QStringLiteral("importPicture/resampling");

// The framer shows the picture at most this large.
constexpr int kShownSide = 640;

// QString::number ignores the locale, so the decimal sign is a point in every language.
QString ErrorText(double error) {
    return QString::number(error, 'f', 2);
}

// The caption of one palette's small result: "7: 4.12", "3 (auto): 2.50".
QString ResultText(int palette, bool automatic, double error) {
    if (automatic)
        return ImportPictureDialog::tr("%1 (auto): %2").arg(palette).arg(ErrorText(error));
    return QStringLiteral("%1: %2").arg(palette).arg(ErrorText(error));
}

// The small picture of one palette's result: the sections 2 x 2, 32 x 32 each,
// and below them the palette's 15 colours as a strip.
constexpr int kSmallSide = 64;
constexpr int kStripHeight = 8;

// The sections are drawn unscaled, so they must be 32 x 32 (scale 1 of renderSections); larger
// ones would cover their neighbours.
QImage SmallPicture(const std::array<QImage, 4>& sections, int palette) {
    QImage picture(kSmallSide, kSmallSide + 2 + kStripHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int s = 0; s < 4; ++s)
        painter.drawImage((s % 2) * 32, (s / 2) * 32, sections[static_cast<std::size_t>(s)]);
    for (int c = 0; c < 15; ++c) {
        // 64 does not divide by 15, so both edges are worked out from the index and the strip has
        // no gaps: colour 0 covers 0 to 4, colour 3 covers 12 to 17, and colour 14 ends exactly at
        // 64.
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
        // A one-pixel pen draws a 65-wide rectangle over 66 pixels: for section 0 columns 7 and
        // 72, just outside the picture's 8 to 71.
        painter.drawRect(kSectionLeft[s] - 1, kSectionTop[s] - 1, 65, 65);
        // Sections are null until setSections has been called; their frames are drawn all the
        // same.
        if (!sections_[static_cast<std::size_t>(s)].isNull())
            painter.drawImage(kSectionLeft[s], kSectionTop[s],
                              sections_[static_cast<std::size_t>(s)]);
    }
}

ImportPictureDialog::ImportPictureDialog(qmpic::LoadedPicture picture,
                                         const qm::PatternRecord& record, const QString& fileName,
                                         QWidget* parent, QSettings* settings)
    : QDialog(parent),
      picture_(std::move(picture)),
      settings_(settings),
      record_(record),
      fileName_(fileName) {
    setWindowTitle(tr("Import Picture"));
    // Any stored text other than these two, or no settings at all, leaves the framing's own
    // defaults.
    if (settings_) {
        if (settings_->value(kFitKey).toString() == QLatin1String("whole"))
            framing_.fit = qm::Fit::Whole;
        if (settings_->value(kResamplingKey).toString() == QLatin1String("pixel"))
            framing_.resampling = qm::Resampling::PixelArt;
    }

    patternPreview = new PatternPreview(this);
    paletteBox = new QComboBox(this);
    paletteBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    noDitheringButton = new QRadioButton(tr("None"), this);
    ditheringButton = new QRadioButton(tr("Floyd\u2013Steinberg"), this);
    wholePatternButton = new QRadioButton(tr("All four sections"), this);
    tiledButton = new QRadioButton(tr("2 \u00d7 2 sections"), this);
    auto* palettes = new QGroupBox(tr("Every palette (mean colour difference)"), this);
    auto* palettesLayout = new QGridLayout(palettes);
    palettesLayout->setSpacing(2);
    // Palettes are numbered from 1 here and in the texts, while the arrays count from 0. Eight go
    // in a row, so palette 9 starts the second row.
    for (int p = 1; p <= 16; ++p) {
        auto* choice = new QToolButton(palettes);
        choice->setObjectName(QStringLiteral("palette%1").arg(p));
        choice->setCheckable(true);
        choice->setAutoRaise(true);
        choice->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        choice->setIconSize(QSize(kSmallSide, kSmallSide + 2 + kStripHeight));
        palettesLayout->addWidget(choice, (p - 1) / 8, (p - 1) % 8);
        connect(choice, &QToolButton::clicked, this, [this, p] {
            // Choosing a small result pins that palette, even if Automatic stood for the same one
            // until now.
            paletteBox->setCurrentIndex(p);
            // The box sends no signal when its index stays the same, yet the click has already
            // unchecked a checked button. This direct call sets the checks right again.
            onPaletteChosen();
        });
        paletteChoices[static_cast<std::size_t>(p - 1)] = choice;
    }
    // Every cell as wide as the widest text a result can have: the 16 pictures line
    // up in their columns, and nothing moves when "(auto)" goes to another palette.
    paletteChoices[0]->setText(ResultText(16, true, 88.88));
    // The sample text serves only to measure; showAllResults replaces it before the constructor
    // ends.
    const int cellWidth = paletteChoices[0]->sizeHint().width();
    for (QToolButton* choice : paletteChoices) {
        choice->setMinimumWidth(cellWidth);
        choice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    resultLabel = new QLabel(this);
    importButton = new QPushButton(tr("Import"), this);
    cancelButton = new QPushButton(tr("Cancel"), this);
    importButton->setDefault(true);

    auto* dithering = new QGroupBox(tr("Dithering"), this);
    auto* ditheringLayout = new QVBoxLayout(dithering);
    // Adding a button to the group box's layout makes the box its parent. Radio buttons exclude
    // one another only among children of the same parent, so each pair is chosen independently of
    // the others.
    ditheringLayout->addWidget(noDitheringButton);
    ditheringLayout->addWidget(ditheringButton);
    auto* layout = new QGroupBox(tr("Layout"), this);
    auto* layoutLayout = new QVBoxLayout(layout);
    layoutLayout->addWidget(wholePatternButton);
    layoutLayout->addWidget(tiledButton);

    auto* choices = new QVBoxLayout;
    choices->addWidget(new QLabel(tr("Palette"), this));
    choices->addWidget(paletteBox);
    choices->addWidget(dithering);
    choices->addWidget(layout);
    choices->addStretch(1);

    // Has to come before the layouts below, which place the controls it makes.
    createFramingControls();
    auto* framing = new QVBoxLayout;
    framing->addWidget(framer);
    auto* turns = new QHBoxLayout;
    turns->addWidget(rotateLeftButton);
    turns->addWidget(rotateRightButton);
    turns->addWidget(flipButton);
    framing->addLayout(turns);
    auto* numbers = new QHBoxLayout;
    for (auto [box, text] :
         {std::pair{frameXBox, tr("Frame x:")}, std::pair{frameYBox, tr("Frame y:")},
          std::pair{frameSizeBox, tr("Frame size:")}}) {
        auto* label = new QLabel(text, this);
        NameFromLabel(label, box);
        numbers->addWidget(label);
        numbers->addWidget(box, 1);
    }
    framing->addLayout(numbers);
    framing->addStretch(1);
    auto* fit = new QGroupBox(tr("Fit"), this);
    auto* fitLayout = new QVBoxLayout(fit);
    fitLayout->addWidget(fillButton);
    fitLayout->addWidget(fitWholeButton);
    auto* resampling = new QGroupBox(tr("Resampling"), this);
    auto* resamplingLayout = new QVBoxLayout(resampling);
    resamplingLayout->addWidget(smoothButton);
    resamplingLayout->addWidget(pixelArtButton);
    // Inserting before the last item keeps the stretch at the end, so that Fit and then Resampling
    // follow the Layout box.
    choices->insertWidget(choices->count() - 1, fit);
    choices->insertWidget(choices->count() - 1, resampling);

    auto* top = new QHBoxLayout;
    top->addLayout(framing);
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
    // The dialog keeps to the size its contents ask for and cannot be resized by hand.
    all->setSizeConstraint(QLayout::SetFixedSize);

    // Names for screen readers.
    NameField(paletteBox, tr("Palette"));
    patternPreview->setAccessibleName(tr("Pattern preview"));

    // The starting state is set before the signals below are connected, so none of it runs a
    // handler or is written to the settings. The resampling pair is missing here because
    // requantise checks the right one.
    noDitheringButton->setChecked(true);
    (picture_.defaultLayout() == qm::PictureLayout::Grid ? tiledButton : wholePatternButton)
        ->setChecked(true);
    // Entry 0 is Automatic and entries 1 to 16 are the palettes, so an index is also a palette
    // number; chosenResult relies on this. The texts stay empty until requantise fills them in.
    paletteBox->addItem(QString());
    for (int p = 1; p <= 16; ++p)
        paletteBox->addItem(QString());
    paletteBox->setCurrentIndex(0);
    (framing_.fit == qm::Fit::Whole ? fitWholeButton : fillButton)->setChecked(true);
    framer->setQuartered(tiledButton->isChecked());
    // Must precede showFrame: a spin box limits a value to its range, which starts as 0 to 99, so
    // a frame size of 640 would be shown as 99.
    showPicture();
    showFrame();
    requantise();

    connect(paletteBox, &QComboBox::currentIndexChanged, this, [this] { onPaletteChosen(); });
    // Of each pair of radio buttons only one is connected by toggled, since a change toggles both
    // and would otherwise be handled twice.
    connect(ditheringButton, &QRadioButton::toggled, this, [this] { onDitheringChosen(); });
    connect(tiledButton, &QRadioButton::toggled, this, [this] { onLayoutChosen(); });
    connect(framer, &PictureFramer::frameEdited, this,
            [this](qm::Frame frame) { onFrameEdited(frame); });
    for (QSpinBox* box : {frameXBox, frameYBox, frameSizeBox})
        connect(box, &QSpinBox::valueChanged, this, [this] { onFrameNumbersEdited(); });
    connect(rotateLeftButton, &QPushButton::clicked, this, [this] { onRotateLeftClicked(); });
    connect(rotateRightButton, &QPushButton::clicked, this, [this] { onRotateRightClicked(); });
    connect(flipButton, &QPushButton::clicked, this, [this] { onFlipClicked(); });
    connect(fitWholeButton, &QRadioButton::toggled, this, [this] { onFitChosen(); });
    // Uses clicked, not toggled, because requantise checks these buttons itself and that must not
    // pass for the user's choice. Only the clicked button sends the signal, so both are connected;
    // a click on the one already checked counts too.
    connect(pixelArtButton, &QRadioButton::clicked, this, [this] { onResamplingChosen(); });
    connect(smoothButton, &QRadioButton::clicked, this, [this] { onResamplingChosen(); });
    // Tab goes as the dialog reads: the frame and its controls, the choices, the
    // 16 results, the buttons.
    QList<QWidget*> order{framer,          rotateLeftButton,   rotateRightButton,
                          flipButton,      frameXBox,          frameYBox,
                          frameSizeBox,    paletteBox,         noDitheringButton,
                          ditheringButton, wholePatternButton, tiledButton,
                          fillButton,      fitWholeButton,     smoothButton,
                          pixelArtButton};
    for (QToolButton* choice : paletteChoices)
        order.append(choice);
    order << importButton << cancelButton;
    // Each call places one widget directly after another, so the pairs have to be linked from the
    // front of the list to its end.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    framer->setFocus();
    connect(importButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ImportPictureDialog::createFramingControls() {
    framer = new PictureFramer(this);
    NameField(framer, tr("Picture and frame"));
    rotateLeftButton = new QPushButton(tr("Rotate left"), this);
    rotateRightButton = new QPushButton(tr("Rotate right"), this);
    flipButton = new QPushButton(tr("Flip left\u2013right"), this);
    // Push buttons in a dialog become the default button while they have the focus. With that
    // turned off, Enter still goes to Import.
    for (QPushButton* button : {rotateLeftButton, rotateRightButton, flipButton})
        button->setAutoDefault(false);
    frameXBox = new QSpinBox(this);
    frameYBox = new QSpinBox(this);
    frameSizeBox = new QSpinBox(this);
    for (QSpinBox* box : {frameXBox, frameYBox, frameSizeBox})
        box->setKeyboardTracking(false);  // the frame follows a number once it is typed
    fillButton = new QRadioButton(tr("Fill frame"), this);
    fitWholeButton = new QRadioButton(tr("Fit whole picture"), this);
    smoothButton = new QRadioButton(tr("Smooth"), this);
    pixelArtButton = new QRadioButton(tr("Pixel art"), this);
}

// Gives the framer a reduced, turned copy to show, together with the size of the full picture, and
// sets the ranges of the number boxes to match. A 4000 x 3000 picture is shown as 640 x 480, or
// 480 x 640 after a quarter turn. Scaling comes first so that only the reduced picture has to be
// turned.
void ImportPictureDialog::showPicture() {
    const qmpic::PictureSource& source = *picture_.source;
    const qm::Orientation o = framing_.orientation;
    QImage shown =
        qmpic::ToQImage(source.decodedPicture())
            .scaled(kShownSide, kShownSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .transformed(QTransform().rotate(90.0 * o.quarterTurns));
    // Mirroring follows the turn; for a quarter turn the other order would give a different
    // picture.
    if (o.mirrored)
        shown = shown.mirrored(true, false);
    framer->setPicture(shown, source.width(o), source.height(o), framing_.fit);
    // The longer side is the same however the picture is turned, so the unturned sizes do.
    const int longSide = std::max(source.width(), source.height());
    // Narrowing a range can change a box's value and send valueChanged, which would make
    // onFrameNumbersEdited store a frame nobody typed.
    const QSignalBlocker quietX(frameXBox), quietY(frameYBox), quietSize(frameSizeBox);
    frameXBox->setRange(-longSide, longSide);
    frameYBox->setRange(-longSide, longSide);
    frameSizeBox->setRange(1, longSide);
}

void ImportPictureDialog::showFrame() {
    const qm::Frame frame = picture_.source->frameOf(framing_);
    framer->setFrame(frame);
    // Without this the first setValue would already start onFrameNumbersEdited, with the new x but
    // the old y and size.
    const QSignalBlocker quietX(frameXBox), quietY(frameYBox), quietSize(frameSizeBox);
    frameXBox->setValue(frame.x);
    frameYBox->setValue(frame.y);
    frameSizeBox->setValue(frame.size);
}

// Works out all 16 results anew from the framing, dithering and layout as they stand, then
// refreshes everything that shows them. Having every result ready means that choosing a palette
// later needs no new calculation.
void ImportPictureDialog::requantise() {
    const qm::Dithering dithering =
        ditheringButton->isChecked() ? qm::Dithering::FloydSteinberg : qm::Dithering::None;
    const qm::PictureLayout layout =
        tiledButton->isChecked() ? qm::PictureLayout::Grid : qm::PictureLayout::AllSections;
    // The 2 x 2 layout asks for 64, two sections of 32 each way; the other asks for 32, the side
    // of one section. The resampling buttons are then set from what the framed picture reports,
    // which need not be what framing_ held.
    const qmpic::FramedPicture framed =
        picture_.source->framed(framing_, layout == qm::PictureLayout::Grid ? 64 : 32);
    (framed.resampling == qm::Resampling::PixelArt ? pixelArtButton : smoothButton)
        ->setChecked(true);
    results_ = qm::QuantiseInAllPalettes(framed.picture, dithering);
    // The record counts palettes from 0: index 6 is passed on as 7, while an index of 16 or more
    // is beyond the 16 results and is passed as 0.
    const int own = record_.PaletteIndex() + 1;
    automatic_ = qm::BestPalette(results_, own <= 16 ? own : 0);

    // Only the texts change and the index stays: a palette picked by hand remains chosen, while
    // Automatic moves on to the new best one.
    const QSignalBlocker quiet(paletteBox);
    paletteBox->setItemText(0, tr("Automatic (%1, error %2)")
                                   .arg(automatic_)
                                   .arg(ErrorText(results_[automatic_ - 1].meanError())));
    for (int p = 1; p <= 16; ++p)
        paletteBox->setItemText(
            p, tr("%1 (error %2)").arg(p).arg(ErrorText(results_[p - 1].meanError())));
    showAllResults();
    showChoice();
}

// Index 0 stands for Automatic: with automatic_ at 7 it returns results_[6], as does index 7. It
// needs results_ filled, so requantise must have run, and the next requantise changes what the
// returned reference shows.
const qm::Quantised& ImportPictureDialog::chosenResult() const {
    const int index = paletteBox->currentIndex();
    const int palette = index >= 1 ? index : automatic_;
    return results_[static_cast<std::size_t>(palette - 1)];
}

// An empty `run` means exec(). The slot only goes into the title; the record returned is not
// stored anywhere here, which is left to the caller.
std::optional<qm::PatternRecord> ImportPictureDialog::Choose(
    qmpic::LoadedPicture picture, const qm::PatternRecord& record, int slot,
    const QString& fileName, QWidget* parent, QSettings* settings,
    const std::function<int(QDialog&)>& run) {
    ImportPictureDialog dialog(std::move(picture), record, fileName, parent, settings);
    dialog.setTargetSlot(slot);
    const int answer = run ? run(dialog) : dialog.exec();
    if (answer != QDialog::Accepted)
        return std::nullopt;
    return dialog.result();
}

qm::PatternRecord ImportPictureDialog::result() const {
    // Works on a copy, so record_ stays as it was and any palette can be applied to it afresh.
    // What ApplyQuantised leaves alone keeps the record's values.
    qm::PatternRecord record = record_;
    qm::ApplyQuantised(record, chosenResult());
    return record;
}

// Draws a result by applying it to a copy of the record and rendering that, so the previews show
// the pattern as it would be stored. The scale is a whole number: 1 gives sections of 32 x 32, 2
// gives 64 x 64.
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
            // Each colour is repeated scale times in both directions: at scale 2, x = 5 and y = 3
            // read colour 1 * 32 + 2 = 34. The top byte is set because Format_RGB32 expects 0xFF
            // there.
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
        // Rendered at scale 1, the size SmallPicture needs.
        choice->setIcon(QIcon(QPixmap::fromImage(SmallPicture(renderSections(result, 1), p))));
        choice->setText(ResultText(p, p == automatic_, result.meanError()));
        choice->setToolTip(
            tr("Palette %1: mean colour difference %2").arg(p).arg(ErrorText(result.meanError())));
    }
}

// Only displays what results_ already holds. Scale 2 gives the 64 x 64 pictures that fit
// PatternPreview's frames.
void ImportPictureDialog::showChoice() {
    const qm::Quantised& chosen = chosenResult();
    patternPreview->setSections(renderSections(chosen, 2));
    // The buttons are checkable but not exclusive, so this loop is what leaves just one checked.
    // setChecked does not send clicked, so no handler runs.
    for (int p = 1; p <= 16; ++p)
        paletteChoices[static_cast<std::size_t>(p - 1)]->setChecked(p == chosen.palette);
    // Shortened to 160 pixels, since the dialog grows with its contents and a long name would
    // widen it. Cutting in the middle keeps the start and the file extension.
    const QString name = resultLabel->fontMetrics().elidedText(QFileInfo(fileName_).fileName(),
                                                               Qt::ElideMiddle, 160);
    resultLabel->setText(tr("%1: palette %2, mean colour difference %3")
                             .arg(name)
                             .arg(chosen.palette)
                             .arg(ErrorText(chosen.meanError())));
}

// Changes the title only; the result does not depend on the slot.
void ImportPictureDialog::setTargetSlot(int slot) {
    setWindowTitle(tr("Import Picture into %1").arg(qmpic::SlotLabel(slot)));
}

// The handlers keep whatever the core throws (only running out of memory is
// possible here) out of the event loop: the dialog says so and Import is off.
void ImportPictureDialog::guarded(const std::function<void()>& body) {
    // Qt does not support exceptions passing through its event loop, so they have to end here.
    try {
        body();
    } catch (const std::exception& e) {
        resultLabel->setText(QString::fromUtf8(e.what()));
        // Nothing here turns Import on again: after a failure the results may not match the
        // controls, so the dialog can no longer be accepted with this button.
        importButton->setEnabled(false);
    }
}

void ImportPictureDialog::onPaletteChosen() {
    // All 16 results are at hand, so nothing is quantised again.
    guarded([this] { showChoice(); });
}

void ImportPictureDialog::onDitheringChosen() {
    guarded([this] { requantise(); });
}

void ImportPictureDialog::onLayoutChosen() {
    guarded([this] {
        // The frame itself stays; requantise follows because the layout decides whether 64 or 32
        // is asked for.
        framer->setQuartered(tiledButton->isChecked());
        requantise();
    });
}

void ImportPictureDialog::onFrameEdited(qm::Frame frame) {
    guarded([&] {
        // Stored as the framer gives it, without the ConstrainFrame that typed numbers go through.
        // showFrame then brings the number boxes into line.
        framing_.frame = frame;
        showFrame();
        requantise();
    });
}

void ImportPictureDialog::onFrameNumbersEdited() {
    guarded([&] {
        const qm::Orientation o = framing_.orientation;
        // Whichever box changed, all three are read and fitted to the picture as it is turned now.
        // showFrame writes the outcome back, so a number that was not allowed is replaced in its
        // box.
        framing_.frame =
            qm::ConstrainFrame({frameXBox->value(), frameYBox->value(), frameSizeBox->value()},
                               picture_.source->width(o), picture_.source->height(o), framing_.fit);
        showFrame();
        requantise();
    });
}

// Turning or mirroring the picture starts again from the fit's frame.
void ImportPictureDialog::turnTo(qm::Orientation orientation) {
    framing_.orientation = orientation;
    // The old frame was measured on the picture as it lay before, so its numbers no longer fit
    // once the sides are swapped or mirrored.
    framing_.frame.reset();
    showPicture();
    showFrame();
    requantise();
}

void ImportPictureDialog::onRotateLeftClicked() {
    // Starts from the present orientation, so repeated clicks add up. Unlike the fit and the
    // resampling, the orientation is not kept in the settings.
    guarded([&] { turnTo(qm::TurnedLeft(framing_.orientation)); });
}

void ImportPictureDialog::onRotateRightClicked() {
    guarded([&] { turnTo(qm::TurnedRight(framing_.orientation)); });
}

void ImportPictureDialog::onFlipClicked() {
    guarded([&] { turnTo(qm::Mirrored(framing_.orientation)); });
}

void ImportPictureDialog::onFitChosen() {
    guarded([&] {
        // The signal comes from fitWholeButton whether it was checked or unchecked, so its state
        // tells which fit is meant.
        framing_.fit = fitWholeButton->isChecked() ? qm::Fit::Whole : qm::Fit::Fill;
        framing_.frame.reset();
        // Written at once, so the choice is remembered even if the dialog is then cancelled.
        if (settings_)
            settings_->setValue(kFitKey, framing_.fit == qm::Fit::Whole ? QStringLiteral("whole")
                                                                        : QStringLiteral("fill"));
        // The framer is given the fit along with the picture, so the picture is set again although
        // it looks the same.
        showPicture();
        showFrame();
        requantise();
    });
}

void ImportPictureDialog::onResamplingChosen() {
    guarded([&] {
        // Read before requantise, which may itself change which of the two buttons is checked.
        framing_.resampling =
            pixelArtButton->isChecked() ? qm::Resampling::PixelArt : qm::Resampling::Smooth;
        if (settings_)
            settings_->setValue(kResamplingKey, pixelArtButton->isChecked()
                                                    ? QStringLiteral("pixel")
                                                    : QStringLiteral("smooth"));
        // The frame does not depend on the resampling, so neither showPicture nor showFrame is
        // needed.
        requantise();
    });
}
