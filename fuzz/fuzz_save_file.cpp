// Arbitrary bytes written as a file and read the ways the program and the command
// line read a save or a .pat: the start-up copy and window, the slots and their
// records, the letters, the checksums, the whole-file read of a rewrite and the
// .pat reader. A file too short for a reader must be refused with qm::Error; any
// other must give exactly the file's bytes where they belong.
//
// The first input byte picks a size near one of the sizes that matter (nothing,
// the window's end, the checksums' end, beyond), the next two move it by up to
// 32 KiB either way; the rest of the input, repeated, is the content.

#include <stdlib.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzzcheck.h"
#include "letters/letters.h"
#include "patterns/patfile.h"
#include "patterns/patternrecord.h"
#include "patterns/renderer.h"
#include "save/accfcrc.h"
#include "save/errors.h"
#include "save/fileio.h"
#include "save/saveimage.h"
#include "save/savewindow.h"
#include "save/slots.h"

namespace fs = std::filesystem;

namespace {

const fs::path& Folder() {
    static const fs::path folder = [] {
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string tmpl = std::string(base) + "/quiltmark-fuzz-XXXXXX";
        FUZZ_CHECK(::mkdtemp(tmpl.data()) != nullptr);
        fs::create_directory(fs::path(tmpl) / "app");
        return fs::path(tmpl);
    }();
    return folder;
}

// Runs `read`; true when it succeeded, false when it refused with qm::Error.
template <typename Read>
bool Reads(Read read) {
    try {
        read();
        return true;
    } catch (const qm::Error&) {
        return false;
    }
}

bool SameBytes(std::span<const std::uint8_t> a, const std::vector<std::uint8_t>& file,
               std::size_t offset) {
    return offset + a.size() <= file.size() &&
           std::equal(a.begin(), a.end(), file.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::uint32_t BigEndianAt(const std::vector<std::uint8_t>& file, std::size_t at) {
    return (std::uint32_t{file[at]} << 24) | (std::uint32_t{file[at + 1]} << 16) |
           (std::uint32_t{file[at + 2]} << 8) | file[at + 3];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    static constexpr std::int64_t kBases[] = {0, qm::kMinLoadableSize, qm::kFullSaveSize,
                                              qm::kFullSaveSize + 0x10000};
    const std::int64_t delta = static_cast<std::int16_t>((data[1] << 8) | data[2]);
    const auto fileSize =
        static_cast<std::size_t>(std::max<std::int64_t>(0, kBases[data[0] % 4] + delta));
    // The content repeated, by doubling what is there already.
    std::vector<std::uint8_t> file(fileSize, 0);
    if (size > 3 && fileSize > 0) {
        std::size_t filled = std::min(fileSize, size - 3);
        std::copy_n(data + 3, filled, file.begin());
        while (filled < fileSize) {
            const std::size_t n = std::min(filled, fileSize - filled);
            std::copy_n(file.begin(), n, file.begin() + static_cast<std::ptrdiff_t>(filled));
            filled += n;
        }
    }

    const fs::path path = Folder() / "input.dat";
    qm::ReplaceFileAtomically(path, file, qm::Flush::No);

    // The command line's readers of the window: slots, export, render, letters, dump.
    std::vector<std::uint8_t> start;
    const bool windowRead = Reads([&] { start = qm::ReadFilePrefix(path, qm::kMinLoadableSize); });
    FUZZ_CHECK(windowRead == (fileSize >= qm::kMinLoadableSize));
    if (windowRead) {
        FUZZ_CHECK(SameBytes(start, file, 0));
        qm::SaveWindow window;
        std::copy(start.begin() + qm::kWindowStart, start.end(), window.all().begin());
        for (const qm::PatternSlot& slot : qm::PatternSlotTable) {
            const qm::PatternRecord record = qm::ReadRecord(window, slot.index);
            FUZZ_CHECK(SameBytes(record.bytes, file, slot.offset));
            FUZZ_CHECK(record.Empty() == (record.bytes[0] == 0 && record.PaletteIndex() == 0));
            (void)record.PatternName();
            (void)record.CreatorName();
            (void)record.CreatorTown();
        }
        const qm::PatternRecord drawn = qm::ReadRecord(window, data[0] % qm::kSlotCount);
        for (int section = 0; section < 4; ++section)
            (void)qm::RenderSection(drawn.bytes, section, data[1] % 17);
        for (const qm::LetterSlot& slot : qm::LetterSlotTable)
            (void)qm::DecodeLetter(window.bytes(slot.offset, qm::kLetterRecordSize));
    }

    // checksums: stored values are the big-endian fields, computed ones zlib's CRC-32.
    std::vector<std::uint8_t> covered;
    const bool checksumsRead =
        Reads([&] { covered = qm::ReadFilePrefix(path, qm::kFullSaveSize); });
    FUZZ_CHECK(checksumsRead == (fileSize >= qm::kFullSaveSize));
    if (checksumsRead) {
        for (const qm::ChecksumRegion& region : qm::kChecksumRegions) {
            FUZZ_CHECK(qm::StoredChecksum(covered, region) == BigEndianAt(file, region.field));
            FUZZ_CHECK(qm::RegionChecksum(covered, region) ==
                       crc32(0, file.data() + region.dataStart, region.dataLength));
        }
    }

    // import and checksums --fix read the whole file under the save's lock.
    {
        const qm::LockedFile locked(path, std::chrono::milliseconds(0));
        std::vector<std::uint8_t> whole;
        const qm::FileFingerprint read = locked.fingerprint(&whole);
        FUZZ_CHECK(whole == file);
        FUZZ_CHECK(read.size == fileSize);
        FUZZ_CHECK(qm::FingerprintOf(path) == read);
    }

    // The .pat reader.
    qm::PatternRecord pat;
    const bool patRead = Reads([&] { pat = qm::ReadPatFile(path); });
    FUZZ_CHECK(patRead == (fileSize >= qm::kPatternRecordSize));
    if (patRead)
        FUZZ_CHECK(SameBytes(pat.bytes, file, 0));

    // The program's start-up: the working copy and the window.
    {
        qm::SaveImage image(Folder() / "app");
        const bool loaded = Reads([&] { image.load(path); });
        FUZZ_CHECK(loaded == (fileSize >= qm::kMinLoadableSize));
        FUZZ_CHECK(loaded == image.loaded());
        if (loaded) {
            FUZZ_CHECK(SameBytes(image.window().all(), file, qm::kWindowStart));
            FUZZ_CHECK(image.workingCopy().size() == fileSize);
            FUZZ_CHECK(!image.changedOnDisk());
        }
        FUZZ_CHECK(image.end());
        FUZZ_CHECK(!fs::exists(Folder() / "app" / "save.tmp"));
    }
    return 0;
}
