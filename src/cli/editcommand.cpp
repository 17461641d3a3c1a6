/*
 * Carries out one run of the edit command: the slot, the section choice and the operations are
 * parsed first, and only then is RewriteSave called, so a value that cannot be taken ends the
 * command before that call. The option texts become an ordered list of qm::SectionEdit values. The
 * callback given to RewriteSave applies that list to a separate record taken from the slot and
 * copies the bytes back once every operation has gone through. The closing message is built from
 * the same list.
 */
#include "cli/editcommand.h"

#include <array>
#include <map>
#include <span>

#include "cli/clisupport.h"
#include "patterns/patternrecord.h"
#include "pictureio/designtile.h"
#include "save/errors.h"
#include "save/slots.h"

namespace qmcli {

namespace {

// The editor's section items "1" to "4" in record order.
constexpr std::array<int, 4> kShownSections = {0, 2, 3, 1};

// For messages only: the bytes are read as UTF-8, so a name in another encoding is altered here
// and must not be used to open a file.
QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// Never returns, so the parsers can end in a call to it without a return value. The three texts
// are filled in by one arg() call, which leaves a "%1" typed by the user as it is.
[[noreturn]] void Refuse(const QString& option, const QString& takes, const QString& value) {
    throw UsageError(
        QStringLiteral("--%1 takes %2, not \"%3\"").arg(option, takes, value).toStdString());
}

qm::SectionEdit ParseFlip(const QString& value) {
    if (value == QLatin1String("h"))
        return qm::Flip::LeftRight;
    if (value == QLatin1String("v"))
        return qm::Flip::TopBottom;
    Refuse(QStringLiteral("flip"), QStringLiteral("h or v"), value);
}

qm::SectionEdit ParseRotate(const QString& value) {
    if (value == QLatin1String("right"))
        return qm::Turn::Right;
    if (value == QLatin1String("left"))
        return qm::Turn::Left;
    if (value == QLatin1String("180"))
        return qm::Turn::HalfTurn;
    Refuse(QStringLiteral("rotate"), QStringLiteral("right, left or 180"), value);
}

// Two numbers joined by `separator`, each within [min, max].
std::pair<int, int> ParsePair(const QString& value, QChar separator, const QString& option,
                              const QString& takes, int min, int max) {
    // Empty parts are kept: "5," gives two parts and fails as a number below, while "1,2,3" gives
    // three and is refused here.
    const QStringList parts = value.split(separator);
    if (parts.size() != 2)
        Refuse(option, takes, value);
    std::array<int, 2> numbers{};
    for (std::size_t i = 0; i < 2; ++i) {
        bool ok = false;
        numbers[i] = parts[static_cast<qsizetype>(i)].trimmed().toInt(&ok, 10);
        // A failed toInt leaves 0, which can lie within the range, so `ok` has to be tested as
        // well.
        if (!ok || numbers[i] < min || numbers[i] > max)
            Refuse(option, takes, value);
    }
    return {numbers[0], numbers[1]};
}

}  // namespace

int ParseSectionChoice(const QString& text) {
    if (text == QLatin1String("all"))
        return qm::kAllSections;
    // The text must match the digit exactly, so "01" is refused. Item "2" reads index 1 and gives
    // section 2; item "4" reads index 3 and gives section 1.
    for (int item = 1; item <= 4; ++item)
        if (text == QString::number(item))
            return kShownSections[static_cast<std::size_t>(item - 1)];
    Refuse(QStringLiteral("section"), QStringLiteral("1, 2, 3, 4 or all"), text);
}

std::vector<qm::SectionEdit> ParseSectionEdits(const QCommandLineParser& options) {
    // The parser keeps each option's values in order, and the names of all the
    // options in the order given: together they give the order of the operations.
    std::map<QString, qsizetype> used;
    std::vector<qm::SectionEdit> edits;
    for (const QString& name : options.optionNames()) {
        const QStringList values = options.values(name);
        // Counts how often this name has come up. With --flip h --rotate left --flip v the names
        // are flip, rotate, flip, so the second flip takes index 1, "v".
        const qsizetype index = used[name]++;
        // An option without a value, such as a plain switch, has an empty list and is passed over.
        if (index >= values.size())
            continue;
        const QString& value = values[index];
        if (name == QLatin1String("flip")) {
            edits.push_back(ParseFlip(value));
        } else if (name == QLatin1String("rotate")) {
            edits.push_back(ParseRotate(value));
        } else if (name == QLatin1String("shift")) {
            const auto [dx, dy] = ParsePair(value, u',', QStringLiteral("shift"),
                                            QStringLiteral("two whole numbers DX,DY"), -1024, 1024);
            edits.push_back(qm::ShiftBy{dx, dy});
        } else if (name == QLatin1String("replace")) {
            const auto [from, to] =
                ParsePair(value, u':', QStringLiteral("replace"),
                          QStringLiteral("two pixel values A:B from 0 to 15"), 0, 15);
            edits.push_back(qm::ReplaceColour{from, to});
        }
    }
    return edits;
}

void Edit(const Invocation& in) {
    const int slot = ParseSlot(in.args[1]);
    // The text is kept beside the parsed section because the closing message shows the number as
    // it was typed.
    const QString choice =
        in.options.isSet("section") ? in.options.value("section") : QStringLiteral("all");
    const int section = ParseSectionChoice(choice);
    const std::vector<qm::SectionEdit> edits = ParseSectionEdits(in.options);
    if (edits.empty())
        throw UsageError("no operation given (--flip, --rotate, --shift or --replace)");
    const Rewritten written = RewriteSave(in, [&](std::vector<std::uint8_t>& save) {
        const auto at = save.begin() + static_cast<std::ptrdiff_t>(qm::PatternOffset(slot));
        // The record is an object of its own: until the copy at the end, an exception leaves the
        // bytes in `save` as they were.
        qm::PatternRecord record =
            qm::PatternRecord::FromBytes(std::span(save).subspan(qm::PatternOffset(slot)));
        // The editor never opens an empty slot; its pixels are no design to change.
        if (record.Empty())
            throw qm::Error(qmpic::SlotLabel(slot).toStdString() +
                            " is empty: there is no design to edit");
        // The order matters: a left-right flip before a right turn gives what a top-bottom flip
        // after it would.
        for (const qm::SectionEdit& edit : edits)
            qm::Apply(record, section, edit);
        std::copy(record.bytes.begin(), record.bytes.end(), at);
    });
    QStringList done;
    for (const qm::SectionEdit& edit : edits)
        done.append(QString::fromStdString(qm::Describe(edit)));
    in.out << QStringLiteral("edited %1 of %2 in \"%3\" (%4); checksums updated\n")
                  .arg(section == qm::kAllSections ? QStringLiteral("all sections")
                                                   : QStringLiteral("section ") + choice,
                       qmpic::SlotLabel(slot), PathText(written.target),
                       done.join(QStringLiteral(", ")));
    PrintBackup(in, written);
}

}  // namespace qmcli
