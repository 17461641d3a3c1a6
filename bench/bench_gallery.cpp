// The Designs window over a save with a design in every slot: making the window
// (its model and view) and painting the tiles visible at 1x in 900 x 700; painting
// all 316 tiles once, as if all were visible; and, against a repaint of every
// visible tile, the repaint one changed slot causes. Prints the figures and the
// ratio on its last lines.

#include <benchmark/benchmark.h>

#include "ratioreporter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QListView>
#include <QWindow>
#include <cstdio>
#include <memory>

#include "app/prompts.h"
#include "app/savedocument.h"
#include "app/selection.h"
#include "pictureio/designtile.h"
#include "save/slots.h"
#include "scriptedprompts.h"
#include "synthsave.h"
#include "windows/designlistmodel.h"
#include "windows/designswindow.h"

namespace {

struct Program {
    qmtest::TempDir folder;
    ScriptedPrompts prompts;
    SaveDocument document{QString::fromStdString(folder.path().string()), {}};
    Selection selection;

    Program() {
        qmtest::Bytes save = qmtest::MakeSyntheticSave();
        for (int slot = 0; slot < qm::kSlotCount; ++slot)
            qmtest::PutRecord(save, slot, qmtest::KnownRecord(slot + 1));
        qmtest::FixChecksums(save);
        const auto path = folder / "save.dat";
        qmtest::WriteFile(path, save);
        document.open(QString::fromStdString(path.string()));
        selection.setSlot(0);
    }
    std::unique_ptr<DesignsWindow> gallery(int width, int height) {
        auto window = std::make_unique<DesignsWindow>(document, selection,
                                                      DesignsWindow::Setup{&prompts, nullptr, {}});
        window->resize(width, height);
        window->show();
        // Painted only once the window system shows it.
        while (!window->windowHandle() || !window->windowHandle()->isExposed())
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return window;
    }
};

Program* program = nullptr;
int visibleTiles = 0;

// From nothing to the tiles on screen: the window with its model and view made,
// laid out and painted.
void BM_OpenAndPaintVisible(benchmark::State& state) {
    for (auto _ : state) {
        auto window = program->gallery(900, 700);
        window->designView->viewport()->repaint();
        visibleTiles = window->model().picturesMade();
        benchmark::DoNotOptimize(visibleTiles);
    }
}
BENCHMARK(BM_OpenAndPaintVisible)->Unit(benchmark::kMillisecond);

// Every tile painted once, its picture made anew (another palette choice each
// time), in a window tall enough to show all 316.
void BM_PaintAllTiles(benchmark::State& state) {
    auto window = program->gallery(900, 700);
    QListView& view = *window->designView;
    const QAbstractItemModel& model = *view.model();
    const QRect last = view.visualRect(model.index(model.rowCount() - 1, 0));
    window->resize(900, 700 + last.bottom() + 16 - view.viewport()->height());
    QCoreApplication::processEvents();
    int palette = 0;
    for (auto _ : state) {
        palette = palette % 16 + 1;
        program->selection.setPalette(palette);
        view.viewport()->repaint();
    }
    if (window->model().picturesMade() < qm::kSlotCount)
        state.SkipWithError("not every tile was painted");
    program->selection.setPalette(0);
}
BENCHMARK(BM_PaintAllTiles)->Unit(benchmark::kMillisecond);

std::unique_ptr<DesignsWindow> visibleGallery;

// Every visible tile painted again, pictures made anew (a palette change).
void BM_RepaintVisible(benchmark::State& state) {
    QListView& view = *visibleGallery->designView;
    int palette = 0;
    for (auto _ : state) {
        palette = palette % 16 + 1;
        program->selection.setPalette(palette);
        view.viewport()->repaint();
    }
    program->selection.setPalette(0);
}
BENCHMARK(BM_RepaintVisible)->Unit(benchmark::kMicrosecond);

// One slot changed: what the document's announcement makes the window do, its
// picture made anew and the region the view asks for painted at once (the texts
// stayed, so the picture alone: tst_designswindow checks that this is the
// region the view asks for).
void BM_RepaintChangedTile(benchmark::State& state) {
    QListView& view = *visibleGallery->designView;
    const int slot = 10;  // P2-3, on screen at the top
    const QRect tile =
        view.visualRect(view.model()->index(visibleGallery->model().rowOfSlot(slot), 0));
    const QRect picture =
        qmpic::LayOutDesignTile(1, view.font()).picture.translated(tile.topLeft());
    view.viewport()->repaint();  // nothing else left to paint
    const int madeBefore = visibleGallery->model().picturesMade();
    for (auto _ : state) {
        emit program->document.recordChanged(slot);
        view.viewport()->repaint(picture);
    }
    // Each announcement must have been painted, and nothing else (a picture is
    // made when its tile is painted).
    if (visibleGallery->model().picturesMade() - madeBefore != state.iterations())
        state.SkipWithError("a changed tile was not painted alone");
}
BENCHMARK(BM_RepaintChangedTile)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    Program started;
    if (!started.document.loaded()) {
        std::fprintf(stderr, "The synthetic save did not load.\n");
        return 1;
    }
    program = &started;
    visibleGallery = started.gallery(900, 700);
    visibleGallery->designView->viewport()->repaint();

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto ms = [&](const char* name) {
        const auto found = reporter.nanoseconds.find(name);
        return found == reporter.nanoseconds.end() ? -1.0 : found->second / 1e6;
    };
    std::printf("open and paint the %d visible tiles: %.2f ms (target below 30 ms)\n", visibleTiles,
                ms("BM_OpenAndPaintVisible"));
    std::printf("paint all %d tiles: %.2f ms (target below 50 ms)\n", qm::kSlotCount,
                ms("BM_PaintAllTiles"));
    const double full = ms("BM_RepaintVisible");
    const double one = ms("BM_RepaintChangedTile");
    if (full > 0 && one > 0) {
        std::printf(
            "one changed tile: %.3f ms against %.3f ms for every visible tile: ratio "
            "1/%.0f (target at most 1/100)\n",
            one, full, full / one);
        // Each visible tile costs about the same, so the ratio above is about one over
        // their number; against opening the window and painting them, it is:
        std::printf("one changed tile against opening and painting the window: 1/%.0f\n",
                    ms("BM_OpenAndPaintVisible") / one);
    }
    visibleGallery.reset();
    program = nullptr;
    return 0;
}
