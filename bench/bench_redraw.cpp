// One full redraw of the main window's four section pictures (four sections
// drawn by the document) against the floor: filling the same 4 x 64 x 64 pixels with plain
// memset-like writes. Both run in one program, which ends by printing the ratio.

#include <benchmark/benchmark.h>

#include "ratioreporter.h"

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/prompts.h"
#include "app/savedocument.h"
#include "app/selection.h"
#include "program/startupsequence.h"
#include "scriptedprompts.h"
#include "synthsave.h"
#include "widgets/sectionpicture.h"
#include "windows/mainwindow.h"

namespace {

// The main window, started on a synthetic save, showing SP1-1 (a full pattern).
struct Program {
    qmtest::TempDir folder;
    ScriptedPrompts prompts;
    // Built from the folder's path, so folder has to stay declared above it: members are
    // initialised in declaration order.
    SaveDocument document{QString::fromStdString(folder.path().string()), {}};
    Selection selection;
    // Declared last and so destroyed first, while the document, selection and prompts it was given
    // still exist.
    std::unique_ptr<MainWindow> form;

    Program() {
        const auto save = folder / "save.dat";
        qmtest::WriteFile(save, qmtest::MakeSyntheticSave());
        // The save must be on disk and its path listed here before the startup sequence runs with
        // these prompts.
        prompts.openFiles.append(QString::fromStdString(save.string()));
        StartupSequence::Setup startup;
        startup.prompts = &prompts;
        startup.requestEnd = [] {};
        StartupSequence(document, selection, startup).run();
        MainWindow::Setup setup;
        setup.prompts = &prompts;
        setup.requestEnd = [] {};
        form = std::make_unique<MainWindow>(document, selection, setup);
        form->selectSlot(qmtest::kKnownSlot2);
    }
};

Program* program = nullptr;

void BM_Redraw(benchmark::State& state) {
    MainWindow& form = *program->form;
    const SaveDocument& document = program->document;
    const int slot = form.currentSlot();
    int palette = 0;
    for (auto _ : state) {
        for (int s = 0; s < 4; ++s) {
            SectionPicture* picture = form.sectionPictures[static_cast<std::size_t>(s)];
            // Drawing into the canvas happens at once, but update() only asks for a later paint.
            // No events are processed inside the loop, so the time covers the drawing and the
            // request, not the paint.
            document.drawSection(slot, s, palette, picture->canvas());
            picture->update();
        }
        benchmark::ClobberMemory();
        // Runs through 0 to 16 and back to 0, so successive redraws never use the same palette.
        palette = (palette + 1) % 17;
    }
    state.SetItemsProcessed(state.iterations() * 4 * 64 * 64);
}
BENCHMARK(BM_Redraw);

void BM_Fill(benchmark::State& state) {
    QImage images[4];
    // Allocated outside the timed loop. At 4 bytes a pixel a row takes 256 bytes with no padding,
    // so one run of 64 * 64 values covers an image.
    for (QImage& image : images)
        image = QImage(64, 64, QImage::Format_RGB32);
    quint32 colour = 0xFF000000u;
    for (auto _ : state) {
        for (QImage& image : images) {
            auto* pixels = reinterpret_cast<quint32*>(image.bits());
            std::fill_n(pixels, 64 * 64, colour);
        }
        benchmark::ClobberMemory();
        colour += 0x010203;
    }
    state.SetItemsProcessed(state.iterations() * 4 * 64 * 64);
}
BENCHMARK(BM_Fill);
}  // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which chooses its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    // Created after app and so destroyed before it, as widgets need a living QApplication.
    Program started;
    if (!started.prompts.messages().isEmpty() || !started.prompts.errors().isEmpty()) {
        std::fprintf(stderr, "The synthetic save did not load.\n");
        return 1;
    }
    // The benchmarks reach the window through this pointer, so it is set before they run.
    program = &started;

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto redraw = reporter.nanoseconds.find("BM_Redraw");
    const auto fill = reporter.nanoseconds.find("BM_Fill");
    // A benchmark filter can leave either row out; the ratio is then skipped.
    if (redraw != reporter.nanoseconds.end() && fill != reporter.nanoseconds.end() &&
        fill->second > 0) {
        // Both times are in nanoseconds: 30000 against 15000 prints 30.00 us, 15.00 us and ratio
        // 2.00.
        const double ratio = redraw->second / fill->second;
        std::printf(
            "full redraw: %.2f us (target below 1000 us); fill: %.2f us; ratio %.2f "
            "(target at most 3)\n",
            redraw->second / 1000.0, fill->second / 1000.0, ratio);
    }
    program = nullptr;
    return 0;
}
