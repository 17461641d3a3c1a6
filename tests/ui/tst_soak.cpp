// A seeded random walk through SaveDocument against a model of the save kept
// here: after every step the window, the working copy, the unsaved mark and the
// undo stack must be what the model says; after every Save and at the end, the
// file on disk too, with valid checksums. Then the rules of opening another save,
// one at a time.
//
// The walk is short by default. QM_SOAK_STEPS=N makes it N steps long, and
// QM_SOAK_SEED=S starts it from another seed; a failure names the seed and the
// step, and the same seed takes the same walk again.

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "app/savedocument.h"
#include "letters/letters.h"
#include "patterns/patternrecord.h"
#include "pictures/picture.h"
#include "pictures/quantise.h"
#include "save/accfcrc.h"
#include "save/saveimage.h"
#include "save/savewindow.h"
#include "save/slots.h"
#include "synthsave.h"

namespace fs = std::filesystem;
using qmtest::Bytes;

namespace {

QString Q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// The four players' checksums: field, data, length (file offsets).
struct Region {
    // A checksum lies just before the data it covers: field 0x1140, data from 0x1144. Storing it
    // therefore does not change what it was computed from.
    std::size_t field, data, length;
};
// The regions are 0x86C0 apart and each covers 0x759C bytes, so they do not overlap and can be
// computed in any order.
constexpr Region kPlayerRegions[] = {
    {0x1140, 0x1144, 30108},
    {0x9800, 0x9804, 30108},
    {0x11EC0, 0x11EC4, 30108},
    {0x1A580, 0x1A584, 30108},
};

// Where a step wrote, by file offset, in the window or the working copy.
struct Patch {
    bool inCopy;
    std::size_t offset;
    // Both have the same length; an empty `after` is filled once the operation has run.
    Bytes before, after;
};

// The save as the document should hold it: the window's and the working copy's
// bytes, both as whole files (the window's bytes outside its range are unused);
// the steps of the undo stack; what the files on disk hold.
struct Model {
    // Keeping the window as a whole file lets one offset serve for both, so a Patch needs only
    // inCopy to tell them apart.
    Bytes window, copy;
    Bytes savedWindow, savedCopy;
    // One inner vector is one undo step, with a patch for each range the operation could write,
    // changed or not.
    std::vector<std::vector<Patch>> steps;
    // How many steps are applied, from 0 to steps.size(). The next undo takes steps[index - 1],
    // the next redo steps[index].
    int index = 0;
    std::map<fs::path, Bytes> disk;
    fs::path current;

    void load(const fs::path& path) {
        // at() throws for a path that was not put into `disk`, so a file has to be registered
        // before it is loaded.
        copy = disk.at(path);
        window = copy;
        current = path;
        steps.clear();
        index = 0;
        savedWindow = window;
        savedCopy = copy;
    }

    bool modified() const {
        // The mark depends on bytes, not on the place in the stack: undoing back to the saved
        // bytes clears it, and undoing past a save sets it. Window bytes outside the range do not
        // count.
        return !std::equal(window.begin() + qm::kWindowStart, window.begin() + qm::kWindowEnd,
                           savedWindow.begin() + qm::kWindowStart) ||
               copy != savedCopy;
    }

    Bytes& bytes(bool inCopy) { return inCopy ? copy : window; }

    // One operation as the document makes it: `ranges` are what it may write,
    // `make` writes them. No step when no byte changed.
    struct Range {
        bool inCopy;
        std::size_t offset, length;
    };
    void change(const std::vector<Range>& ranges, const std::function<void()>& make) {
        std::vector<Patch> patches;
        // The old bytes are copied before make() runs, because it writes in place. If one range is
        // listed twice, both patches hold the same bytes, so the order of writing them back does
        // not matter.
        for (const Range& r : ranges) {
            const Bytes& b = bytes(r.inCopy);
            patches.push_back({r.inCopy,
                               r.offset,
                               Bytes(b.begin() + static_cast<std::ptrdiff_t>(r.offset),
                                     b.begin() + static_cast<std::ptrdiff_t>(r.offset + r.length)),
                               {}});
        }
        make();
        bool changed = false;
        // One changed range is enough to keep the whole step, including the patches whose bytes
        // stayed the same.
        for (Patch& p : patches) {
            const Bytes& b = bytes(p.inCopy);
            p.after.assign(b.begin() + static_cast<std::ptrdiff_t>(p.offset),
                           b.begin() + static_cast<std::ptrdiff_t>(p.offset + p.before.size()));
            changed = changed || p.after != p.before;
        }
        // Returning here also keeps the steps that could be redone: an operation without effect
        // does not cut them off.
        if (!changed)
            return;
        // A new change drops what could be redone. With 5 steps and index 3, the last two go, the
        // new one becomes the fourth and index is 4.
        steps.resize(static_cast<std::size_t>(index));
        steps.push_back(std::move(patches));
        ++index;
    }
    void write(const Patch& p, bool before) {
        const Bytes& from = before ? p.before : p.after;
        std::copy(from.begin(), from.end(),
                  bytes(p.inCopy).begin() + static_cast<std::ptrdiff_t>(p.offset));
    }
    void undo() {
        if (index == 0)
            return;
        // The index goes down before it is used: at 3 this undoes steps[2] and leaves 2. redo()
        // uses it first and then raises it, so it applies steps[2] again and returns to 3.
        const auto& step = steps[static_cast<std::size_t>(--index)];
        for (auto p = step.rbegin(); p != step.rend(); ++p)
            write(*p, true);
    }
    void redo() {
        if (index == static_cast<int>(steps.size()))
            return;
        for (const Patch& p : steps[static_cast<std::size_t>(index++)])
            write(p, false);
    }

    static Range RecordRange(bool inCopy, int slot) {
        return {inCopy, qm::PatternOffset(slot), qm::kPatternRecordSize};
    }
    // The record must be kPatternRecordSize long; a longer one would run past its slot.
    void putRecord(bool inCopy, int slot, const Bytes& record) {
        std::copy(record.begin(), record.end(),
                  bytes(inCopy).begin() + static_cast<std::ptrdiff_t>(qm::PatternOffset(slot)));
    }
    Bytes record(int slot) const {
        // Read from the window, so changes not yet saved are included.
        const auto at = window.begin() + static_cast<std::ptrdiff_t>(qm::PatternOffset(slot));
        return Bytes(at, at + static_cast<std::ptrdiff_t>(qm::kPatternRecordSize));
    }

    // Save: the window's two write-back ranges into the working copy, all six
    // checksums, the file replaced, the window read again from the working copy.
    void save() {
        // Steps and index stay as they are through a save, so an operation made before it can
        // still be undone after it.
        std::copy(window.begin() + qm::SaveImage::kRangeAStart,
                  window.begin() + qm::SaveImage::kRangeAEnd,
                  copy.begin() + qm::SaveImage::kRangeAStart);
        std::copy(window.begin() + qm::SaveImage::kRangeBStart,
                  window.begin() + qm::SaveImage::kRangeBEnd,
                  copy.begin() + qm::SaveImage::kRangeBStart);
        // Must follow both copies, as the checksums have to cover the bytes just written back.
        qmtest::FixChecksums(copy);
        // Whatever the window held outside the two write-back ranges gives way here to the working
        // copy's bytes, and the new checksums inside the window's range come in.
        std::copy(copy.begin() + qm::kWindowStart, copy.begin() + qm::kWindowEnd,
                  window.begin() + qm::kWindowStart);
        disk[current] = copy;
        // Taken last, after the window was refreshed, so that modified() is false straight after a
        // save.
        savedWindow = window;
        savedCopy = copy;
    }
};

// A text field of a record: each character's code low byte first, zeros after.
void PutText(Bytes& record, const qm::TextField& field, const std::string& text) {
    // Clearing the whole field first removes the rest of a longer old text and supplies the zero
    // high bytes. "Ab" becomes 41 00 62 00 and then zeros.
    for (std::size_t i = 0; i < field.bytes; ++i)
        record[field.offset + i] = 0;
    // Text beyond maxChars() is cut without an error; rename() relies on this with texts that are
    // too long.
    for (std::size_t i = 0; i < text.size() && i < field.maxChars(); ++i)
        record[field.offset + 2 * i] = static_cast<std::uint8_t>(text[i]);
}

// Each operation is made on the document and then, by separate code, on the model, and
// differences() compares the two. Every random choice comes from the one generator, so adding or
// moving a draw changes the walk that a seed gives.
class Walk {
  public:
    Walk(std::uint32_t seed, const fs::path& folder) : random_(seed), folder_(folder) {
        fs::create_directories(folder / "program");
        paths_ = {folder / "save.dat", folder / "other.dat"};
        for (std::uint32_t i = 0; i < 2; ++i) {
            // The second save is made from seed + 1, so the two files come from different seeds.
            const Bytes save = qmtest::MakeSyntheticSave(0x20F320, seed + i);
            qmtest::WriteFile(paths_[i], save);
            model_.disk[paths_[i]] = save;
        }
        document_ = std::make_unique<SaveDocument>(Q(folder / "program"), QString());
        // Connected before the first open(), so that what open() announces is heard too. The
        // lambda holds `this`, so the Walk must stay where it was built.
        QObject::connect(document_.get(), &SaveDocument::modifiedChanged,
                         [this](bool modified) { announcedModified_ = modified; });
        // Thrown because a QVERIFY here would only return from the constructor and let the walk go
        // on.
        if (document_->open(Q(paths_[0])) != SaveDocument::OpenResult::Opened)
            throw std::runtime_error("the first save did not open");
        model_.load(paths_[0]);
    }
    ~Walk() { document_->close(); }

    // One random step; what it did, for a failure's message.
    QString step(int number) {
        // The limits add up, so each share is the distance to the limit before: undo has 61 to 75,
        // or 15 in 100, redo 12, save 9 and opening the other file 3. A roll of 80 is a redo.
        const int roll = pick(0, 99);
        if (roll < 10)
            return importPatternFile(number);
        if (roll < 16)
            return importPicture();
        if (roll < 26)
            return editPattern();
        if (roll < 33)
            return rename();
        if (roll < 40)
            return storeLetter(number);
        if (roll < 47)
            return swap();
        if (roll < 54)
            return copy();
        if (roll < 61)
            return place();
        if (roll < 76) {
            // Called even when there is nothing to undo, where both sides must do nothing. The
            // same holds for redo below.
            document_->undo();
            model_.undo();
            return QStringLiteral("undo");
        }
        if (roll < 88) {
            document_->redo();
            model_.redo();
            return QStringLiteral("redo");
        }
        if (roll < 97)
            return save();
        return openOther();
    }

    // Empty when the document is what the model says, else the first difference.
    QString differences() {
        const qm::SaveImage& image = document_->image();
        const auto window = image.window().all();
        // The image's window starts at kWindowStart, so its byte i is the model's byte
        // kWindowStart + i.
        for (std::size_t i = 0; i < window.size(); ++i)
            if (window[i] != model_.window[qm::kWindowStart + i])
                return QStringLiteral("window differs at 0x%1").arg(qm::kWindowStart + i, 0, 16);
        // Reads the same designs through record(), which checks the way slots are looked up as
        // well as the bytes.
        for (int slot = 0; slot < qm::kSlotCount; ++slot)
            if (document_->record(slot).bytes !=
                qm::PatternRecord::FromBytes(model_.record(slot)).bytes)
                return QStringLiteral("record of slot %1 differs").arg(slot);
        // Read from the file itself, so a change that has not reached the disk counts as a
        // difference. The sizes are compared first to keep the loop below within both.
        const Bytes copy = qmtest::ReadFile(image.workingCopy().path());
        if (copy.size() != model_.copy.size())
            return QStringLiteral("working copy is %1 bytes").arg(copy.size());
        for (std::size_t i = 0; i < copy.size(); ++i)
            if (copy[i] != model_.copy[i])
                return QStringLiteral("working copy differs at 0x%1").arg(i, 0, 16);
        const bool modified = model_.modified();
        if (document_->isModified() != modified)
            return QStringLiteral("isModified() %1, model %2")
                .arg(document_->isModified())
                .arg(modified);
        // Catches a mark that changed without its signal, which the isModified() check above would
        // pass.
        if (announcedModified_ != modified)
            return QStringLiteral("last announced modified %1, model %2")
                .arg(announcedModified_)
                .arg(modified);
        const QUndoStack& stack = document_->undoStack();
        const int count = static_cast<int>(model_.steps.size());
        if (stack.count() != count || stack.index() != model_.index ||
            stack.canUndo() != (model_.index > 0) || stack.canRedo() != (model_.index < count))
            return QStringLiteral("stack %1 steps at %2, model %3 at %4")
                .arg(stack.count())
                .arg(stack.index())
                .arg(count)
                .arg(model_.index);
        if (document_->filePath() != Q(model_.current))
            return QStringLiteral("open file %1").arg(document_->filePath());
        return {};
    }

    // Empty when every file on disk is what the model says, with valid checksums.
    QString diskDifferences() const {
        // Both files are compared, not just the open one, so a save into the wrong file is
        // noticed.
        for (const fs::path& path : paths_) {
            const Bytes onDisk = qmtest::ReadFile(path);
            if (onDisk != model_.disk.at(path))
                return Q(path.filename()) + QStringLiteral(" differs from the model");
            // The checksums are judged twice, by the program's own check and by the test
            // library's.
            if (!qm::MismatchedChecksums(onDisk).empty() || !qmtest::ChecksumsValid(onDisk))
                return Q(path.filename()) + QStringLiteral(" has a wrong checksum");
        }
        return {};
    }

  private:
    // The standard does not fix how a distribution turns the generator's output into numbers, so a
    // seed is sure to repeat its walk only with the same standard library.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    int slot() { return pick(0, qm::kSlotCount - 1); }

    // A design: random pixels, palette and kind, short names.
    Bytes randomRecord() {
        Bytes record(qm::kPatternRecordSize);
        for (auto& b : record)
            b = static_cast<std::uint8_t>(pick(0, 255));
        // Set after the random fill, which would otherwise leave a palette index above 15.
        record[qm::kPaletteIndexOffset] = static_cast<std::uint8_t>(pick(0, 15));
        PutText(record, qm::kPatternNameField, "N" + std::to_string(pick(0, 9999)));
        return record;
    }
    std::string randomText(std::size_t longest) {
        // The length can be 0, so empty texts are tried too.
        std::string text(static_cast<std::size_t>(pick(0, static_cast<int>(longest))), ' ');
        for (char& c : text)
            c = static_cast<char>(pick('a', 'z'));
        return text;
    }

    QString importPatternFile(int number) {
        const int s = slot();
        const Bytes record = randomRecord();
        // Eight names are used in turn: step 11 writes design3.pat, over the one from step 3.
        const fs::path file = folder_ / ("design" + std::to_string(number % 8) + ".pat");
        qmtest::WriteFile(file, record);
        document_->importPatternFile(s, Q(file));
        model_.change({Model::RecordRange(false, s)}, [&] { model_.putRecord(false, s, record); });
        return QStringLiteral("import a pattern file into %1").arg(s);
    }

    // A picture of a design in the design's own palette, made a record as the
    // picture import makes it: the pixels and palette onto the slot's record.
    QString importPicture() {
        const int s = slot();
        Bytes source = randomRecord();
        // A byte holds two pixels of four bits. If either is 0, the lowest bit of both is set, so
        // 0x40 becomes 0x51 and no pixel of the source is 0.
        for (std::size_t i = 0; i < qm::kPixelDataBytes; ++i)
            if ((source[i] & 0x0F) == 0 || (source[i] & 0xF0) == 0)
                source[i] = static_cast<std::uint8_t>(source[i] | 0x11);
        // The record counts palettes from 0, the drawing and quantising functions from 1: a stored
        // 4 is palette 5.
        const int palette = source[qm::kPaletteIndexOffset] + 1;
        const qm::RgbaPicture picture = qm::RenderPatternPicture(source, palette, 1, false);
        // Starts from the slot's present record, so its name and other texts outlast the import.
        qm::PatternRecord record = document_->record(s);
        qm::ApplyQuantised(record, qm::QuantisePicture(picture, palette, qm::Dithering::None));
        document_->importRecord(s, record);
        // The expected pixels come straight from the source, not from the quantiser. A picture
        // drawn in the palette's own colours has to come back exactly.
        model_.change({Model::RecordRange(false, s)}, [&] {
            Bytes expected = model_.record(s);
            std::copy(source.begin(), source.begin() + qm::kPixelDataBytes, expected.begin());
            expected[qm::kPaletteIndexOffset] = source[qm::kPaletteIndexOffset];
            model_.putRecord(false, s, expected);
        });
        return QStringLiteral("import a picture into %1").arg(s);
    }

    // The pattern editor's Update: the slot's design with a few bytes changed.
    QString editPattern() {
        const int s = slot();
        Bytes record = model_.record(s);
        // The mask is at least 1, so one hit changes its byte, though two hits on the same byte
        // can cancel out. Since C++17 the right side of ^= is evaluated first, so the mask is
        // drawn before the offset.
        for (int n = pick(1, 6); n > 0; --n)
            record[static_cast<std::size_t>(pick(0, qm::kPixelDataBytes - 1))] ^=
                static_cast<std::uint8_t>(pick(1, 255));
        document_->storeRecord(s, qm::PatternRecord::FromBytes(record));
        // An edit goes into the working copy as well as the window. It is a step even when the
        // window stays the same, if the copy still held an older design.
        model_.change({Model::RecordRange(true, s), Model::RecordRange(false, s)}, [&] {
            model_.putRecord(true, s, record);
            model_.putRecord(false, s, record);
        });
        return QStringLiteral("edit %1").arg(s);
    }

    QString rename() {
        const int s = slot();
        const qm::TextField fields[] = {qm::kPatternNameField, qm::kCreatorTownField,
                                        qm::kCreatorNameField};
        std::vector<std::pair<qm::TextField, std::string>> texts;
        // Any of the three fields may be left out, even all of them, and then no step is expected.
        // Texts may be two characters longer than the field holds, so both sides must cut them
        // alike.
        for (const qm::TextField& field : fields)
            if (pick(0, 1) == 1)
                texts.emplace_back(field, randomText(field.maxChars() + 2));
        std::vector<SaveDocument::PatternText> asked;
        for (const auto& [field, text] : texts)
            asked.push_back({field, std::u16string(text.begin(), text.end())});
        document_->storePatternTexts(s, asked);
        model_.change({Model::RecordRange(false, s)}, [&] {
            Bytes record = model_.record(s);
            for (const auto& [field, text] : texts)
                PutText(record, field, text);
            model_.putRecord(false, s, record);
        });
        return QStringLiteral("rename %1 (%2 texts)").arg(s).arg(texts.size());
    }

    // Always a new header, so that every letter step changes the letter.
    QString storeLetter(int number) {
        const int index = pick(0, qm::kLetterSlotCount - 1);
        qm::LetterTexts texts;
        const std::string header = "H" + std::to_string(number) + randomText(8);
        texts.header = std::u16string(header.begin(), header.end());
        const std::string body = randomText(60), footer = randomText(12), name = randomText(8);
        texts.body = std::u16string(body.begin(), body.end());
        texts.footer = std::u16string(footer.begin(), footer.end());
        texts.name = std::u16string(name.begin(), name.end());
        const std::string position = std::to_string(pick(0, 30));
        const std::string style = std::to_string(pick(10, 63));
        texts.namePosition = std::u16string(position.begin(), position.end());
        texts.paperStyle = std::u16string(style.begin(), style.end());
        texts.present = pick(0, 1) ? u"FFF1" : u"2A0C";
        // Each part is kept in about one letter out of four; a kept part takes its bytes from the
        // letter already in the slot.
        qm::KeptLetterFields keep;
        keep.body = pick(0, 3) == 0;
        keep.footer = pick(0, 3) == 0;
        keep.name = pick(0, 3) == 0;
        document_->storeLetter(index, texts, keep);

        const std::size_t offset = qm::LetterSlotTable[static_cast<std::size_t>(index)].offset;
        // The letter goes into both images, but the four checksum fields change in the working
        // copy only. Undo has to bring the old checksums back together with the old letter.
        std::vector<Model::Range> ranges{{true, offset, qm::kLetterRecordSize},
                                         {false, offset, qm::kLetterRecordSize}};
        for (const Region& r : kPlayerRegions)
            ranges.push_back({true, r.field, 4});
        model_.change(ranges, [&] {
            // Encodes over the copy's present letter, because kept parts must be there to keep.
            // EncodeLetter() is the program's own, so this step tests where the letter is written
            // and not how it is encoded.
            auto letter = std::span(model_.copy).subspan(offset, qm::kLetterRecordSize);
            qm::EncodeLetter(texts, letter, keep);
            std::copy(letter.begin(), letter.end(),
                      model_.window.begin() + static_cast<std::ptrdiff_t>(offset));
            // Comes after the letter is in place, so that a checksum covers the new bytes if the
            // letter lies in its region.
            for (const Region& r : kPlayerRegions) {
                const std::uint32_t crc = qmtest::ZlibCrc(model_.copy, r.data, r.length);
                // Stored high byte first: 0x12345678 is written as 12 34 56 78.
                for (int i = 0; i < 4; ++i)
                    model_.copy[r.field + static_cast<std::size_t>(i)] =
                        static_cast<std::uint8_t>(crc >> (24 - 8 * i));
            }
        });
        return QStringLiteral("letter %1").arg(index);
    }

    QString swap() {
        // One time in four both slots are deliberately the same. The document is still asked to
        // swap, and the model expects no step.
        const int a = slot(), b = pick(0, 3) == 0 ? a : slot();
        document_->swapDesigns(a, b);
        if (a != b)
            model_.change({Model::RecordRange(false, a), Model::RecordRange(false, b)}, [&] {
                // Both designs are read before either is written; otherwise both slots would end
                // up with the same one.
                const Bytes atA = model_.record(a), atB = model_.record(b);
                model_.putRecord(false, a, atB);
                model_.putRecord(false, b, atA);
            });
        return QStringLiteral("swap %1 and %2").arg(a).arg(b);
    }

    QString copy() {
        const int from = slot(), to = pick(0, 5) == 0 ? from : slot();
        document_->copyDesign(from, to);
        // Copying a slot onto itself leaves the model alone, so a step made by the document shows
        // up as a difference in the stack.
        if (from != to)
            model_.change({Model::RecordRange(false, to)},
                          [&] { model_.putRecord(false, to, model_.record(from)); });
        return QStringLiteral("copy %1 onto %2").arg(from).arg(to);
    }

    // A paste or a drop of several files: designs from elsewhere and from the
    // save itself, into neighbouring slots, now and then one slot twice.
    QString place() {
        std::vector<SaveDocument::PlacedDesign> designs;
        const int first = slot();
        for (int n = pick(1, 4); n > 0; --n) {
            // n counts down, so first = 5 and n = 3 give slots 8, 7 and 6, wrapping round at
            // kSlotCount. One time in six a later design goes to the slot of the first one again.
            const int to = pick(0, 5) == 0 && !designs.empty() ? designs.front().slot
                                                               : (first + n) % qm::kSlotCount;
            // A design from the save is taken as it was before the whole operation, not as the
            // designs placed earlier in the list leave it.
            const Bytes record = pick(0, 2) == 0 ? model_.record(slot()) : randomRecord();
            designs.push_back({to, qm::PatternRecord::FromBytes(record)});
        }
        document_->placeDesigns(designs,
                                pick(0, 1) ? QStringLiteral("Paste") : QStringLiteral("Drop"));
        std::vector<Model::Range> ranges;
        for (const auto& d : designs)
            ranges.push_back(Model::RecordRange(false, d.slot));
        // Written in list order, so the later design wins when a slot comes twice. The whole list
        // is a single undo step.
        model_.change(ranges, [&] {
            for (const auto& d : designs)
                model_.putRecord(false, d.slot,
                                 Bytes(d.record.bytes.begin(), d.record.bytes.end()));
        });
        return QStringLiteral("place %1 designs from %2").arg(designs.size()).arg(first);
    }

    QString save() {
        // The word FAILED at the start is what randomWalk() looks for. The model saves only after
        // the document has succeeded.
        if (document_->save(std::nullopt) != SaveDocument::SaveResult::Saved)
            return QStringLiteral("FAILED: save: ") + document_->failureReason();
        model_.save();
        const QString disk = diskDifferences();
        return disk.isEmpty() ? QStringLiteral("save") : QStringLiteral("FAILED: save: ") + disk;
    }

    // The other save, whatever is unsaved: the changes go, and so do the steps.
    QString openOther() {
        const fs::path other = model_.current == paths_[0] ? paths_[1] : paths_[0];
        if (document_->open(Q(other)) != SaveDocument::OpenResult::Opened)
            return QStringLiteral("FAILED: open: ") + document_->failureReason();
        // Loads what the model last saved to that file, so on coming back to a save its earlier
        // saved changes are expected.
        model_.load(other);
        return QStringLiteral("open ") + Q(other.filename());
    }

    std::mt19937 random_;
    fs::path folder_;
    std::vector<fs::path> paths_;
    Model model_;
    std::unique_ptr<SaveDocument> document_;
    bool announcedModified_ = false;
};

int EnvironmentNumber(const char* name, int fallback) {
    bool ok = false;
    // A variable that is unset or not a number gives the fallback: QM_SOAK_STEPS=abc still walks
    // the default length.
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// A save open, one slot and one letter changed.
struct OpenedFixture {
    // Declared first, because the paths below are built from it, and so destroyed last, after the
    // document has been closed.
    qmtest::TempDir tmp;
    fs::path first = tmp / "save.dat", second = tmp / "other.dat";
    Bytes firstBytes = qmtest::MakeSyntheticSave(0x20F320, 1);
    Bytes secondBytes = qmtest::MakeSyntheticSave(0x20F320, 2);
    std::unique_ptr<SaveDocument> document;

    OpenedFixture() {
        fs::create_directories(tmp / "program");
        qmtest::WriteFile(first, firstBytes);
        qmtest::WriteFile(second, secondBytes);
        document = std::make_unique<SaveDocument>(Q(tmp / "program"), QString());
        document->open(Q(first));
        // With the letter below this makes two steps, so one undo leaves one step to undo and one
        // to redo.
        document->importRecord(qmtest::kKnownSlot2,
                               qm::PatternRecord::FromBytes(qmtest::KnownRecord(7)));
        qm::LetterTexts letter{u"Dear", u"Hello", u"Bye", u"Ann", u"4", u"12", u"FFF1"};
        document->storeLetter(3, letter);
    }
    ~OpenedFixture() { document->close(); }

    // The second save, as the document holds it, against its file.
    bool holdsSecondAsOnDisk() const {
        // The slots are checked through the document and the rest of the save through its working
        // copy on disk.
        for (int slot = 0; slot < qm::kSlotCount; ++slot)
            if (document->record(slot).bytes !=
                qm::PatternRecord::FromBytes(qmtest::GetRecord(secondBytes, slot)).bytes)
                return false;
        return qmtest::ReadFile(document->image().workingCopy().path()) == secondBytes;
    }
};

// quiltmark-cli's rewriting commands, each killed at a random moment: the save
// is always the file as it was or the file as the command makes it, whole.
// QM_SOAK_KILLS sets how many runs (a few by default).
class KilledRewrites {
  public:
    KilledRewrites(std::uint32_t seed, const fs::path& folder)
        : random_(seed), folder_(folder), save_(folder / "data.dat"), pat_(folder / "in.pat") {
        current_ = qmtest::MakeSyntheticSave(0x20F320, seed);
        qmtest::WriteFile(save_, current_);
        environment_ = QProcessEnvironment::systemEnvironment();
        // Programs that follow the XDG rules keep their user data here, so what the command stores
        // there stays in the test's folder.
        environment_.insert(QStringLiteral("XDG_DATA_HOME"), Q(folder / "data"));
    }

    // One command, killed after `delay` (none: runs to its end). Empty when the
    // save is then one of the two files it may be, else what it is.
    QString run(std::chrono::microseconds delay, bool killed, QString& did) {
        const int a = pick(0, qm::kSlotCount - 1), b = pick(0, qm::kSlotCount - 1);
        // Built here as the command should leave the save, without using the command's code. The
        // slots a and b may be equal.
        Bytes next = current_;
        QStringList arguments;
        switch (pick(0, 2)) {
            case 0: {
                Bytes record(qm::kPatternRecordSize);
                for (auto& byte : record)
                    byte = static_cast<std::uint8_t>(pick(0, 255));
                qmtest::WriteFile(pat_, record);
                qmtest::PutRecord(next, a, record);
                arguments = {"import", Q(save_), QString::number(a), Q(pat_)};
                break;
            }
            case 1:
                qmtest::PutRecord(next, b, qmtest::GetRecord(current_, a));
                arguments = {"copy", Q(save_), QString::number(a), QString::number(b)};
                break;
            default:
                // Both designs are taken from current_, not from `next`, where the first write has
                // already replaced one of them.
                qmtest::PutRecord(next, a, qmtest::GetRecord(current_, b));
                qmtest::PutRecord(next, b, qmtest::GetRecord(current_, a));
                arguments = {"swap", Q(save_), QString::number(a), QString::number(b)};
                break;
        }
        // Needed before comparing, since the finished file is expected to carry checksums for its
        // new contents.
        qmtest::FixChecksums(next);
        if (pick(0, 1) == 0)
            arguments.append(QStringLiteral("--no-backup"));
        did = arguments.join(QLatin1Char(' '));

        QProcess cli;
        cli.setProcessEnvironment(environment_);
        cli.start(QStringLiteral(QM_CLI_BINARY), arguments);
        // Waiting for the start makes the delay count from a running process and not from the
        // request to start one.
        if (!cli.waitForStarted())
            return QStringLiteral("did not start");
        if (killed) {
            std::this_thread::sleep_for(delay);
            // On Unix this is SIGKILL, which gives the process no chance to tidy up, so the save
            // must be whole at every moment.
            cli.kill();
        }
        if (!cli.waitForFinished(60000))
            return QStringLiteral("did not end");
        if (!killed && (cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0))
            return QStringLiteral("failed: ") + QString::fromUtf8(cli.readAllStandardError());
        const Bytes now = qmtest::ReadFile(save_);
        // Can be true in a killed run as well, when the command ended before the kill reached it.
        const bool changed = cli.exitStatus() == QProcess::NormalExit && cli.exitCode() == 0;
        // The new file is accepted whatever the exit status, as the kill may come between the
        // replacing and the end of the process. Where the command changes nothing, as in copying a
        // slot onto itself, the run is not counted as a replacement.
        if (now == next && next != current_) {
            current_ = next;
            ++replaced_;
            return {};
        }
        // The old file is a fair result of a kill, but not together with exit code 0 when the
        // command had something to change.
        if (now == current_)
            return changed && next != current_ ? QStringLiteral("exit 0, save as it was")
                                               : QString();
        return QStringLiteral("the save is neither the old file nor the new one");
    }
    int replaced() const { return replaced_; }
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  private:
    std::mt19937 random_;
    fs::path folder_, save_, pat_;
    Bytes current_;
    QProcessEnvironment environment_;
    int replaced_ = 0;
};

}  // namespace

class TestSoak : public QObject {
    Q_OBJECT
  private slots:
    void randomWalk();
    void killedRewrites();
    void openingAnotherSaveEmptiesTheStack_data();
    void openingAnotherSaveEmptiesTheStack();
    void openingAnotherSaveClearsTheMark();
    void openingAnotherSaveAnnouncesEverySlot();
};

void TestSoak::randomWalk() {
    const int steps = EnvironmentNumber("QM_SOAK_STEPS", 400);
    const auto seed = static_cast<std::uint32_t>(EnvironmentNumber("QM_SOAK_SEED", 37));
    qmtest::TempDir tmp;
    const auto start = std::chrono::steady_clock::now();
    {
        // The Walk lives in a block of its own, so its document is closed before the time is taken
        // and before the folder goes.
        Walk walk(seed, tmp.path());
        // Checked before the first step, so that a difference left by opening the save is not
        // blamed on step 1.
        QCOMPARE(walk.differences(), QString());
        QString last;
        QMap<QString, int> kinds;
        for (int n = 1; n <= steps; ++n) {
            const QString did = walk.step(n);
            // Counts by the first word of the description, so pattern files and pictures are both
            // tallied under "import".
            ++kinds[did.section(QLatin1Char(' '), 0, 0)];
            // After a failed operation the model has not moved on, so the failure itself is
            // reported and the comparison skipped.
            QString wrong = did.startsWith("FAILED") ? did : walk.differences();
            if (!wrong.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1, step %2 (%3, after %4): %5")
                                     .arg(seed)
                                     .arg(n)
                                     .arg(did, last, wrong)));
            last = did;
        }
        QCOMPARE(walk.diskDifferences(), QString());
        QStringList tally;
        for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind)
            tally.append(QStringLiteral("%1 %2").arg(kind.value()).arg(kind.key()));
        qInfo("%s", qPrintable(tally.join(QStringLiteral(", "))));
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    qInfo("%d steps from seed %u in %.1f s", steps, seed, seconds);
}

void TestSoak::killedRewrites() {
    const int runs = EnvironmentNumber("QM_SOAK_KILLS", 12);
    const auto seed = static_cast<std::uint32_t>(EnvironmentNumber("QM_SOAK_SEED", 37));
    qmtest::TempDir tmp;
    KilledRewrites rewrites(seed, tmp.path());
    // A whole run first, for how long one takes.
    QString did;
    const auto start = std::chrono::steady_clock::now();
    // Not killed, so the empty delay is unused, and this run must end with exit code 0.
    QCOMPARE(rewrites.run({}, false, did), QString());
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    for (int n = 1; n <= runs; ++n) {
        // Up to a quarter longer than the whole run took: 40000 us gives delays from 0 to 50000.
        // Some kills can therefore come after the command has finished.
        const std::chrono::microseconds delay(
            rewrites.pick(0, static_cast<int>(whole.count() * 5 / 4)));
        const QString wrong = rewrites.run(delay, true, did);
        if (!wrong.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, run %2 (%3, killed after %4 us): %5")
                                 .arg(seed)
                                 .arg(n)
                                 .arg(did)
                                 .arg(delay.count())
                                 .arg(wrong)));
    }
    qInfo("%d runs killed, one taking %lld us whole; %d of all replaced the save", runs,
          static_cast<long long>(whole.count()), rewrites.replaced());
}

void TestSoak::openingAnotherSaveEmptiesTheStack_data() {
    QTest::addColumn<bool>("undoneFirst");
    QTest::newRow("changes to undo") << false;
    QTest::newRow("changes undone, to redo") << true;
}

// Undo and redo after Open leave the second save alone: its steps are none, and
// the first save's steps do not write into it.
void TestSoak::openingAnotherSaveEmptiesTheStack() {
    QFETCH(bool, undoneFirst);
    OpenedFixture f;
    SaveDocument& document = *f.document;
    // Leaves a step on the redo side too, so both directions hold something that opening has to
    // remove.
    if (undoneFirst)
        document.undo();
    QCOMPARE(document.open(Q(f.second)), SaveDocument::OpenResult::Opened);
    QCOMPARE(document.undoStack().count(), 0);
    QVERIFY(!document.undoStack().canUndo());
    QVERIFY(!document.undoStack().canRedo());
    // As many undos as the first save had steps, then a redo. If one of those steps had survived,
    // it would write the first save's bytes into the second.
    document.undo();
    document.undo();
    document.redo();
    QVERIFY(f.holdsSecondAsOnDisk());
    QVERIFY(!document.isModified());
    QCOMPARE(qmtest::ReadFile(f.second), f.secondBytes);
}

// Changes discarded by opening another save: the mark goes, and is announced.
void TestSoak::openingAnotherSaveClearsTheMark() {
    OpenedFixture f;
    SaveDocument& document = *f.document;
    // Makes sure there is a mark to clear, without which the checks below would prove nothing.
    QVERIFY(document.isModified());
    // Set up after the fixture's changes, so it counts only what open() announces: exactly one
    // signal, with false.
    QSignalSpy modified(&document, &SaveDocument::modifiedChanged);
    QCOMPARE(document.open(Q(f.second)), SaveDocument::OpenResult::Opened);
    QVERIFY(!document.isModified());
    QCOMPARE(modified.count(), 1);
    QCOMPARE(modified.at(0).at(0).toBool(), false);
    // The changes were dropped and not written to the first file on the way out.
    QCOMPARE(qmtest::ReadFile(f.first), f.firstBytes);
}

// A view of any slot (the garment pop-up, a tile) hears that its slot changed:
// every slot is announced, and the file.
void TestSoak::openingAnotherSaveAnnouncesEverySlot() {
    OpenedFixture f;
    SaveDocument& document = *f.document;
    QSignalSpy records(&document, &SaveDocument::recordChanged);
    QSignalSpy files(&document, &SaveDocument::fileChanged);
    QCOMPARE(document.open(Q(f.second)), SaveDocument::OpenResult::Opened);
    // A set, because a slot may be announced more than once; what counts is that none is left out.
    QSet<int> announced;
    for (const QList<QVariant>& call : records)
        announced.insert(call.at(0).toInt());
    QCOMPARE(announced.size(), qm::kSlotCount);
    QCOMPARE(files.count(), 1);
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
