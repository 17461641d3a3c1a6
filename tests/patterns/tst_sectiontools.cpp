// Drawing on a section and whole-section edits, against sections written out
// pixel by pixel.

#include <QtTest>

#include "patterns/sectiontools.h"
#include "sectiontables.h"

using qm::Cell;
using qmtest::SectionRows;

// Qt has to know these types before they can be columns in a data table. Tables of rows are passed
// as pointers to avoid copying them, so they must stay alive until the test has run.
Q_DECLARE_METATYPE(const SectionRows*)
Q_DECLARE_METATYPE(std::vector<qm::SectionEdit>)
Q_DECLARE_METATYPE(std::vector<Cell>)

class TestSectionTools : public QObject {
    Q_OBJECT

  private slots:
    // Each _data slot fills the rows for the slot of the same name without the suffix, so the two
    // names have to be changed together.
    void shapes_data();
    void shapes();
    void transformsAndReplace_data();
    void transformsAndReplace();
    void badValuesAndSections();
};

// The cells are computed while the rows are built, and shapes then paints them onto the start
// section and compares the result with a drawing. The helpers LineCells, RectangleCells and
// Mirrored only list cells and do not touch a record.
void TestSectionTools::shapes_data() {
    QTest::addColumn<std::vector<Cell>>("cells");
    QTest::addColumn<const SectionRows*>("start");
    QTest::addColumn<const SectionRows*>("expected");

    using qm::LineCells;
    using qm::Mirrored;
    using qm::RectangleCells;
    QTest::newRow("line, shallow")
        << LineCells({2, 3}, {20, 9}) << &qmtest::kBlank << &qmtest::kLineShallow;
    // The end point is above the start and the line is steeper than 45 degrees, so it must step
    // along y, and downwards in value.
    QTest::newRow("line, steep, upwards")
        << LineCells({25, 30}, {21, 1}) << &qmtest::kBlank << &qmtest::kLineSteep;
    // From (2, 3) the end is 18 across and 3 down, closer to horizontal than to 45 degrees, so the
    // line is held level.
    QTest::newRow("line kept horizontal")
        << LineCells({2, 3}, qm::ConstrainedLineEnd({2, 3}, {20, 6})) << &qmtest::kBlank
        << &qmtest::kLineHorizontal;
    QTest::newRow("line kept at 45 degrees")
        << LineCells({5, 5}, qm::ConstrainedLineEnd({5, 5}, {14, 11})) << &qmtest::kBlank
        << &qmtest::kLineDiagonal;
    // From x 28 only 3 steps fit before the last column, 31, although the pointer moved 4 up. The
    // diagonal therefore has to end at (31, 1) or it would leave the section.
    QTest::newRow("45 degrees, stopped at the edge")
        << LineCells({28, 4}, qm::ConstrainedLineEnd({28, 4}, {31, 0})) << &qmtest::kBlank
        << &qmtest::kLineDiagonalClipped;
    QTest::newRow("rectangle") << RectangleCells({3, 4}, {12, 20}, false) << &qmtest::kBlank
                               << &qmtest::kRectangle;
    // The corners are given in reverse, so the function has to sort them and cannot assume that
    // the first is the top left one.
    QTest::newRow("filled rectangle, from the far corner")
        << RectangleCells({12, 20}, {3, 4}, true) << &qmtest::kBlank << &qmtest::kFilledRectangle;
    QTest::newRow("square") << RectangleCells({3, 4}, qm::SquareCorner({3, 4}, {12, 20}), false)
                            << &qmtest::kBlank << &qmtest::kSquare;
    // The first flag mirrors left to right and the second top to bottom. The result contains the
    // original cells as well as their reflections.
    QTest::newRow("mirrored left-right") << Mirrored(LineCells({2, 5}, {9, 5}), {true, false})
                                         << &qmtest::kBlank << &qmtest::kMirroredStroke;
    QTest::newRow("mirrored top-bottom") << Mirrored(LineCells({1, 1}, {10, 6}), {false, true})
                                         << &qmtest::kBlank << &qmtest::kMirroredLineTopBottom;
    QTest::newRow("mirrored both ways")
        << Mirrored(RectangleCells({2, 3}, {6, 8}, false), {true, true}) << &qmtest::kBlank
        << &qmtest::kMirroredRectangleBoth;
    // A fill depends on the pixels already there, so its cells are computed from kWalls and the
    // row must also start from kWalls, unlike the others, which start blank.
    QTest::newRow("fill, mirrored left-right")
        << qm::MirroredFillCells(qmtest::FromRows(qmtest::kWalls), {4, 7}, {true, false})
        << &qmtest::kWalls << &qmtest::kMirroredFill;
}

void TestSectionTools::shapes() {
    QFETCH(std::vector<Cell>, cells);
    QFETCH(const SectionRows*, start);
    QFETCH(const SectionRows*, expected);

    // Every cell once, inside the section.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        QVERIFY(cells[i].x >= 0 && cells[i].x < 32 && cells[i].y >= 0 && cells[i].y < 32);
        // Compares each cell with all earlier ones. Mirroring could list a cell twice where a
        // shape meets its own reflection, and that has to be removed beforehand.
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY(!(cells[i] == cells[j]));
    }
    qm::PatternRecord record;
    // Uses section 2, so code that ignores the section number and always works on section 0 fails.
    qm::WriteSection(record, 2, qmtest::FromRows(*start));
    const qm::PatternRecord before = record;
    // Paint returns whether any pixel changed, which is why this first call must give true and the
    // repeated call at the end false.
    QVERIFY(qm::Paint(record, 2, cells, 6));
    const std::string differ =
        qmtest::RowsDiffer(qm::ReadSection(record, 2), qmtest::FromRows(*expected));
    QVERIFY2(differ.empty(), differ.c_str());
    // Only that section changed; painting again changes nothing.
    for (const int s : {0, 1, 3})
        QCOMPARE(qm::ReadSection(record, s), qm::ReadSection(before, s));
    QVERIFY(!qm::Paint(record, 2, cells, 6));
}

void TestSectionTools::transformsAndReplace_data() {
    QTest::addColumn<std::vector<qm::SectionEdit>>("edits");
    QTest::addColumn<const SectionRows*>("expected");
    // Both tables have the same kind of row and share one test. The loop goes over pointers so
    // that the tables are not copied and the stored pointers to expected rows remain valid.
    for (const auto* table : {&qmtest::TransformCases(), &qmtest::ReplaceCases()})
        for (const qmtest::TransformCase& c : *table)
            QTest::newRow(c.name) << c.edits << c.expected;
}

void TestSectionTools::transformsAndReplace() {
    QFETCH(std::vector<qm::SectionEdit>, edits);
    QFETCH(const SectionRows*, expected);

    const qm::SectionPixels start = qmtest::FromRows(qmtest::kTransformStart);
    const qm::SectionPixels want = qmtest::FromRows(*expected);
    // On one section of a record: the others and the header stay.
    for (const int section : {0, 3}) {
        qm::PatternRecord record;
        for (int s = 0; s < 4; ++s)
            qm::WriteSection(record, s, start);
        // Sets PaletteIndex and the last byte of the record to values that are not zero, so an
        // edit that clears or shifts the bytes behind the pixels is noticed.
        record.bytes[0x86F] = 9;
        record.bytes[0x87F] = 0xEE;
        const qm::PatternRecord before = record;
        // The edits run in order, each on the result of the one before, so a row can describe a
        // chain of steps.
        for (const qm::SectionEdit& edit : edits)
            qm::Apply(record, section, edit);
        const std::string differ = qmtest::RowsDiffer(qm::ReadSection(record, section), want);
        QVERIFY2(differ.empty(), differ.c_str());
        for (int s = 0; s < 4; ++s)
            if (s != section)
                QCOMPARE(qm::ReadSection(record, s), start);
        // The pixels end at 0x800. Everything from there to the end of the record must be
        // unchanged.
        QVERIFY(std::equal(record.bytes.begin() + 0x800, record.bytes.end(),
                           before.bytes.begin() + 0x800));
    }
    // On all four alike.
    qm::PatternRecord record;
    for (int s = 0; s < 4; ++s)
        qm::WriteSection(record, s, start);
    // With kAllSections each section is edited on its own, not as part of one larger picture: a
    // flip does not exchange sections, and each ends up the same as when edited alone.
    for (const qm::SectionEdit& edit : edits)
        qm::Apply(record, qm::kAllSections, edit);
    for (int s = 0; s < 4; ++s)
        QCOMPARE(qm::ReadSection(record, s), want);
}

void TestSectionTools::badValuesAndSections() {
    qm::PatternRecord record;
    // Every pixel has value 1, so a replacement of colour 1 that was not refused would change the
    // whole section.
    record.bytes.fill(0x11);
    const qm::PatternRecord before = record;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, qm::Apply(record, 0, qm::ReplaceColour{1, 16}));
    // No pixel can have the value -1, yet the call must throw instead of quietly finding nothing
    // to replace.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, qm::Apply(record, 0, qm::ReplaceColour{-1, 2}));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, qm::Apply(record, 4, qm::Flip::LeftRight));
    QVERIFY(record.bytes == before.bytes);
    // A one-cell line and rectangle are that cell; a fill of a uniform section is all of it.
    QVERIFY((qm::LineCells({7, 7}, {7, 7}) == std::vector<Cell>{Cell{7, 7}}));
    QVERIFY((qm::RectangleCells({7, 7}, {7, 7}, false) == std::vector<Cell>{Cell{7, 7}}));
    // The fill starts in the last corner and must reach all 32 * 32 = 1024 cells without stepping
    // over the edge.
    QCOMPARE(qm::FillCells(qm::ReadSection(record, 1), {31, 31}).size(), std::size_t{1024});
}

QTEST_APPLESS_MAIN(TestSectionTools)
#include "tst_sectiontools.moc"
