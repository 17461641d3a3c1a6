#include "patterns/patfile.h"

#include <string>
#include <system_error>

#include "save/errors.h"
#include "save/fileio.h"
#include "save/savewindow.h"
#include "save/slots.h"

namespace qm {

namespace fs = std::filesystem;

PatternRecord ReadPatFile(const fs::path& path) {
    // A file that cannot be examined here is left to ReadFilePrefix, which says why.
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (!ec && size >= kMinLoadableSize)
        throw Error("\"" + path.string() + "\" is a save file (" + std::to_string(size) +
                    " bytes), not a pattern file (" + std::to_string(kPatternRecordSize) +
                    " bytes)");
    return PatternRecord::FromBytes(ReadFilePrefix(path, kPatternRecordSize, "a pattern file"));
}

void WritePatFile(const fs::path& path, const PatternRecord& record) {
    ReplaceFileAtomically(path, record.bytes);
}

void ImportPattern(SaveWindow& window, int slot, const fs::path& path) {
    PatternOffset(slot);  // a bad index fails before the file is touched
    // The whole file is read before the slot is changed, so a failed read
    // leaves every byte of the slot as it was.
    const PatternRecord record = ReadPatFile(path);
    WriteRecord(window, slot, record);
}

void ExportPattern(const SaveWindow& window, int slot, const fs::path& path) {
    WritePatFile(path, ReadRecord(window, slot));
}

}  // namespace qm
