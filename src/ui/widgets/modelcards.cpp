#include "widgets/modelcards.h"

#include <iterator>

#include "widgets/windowlook.h"

namespace {

// Pixels cut from each row of a corner, from the outer row inward.
constexpr int kCornerSpans[] = {7, 5, 3, 2, 2, 1, 1, 1};

}  // namespace

QImage LoadModelView(const QString& name) {
    // Resource names are matched regardless of case, as the cards are named in capitals.
    const QString upper = name.toUpper();
    if (upper != QLatin1String("FRONT") && upper != QLatin1String("BACK") &&
        upper != QLatin1String("LEFT") && upper != QLatin1String("RIGHT"))
        return {};
    // QImage, not QPixmap: nothing goes into a pixmap cache behind our back.
    return ResourcePng(QStringLiteral(":/views/") + upper);
}

QRegion RoundedCardRegion(int width, int height) {
    QRegion region(0, 0, width, height);
    for (int row = 0; row < int(std::size(kCornerSpans)); ++row) {
        const int n = kCornerSpans[row];
        region -= QRegion(0, row, n, 1);
        region -= QRegion(width - n, row, n, 1);
        region -= QRegion(0, height - 1 - row, n, 1);
        region -= QRegion(width - n, height - 1 - row, n, 1);
    }
    return region;
}

LoadedModelView::LoadedModelView(const QString& name) : image_(LoadModelView(name)) {
    ++live_;
}

LoadedModelView::~LoadedModelView() {
    --live_;
}
