// The whole Save (check that no one else wrote the save, write-back, six
// checksums, safe replace of the user's file, flushed with its folder) against the
// physical floor of the same work: writing the save's bytes to a new file beside
// it, fsync, rename, fsync of the folder, and one CRC-32 over the checksummed
// bytes.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

#include "save/errors.h"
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

// One durable write of the same bytes, as a program that only had to write them
// would do it.
void WriteDurably(const Setup& s, const fs::path& tmp, int folder) {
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

struct Times {
    double real = 0;  // seconds
    double cpu = 0;   // seconds of this process's CPU
};

Times Now() {
    timespec real{}, cpu{};
    clock_gettime(CLOCK_MONOTONIC, &real);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return {real.tv_sec + real.tv_nsec * 1e-9, cpu.tv_sec + cpu.tv_nsec * 1e-9};
}

std::vector<Times> saves, baselines;

// Save and the baseline take turns, each on its own save in its own folder, so
// that both meet the same load on the disk; their times are kept apart.
void BM_SaveAndBaseline(benchmark::State& state) {
    Setup forSave, forBaseline;
    qm::SaveImage image(forSave.dir / "app");
    try {
        image.load(forSave.savePath);
    } catch (const qm::Error& e) {
        state.SkipWithError(e.what());
        return;
    }
    const fs::path tmp = forBaseline.dir / "new.tmp";
    const int folder = ::open(forBaseline.dir.path().c_str(), O_RDONLY | O_DIRECTORY);
    saves.clear();
    baselines.clear();
    bool saveFirst = true;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            const Times from = Now();
            if (saveFirst == (turn == 0)) {
                image.window().at(0x1160) ^= 1;
                try {
                    image.save();
                } catch (const qm::Error& e) {
                    state.SkipWithError(e.what());
                }
                const Times to = Now();
                saves.push_back({to.real - from.real, to.cpu - from.cpu});
            } else {
                WriteDurably(forBaseline, tmp, folder);
                const Times to = Now();
                baselines.push_back({to.real - from.real, to.cpu - from.cpu});
            }
        }
        saveFirst = !saveFirst;
    }
    ::close(folder);
    image.end();
}

BENCHMARK(BM_SaveAndBaseline)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

double Mean(const std::vector<Times>& runs, double Times::*field) {
    double sum = 0;
    for (const Times& t : runs)
        sum += t.*field;
    return runs.empty() ? 0 : sum / static_cast<double>(runs.size());
}

double Median(const std::vector<Times>& runs, double Times::*field) {
    std::vector<double> values;
    for (const Times& t : runs)
        values.push_back(t.*field);
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (saves.empty() || baselines.empty())
        return 0;
    std::printf("%zu saves and as many baseline writes, taking turns\n", saves.size());
    std::printf("%-10s %12s %12s %12s\n", "", "mean ms", "median ms", "CPU ms");
    for (const auto& [name, runs] : {std::pair{"Save", &saves}, std::pair{"baseline", &baselines}})
        std::printf("%-10s %12.2f %12.2f %12.2f\n", name, Mean(*runs, &Times::real) * 1e3,
                    Median(*runs, &Times::real) * 1e3, Mean(*runs, &Times::cpu) * 1e3);
    std::printf("CPU: Save / baseline %.2fx\n",
                Mean(saves, &Times::cpu) / Mean(baselines, &Times::cpu));
    std::printf("Save / baseline: %.2fx (mean real time; target: at most 1.5x)\n",
                Mean(saves, &Times::real) / Mean(baselines, &Times::real));
    return 0;
}
