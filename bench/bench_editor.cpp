// The pattern editor's pixel grid, offscreen: one drag event (the pixel written
// and the cells it changed painted onto the window) against one repaint of the
// whole grid. The program ends by printing both and their ratio; the drag must
// stay under 1/50 of the full repaint. For comparison it also prints what one
// cell costs through the event loop's repaint, the way changes that do not come
// from the mouse or keyboard are painted.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWindow>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/prompts.h"
#include "app/savedocument.h"
#include "app/selection.h"
#include "ratioreporter.h"
#include "scriptedprompts.h"
#include "synthsave.h"
#include "widgets/cellgrid.h"
#include "windows/mainwindow.h"
#include "windows/patterneditor.h"

namespace {

// Counts the pixels the grid paints.
class PaintMeter : public QObject {
  public:
    long long pixels = 0;
    int paints = 0;

    void reset() {
        pixels = 0;
        paints = 0;
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += static_cast<long long>(r.width()) * r.height();
        }
        return false;
    }
};

// The main window on a synthetic save, showing SP1-1 (a full pattern), with the
// pattern editor open on it and a drag in progress.
struct Program {
    qmtest::TempDir folder;
    ScriptedPrompts prompts;
    SaveDocument document{QString::fromStdString(folder.path().string()), {}};
    Selection selection;
    std::unique_ptr<MainWindow> form;
    PatternEditor* editor = nullptr;
    PaintMeter meter;

    Program() {
        const auto save = folder / "save.dat";
        qmtest::WriteFile(save, qmtest::MakeSyntheticSave());
        prompts.openFiles.append(QString::fromStdString(save.string()));
        MainWindow::Setup setup;
        setup.prompts = &prompts;
        setup.requestEnd = [] {};
        form = std::make_unique<MainWindow>(document, selection, setup);
        form->selectSlot(qmtest::kKnownSlot2);
        form->patternEditor = editor = new PatternEditor(document, selection, prompts, form.get());
        editor->show();
        // Painting starts once the platform shows the window.
        for (int i = 0;
             i < 1000 && !(editor->windowHandle() && editor->windowHandle()->isExposed()); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        editor->pixelGrid->installEventFilter(&meter);
        mouse(QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
        flush();
    }

    QPoint centre(int col, int row) const { return editor->pixelGrid->cellRect(col, row).center(); }

    void mouse(QEvent::Type type, int col, int row, Qt::MouseButton button) {
        CellGrid* grid = editor->pixelGrid;
        const QPoint at = centre(col, row);
        QMouseEvent event(type, at, grid->mapToGlobal(at), button, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &event);
    }

    // Delivers what the event is waiting for, the paint included, as the event loop would.
    void flush() { QCoreApplication::sendPostedEvents(); }
};

Program* program = nullptr;

// The cells a drag changes go straight into the window's backing store, not
// through paint events, so there is nothing for the meter to count here.
void BM_DragEvent(benchmark::State& state) {
    Program& p = *program;
    // Back and forth between two neighbouring cells: each event enters a new cell.
    int col = 11;
    p.meter.reset();
    for (auto _ : state) {
        p.mouse(QEvent::MouseMove, col, 10, Qt::NoButton);
        p.flush();
        col = col == 11 ? 10 : 11;
    }
    if (p.meter.paints > 0)
        state.SkipWithError("a drag went through paint events");
}
BENCHMARK(BM_DragEvent);

// One cell marked for painting and painted by the event loop, with no event and
// no pixel written.
void BM_CellRepaint(benchmark::State& state) {
    Program& p = *program;
    p.meter.reset();
    for (auto _ : state) {
        p.editor->pixelGrid->updateCell(20, 20);
        p.flush();
    }
    state.counters["pixels painted"] =
        benchmark::Counter(static_cast<double>(p.meter.pixels) / std::max(1, p.meter.paints));
}
BENCHMARK(BM_CellRepaint);

void BM_FullRepaint(benchmark::State& state) {
    Program& p = *program;
    p.meter.reset();
    for (auto _ : state) {
        p.editor->pixelGrid->update();
        p.flush();
    }
    state.counters["pixels painted"] =
        benchmark::Counter(static_cast<double>(p.meter.pixels) / std::max(1, p.meter.paints));
}
BENCHMARK(BM_FullRepaint);
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    Program started;
    if (!started.prompts.messages().isEmpty() || !started.prompts.errors().isEmpty() ||
        !started.editor->isVisible()) {
        std::fprintf(stderr, "The editor did not open on the synthetic save.\n");
        return 1;
    }
    program = &started;

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto drag = reporter.nanoseconds.find("BM_DragEvent");
    const auto full = reporter.nanoseconds.find("BM_FullRepaint");
    const auto cell = reporter.nanoseconds.find("BM_CellRepaint");
    if (drag != reporter.nanoseconds.end() && full != reporter.nanoseconds.end() &&
        full->second > 0) {
        const double ratio = drag->second / full->second;
        std::printf(
            "drag event: %.2f us; full grid repaint: %.2f us; ratio 1/%.0f (target: under "
            "1/50)\n",
            drag->second / 1000.0, full->second / 1000.0, 1.0 / ratio);
        if (cell != reporter.nanoseconds.end())
            std::printf(
                "one cell repainted through the event loop: %.2f us (1/%.0f of the full "
                "repaint)\n",
                cell->second / 1000.0, full->second / cell->second);
    }
    started.mouse(QEvent::MouseButtonRelease, 10, 10, Qt::LeftButton);
    program = nullptr;
    return 0;
}
