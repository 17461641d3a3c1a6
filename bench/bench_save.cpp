// The whole Save (check that no one else wrote the save, write-back, six
// checksums, safe replace of the user's file, flushed with its folder) against the
// physical floor of the same work: writing the save's bytes to a new file beside
// it, fsync, rename, fsync of the folder, and one CRC-32 over the checksummed
// bytes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <map>
#include <string>

#include "save/saveimage.h"
#include "synthsave.h"

namespace {

namespace fs = std::filesystem;

struct Setup {
    qmtest::TempDir dir;
    fs::path savePath = dir / "save.dat";
    qmtest::Bytes bytes = qmtest::MakeSyntheticSave();
    Setup() {
        fs::create_directory(dir / "app");
        qmtest::WriteFile(savePath, bytes);
    }
};

void BM_Save(benchmark::State& state) {
    Setup s;
    qm::SaveImage image(s.dir / "app");
    if (image.load(s.savePath) != qm::SaveImage::LoadResult::Loaded) {
        state.SkipWithError("load failed");
        return;
    }
    for (auto _ : state) {
        image.window().at(0x1160) ^= 1;
        if (image.save() != qm::SaveImage::SaveResult::Saved)
            state.SkipWithError("save failed");
    }
    image.end();
}

void BM_Baseline(benchmark::State& state) {
    Setup s;
    const fs::path tmp = s.dir / "new.tmp";
    const int folder = ::open(s.dir.path().c_str(), O_RDONLY | O_DIRECTORY);
    for (auto _ : state) {
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::size_t done = 0;
        while (done < s.bytes.size()) {
            const ssize_t n = ::write(fd, s.bytes.data() + done, s.bytes.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        ::fsync(fd);
        ::close(fd);
        ::rename(tmp.c_str(), s.savePath.c_str());
        ::fsync(folder);
        // Four player regions + region 5 + region 6: about 1.9 MB in all.
        uLong crc = crc32(0L, s.bytes.data() + 0x1144, 1686812 + 4 * 30108 + 84348);
        benchmark::DoNotOptimize(crc);
    }
    ::close(folder);
}

BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Baseline)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the usual table, then Save's time as a multiple of the baseline.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration)
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (times_.count("BM_Save") && times_.count("BM_Baseline") && times_["BM_Baseline"] > 0)
            std::printf("Save / baseline: %.2fx (target: at most 1.5x)\n",
                        times_["BM_Save"] / times_["BM_Baseline"]);
    }

  private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
