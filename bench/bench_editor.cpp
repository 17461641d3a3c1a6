// The pattern editor's pixel grid, offscreen: one drag event (the pixel written
// and the cells it changed painted onto the window) against one repaint of the
// whole grid. The program ends by printing both and their ratio; the drag must
// stay under 1/50 of the full repaint. For comparison it also prints what one
// cell costs through the event loop's repaint, the way changes that do not come
// from the mouse or keyboard are painted.
//
// Then one step of each tool, with everything it repaints (the grid, the tiled
// preview, the whole design): a line across the grid, a filled rectangle, a
// mirrored pen stroke, a flip, a shift and a colour replacement of one section;
// each must stay under 1 ms. And the tiled preview's share of a one-cell stroke:
// the area it paints against a repaint of all of it (at most 1/50).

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
#include "program/startupsequence.h"
#include "ratioreporter.h"
#include "scriptedprompts.h"
#include "synthsave.h"
#include "widgets/cellgrid.h"
#include "widgets/patterntoolbar.h"
#include "widgets/tiledpreview.h"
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
        StartupSequence::Setup startup;
        startup.prompts = &prompts;
        startup.requestEnd = [] {};
        StartupSequence(document, selection, startup).run();
        MainWindow::Setup setup;
        setup.prompts = &prompts;
        setup.requestEnd = [] {};
        form = std::make_unique<MainWindow>(document, selection, setup);
        form->selectSlot(qmtest::kKnownSlot2);
        editor = new PatternEditor(document, selection, prompts, form.get());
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

    // A whole stroke of the mouse: press, moves, release.
    void stroke(std::initializer_list<QPoint> cells) {
        const QPoint* it = cells.begin();
        mouse(QEvent::MouseButtonPress, it->x(), it->y(), Qt::LeftButton);
        for (++it; it != cells.end(); ++it)
            mouse(QEvent::MouseMove, it->x(), it->y(), Qt::NoButton);
        const QPoint last = *(cells.end() - 1);
        mouse(QEvent::MouseButtonRelease, last.x(), last.y(), Qt::LeftButton);
    }
    // Ends the drag the program was started with.
    void release() { mouse(QEvent::MouseButtonRelease, 10, 10, Qt::LeftButton); }
    // Another colour at each step, so that every step changes the section.
    void nextColour() {
        colour = colour % 15 + 1;
        editor->onPaletteCellSelected(0, colour - 1);
    }
    int colour = 1;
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
// One step of a tool, the stroke or the press and what it repaints.
template <typename Step>
void ToolStep(benchmark::State& state, PatternToolBar::Tool tool, Step step) {
    Program& p = *program;
    p.release();
    p.editor->toolBar->setTool(tool);
    p.flush();
    for (auto _ : state) {
        p.nextColour();
        step(p);
        p.flush();
    }
    p.editor->toolBar->setTool(PatternToolBar::Pen);
    p.editor->toolBar->mirrorLeftRight->setChecked(false);
    p.editor->toolBar->mirrorTopBottom->setChecked(false);
}

void BM_LineAcross(benchmark::State& state) {
    ToolStep(state, PatternToolBar::Line, [](Program& p) { p.stroke({{0, 3}, {31, 28}}); });
}
BENCHMARK(BM_LineAcross);

void BM_FilledRectangle(benchmark::State& state) {
    ToolStep(state, PatternToolBar::FilledRectangle, [](Program& p) {
        p.stroke({{4, 4}, {27, 27}});
    });
}
BENCHMARK(BM_FilledRectangle);

void BM_MirroredPenStroke(benchmark::State& state) {
    program->editor->toolBar->mirrorLeftRight->setChecked(true);
    program->editor->toolBar->mirrorTopBottom->setChecked(true);
    ToolStep(state, PatternToolBar::Pen, [](Program& p) { p.stroke({{3, 3}, {12, 3}, {12, 9}}); });
}
BENCHMARK(BM_MirroredPenStroke);

void BM_Flip(benchmark::State& state) {
    ToolStep(state, PatternToolBar::Pen,
             [](Program& p) { p.editor->toolBar->flipLeftRight->trigger(); });
}
BENCHMARK(BM_Flip);

void BM_Shift(benchmark::State& state) {
    ToolStep(state, PatternToolBar::Pen,
             [](Program& p) { p.editor->toolBar->shift[PatternToolBar::ShiftRight]->trigger(); });
}
BENCHMARK(BM_Shift);

void BM_Replace(benchmark::State& state) {
    ToolStep(state, PatternToolBar::Pen, [](Program& p) {
        // The colour most of the synthetic section holds is replaced and put back.
        const int from = p.editor->editedRecord().Pixel(p.editor->shownSection() / 0x200, 0, 0);
        p.editor->applySectionEdit(qm::ReplaceColour{from, from % 15 + 1});
    });
}
BENCHMARK(BM_Replace);

// The tiled preview: what a one-cell stroke paints of it, against all of it.
PaintMeter tiledMeter;
double tiledOneCellPixels = 0;  // per paint, as the two rows below measured them
double tiledFullPixels = 0;

void BM_TiledOneCell(benchmark::State& state) {
    Program& p = *program;
    p.release();
    p.editor->tiledPreview->installEventFilter(&tiledMeter);
    tiledMeter.reset();
    for (auto _ : state) {
        p.nextColour();
        p.stroke({{5, 5}});
        p.flush();
    }
    tiledOneCellPixels = static_cast<double>(tiledMeter.pixels) / std::max(1, tiledMeter.paints);
    state.counters["pixels painted"] = benchmark::Counter(tiledOneCellPixels);
}
BENCHMARK(BM_TiledOneCell);

void BM_TiledFullRepaint(benchmark::State& state) {
    Program& p = *program;
    tiledMeter.reset();
    for (auto _ : state) {
        p.editor->tiledPreview->update();
        p.flush();
    }
    tiledFullPixels = static_cast<double>(tiledMeter.pixels) / std::max(1, tiledMeter.paints);
    state.counters["pixels painted"] = benchmark::Counter(tiledFullPixels);
}
BENCHMARK(BM_TiledFullRepaint);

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
    for (const char* row : {"BM_LineAcross", "BM_FilledRectangle", "BM_MirroredPenStroke",
                            "BM_Flip", "BM_Shift", "BM_Replace"}) {
        const auto step = reporter.nanoseconds.find(row);
        if (step != reporter.nanoseconds.end())
            std::printf("%s: %.1f us a step with its repaint (target: under 1000 us)\n", row + 3,
                        step->second / 1000.0);
    }
    if (tiledOneCellPixels > 0 && tiledFullPixels > 0)
        std::printf(
            "tiled preview: a one-cell stroke paints %.0f pixels, a full repaint %.0f: 1/%.0f "
            "(target: at most 1/50)\n",
            tiledOneCellPixels, tiledFullPixels, tiledFullPixels / tiledOneCellPixels);
    started.mouse(QEvent::MouseButtonRelease, 10, 10, Qt::LeftButton);
    program = nullptr;
    return 0;
}
