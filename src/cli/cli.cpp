/*
 * Takes the tool's arguments from the first word to an exit status. One table describes each
 * command: its help texts, options, argument counts and the function that does the work; the
 * parser, the usage lines and the help pages are all built from it. Run answers help and version
 * requests itself and passes a known command to RunCommand, which parses the options, checks the
 * argument count, calls the function and turns exceptions into messages and statuses. Successful
 * paths end in CheckReport, because output lost on the way to standard output must change the
 * status.
 */
#include "cli/cli.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileDevice>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <new>
#include <vector>

#include "cli/cardcommands.h"
#include "cli/clisupport.h"
#include "cli/commandfiles.h"
#include "cli/commands.h"
#include "cli/editcommand.h"
#include "save/errors.h"

#ifndef QM_VERSION
// Used when the build does not define QM_VERSION, so that --version still prints something.
#define QM_VERSION "unknown"
#endif

namespace qmcli {

namespace {

// Shown in usage and help texts, and also put in front of the arguments given to the parser, which
// expects a program name there.
const QString kProgram = QStringLiteral("quiltmark-cli");

// One positional argument, for the help page only: the parser is not told of it. The help is a
// QString because some entries are joined with kSlotHelp when the table is built.
struct ArgHelp {
    const char* name;
    QString help;
};

// One option, read twice: RunCommand registers it with the parser and PrintCommandHelp prints it,
// so an option added to a command's list is accepted and documented together.
struct OptionHelp {
    // Without dashes. OptionNames puts one dash before a one-letter name and two before a longer
    // one.
    QStringList names;
    const char* valueName;  // nullptr for a switch
    const char* help;
    // nullptr for no default. With a default, the parser's value() returns it when the option is
    // absent, while isSet() stays false; a command that must know whether the option was given has
    // to ask isSet().
    const char* defaultValue;
};

// A row of the command table. The rows are filled by position, so a field added or moved here has
// to be added or moved in each row of Commands() too.
struct CommandInfo {
    const char* name;
    const char* synopsis;  // what follows the command's name
    const char* summary;
    QString details;
    std::vector<ArgHelp> args;
    std::vector<OptionHelp> options;
    // Bounds, both inclusive, on the positional arguments; options and their values do not count.
    // RunCommand enforces them before run is called, so a command may index args up to minArgs - 1
    // without a check, but has to look at the size for an argument beyond that.
    int minArgs;
    int maxArgs;
    // Called once per run. It returns nothing: a normal return means success, and failure is
    // reported by throwing.
    std::function<void(const Invocation&)> run;
};

// The options of the commands that read a picture.
std::vector<OptionHelp> PictureOptionHelp(std::vector<OptionHelp> before = {}) {
    // These are appended to the list passed in, so a command's own options come first on its help
    // page: import lists --output and --no-backup before --palette, while convert starts with
    // --palette. None has a default value, so a command can tell an option left out from one given
    // with its usual value.
    before.push_back({{"palette"},
                      "auto|N",
                      "auto (the default): the palette of least error; 1 to 16: that palette. "
                      "Pictures only.",
                      nullptr});
    before.push_back({{"dither"},
                      "none|fs",
                      "none (the default): every pixel its nearest colour; fs: Floyd-Steinberg "
                      "error diffusion. Pictures only.",
                      nullptr});
    before.push_back({{"layout"},
                      "all|grid",
                      "all: the picture, reduced to 32 x 32, in all four sections; grid: a "
                      "square picture holds the four sections 2 x 2. Default: grid for a 64 x "
                      "64 picture or a whole multiple of it in uniform blocks, all otherwise. "
                      "Pictures only.",
                      nullptr});
    before.push_back({{"frame"},
                      "X,Y,SIZE",
                      "The square of the picture to use, in its pixels (after --rotate and "
                      "--flip): left, top and side. It may reach past the edges, where the "
                      "design is transparent, but not lie wholly outside. Default: as --fit "
                      "says. Pictures only.",
                      nullptr});
    before.push_back({{"fit"},
                      "fill|whole",
                      "fill (the default): the picture's largest centred square; whole: the whole "
                      "picture, centred, with transparent bands beside it. Not with --frame. "
                      "Pictures only.",
                      nullptr});
    before.push_back({{"rotate"},
                      "left|right|180",
                      "Turn the picture a quarter to the left or right, or half round, before "
                      "it is framed. Pictures only.",
                      nullptr});
    before.push_back({{"flip"},
                      nullptr,
                      "Mirror the picture from left to right (after --rotate) before it is "
                      "framed. Pictures only.",
                      nullptr});
    before.push_back({{"resample"},
                      "smooth|pixel",
                      "smooth: each pattern pixel the average of the part of the frame it "
                      "covers; pixel: the picture's pixel at its centre, for pixel drawings at "
                      "another scale. Default: pixel when the frame is uniform blocks, smooth "
                      "otherwise. Pictures only.",
                      nullptr});
    return before;
}

// The options of the commands that rewrite a save as import does.
std::vector<OptionHelp> RewriteOptionHelp() {
    return {
        {{"o", "output"},
         "OUT.dat",
         "Write the result to OUT.dat; SAVE stays as it is. SAVE's own path rewrites SAVE; another "
         "name of the same file (a link) is refused.",
         nullptr},
        {{"no-backup"},
         nullptr,
         "Do not copy the file about to be replaced into Quiltmark's backup folder first.",
         nullptr}};
}

// How import, copy and swap write a save, for their help texts.
const QString kRewriteHelp = QStringLiteral(
    "The file written is replaced in one step: it is never left half-written. An existing file is "
    "first copied into Quiltmark's backup folder (~/.local/share/Quiltmark/backups); the newest "
    "20 backups of each file name are kept.");

// Shared by the commands' SLOT arguments and by the tool's help. It is a fragment without a
// capital or full stop, because each user puts its own words before it.
const char* const kSlotHelp =
    "a label such as P1-1, NPC-12, G-3 or SP2-7 (any case), or a list index "
    "from 0 to 315";

// The rows' order is the order in which the tool's help lists the commands.
const std::vector<CommandInfo>& Commands() {
    // Built on the first call and const from then on, so the pointers FindCommand hands out stay
    // valid for the rest of the run. A row's two numbers are minArgs and maxArgs: render has 2 and
    // 3 because SLOT is optional there, export 3 and 3.
    static const std::vector<CommandInfo> commands{
        {"slots",
         "SAVE [--json]",
         "List the 316 pattern slots of a save.",
         "Prints one line per slot, in list order: index, label, file offset, \"empty\" or "
         "\"used\", PaletteIndex, design kind (simple or pro), then the pattern's name, its "
         "creator's name and the creator's town in double quotes. Control characters in the "
         "names are shown as escapes (\\n, \\xNN).",
         {{"SAVE", "the save file (.dat), at least 1036832 bytes"}},
         {{{"json"},
           nullptr,
           "Print a JSON array of objects with the keys index, label, offset, empty, "
           "paletteIndex, designKind, name, creator, town.",
           nullptr}},
         1,
         1,
         Slots},
        {"export",
         "SAVE SLOT OUT.pat",
         "Write one slot's pattern to a .pat file.",
         "Writes the 2176 bytes of the slot's record, unchanged, to OUT.pat. An existing "
         "file is replaced only once the new one is complete.",
         {{"SAVE", "the save file (.dat)"},
          {"SLOT", QStringLiteral("the pattern slot: ") + kSlotHelp},
          {"OUT.pat", "the file to write"}},
         {},
         3,
         3,
         Export},
        {"import",
         "SAVE SLOT IN.pat|PICTURE [--output OUT.dat] [--no-backup] [--palette auto|N] "
         "[--dither none|fs] [--layout all|grid]",
         "Put a .pat file's pattern or a picture into a slot and fix the checksums.",
         QStringLiteral(
             "Replaces the slot's whole record with the first 2176 bytes of IN.pat, recomputes "
             "the save's six checksums and writes the result over SAVE, or to OUT.dat. A picture "
             "(.png, .jpg, .jpeg, .bmp, .gif, .webp) replaces the slot's pixels and palette "
             "instead, each pixel the palette colour nearest by CIEDE2000; the slot keeps its "
             "names and design kind, and the palette chosen and the mean CIEDE2000 are printed. ") +
             kRewriteHelp,
         {{"SAVE", "the save file (.dat), from 2159392 bytes up to 64 MiB"},
          {"SLOT", QStringLiteral("the pattern slot: ") + kSlotHelp},
          {"IN.pat|PICTURE", "the pattern file or picture to import"}},
         PictureOptionHelp(RewriteOptionHelp()),
         3,
         3,
         Import},
        {"copy",
         "SAVE FROM TO [--output OUT.dat] [--no-backup]",
         "Copy one slot's design onto another and fix the checksums.",
         QStringLiteral("Replaces the whole record of slot TO with that of slot FROM (pixels, "
                        "palette, design kind, the three names and every other byte; an empty "
                        "FROM empties TO), recomputes the save's six checksums and writes the "
                        "result over SAVE, or to OUT.dat. When FROM and TO are the same slot, "
                        "nothing is read or written. ") +
             kRewriteHelp,
         {{"SAVE", "the save file (.dat), from 2159392 bytes up to 64 MiB"},
          {"FROM", QStringLiteral("the slot copied: ") + kSlotHelp},
          {"TO", "the slot replaced, given the same way"}},
         RewriteOptionHelp(),
         3,
         3,
         Copy},
        {"swap",
         "SAVE A B [--output OUT.dat] [--no-backup]",
         "Exchange the designs of two slots and fix the checksums.",
         QStringLiteral("Exchanges the whole records of slots A and B (pixels, palette, design "
                        "kind, the three names and every other byte), recomputes the save's six "
                        "checksums and writes the result over SAVE, or to OUT.dat. When A and B "
                        "are the same slot, nothing is read or written. ") +
             kRewriteHelp,
         {{"SAVE", "the save file (.dat), from 2159392 bytes up to 64 MiB"},
          {"A", QStringLiteral("one slot: ") + kSlotHelp},
          {"B", "the other slot, given the same way"}},
         RewriteOptionHelp(),
         3,
         3,
         Swap},
        {"render",
         "SOURCE [SLOT] OUT.png [--palette N] [--scale K] [--transparent]",
         "Draw a pattern as a PNG picture.",
         "Draws the four sections as the main window does: section 0 top left, 1 top right, 2 "
         "bottom left, 3 bottom right, with no gaps. Each pattern pixel is drawn as a square of "
         "K by K picture pixels, so the picture is 64 K pixels wide and high. Pixels that no "
         "palette colour names are drawn "
         "in the program's \"no colour\" grey. SOURCE is a save (then SLOT is required) or a "
         ".pat file.",
         {{"SOURCE", "a save file (.dat) or a pattern file (.pat)"},
          {"SLOT", QStringLiteral("the pattern slot, required with a save: ") + kSlotHelp},
          {"OUT.png", "the picture to write"}},
         {{{"palette"},
           "N",
           "0 (the default): the pattern's own palette; 1 to 16: that palette.",
           "0"},
          {{"scale"}, "K", "Picture pixels per pattern pixel, 1 to 64 (default 2).", "2"},
          {{"transparent"},
           nullptr,
           "Draw pixels of value 0 transparent instead of grey, so that the picture imports "
           "back exactly.",
           nullptr}},
         2,
         3,
         Render},
        {"convert",
         "IN.acs|PICTURE [OUT.pat] [--palette auto|N] [--dither none|fs] [--layout all|grid]",
         "Convert an Anicro Desapro design (.acs) or a picture to a .pat file.",
         "Converts a design as the converter window does: the 32 x 32 picture goes into all "
         "four sections, the palette number is kept, everything else of the header is zero. "
         "A picture (.png, .jpg, .jpeg, .bmp, .gif, .webp) becomes the pattern's pixels, each "
         "the palette colour nearest by CIEDE2000, with a header of zeros but for the palette; "
         "the palette chosen and the mean CIEDE2000 are printed. Without OUT.pat the output "
         "lies beside the input with the extension .pat (a final .acs or picture extension is "
         "replaced); an OUT.pat given is used as it is.",
         {{"IN.acs|PICTURE", "the design file (at least 530 bytes) or the picture"},
          {"OUT.pat", "the pattern file to write (optional)"}},
         PictureOptionHelp(),
         1,
         2,
         Convert},
        {"checksums",
         "SAVE [--fix [--no-backup]] [--json]",
         "Check the save's six CRC-32 checksums.",
         "Prints, for each of the six protected regions, the checksum stored in the save, the "
         "one computed over the region's bytes, and \"ok\" or \"mismatch\". Fails (exit 1) "
         "when any of them does not match, unless --fix stored the computed values.",
         {{"SAVE",
           "the save file (.dat), at least 2159392 bytes; --fix rewrites saves of up to 64 MiB"}},
         {{{"fix"},
           nullptr,
           "Store the computed checksums where they do not match, replacing SAVE in one step "
           "after copying it into Quiltmark's backup folder.",
           nullptr},
          {{"no-backup"}, nullptr, "With --fix: do not back SAVE up first.", nullptr},
          {{"json"},
           nullptr,
           "Print a JSON array of objects with the keys region, field, dataStart, dataLength, "
           "stored, computed, status (\"ok\" or \"mismatch\"), fixed.",
           nullptr}},
         1,
         1,
         Checksums},
        {"letters",
         "SAVE [--json]",
         "Show the 40 letters' texts.",
         "Prints the texts of the letters P1-1 to P4-10 as the letter editor shows them: "
         "header, name, name position, body (one quoted line per line), footer, paper style "
         "and present.",
         {{"SAVE", "the save file (.dat)"}},
         {{{"json"},
           nullptr,
           "Print a JSON array of objects with the keys slot, header, body, footer, name, "
           "namePosition, paperStyle, present (all texts; body line breaks are \\r\\n).",
           nullptr}},
         1,
         1,
         Letters},
        {"dump",
         "SAVE DIR [--png]",
         "Export every non-empty slot to DIR.",
         "Writes each slot that is not empty to DIR/LABEL.pat (for example DIR/SP2-7.pat) and "
         "prints how many were written. DIR is created when it does not exist. Files already "
         "written stay when a later one fails. Each file is replaced whole, but not flushed "
         "to disk one by one.",
         {{"SAVE", "the save file (.dat)"}, {"DIR", "the folder to write into"}},
         {{{"png"},
           nullptr,
           "Also write DIR/LABEL.png, drawn as by render with its defaults.",
           nullptr}},
         2,
         2,
         Dump},
        {"sheet",
         "SAVE OUT.png [--columns N] [--scale S] [--palette N]",
         "Draw every design of a save on one PNG picture.",
         "Draws a contact sheet as the Designs window shows the save at 1x: each slot that is "
         "not empty as a tile, the whole pattern over its label and pattern name, the tiles in "
         "list order, N to a row, each group of slots (P1 ... SP4) under its heading. Empty "
         "slots and groups without a design are left out. Each pattern pixel is drawn as a "
         "square of S by S picture pixels.",
         {{"SAVE", "the save file (.dat)"}, {"OUT.png", "the picture to write"}},
         {{{"columns"}, "N", "Tiles to a row, 1 to 64 (default 16).", "16"},
          {{"scale"}, "S", "Picture pixels per pattern pixel, 1 to 4 (default 1).", "1"},
          {{"palette"},
           "N",
           "0 (the default): each pattern's own palette; 1 to 16: that palette for all.",
           "0"}},
         2,
         2,
         Sheet},
        {"card",
         "SAVE SLOT OUT.png [--chart] [--scale K]",
         "Draw one design as a card to share, with its chart to copy it from.",
         "Draws the design as a PNG card: its four sections as the garment shows them, each "
         "pattern pixel a crisp square, its name, maker and town as the save holds them, the "
         "slot's label, the design kind, and its palette's number and 15 colours as numbered "
         "swatches. With --chart each section is drawn beside it as a grid of numbered cells "
         "(colour 1 to 15; an empty cell struck through), with thicker guides every 8 cells "
         "and row and column numbers, to copy the design in the game cell by cell.",
         {{"SAVE", "the save file (.dat)"},
          {"SLOT", QStringLiteral("the pattern slot: ") + kSlotHelp},
          {"OUT.png", "the picture to write"}},
         {{{"chart"}, nullptr, "Draw the chart of numbered cells beside the design.", nullptr},
          {{"scale"},
           "K",
           "Picture pixels per unit, 1 to 8 (default 1; 2 for a screen at 200 %).",
           "1"}},
         3,
         3,
         Card},
        {"book",
         "SAVE OUT.pdf [--slots LABELS] [--paper a4|letter]",
         "Write a pattern book: a PDF with every design's card and chart.",
         "Writes a PDF whose first page is the contact sheet of the designs (more pages when "
         "they do not fit on one), then one page per design with its card and chart. The "
         "text is real text, so labels, names, makers and towns can be searched and copied; "
         "the pages are numbered and the PDF's title is the save's file name.",
         {{"SAVE", "the save file (.dat)"}, {"OUT.pdf", "the PDF to write"}},
         {{{"slots"},
           "LABELS",
           "The designs to put in, as slots separated by commas (P1-1,SP2-7), in that "
           "order; default: every design of the save.",
           nullptr},
          {{"paper"}, "a4|letter", "The paper size; default: the locale's (LC_PAPER).", nullptr}},
         2,
         2,
         Book},
        {"edit",
         "SAVE SLOT [--section 1|2|3|4|all] OPERATION... [--output OUT.dat] [--no-backup]",
         "Flip, rotate, shift or recolour a slot's sections and fix the checksums.",
         QStringLiteral(
             "Applies the operations to the chosen section of the slot's design, or to each of "
             "the four alike, in the order given, as the pattern editor does; the names, palette "
             "and design kind stay. Sections are numbered as the pattern editor shows them. An "
             "empty slot is refused. The save's six checksums are recomputed and the result "
             "written over SAVE, or to OUT.dat. ") +
             kRewriteHelp,
         {{"SAVE", "the save file (.dat), from 2159392 bytes up to 64 MiB"},
          {"SLOT", QStringLiteral("the pattern slot: ") + kSlotHelp}},
         [] {
             // The lambda is called on the spot, so that edit's own options can be joined with the
             // shared rewrite options inside the initialiser. The operations are options rather
             // than positional arguments, which is why edit's argument count is exactly 2, SAVE
             // and SLOT.
             std::vector<OptionHelp> options{
                 {{"section"},
                  "1|2|3|4|all",
                  "The section changed, as the editor numbers them (1 top left, 2 bottom left, "
                  "3 bottom right, 4 top right), or all four (the default).",
                  nullptr},
                 {{"flip"}, "h|v", "Flip left-right (h) or top-bottom (v).", nullptr},
                 {{"rotate"},
                  "right|left|180",
                  "Rotate a quarter turn clockwise (right), anticlockwise (left) or a half turn.",
                  nullptr},
                 {{"shift"},
                  "DX,DY",
                  "Shift by DX cells to the right and DY down (negative: left and up), with "
                  "wrap-around: what leaves one edge comes back at the other.",
                  nullptr},
                 {{"replace"},
                  "A:B",
                  "Every pixel of value A becomes B (pixel values 0 to 15; value v is colour "
                  "v - 1 of the palette).",
                  nullptr}};
             // The temporary vector lives until the loop ends, so the references into it are
             // valid; each entry is copied into options.
             for (OptionHelp& o : RewriteOptionHelp())
                 options.push_back(o);
             return options;
         }(),
         2,
         2,
         Edit},
    };
    return commands;
}

// The match is exact and case-sensitive, so "Card" is not found. The result points into the static
// table and must not be deleted; nullptr means that there is no such command.
const CommandInfo* FindCommand(const QString& name) {
    for (const CommandInfo& c : Commands())
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

// The three values go into one arg call, which replaces the markers in a single pass, so a percent
// sign inside a synopsis would not be taken for a marker.
QString UsageLine(const CommandInfo& c) {
    return QStringLiteral("Usage: %1 %2 %3").arg(kProgram, c.name, c.synopsis);
}

// Counted in QString units, which equal columns for plain Latin text.
constexpr qsizetype kHelpWidth = 80;

// `text` broken into lines of at most kHelpWidth columns at spaces; every line
// starts with `indent` spaces, the first one with `firstPrefix` when that is given.
QString Wrap(const QString& text, qsizetype indent, const QString& firstPrefix = QString()) {
    // Finished lines collect in result, while line holds the one being filled, its indent or
    // prefix included. Splitting is at spaces only and runs of spaces collapse to one, so a line
    // break inside the text would stay within its word and not be counted as a new line.
    QString result;
    // isNull, not isEmpty, tells a prefix left out from one that is given but empty.
    QString line = firstPrefix.isNull() ? QString(indent, u' ') : firstPrefix;
    bool lineEmpty = true;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 stands for the space before the word: a line of 75 takes a word of 4, making
        // exactly 80, but a word of 5 would make 81 and starts a new line. A line without words
        // yet is never broken, so a word too long for the width is put there whole and runs past
        // it, instead of causing an endless run of blank lines.
        if (!lineEmpty && line.size() + 1 + word.size() > kHelpWidth) {
            result += line + u'\n';
            line = QString(indent, u' ');
            lineEmpty = true;
        }
        // The indent or prefix already separates the first word, so only later words get a space
        // in front.
        if (!lineEmpty)
            line += u' ';
        line += word;
        lineEmpty = false;
    }
    // The last line is not yet in result when the loop ends. Empty text therefore still gives one
    // line, holding just the indent or prefix.
    return result + line + u'\n';
}

// Two columns: names padded to a common width, then the help text, wrapped with
// a hanging indent.
void PrintColumns(QTextStream& out, const std::vector<std::pair<QString, QString>>& rows) {
    // The widest name sets the column for all rows, so it has to be known before the first row is
    // printed.
    qsizetype width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    for (const auto& row : rows) {
        // Two spaces go before the name and at least two after it. With "-h, --help" (10) and
        // "--version" (9), width is 10, both names are padded to 12, and the help starts after 14
        // columns.
        const QString names = QStringLiteral("  ") + row.first.leftJustified(width + 2);
        // The prefix's own length is the indent, which puts continuation lines right under the
        // start of the help text.
        out << Wrap(row.second, names.size(), names);
    }
}

// For the names o and output with the value name OUT.dat this gives "-o, --output OUT.dat"; a
// switch has no value name and ends after its names.
QString OptionNames(const OptionHelp& o) {
    QStringList names;
    for (const QString& n : o.names)
        names << (n.size() == 1 ? "-" + n : "--" + n);
    QString text = names.join(QStringLiteral(", "));
    if (o.valueName)
        text += QStringLiteral(" ") + o.valueName;
    return text;
}

// Prints from the table row alone and never touches a parser, so it serves both "COMMAND --help"
// and "help COMMAND".
void PrintCommandHelp(QTextStream& out, const CommandInfo& c) {
    out << UsageLine(c) << "\n\n" << c.summary << "\n\n" << Wrap(c.details, 0) << "\nArguments:\n";
    std::vector<std::pair<QString, QString>> rows;
    for (const ArgHelp& a : c.args)
        rows.emplace_back(a.name, a.help);
    PrintColumns(out, rows);
    out << "\nOptions:\n";
    // rows still holds the arguments printed above; without this they would appear again under the
    // options and widen their column.
    rows.clear();
    for (const OptionHelp& o : c.options)
        rows.emplace_back(OptionNames(o), o.help);
    // RunCommand adds the help option to every command itself, so it is in no row of the table and
    // has to be listed by hand.
    rows.emplace_back(QStringLiteral("-h, --help"), QStringLiteral("Show this help."));
    PrintColumns(out, rows);
}

void PrintToolHelp(QTextStream& out) {
    out << "Usage: " << kProgram << " COMMAND ARGUMENTS... [OPTIONS]\n\n"
        << Wrap(QStringLiteral("Works on an Animal Crossing: City Folk save (.dat) without the "
                               "window: the 316 patterns, the 40 letters and the six checksums."),
                0)
        << "\nCommands:\n";
    // The synopsis stays on one line, whatever its length, and only the summary is wrapped,
    // indented by 6 to stand under the command's name.
    for (const CommandInfo& c : Commands())
        out << "  " << c.name << " " << c.synopsis << "\n" << Wrap(c.summary, 6);
    out << "\n"
        << Wrap(QStringLiteral("SLOT, FROM, TO, A and B are each ") + kSlotHelp + ".", 0) << "\n"
        << Wrap(QStringLiteral("Exit status: 0 done; 1 failed, with one line \"%1: <what>: "
                               "<why>\" on standard error; 2 wrong usage; 3 done, the files "
                               "written, but the report could not be written to standard "
                               "output.")
                    .arg(kProgram),
                0)
        << "\nOptions:\n";
    PrintColumns(
        out,
        {{QStringLiteral("-h, --help"),
          QStringLiteral("Show this help; \"%1 COMMAND --help\" for a command.").arg(kProgram)},
         {QStringLiteral("--version"), QStringLiteral("Show the version.")}});
}

// For mistakes in the command line: the usage line follows the error. Failures of the work itself
// go through PrintError alone, since the usage would not help there. The status is left to the
// caller, which returns 2.
void ReportUsage(QTextStream& err, const QString& what, const QString& why, const QString& usage) {
    PrintError(err, what, why);
    err << usage << "\n";
}

// "\"data.dat\" was replaced", "312 files were written"
QString WrittenText(const std::vector<std::filesystem::path>& written) {
    // A single file is named, several are only counted. The caller asks only when the list is not
    // empty, so the count below is at least 2.
    if (written.size() == 1)
        return QCoreApplication::translate("Cli", "\"%1\" was written")
            .arg(QString::fromStdString(written[0].string()));
    // Passed as translate's number, which fills %n and lets a translation choose its plural form.
    const int files = static_cast<int>(written.size());
    return QCoreApplication::translate("Cli", "%n files were written", nullptr, files);
}

// Output that could not be written (a full disk, a closed pipe) fails a run that
// had nothing else to do. A command that had changed files by then did its work:
// it says so, with a status of its own, so that a script does not do it again.
int CheckReport(int code, QStringView what, const CommandFiles* files, QTextStream& out,
                QTextStream& err) {
    // The stream buffers, so a full disk or a closed pipe may show in its status only once the
    // text has really been written out. Testing the status before this flush could miss the
    // failure.
    out.flush();
    // A code that already tells of a failure is kept, so that a lost report does not hide the
    // first cause.
    if (out.status() == QTextStream::Ok || code != 0)
        return code;
    // A stream that writes to a string has no device and other devices may not be files; the cast
    // gives nullptr for both, and the general text is used.
    const auto* device = qobject_cast<const QFileDevice*>(out.device());
    const QString why =
        device ? device->errorString() : QCoreApplication::translate("Cli", "write error");
    // files is nullptr for help and version output, which has no command behind it. For a command,
    // an empty list means that it wrote nothing, so running it again repeats no change and the
    // plain failure below is enough.
    if (files && !files->written().empty()) {
        // Both values are filled in by one arg call, so a file name that itself contains "%2" is
        // printed as it is rather than replaced by the reason.
        PrintError(err, what,
                   QCoreApplication::translate("Cli",
                                               "the change was made (%1), but its report could "
                                               "not be written to standard output: %2")
                       .arg(WrittenText(files->written()), why));
        return kReportFailed;
    }
    PrintError(err, what, QCoreApplication::translate("Cli", "standard output: %1").arg(why));
    return 1;
}

// The checks run from cheap to costly: syntax, a request for help, the argument count, and only
// then the command. Nothing is read or written by the command before all of them have passed.
int RunCommand(const CommandInfo& c, const QStringList& rest, QTextStream& out, QTextStream& err) {
    QCommandLineParser parser;
    // Makes "-json" mean the same as "--json"; by default the parser would take it as the four
    // short options j, s, o and n.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // An option of our own, so that asking for help leads to PrintCommandHelp and its table texts
    // rather than to the parser's built-in page.
    const QCommandLineOption help(QStringList{"h", "help"});
    parser.addOption(help);
    for (const OptionHelp& o : c.options) {
        QCommandLineOption option(o.names, o.help);
        // A value name is what makes the parser expect a value after the option; without one it is
        // a switch.
        if (o.valueName)
            option.setValueName(o.valueName);
        // Lets a command read value() without asking whether the option was given: card's scale
        // then reads as "1".
        if (o.defaultValue)
            option.setDefaultValue(o.defaultValue);
        parser.addOption(option);
    }
    const QString usage = UsageLine(c);
    // parse skips its first entry as the program's name, so without kProgram in front the first
    // real argument would be lost. Unlike process, it returns on an error instead of ending the
    // program, which leaves the message and the status to this function.
    if (!parser.parse(QStringList{kProgram} + rest)) {
        ReportUsage(err, c.name, parser.errorText(), usage);
        return 2;
    }
    // Has to come before the argument count, or "card --help" would be refused for its missing
    // arguments. An unknown option beside --help is still an error, as parsing comes first.
    if (parser.isSet(help)) {
        PrintCommandHelp(out, c);
        return CheckReport(0, QString::fromLatin1(c.name), nullptr, out, err);
    }
    const QStringList args = parser.positionalArguments();
    if (args.size() < c.minArgs || args.size() > c.maxArgs) {
        ReportUsage(err, c.name,
                    args.size() < c.minArgs
                        ? QCoreApplication::translate("Cli", "missing arguments")
                        : QCoreApplication::translate("Cli", "too many arguments"),
                    usage);
        return 2;
    }
    const QString name = QString::fromLatin1(c.name);
    // One record for the whole run: the command notes its inputs and writes its outputs through
    // it, and CheckReport then asks it whether files were changed.
    CommandFiles files;
    try {
        // The parser and the streams cannot be copied, so the Invocation refers to the objects
        // here; a command must not keep it beyond the call.
        c.run(Invocation{name, args, parser, out, err, files});
        // Reached only when the command returned normally. After an exception the output is just
        // flushed and the status comes from the handler.
        return CheckReport(0, name, &files, out, err);
    } catch (const UsageError& e) {
        // Sends out what the command had printed before it failed, so that where both streams go
        // to one terminal, the error comes after that output. The other handlers do the same.
        out.flush();
        ReportUsage(err, name, QString::fromStdString(e.what()), usage);
        return 2;
    } catch (const qm::Error& e) {
        // The command line was well formed and the work failed, so the message is printed without
        // the usage line and the status is 1, not 2.
        out.flush();
        PrintError(err, name, QString::fromStdString(e.what()));
        return 1;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc is itself a std::exception, so its handler has to stand before the
        // general one, or running out of memory would be reported as an internal error.
        out.flush();
        PrintError(err, name, QCoreApplication::translate("Cli", "out of memory"));
        return 1;
    } catch (const std::exception& e) {
        // Anything else is a fault of this program, not of the files given; say so
        // rather than print a bare library text.
        out.flush();
        PrintError(err, name,
                   QCoreApplication::translate("Cli", "internal error (%1)")
                       .arg(QString::fromStdString(e.what())));
        return 1;
    }
}

}  // namespace

// Decides from the arguments alone, before a command runs. args[0] is the program and args[1] the
// command, so "help card" gives false, while "card --help" gives true although it draws nothing.
// Card and Book refuse to work without a QGuiApplication, so a new command with that need has to
// be named here as well.
bool DrawsText(const QStringList& args) {
    return args.size() > 1 &&
           (args[1] == QLatin1String("sheet") || args[1] == QLatin1String("card") ||
            args[1] == QLatin1String("book"));
}

// args includes the program's name, as QCoreApplication::arguments() gives it, so the command is
// args[1]. The return value is the exit status.
int Run(const QStringList& args, QTextStream& out, QTextStream& err) {
    const QString toolUsage =
        QCoreApplication::translate("Cli",
                                    "Usage: %1 COMMAND ARGUMENTS... (\"%1 --help\" lists the "
                                    "commands)")
            .arg(kProgram);
    // There is no command to name in front of the message, so the line is put together here
    // instead of by ReportUsage.
    if (args.size() < 2) {
        err << kProgram << ": " << QCoreApplication::translate("Cli", "no command given") << "\n"
            << toolUsage << "\n";
        return 2;
    }
    const QString first = args[1];
    if (first == QLatin1String("-h") || first == QLatin1String("--help") ||
        first == QLatin1String("help")) {
        // "help card" and "--help card" both show the card page. Words after the command's name
        // are ignored, but an unknown name is wrong usage rather than a reason to show the general
        // help.
        if (args.size() > 2) {
            if (const CommandInfo* c = FindCommand(args[2])) {
                PrintCommandHelp(out, *c);
                return CheckReport(0, QString(), nullptr, out, err);
            }
            ReportUsage(err, args[2], QCoreApplication::translate("Cli", "unknown command"),
                        toolUsage);
            return 2;
        }
        PrintToolHelp(out);
        return CheckReport(0, QString(), nullptr, out, err);
    }
    // Recognised only as the first argument. After a command it goes to that command's parser,
    // which does not know it and reports wrong usage.
    if (first == QLatin1String("--version")) {
        out << kProgram << " " << QM_VERSION << "\n";
        return CheckReport(0, QString(), nullptr, out, err);
    }
    const CommandInfo* c = FindCommand(first);
    if (!c) {
        ReportUsage(err, first, QCoreApplication::translate("Cli", "unknown command"), toolUsage);
        return 2;
    }
    // mid(2) drops the program and the command's name; RunCommand puts a program name back for the
    // parser.
    return RunCommand(*c, args.mid(2), out, err);
}

}  // namespace qmcli
