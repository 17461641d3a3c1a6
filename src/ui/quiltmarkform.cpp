#include "quiltmarkform.h"

#include "windowlook.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <cstring>
#include <exception>

#include "conversion/acs.h"
#include "convert.h"
#include "edit.h"
#include "importpicture.h"
#include "letteredit.h"
#include "mouseover.h"
#include "namedit.h"
#include "patterns/palette.h"
#include "patterns/patfile.h"
#include "patterns/patternrecord.h"
#include "patterns/renderer.h"
#include "pictureio/filenames.h"
#include "pictureio/picturefile.h"
#include "pictures/picture.h"
#include "pictures/png.h"
#include "save/accfcrc.h"
#include "save/backup.h"
#include "save/errors.h"
#include "save/fileio.h"
#include "save/savelocation.h"
#include "save/slots.h"
#include "screenshot.h"

// Resources of a static library must be registered by name, outside any namespace.
static void InitQuiltmarkResources() {
    Q_INIT_RESOURCE(quiltmark);
}

namespace {

const QString kTitle = QStringLiteral("Quiltmark");
const QString kCredit = QStringLiteral(
    "Quiltmark \u2014 a pattern and letter editor for Animal Crossing: City Folk saves.");
const QString kScribbleText = QStringLiteral("Made with Quiltmark");
const QString kPngFilter = QStringLiteral("PNG picture (*.png)");
const QString kEnlargedPngFilter = QStringLiteral("PNG picture, enlarged (*.png)");

constexpr int kClientWidth = 322;
constexpr int kClientHeight = 189;
constexpr int kListItemHeight = 13;

std::filesystem::path ToPath(const QString& name) {
    return qmpic::EncodeFileName(name);
}

// One row of a section: 32 colours, each written twice across and onto two lines.
void ExpandRow(const qm::Rgb* src, quint32* top, quint32* bottom) {
    for (int x = 0; x < 32; ++x)
        top[2 * x] = top[2 * x + 1] = 0xFF000000u | src[x];
    std::memcpy(bottom, top, 64 * sizeof(quint32));
}

// The list's rows are exactly 13 pixels high, whatever the font.
class FixedRowDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(kListItemHeight);
        return size;
    }
};

// The slot list: its current row always stays selected. In single selection a
// Ctrl+click or Ctrl+Space on the selected row would otherwise deselect it while
// it stays current, and the pictures would belong to a slot that looks unselected.
class SlotList : public QListWidget {
  public:
    using QListWidget::QListWidget;

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override {
        QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
        if (command.testFlag(QItemSelectionModel::Deselect))
            command =
                (command & ~QItemSelectionModel::Deselect) | QItemSelectionModel::ClearAndSelect;
        return command;
    }
};

// A row of the slot list. Its label never changes; its colour (grey for an
// empty slot) and its tooltip (the pattern's name, creator and town) are read
// from the save whenever the list asks, so they follow every change at once.
class SlotItem : public QListWidgetItem {
  public:
    SlotItem(const QString& label, int itemindex, const qm::SaveImage& save)
        : QListWidgetItem(label), itemindex_(itemindex), save_(save) {}

    QVariant data(int role) const override {
        if ((role != Qt::ForegroundRole && role != Qt::ToolTipRole) || !save_.loaded())
            return QListWidgetItem::data(role);
        const auto record = save_.window().bytes(qm::SetOffset(itemindex_), qm::kPatternRecordSize);
        const bool empty = qm::EmptySlot(record);
        if (role == Qt::ForegroundRole)
            return empty ? QVariant(QColor(0x80, 0x80, 0x80)) : QListWidgetItem::data(role);
        if (empty)
            return QStringLiteral("empty");
        const qm::PatternRecord pattern = qm::PatternRecord::FromBytes(record);
        // As rich text, so that names holding "<" or "&" show as they are.
        auto line = [](const QString& caption, const std::u16string& text) {
            return caption + QString::fromStdU16String(text).toHtmlEscaped();
        };
        return QStringLiteral("<p style='white-space:pre'>") +
               line(QStringLiteral("Name: "), pattern.PatternName()) + QStringLiteral("<br>") +
               line(QStringLiteral("Creator: "), pattern.CreatorName()) + QStringLiteral("<br>") +
               line(QStringLiteral("Town: "), pattern.CreatorTown()) + QStringLiteral("</p>");
    }

  private:
    int itemindex_;
    const qm::SaveImage& save_;
};

// Restores the window caption when the Save command ends, however it ends.
class CaptionScope {
  public:
    CaptionScope(QWidget* window, const QString& during) : window_(window) {
        window_->setWindowTitle(during);
    }
    ~CaptionScope() { window_->setWindowTitle(kTitle); }
    CaptionScope(const CaptionScope&) = delete;
    CaptionScope& operator=(const CaptionScope&) = delete;

  private:
    QWidget* window_;
};

}  // namespace

// ---------------------------------------------------------------- SectionImage

SectionImage::SectionImage(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

QImage& SectionImage::canvas() {
    if (picture_.isNull())
        picture_ = QImage(64, 64, QImage::Format_RGB32);
    return picture_;
}

void SectionImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void SectionImage::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    emit mouseEntered();
}

// --------------------------------------------------------------- PictureButton

PictureButton::PictureButton(QWidget* parent, const QString& resource)
    : QWidget(parent), pixmap_(resource) {
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::paintEvent(QPaintEvent*) {
    if (pixmap_.isNull())
        return;
    QPainter painter(this);
    if (isEnabled()) {
        painter.drawPixmap(0, 0, pixmap_);
        return;
    }
    if (disabledPixmap_.isNull()) {
        QStyleOption option;
        option.initFrom(this);
        disabledPixmap_ = style()->generatedIconPixmap(QIcon::Disabled, pixmap_, &option);
    }
    painter.drawPixmap(0, 0, disabledPixmap_);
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

void PictureButton::showHintNow() {
    if (toolTip().isEmpty())
        return;
    // QToolTip places the hint a little below and right of the given point.
    QToolTip::showText(enterPos_, toolTip(), this);
}

// --------------------------------------------------------------------- KeyHook

KeyHook::KeyHook(QObject* parent) : QObject(parent) {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

KeyHook::~KeyHook() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool KeyHook::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            held_.insert(key->key());
            // A key event travels from the window to the focused control and on to its
            // parents; once handled here it goes no further.
            bool handled = false;
            if (handler_)
                handler_(key, handled);
            if (handled) {
                key->accept();
                return true;
            }
            break;
        }
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat())
                held_.remove(key->key());
            break;
        }
        case QEvent::ApplicationDeactivate:
            // Keys released while another program has the focus are never seen here.
            held_.clear();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

// -------------------------------------------------------------------- Scribble

Scribble::Scribble(QWidget* parent) : QWidget(parent) {
    // Lies over the whole window, invisible to the pointer and the keyboard, and
    // paints nothing until there is something to show.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(parent->rect());
}

void Scribble::showOnce(const QImage& picture) {
    picture_ = picture;
    state_ = State::Waiting;
    raise();
    repaint();
}

void Scribble::paintEvent(QPaintEvent*) {
    // Drawn by the first paint after showOnce(); any later paint leaves the
    // controls below as they paint themselves, which wipes it.
    switch (state_) {
        case State::Waiting: {
            QPainter painter(this);
            painter.drawImage(0, 0, picture_);
            state_ = State::Shown;
            break;
        }
        case State::Shown:
            picture_ = QImage();
            state_ = State::None;
            break;
        case State::None:
            break;
    }
}

// ---------------------------------------------------------------------- TForm1

TForm1::TForm1(Setup setup, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      setup_(std::move(setup)),
      prompts_(*setup_.prompts),
      save_(ToPath(setup_.workingFolder)) {
    InitQuiltmarkResources();
    createControls();
    ApplicationEvents1 = new KeyHook(this);
    ApplicationEvents1->setHandler(
        [this](QKeyEvent* event, bool& handled) { ApplicationEvents1ShortCut(event, handled); });
    FormCreate();
}

TForm1::~TForm1() {
    FormDestroy();
}

void TForm1::createControls() {
    setWindowTitle(kTitle);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    SetFixedWhiteFace(*this, kClientWidth, kClientHeight);
    CentreOnScreen(*this);

    // Creation order as the window was laid out.
    auto section = [this](const char* name, int x, int y) {
        auto* image = new SectionImage(this);
        image->setObjectName(QLatin1String(name));
        image->setGeometry(x, y, 64, 64);
        return image;
    };
    Image1 = section("Image1", 8, 8);
    Image2 = section("Image2", 88, 8);
    Image3 = section("Image3", 8, 88);
    Image4 = section("Image4", 88, 88);

    auto button = [this](const char* name, const char* picture, int x, int y, int w, int h) {
        auto* b = new PictureButton(this, QStringLiteral(":/buttons/") + QLatin1String(picture));
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, w, h);
        return b;
    };
    Image5 = button("Image5", "convert.png", 196, 162, 25, 20);
    Image6 = button("Image6", "edit.png", 227, 162, 25, 20);
    Image7 = button("Image7", "letters.png", 258, 162, 25, 20);
    Image8 = button("Image8", "info.png", 289, 162, 25, 20);
    Image9 = button("Image9", "import.png", 158, 52, 30, 30);
    Image10 = button("Image10", "export.png", 158, 99, 30, 30);
    Image11 = button("Image11", "screenshot.png", 158, 8, 30, 30);
    Image12 = button("Image12", "previous.png", 8, 162, 20, 20);
    Image13 = button("Image13", "next.png", 132, 161, 20, 20);
    Image14 = button("Image14", "save.png", 34, 162, 40, 20);
    Image15 = button("Image15", "open.png", 86, 162, 40, 20);

    ListBox1 = new SlotList(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(193, 8, 121, 121);
    ListBox1->setItemDelegate(new FixedRowDelegate(ListBox1));
    ListBox1->setUniformItemSizes(true);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const qm::PatternSlot& slot : qm::PatternSlotTable)
        ListBox1->addItem(new SlotItem(
            QString::fromLatin1(slot.label().data(), static_cast<qsizetype>(slot.label().size())),
            slot.itemindex, save_));

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(193, 135, 121, 21);
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // What the user types is taken as typed; no completion into an item.
    ComboBox1->setCompleter(nullptr);
    ComboBox1->addItem(QStringLiteral("Default"));
    for (int p = 1; p <= 16; ++p)
        ComboBox1->addItem(QString::number(p));
    ComboBox1->setCurrentIndex(0);

    setTabOrder(ListBox1, ComboBox1);

    scribble_ = new Scribble(this);

    // Events to handlers.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox1Change(); });

    connect(Image1, &SectionImage::mouseEntered, this, &TForm1::Image1MouseEnter);
    connect(Image2, &SectionImage::mouseEntered, this, &TForm1::Image2MouseEnter);
    connect(Image3, &SectionImage::mouseEntered, this, &TForm1::Image3MouseEnter);
    connect(Image4, &SectionImage::mouseEntered, this, &TForm1::Image4MouseEnter);

    connect(Image5, &PictureButton::clicked, this, &TForm1::Image5Click);
    connect(Image6, &PictureButton::clicked, this, &TForm1::Image6Click);
    connect(Image7, &PictureButton::clicked, this, &TForm1::Image7Click);
    connect(Image8, &PictureButton::clicked, this, &TForm1::Image8Click);
    connect(Image9, &PictureButton::clicked, this, &TForm1::Image9Click);
    connect(Image10, &PictureButton::clicked, this, &TForm1::Image10Click);
    connect(Image11, &PictureButton::clicked, this, &TForm1::Image11Click);
    connect(Image12, &PictureButton::clicked, this, &TForm1::Image12Click);
    connect(Image13, &PictureButton::clicked, this, &TForm1::Image13Click);
    connect(Image14, &PictureButton::clicked, this, &TForm1::Image14Click);
    connect(Image15, &PictureButton::clicked, this, &TForm1::Image15Click);

    connect(Image5, &PictureButton::mouseEntered, this, &TForm1::Image5MouseEnter);
    connect(Image6, &PictureButton::mouseEntered, this, &TForm1::Image6MouseEnter);
    connect(Image7, &PictureButton::mouseEntered, this, &TForm1::Image7MouseEnter);
    connect(Image8, &PictureButton::mouseEntered, this, &TForm1::Image8MouseEnter);
    connect(Image9, &PictureButton::mouseEntered, this, &TForm1::Image9MouseEnter);
    connect(Image10, &PictureButton::mouseEntered, this, &TForm1::Image10MouseEnter);
    connect(Image11, &PictureButton::mouseEntered, this, &TForm1::Image11MouseEnter);
    connect(Image14, &PictureButton::mouseEntered, this, &TForm1::Image14MouseEnter);
    connect(Image15, &PictureButton::mouseEntered, this, &TForm1::Image15MouseEnter);

    ListBox1->setFocus();
    // Until a save is loaded the commands that need one refuse to run.
    updateCommands();
    createShortcuts();
    setAcceptDrops(true);
}

void TForm1::guarded(const std::function<void()>& body) {
    ShowErrors(prompts_, this, body);
}

void TForm1::requestEnd() {
    endRequested_ = true;
    if (setup_.requestEnd)
        setup_.requestEnd();
    else if (!starting_)
        // During start-up no event loop runs yet, and the nested loop of a message
        // box would swallow a quit; the program entry checks endRequested() instead.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

// ------------------------------------------------------------ state and drawing

int TForm1::CurrentSlot() const {
    return ListBox1->currentRow();
}

int TForm1::PaletteChoice() const {
    // Typed text counts as the item it names, in any case; -1 if it names none.
    return ComboBox1->findText(ComboBox1->currentText(), Qt::MatchFixedString);
}

void TForm1::SelectSlot(int itemindex) {
    const QSignalBlocker quiet(ListBox1);
    ListBox1->setCurrentRow(itemindex);
    // The blocked signal also kept the view from following the selection.
    if (QListWidgetItem* item = ListBox1->currentItem())
        ListBox1->scrollToItem(item);
}

std::uint32_t TForm1::SetOffset(int itemindex) const {
    return qm::SetOffset(itemindex);
}

int TForm1::SetPalette(int itemindex) const {
    return qm::SetPalette(itemindex);
}

quint32 TForm1::ColorFind(int number, int palette) const {
    return qm::ColorFind(number, palette);
}

int TForm1::GetPlayer(int itemindex) const {
    return qm::GetPlayer(itemindex);
}

void TForm1::DrawPatt(SectionImage* image, int Section, int Palette) {
    const auto record = save_.window().bytes(qm::SetOffset(CurrentSlot()), qm::kPatternRecordSize);
    const qm::SectionColours colours = qm::RenderSection(record, Section, Palette);

    // Each pattern pixel becomes a 2 x 2 block: build the even row, copy it below.
    QImage& picture = image->canvas();
    const qsizetype stride = picture.bytesPerLine();
    uchar* row = picture.bits();
    for (int y = 0; y < 32; ++y, row += 2 * stride)
        ExpandRow(colours.data() + y * 32, reinterpret_cast<quint32*>(row),
                  reinterpret_cast<quint32*>(row + stride));
    image->update();
    // The list's colours and tooltips follow the record (whoever changed it).
    ListBox1->viewport()->update();

    slotEmpty_ = qm::EmptySlot(record);
    updateCommands();
}

void TForm1::updateCommands() {
    // Without a save only Convert, Screenshot, Open and the slot browsing work.
    const bool loaded = save_.loaded();
    const bool record = loaded && !slotEmpty_;
    Image6->setEnabled(record);
    Image9->setEnabled(record);
    Image10->setEnabled(record);
    Image7->setEnabled(loaded);
    Image8->setEnabled(loaded);
    Image14->setEnabled(loaded);
}

void TForm1::Redraw() {
    if (!save_.loaded() || CurrentSlot() < 0)
        return;
    const int palette = PaletteChoice();
    DrawPatt(Image1, 0, palette);
    DrawPatt(Image2, 1, palette);
    DrawPatt(Image3, 2, palette);
    DrawPatt(Image4, 3, palette);
}

void TForm1::paintEvent(QPaintEvent*) {
    FormPaint();
}

void TForm1::FormPaint() {
    QPainter painter(this);
    painter.setPen(QPen(pen_, 1));
    // One pixel outside each section picture.
    auto frame = [&painter](int left, int top) {
        const int right = left + 65, bottom = top + 65;
        const QPoint corners[] = {
            {left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
        painter.drawPolyline(corners, 5);
    };
    frame(7, 7);
    frame(87, 7);
    frame(7, 87);
    frame(87, 87);
}

// --------------------------------------------------------------------- start-up

void TForm1::FormCreate() {
    starting_ = true;
    // The update check. Refusing or failing, it leaves the window without a save:
    // no selection, empty pictures, the commands that need a save disabled.
    bool loadSave = false;
    guarded([&] { loadSave = !setup_.beforeLoad || setup_.beforeLoad(*this); });
    if (loadSave) {
        bool loaded = false;
        // A file too short to be a save is reported in the error box.
        guarded([&] { loaded = openSave(); });
        if (!loaded)
            requestEnd();

        // The first selection and drawing come in every case, on an empty window
        // if the save did not load; such a window is never shown.
        guarded([&] {
            SelectSlot(0);
            {
                const QSignalBlocker quiet(ComboBox1);
                ComboBox1->setCurrentIndex(0);
            }
            DrawPatt(Image1, 0, 0);
            DrawPatt(Image2, 1, 0);
            DrawPatt(Image3, 2, 0);
            DrawPatt(Image4, 3, 0);
        });
    }
    starting_ = false;
}

bool TForm1::openSave() {
    OpenDialog1.title = QStringLiteral("Open Animal Crossing: City Folk Save");
    OpenDialog1.filter = QStringLiteral("Animal Crossing Save (*.dat)");
    OpenDialog1.defaultSuffix = QStringLiteral("dat");
    const bool fromArgument = !setup_.saveArgument.isEmpty();
    if (fromArgument)
        OpenDialog1.fileName = setup_.saveArgument;
    else if (OpenDialog1.fileName.isEmpty()) {
        OpenDialog1.directory = saveStartFolder();
        // The game's own save there is the likely choice: offer it.
        const QString game =
            OpenDialog1.directory + QLatin1Char('/') + QLatin1String(qm::kGameSaveFileName);
        if (QFileInfo(game).isFile())
            OpenDialog1.fileName = game;
    }
    const std::optional<QString> chosen =
        fromArgument ? std::optional(setup_.saveArgument) : prompts_.openFile(this, OpenDialog1);
    if (!chosen || chosen->isEmpty()) {
        prompts_.message(this, QStringLiteral("Error 1: No file chosen"));
        return false;
    }
    if (save_.load(ToPath(*chosen)) == qm::SaveImage::LoadResult::CopyFailed) {
        prompts_.messageWithDetail(this, QStringLiteral("Error 2: Error copying to temporary file"),
                                   QString::fromStdString(save_.failureReason()));
        return false;
    }
    if (!fromArgument && setup_.settings)
        setup_.settings->setValue(QStringLiteral("saveFolder"), QFileInfo(*chosen).absolutePath());
    markSaved();
    warnOfBadChecksums();
    return true;
}

void TForm1::FormDestroy() {
    try {
        if (!save_.end())
            prompts_.message(nullptr, QStringLiteral("Error 3: Couldn't delete temporary file"));
    } catch (const std::exception& e) {
        prompts_.error(nullptr, QString::fromUtf8(e.what()));
    }
}

// -------------------------------------------------------------- list and palette

void TForm1::ListBox1Click() {
    guarded([&] { Redraw(); });
}

void TForm1::ComboBox1Change() {
    guarded([&] { Redraw(); });
}

void TForm1::Image12Click() {
    guarded([&] {
        const int index = CurrentSlot();
        SelectSlot(index > 0 ? index - 1 : ListBox1->count() - 1);
        Redraw();
    });
}

void TForm1::Image13Click() {
    guarded([&] {
        const int index = CurrentSlot();
        SelectSlot(index < ListBox1->count() - 1 ? index + 1 : 0);
        Redraw();
    });
}

// ------------------------------------------------------- windows of other units
// Convert, Edit, Letters and Pattern Info open their modal windows; Screenshot and
// the section pictures the composer and the garment preview.

void TForm1::Image5Click() {
    guarded([&] {
        if (Form6)
            Form6->exec();
    });
}

void TForm1::Image6Click() {
    guarded([&] {
        // Only a record that is there can be edited.
        if (!Image6->isEnabled() || !save_.loaded() || CurrentSlot() < 0 || !Form3)
            return;
        Form3->ShowModal();
    });
}

void TForm1::Image7Click() {
    guarded([&] {
        if (!Image7->isEnabled() || !save_.loaded() || !Form9)
            return;
        Form9->exec();
    });
}

void TForm1::Image8Click() {
    guarded([&] {
        if (!Image8->isEnabled() || !save_.loaded() || !Form5)
            return;
        Form5->ShowModal();
    });
}

void TForm1::Image11Click() {
    guarded([&] {
        if (!prompts_.ask(this,
                          QStringLiteral("Would you like to use the new screenshot style?"))) {
            const QString path = SaveScreenshot(OldStyleScreenshot(*this), setup_.screenshotFolder);
            prompts_.message(this, QStringLiteral("Extracted to ") + path);
            return;
        }
        // Already shown, the composer is taking its picture: no second one.
        if (Form4)
            Form4->show();
    });
}

void TForm1::Image1MouseEnter() {
    if (Form2)
        Form2->ShowSection(0);
}
void TForm1::Image2MouseEnter() {
    if (Form2)
        Form2->ShowSection(1);
}
void TForm1::Image3MouseEnter() {
    if (Form2)
        Form2->ShowSection(2);
}
void TForm1::Image4MouseEnter() {
    if (Form2)
        Form2->ShowSection(3);
}

// ---------------------------------------------------------- import and export

void TForm1::Image9Click() {
    guarded([&] {
        if (!Image9->isEnabled())
            return;
        OpenDialog1.title = QStringLiteral("Open Pattern File");
        OpenDialog1.filter =
            QStringLiteral("Quiltmark Pattern File (*.pat);;") + qmpic::PictureFilter();
        OpenDialog1.defaultSuffix = QStringLiteral("pat");
        const std::optional<QString> chosen = prompts_.openFile(this, OpenDialog1);
        if (!chosen)
            return;
        if (chosen->isEmpty()) {
            prompts_.message(this, QStringLiteral("Error 4: No pattern file chosen"));
            return;
        }
        if (qmpic::IsPictureFileName(*chosen)) {
            ImportPictureFile(*chosen);
            return;
        }
        importPatternFile(*chosen);
    });
}

void TForm1::Image10Click() {
    guarded([&] {
        if (!Image10->isEnabled())
            return;
        SaveDialog1.title = QStringLiteral("Save Pattern File");
        SaveDialog1.filter =
            QStringLiteral("Pattern File (*.pat);;") + kPngFilter + ";;" + kEnlargedPngFilter;
        SaveDialog1.defaultSuffix = QStringLiteral("pat");
        const std::optional<QString> chosen = prompts_.saveFile(this, SaveDialog1);
        if (!chosen)
            return;
        if (chosen->isEmpty()) {
            prompts_.message(this, QStringLiteral("Error 5: No save file chosen"));
            return;
        }
        if (SaveDialog1.selectedFilter == kPngFilter ||
            SaveDialog1.selectedFilter == kEnlargedPngFilter) {
            // The four sections in the slot's own palette, pixel value 0 transparent.
            const qm::PatternRecord record = qm::ReadRecord(save_.window(), CurrentSlot());
            const int scale = SaveDialog1.selectedFilter == kEnlargedPngFilter ? 8 : 1;
            const qm::RgbaPicture picture = qm::RenderPatternPicture(
                record.bytes, qm::EffectivePalette(0, record.PaletteIndex()), scale, true);
            qm::ReplaceFileAtomically(ToPath(*chosen), qm::EncodePng(picture));
            return;
        }
        qm::ExportPattern(save_.window(), CurrentSlot(), ToPath(*chosen));
    });
}

void TForm1::ImportPictureFile(const QString& path) {
    guarded([&] {
        if (!save_.loaded() || CurrentSlot() < 0 || !Image9->isEnabled())
            return;
        const int slot = CurrentSlot();
        const qmpic::LoadedPicture picture = qmpic::LoadPicture(path);
        TImportPicture dialog(picture, qm::ReadRecord(save_.window(), slot), path, this);
        const int answer = setup_.runDialog ? setup_.runDialog(dialog) : dialog.exec();
        if (answer != QDialog::Accepted)
            return;
        qm::WriteRecord(save_.window(), slot, dialog.Result());
        Redraw();
    });
}

// --------------------------------------------------------------- save and open

void TForm1::Image14Click() {
    guarded([&] {
        if (!Image14->isEnabled() || !save_.loaded())
            return;
        const CaptionScope caption(this, QStringLiteral("Quiltmark - Saving..."));
        if (!prompts_.ask(this, QStringLiteral("Are you sure you want to save?")))
            return;
        // The game may have written the save while it was open here: replacing its
        // progress takes the user's say-so, asked again if it changes once more.
        qm::SaveImage::SaveResult result = qm::SaveImage::SaveResult::ChangedOnDisk;
        std::optional<qm::FileFingerprint> changed = save_.changedOnDisk();
        for (;;) {
            if (changed && !prompts_.askDefaultNo(this, changedOnDiskQuestion()))
                return;
            // The file as it is on disk now is what the replace would lose.
            if (!backUpBeforeFirstSave())
                return;
            result = changed ? save_.save(*changed) : save_.save();
            if (result != qm::SaveImage::SaveResult::ChangedOnDisk)
                break;
            changed = save_.changedOnDisk();
        }
        if (result == qm::SaveImage::SaveResult::Saved) {
            markSaved();
            prompts_.message(this, QStringLiteral("Saved!"));
        } else
            prompts_.messageWithDetail(this,
                                       QStringLiteral("Error 2: Error copying to temporary file"),
                                       QString::fromStdString(save_.failureReason()));
    });
}

QString TForm1::changedOnDiskQuestion() const {
    const QString name = QString::fromStdString(save_.SaveFilePath().filename().string());
    return QStringLiteral(
               "%1 has changed since Quiltmark opened it (the game or another program "
               "wrote it). Saving now replaces those changes with the copy you are "
               "editing. Save anyway?")
        .arg(name);
}

void TForm1::Image15Click() {
    guarded([&] {
        if (!settleUnsavedChanges())
            return;
        startInstance({});
    });
}

// ------------------------------------------------------------------------ hints

void TForm1::hint(PictureButton* button, const QString& text) {
    button->setToolTip(text);
    button->showHintNow();
}

void TForm1::Image5MouseEnter() {
    hint(Image5, QStringLiteral("Convert"));
}
void TForm1::Image6MouseEnter() {
    hint(Image6, QStringLiteral("Edit"));
}
void TForm1::Image7MouseEnter() {
    hint(Image7, QStringLiteral("Letters"));
}
void TForm1::Image8MouseEnter() {
    hint(Image8, QStringLiteral("Pattern Info"));
}
void TForm1::Image9MouseEnter() {
    hint(Image9, QStringLiteral("Import"));
}
void TForm1::Image10MouseEnter() {
    hint(Image10, QStringLiteral("Export"));
}
void TForm1::Image11MouseEnter() {
    hint(Image11, QStringLiteral("Screenshot"));
}
void TForm1::Image14MouseEnter() {
    hint(Image14, QStringLiteral("Save"));
}
void TForm1::Image15MouseEnter() {
    hint(Image15, QStringLiteral("Open"));
}

// ------------------------------------------------------------- hidden keys

void TForm1::ApplicationEvents1ShortCut(QKeyEvent* event, bool& handled) {
    // Runs inside the application's event filter: nothing may escape from here.
    guarded([&] {
        // Ctrl and Alt as the event has them: a release the hook missed (the key let
        // go over another program, say) must not leave them held. C and P are no
        // modifiers; only the hook knows whether they are down.
        const Qt::KeyboardModifiers mods = event->modifiers();
        if (!mods.testFlag(Qt::ControlModifier) || !mods.testFlag(Qt::AltModifier))
            return;
        // A combination is handled once recognised, even if showing it fails: the
        // key then goes no further than the error box.
        if (ApplicationEvents1->isDown(Qt::Key_C)) {
            handled = true;
            prompts_.message(this, kCredit);
        }
        // Before the window is shown (the start-up dialogs) the drawing would only
        // appear at its first paint, long after the keys.
        if (ApplicationEvents1->isDown(Qt::Key_P) && isVisible()) {
            handled = true;
            scribble();
        }
    });
}

void TForm1::scribble() {
    QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(18);
    QRandomGenerator* random = QRandomGenerator::global();
    // Colours below 0xFFFFFF: never pure white. Points may fall outside the window.
    auto colour = [random] { return QColor::fromRgb(random->bounded(0xFFFFFFu)); };
    auto point = [random] { return QPoint(random->bounded(325), random->bounded(215)); };
    for (int pass = 0; pass < 81; ++pass) {
        pen_ = colour();
        painter.setPen(QPen(pen_, 1));
        const QPoint from = point();
        painter.drawLine(from, point());
        painter.setPen(colour());
        painter.setFont(font);
        painter.drawText(QRect(2, 50, picture.width(), picture.height()),
                         Qt::AlignLeft | Qt::AlignTop, kScribbleText);
    }
    painter.end();
    scribble_->showOnce(picture);
}

// ------------------------------------------------------- keeping the user's work

bool TForm1::hasUnsavedChanges() const {
    if (!save_.loaded())
        return false;
    try {
        return snapshot_.differs(save_);
    } catch (const std::exception&) {
        // What cannot be compared may have changed.
        return true;
    }
}

void TForm1::markSaved() {
    snapshot_.take(save_);
}

bool TForm1::settleUnsavedChanges() {
    if (!hasUnsavedChanges())
        return true;
    const QString name =
        QFileInfo(QString::fromStdString(save_.SaveFilePath().string())).fileName();
    switch (prompts_.askUnsaved(
        this, QStringLiteral("Save changes to \"%1\" before closing?").arg(name))) {
        case Prompts::Unsaved::Discard:
            return true;
        case Prompts::Unsaved::Cancel:
            return false;
        case Prompts::Unsaved::Save:
            break;
    }
    // The Save command as the Save button runs it; only a Save that went
    // through lets the caller go on.
    Image14Click();
    return !hasUnsavedChanges();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // An end already decided (Open asked its own question) closes without asking.
    bool close = true;
    if (!endRequested_)
        guarded([&] { close = settleUnsavedChanges(); });
    if (close)
        event->accept();
    else
        event->ignore();
}

bool TForm1::backUpBeforeFirstSave() {
    if (setup_.backupFolder.isEmpty())
        return true;
    try {
        qm::BackUpIfChanged(save_.SaveFilePath(), ToPath(setup_.backupFolder));
    } catch (const qm::Error& e) {
        prompts_.error(this, QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void TForm1::warnOfBadChecksums() {
    const std::vector<const qm::ChecksumRegion*> bad = qm::MismatchedChecksums(save_.workingCopy());
    if (bad.empty())
        return;
    QStringList names;
    for (const qm::ChecksumRegion* region : bad)
        names.append(QString::fromLatin1(region->name));
    const QString list = names.size() == 1
                             ? names.first()
                             : names.mid(0, names.size() - 1).join(QStringLiteral(", ")) +
                                   QStringLiteral(" and ") + names.last();
    const QString file =
        QFileInfo(QString::fromStdString(save_.SaveFilePath().string())).fileName();
    prompts_.message(
        this, QStringLiteral("The %1 of %2 in \"%3\" %4 not match the data %5 protect%6.\n\n"
                             "The game may reject the file as it is, or the file may be damaged. "
                             "Save writes correct checksums.")
                  .arg(bad.size() == 1 ? QStringLiteral("checksum") : QStringLiteral("checksums"),
                       list, file, bad.size() == 1 ? QStringLiteral("does") : QStringLiteral("do"),
                       bad.size() == 1 ? QStringLiteral("it") : QStringLiteral("they"),
                       bad.size() == 1 ? QStringLiteral("s") : QString()));
}

QString TForm1::saveStartFolder() const {
    if (setup_.settings) {
        const QString last = setup_.settings->value(QStringLiteral("saveFolder")).toString();
        if (!last.isEmpty() && QFileInfo(last).isDir())
            return last;
    }
    const QString home = QDir::homePath();
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (const auto emulator = qm::FindEmulatorSaveFolder(ToPath(dataHome), ToPath(home)))
        return QFile::decodeName(emulator->string().c_str());
    return home;
}

void TForm1::importPatternFile(const QString& file) {
    const std::filesystem::path path = ToPath(file);
    // The save itself is no pattern: its first bytes would wipe the slot.
    if (qm::SameFile(path, save_.SaveFilePath()) ||
        qm::SameFile(path, save_.workingCopy().path())) {
        prompts_.message(this, file + QStringLiteral(" is the save you are editing, not a pattern "
                                                     "file."));
        return;
    }
    qm::ImportPattern(save_.window(), CurrentSlot(), path);
    Redraw();
}

void TForm1::startInstance(const QStringList& arguments) {
    if (setup_.startNewInstance && !setup_.startNewInstance(arguments))
        throw qm::Error("Cannot start a new instance of Quiltmark: the program \"" +
                        QCoreApplication::applicationFilePath().toStdString() +
                        "\" could not be started");
    requestEnd();
}

// ------------------------------------------------------------------- keyboard

void TForm1::createShortcuts() {
    // Each key runs its button's command, and only while that button is enabled.
    auto bind = [this](const QKeySequence& keys, PictureButton* button, void (TForm1::*handler)()) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, button, handler] {
            if (button->isEnabled())
                (this->*handler)();
        });
    };
    bind(QKeySequence(Qt::CTRL | Qt::Key_S), Image14, &TForm1::Image14Click);
    bind(QKeySequence(Qt::CTRL | Qt::Key_O), Image15, &TForm1::Image15Click);
    bind(QKeySequence(Qt::CTRL | Qt::Key_I), Image9, &TForm1::Image9Click);
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), Image10, &TForm1::Image10Click);
    bind(QKeySequence(Qt::CTRL | Qt::Key_E), Image6, &TForm1::Image6Click);
    bind(QKeySequence(Qt::CTRL | Qt::Key_L), Image7, &TForm1::Image7Click);
    bind(QKeySequence(Qt::CTRL | Qt::Key_N), Image8, &TForm1::Image8Click);
    bind(QKeySequence(Qt::CTRL | Qt::Key_K), Image5, &TForm1::Image5Click);
}

// ------------------------------------------------------------- drag and drop

TForm1::DropKind TForm1::dropKindOf(const QMimeData* data, QString* file) const {
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().first().isLocalFile())
        return DropKind::None;
    const QString path = data->urls().first().toLocalFile();
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (file)
        *file = path;
    if (suffix == QLatin1String("dat"))
        return Image15->isEnabled() ? DropKind::Save : DropKind::None;
    if (suffix == QLatin1String("pat"))
        return Image9->isEnabled() ? DropKind::Pattern : DropKind::None;
    if (suffix == QLatin1String("acs"))
        return Image5->isEnabled() ? DropKind::Design : DropKind::None;
    // A picture goes into the current slot as Import would take it.
    if (qmpic::IsPictureFileName(path))
        return Image9->isEnabled() ? DropKind::Picture : DropKind::None;
    // Any other kind of file is not taken.
    return DropKind::None;
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (dropKindOf(event->mimeData(), nullptr) != DropKind::None)
        event->acceptProposedAction();
}

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    if (dropKindOf(event->mimeData(), nullptr) != DropKind::None)
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    QString file;
    const DropKind kind = dropKindOf(event->mimeData(), &file);
    if (kind == DropKind::None)
        return;
    event->acceptProposedAction();
    guarded([&] {
        switch (kind) {
            case DropKind::Save:
                // As Open does, with this file for the new instance.
                if (settleUnsavedChanges())
                    startInstance({QStringLiteral("--"), file});
                break;
            case DropKind::Pattern:
                importPatternFile(file);
                break;
            case DropKind::Picture:
                ImportPictureFile(file);
                break;
            case DropKind::Design: {
                const qm::AcsConversion done = qm::ConvertAcsFile(ToPath(file));
                prompts_.message(this, QStringLiteral(".PAT file exported to: ") +
                                           QFile::decodeName(done.output.c_str()));
                break;
            }
            case DropKind::None:
                break;
        }
    });
}
