#include "patterns/patfile.h"

#include <system_error>

#include "save/errors.h"
#include "save/fileio.h"
#include "save/savewindow.h"
#include "save/slots.h"

namespace qm {

namespace fs = std::filesystem;

PatternRecord ReadPatFile(const fs::path& path) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadFilePrefix(path, kPatternRecordSize);
    } catch (const Error&) {
        // A file that is merely too short gets a plainer explanation.
        std::error_code ec;
        const auto size = fs::file_size(path, ec);
        if (!ec && fs::is_regular_file(path, ec) && size < kPatternRecordSize)
            throw Error("Cannot read pattern file \"" + path.string() + "\": it holds " +
                        std::to_string(size) + (size == 1 ? " byte" : " bytes") +
                        ", a pattern file has " + std::to_string(kPatternRecordSize));
        throw;
    }
    return PatternRecord::FromBytes(bytes);
}

void WritePatFile(const fs::path& path, const PatternRecord& record) {
    ReplaceFileAtomically(path, record.bytes);
}

void ImportPattern(SaveWindow& window, int itemindex, const fs::path& path) {
    SetOffset(itemindex);  // a bad index fails before the file is touched
    // The whole file is read before the slot is changed, so a failed read
    // leaves every byte of the slot as it was.
    const PatternRecord record = ReadPatFile(path);
    WriteRecord(window, itemindex, record);
}

void ExportPattern(const SaveWindow& window, int itemindex, const fs::path& path) {
    WritePatFile(path, ReadRecord(window, itemindex));
}

}  // namespace qm
