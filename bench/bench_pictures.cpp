// Pictures into patterns: quantising a 64 x 64 photo in all 16 palettes, a
// 4000 x 3000 JPEG from file to pattern, and the frame moved over that JPEG in
// the Import Picture dialog. Afterwards, the mean colour error of the automatic
// palette on pictures of four kinds beside that of an exhaustive search.

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <limits>
#include <map>
#include <string>

#include "pictureio/picturefile.h"
#include "pictureio/picturesource.h"
#include "pictures/colour.h"
#include "pictures/framing.h"
#include "pictures/quantise.h"
#include "testpictures.h"
#include "windows/importpicturedialog.h"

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

// The frame moved by a pixel, to and fro, over the JPEG loaded once: the dialog
// frames it, quantises it in all 16 palettes and draws the preview and the 16
// small results. Argument: the frame's side in the JPEG's pixels (3000 is the
// centred square, decoded at 1/8; 1000 is decoded at 1/2 once, on the first
// move); the second argument turns the picture right first.
void BM_MoveFrame(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    ImportPictureDialog dialog(qmpic::LoadPicture(jpegPath), qm::PatternRecord{},
                               QStringLiteral("photo.jpg"));
    if (state.range(1))
        dialog.onRotateRightClicked();
    const int width = state.range(1) ? 3000 : 4000, height = state.range(1) ? 4000 : 3000;
    const qm::Frame start{(width - size) / 2, (height - size) / 2, size};
    dialog.onFrameEdited(start);  // the source decoded for this size, once
    int step = 0;
    for (auto _ : state) {
        const int by = step++ % 2 == 0 ? 1 : 0;
        dialog.onFrameEdited({start.x + by, start.y, start.size});
        benchmark::DoNotOptimize(dialog.chosenResult());
    }
    state.SetLabel(state.range(1) ? "turned right" : "");
}
BENCHMARK(BM_MoveFrame)
    ->Args({3000, 0})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// What a move would cost more if the turned picture were not kept: turning the
// JPEG decoded at 1/2.
void BM_TurnDecodedPicture(benchmark::State& state) {
    const qm::RgbaPicture half =
        qmpic::FromQImage(qmpic::DecodePictureFile(jpegPath.toStdString(), 1000).image);
    for (auto _ : state) {
        auto turned = qm::Orient(half, qm::Orientation{1, false});
        benchmark::DoNotOptimize(turned);
    }
}
BENCHMARK(BM_TurnDecodedPicture)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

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
    QApplication app(argc, argv);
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
    const auto first = reporter.figures.find("BM_JpegToPattern");
    const std::pair<const char*, const char*> moves[] = {
        {"BM_MoveFrame/3000/0", "the centred square, 3000 pixels"},
        {"BM_MoveFrame/1000/0", "a frame of 1000 pixels"},
        {"BM_MoveFrame/1000/1", "a frame of 1000 pixels, picture turned right"}};
    for (const auto& [move, what] : moves) {
        const auto found = reporter.figures.find(move);
        if (found == reporter.figures.end())
            continue;
        std::printf(
            "frame moved by a pixel over that JPEG (%s), to the preview and all 16 "
            "results: %.1f ms (CPU of all threads %.1f ms); target at most 16 ms",
            what, found->second.first, found->second.second);
        if (first != reporter.figures.end())
            std::printf("; beside the first import of the file: %.1f ms (CPU %.1f ms)",
                        first->second.first, first->second.second);
        std::printf("\n");
    }
    const auto turn = reporter.figures.find("BM_TurnDecodedPicture");
    if (turn != reporter.figures.end())
        std::printf(
            "turning the JPEG decoded at 1/2, which keeping the turned picture saves on "
            "each move: %.1f ms (CPU of all threads %.1f ms)\n",
            turn->second.first, turn->second.second);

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
