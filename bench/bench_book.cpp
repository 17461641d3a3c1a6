// Design cards and the pattern book of a save with a design in every slot: one
// card with its chart at 1x and 2x, and the book of all 316 designs; each beside
// the same drawn the plain way (one text per chart cell) so the grouped numbers
// show what they save. Prints the figures against their targets on its last lines.

#include <benchmark/benchmark.h>

#include "ratioreporter.h"

#include <QGuiApplication>
#include <cstdio>
#include <vector>

#include "patterns/patternrecord.h"
#include "pictureio/designcard.h"
#include "pictureio/designtile.h"
#include "pictureio/patternbook.h"
#include "save/savewindow.h"
#include "save/slots.h"
#include "synthsave.h"

namespace {

qm::SaveWindow* window = nullptr;
std::vector<int> everySlot;

qmpic::DesignCard Card() {
    return {qm::ReadRecord(*window, 10), qmpic::SlotLabel(10)};
}

void BM_Card(benchmark::State& state) {
    const qmpic::DesignCard card = Card();
    const int scale = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QImage image = qmpic::DesignCardImage(card, QGuiApplication::font(), true, scale);
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_Card)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_Book(benchmark::State& state) {
    const auto text = static_cast<qmpic::ChartText>(state.range(0));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = qmpic::PatternBook(
            *window, everySlot,
            {QPageSize::A4, QStringLiteral("rvforest.dat"), QGuiApplication::font(), text});
        bytes = static_cast<std::size_t>(pdf.size());
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_Book)
    ->Arg(static_cast<int>(qmpic::ChartText::Grouped))
    ->Arg(static_cast<int>(qmpic::ChartText::PerCell))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // A full save: a design in every slot.
    qm::SaveWindow full;
    for (int slot = 0; slot < qm::kSlotCount; ++slot)
        qm::WriteRecord(full, slot, qm::PatternRecord::FromBytes(qmtest::KnownRecord(slot + 1)));
    window = &full;
    for (int slot = 0; slot < qm::kSlotCount; ++slot)
        everySlot.push_back(slot);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto ms = [&](const char* name) {
        const auto found = reporter.nanoseconds.find(name);
        return found == reporter.nanoseconds.end() ? -1.0 : found->second / 1e6;
    };
    std::printf("one card with its chart: %.1f ms at 1x, %.1f ms at 2x (target below 50 ms)\n",
                ms("BM_Card/1"), ms("BM_Card/2"));
    const double grouped = ms("BM_Book/0/iterations:3");
    const double perCell = ms("BM_Book/1/iterations:3");
    std::printf("the book of all %d designs: %.0f ms (target below 3000 ms)\n", qm::kSlotCount,
                grouped);
    if (grouped > 0 && perCell > 0)
        std::printf("its chart numbers one text per cell instead: %.0f ms; grouped saves %.0f %%\n",
                    perCell, 100.0 * (perCell - grouped) / perCell);
    window = nullptr;
    return 0;
}
