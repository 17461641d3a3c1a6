/*
 * Builds a dialog with two rows of fifteen colour swatches, one for the colour to replace and one
 * for its replacement, and two radio buttons for the scope. The choices live in the widgets
 * themselves: choose() presets them, clicks change them, and from(), to() and allSections() read
 * them back. Grid columns run from 0 to 14 and pixel values from 1 to 15, so each crossing between
 * them adds or subtracts one.
 */
#include "windows/replacecolourdialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "widgets/accessnames.h"
#include "widgets/cellgrid.h"

namespace {

constexpr int kSwatch = 22;

}  // namespace

ReplaceColourDialog::ReplaceColourDialog(QWidget* parent, std::function<QRgb(int value)> colour)
    : QDialog(parent), colour_(std::move(colour)) {
    setWindowTitle(tr("Replace colour"));
    auto* layout = new QVBoxLayout(this);
    auto* rows = new QGridLayout;
    layout->addLayout(rows);
    auto makeRow = [this, rows](int row, const QString& text, const QString& name) {
        auto* label = new QLabel(text, this);
        auto* grid = new CellGrid(this, 15, 1, kSwatch, kSwatch, 1);
        grid->setObjectName(name);
        // Fifteen swatches of 22 take 330 pixels, and the 14 more leave one between neighbours;
        // the border is added on both sides.
        grid->setFixedSize(2 * CellGrid::kBorder + 15 * kSwatch + 14,
                           2 * CellGrid::kBorder + kSwatch);
        grid->setMarkAlways(true);
        // The colour is looked up at each paint, so the function given to the constructor must
        // stay callable for the dialog's lifetime.
        grid->setCellPainter([this](QPainter& painter, int col, int, const QRect& rect) {
            painter.fillRect(rect, QColor::fromRgb(colour_(col + 1)));
        });
        grid->setCellDescriber([](int col, int) { return tr("colour %1").arg(col + 1); });
        NameFromLabel(label, grid);
        rows->addWidget(label, row, 0);
        rows->addWidget(grid, row, 1);
        // The grid's signal reports the picked cell, and this handler makes it current; from() and
        // to() read that current cell.
        connect(grid, &CellGrid::selectCell, grid,
                [grid](int col, int row) { grid->setCurrentCell(QPoint(col, row)); });
        return std::pair{label, grid};
    };
    std::tie(fromLabel, fromRow) = makeRow(0, tr("Replace:"), QStringLiteral("fromRow"));
    std::tie(toLabel, toRow) = makeRow(1, tr("With:"), QStringLiteral("toRow"));

    shownSectionButton = new QRadioButton(tr("Shown section"), this);
    allSectionsButton = new QRadioButton(tr("All four sections"), this);
    shownSectionButton->setChecked(true);
    layout->addWidget(shownSectionButton);
    layout->addWidget(allSectionsButton);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Replace"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Values are not range-checked here: 1 selects column 0 and 15 column 14. The rows are
// independent, so both may hold the same value.
void ReplaceColourDialog::choose(int from, int to, bool allSections) {
    fromRow->setCurrentCell(QPoint(from - 1, 0));
    toRow->setCurrentCell(QPoint(to - 1, 0));
    (allSections ? allSectionsButton : shownSectionButton)->setChecked(true);
    fromRow->update();
    toRow->update();
}

int ReplaceColourDialog::from() const {
    return fromRow->currentCell().x() + 1;
}

int ReplaceColourDialog::to() const {
    return toRow->currentCell().x() + 1;
}

bool ReplaceColourDialog::allSections() const {
    return allSectionsButton->isChecked();
}
