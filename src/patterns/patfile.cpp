#include "patterns/patfile.h"

#include "save/errors.h"
#include "save/fileio.h"
#include "save/savewindow.h"
#include "save/slots.h"

namespace qm {

namespace fs = std::filesystem;

PatternRecord ReadPatFile(const fs::path& path) {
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
