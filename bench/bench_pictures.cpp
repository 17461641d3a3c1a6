// Pictures into patterns: quantising a 64 x 64 photo in all 16 palettes, and a
// 4000 x 3000 JPEG from file to pattern. Afterwards, the mean colour error of the
// automatic palette on pictures of four kinds beside that of an exhaustive search.

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <limits>
#include <map>
#include <string>

#include "pictureio/picturefile.h"
#include "pictures/colour.h"
#include "pictures/quantise.h"
#include "testpictures.h"

namespace {

const qm::RgbaPicture& Photo64() {
    static const qm::RgbaPicture photo = qm::ReduceByAreaAverage(
        qm::CropToSquare(qmtest::MakePicture(qmtest::PictureKind::Photo, 640, 480)), 64);
    return photo;
}

QString jpegPath;

void BM_QuantiseAllPalettes(benchmark::State& state) {
    const auto dithering = state.range(0) ? qm::Dithering::FloydSteinberg : qm::Dithering::None;
    qm::PaletteLab();  // made once per run, not part of a quantisation
    for (auto _ : state) {
        auto results = qm::QuantiseInAllPalettes(Photo64(), dithering);
        benchmark::DoNotOptimize(results);
    }
    state.SetLabel(state.range(0) ? "Floyd-Steinberg" : "no dithering");
}
BENCHMARK(BM_QuantiseAllPalettes)
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void BM_JpegToPattern(benchmark::State& state) {
    for (auto _ : state) {
        const qmpic::LoadedPicture loaded = qmpic::LoadPicture(jpegPath);
        auto result =
            qm::QuantiseAutomatic(loaded.forLayout(loaded.defaultLayout()), qm::Dithering::None);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_JpegToPattern)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

class Reporter : public benchmark::ConsoleReporter {
  public:
    Reporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                std::string name = run.benchmark_name();
                const std::size_t suffix = name.find("/process_time");
                if (suffix != std::string::npos)
                    name.erase(suffix);
                figures[name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::pair<double, double>> figures;  // milliseconds
};

// Mean error of the best palette by brute force: every pixel against all 240
// colours with Little CMS's own CIEDE2000.
double ExhaustiveMean(const qm::RgbaPicture& picture, int* palette) {
    double best = std::numeric_limits<double>::infinity();
    for (int p = 0; p < 16; ++p) {
        double total = 0;
        for (const qm::Argb px : picture.pixels) {
            const qm::Lab x = qm::SrgbToLab(px & 0xFFFFFF);
            const cmsCIELab cx{x.L, x.a, x.b};
            double nearest = std::numeric_limits<double>::infinity();
            for (const qm::Lab& c : qm::PaletteLab()[static_cast<std::size_t>(p)]) {
                const cmsCIELab cc{c.L, c.a, c.b};
                nearest = std::min(nearest, cmsCIE2000DeltaE(&cx, &cc, 1, 1, 1));
            }
            total += nearest;
        }
        if (total < best) {
            best = total;
            *palette = p + 1;
        }
    }
    return best / static_cast<double>(picture.pixels.size());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    QTemporaryDir dir;
    jpegPath = dir.filePath(QStringLiteral("photo.jpg"));
    const QImage photo =
        qmpic::ToQImage(qmtest::MakePicture(qmtest::PictureKind::Photo, 4000, 3000));
    if (!photo.save(jpegPath, "JPEG", 90)) {
        std::fprintf(stderr, "Cannot write the test JPEG.\n");
        return 1;
    }

    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto print = [&reporter](const char* name, const char* what, double target) {
        const auto found = reporter.figures.find(name);
        if (found != reporter.figures.end())
            std::printf("%s: %.1f ms (CPU of all threads %.1f ms); target below %.0f ms\n", what,
                        found->second.first, found->second.second, target);
    };
    print("BM_QuantiseAllPalettes/0", "64 x 64 photo, 16 palettes, no dithering", 20);
    print("BM_QuantiseAllPalettes/1", "64 x 64 photo, 16 palettes, Floyd-Steinberg", 20);
    print("BM_JpegToPattern", "4000 x 3000 JPEG file to pattern", 300);

    std::printf("\nmean CIEDE2000 at 64 x 64, no dithering:\n");
    std::printf("%-10s %-22s %-22s\n", "picture", "automatic", "exhaustive search");
    for (const auto& [kind, name] : qmtest::PictureKinds()) {
        const qm::RgbaPicture picture =
            qm::ReduceByAreaAverage(qm::CropToSquare(qmtest::MakePicture(kind, 640, 480)), 64);
        const qm::Quantised automatic = qm::QuantiseAutomatic(picture, qm::Dithering::None);
        int palette = 0;
        const double exhaustive = ExhaustiveMean(picture, &palette);
        std::printf("%-10s palette %2d  %8.4f   palette %2d  %8.4f\n", name.c_str(),
                    automatic.palette, automatic.meanError(), palette, exhaustive);
    }
    return 0;
}
