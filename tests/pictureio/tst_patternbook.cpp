// The pattern book: a page for the contact sheet and one per chosen design, its
// texts real text that a PDF reader extracts (labels, names, makers, towns, page
// numbers, a title outside Latin-1), the paper asked for.

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <vector>

#include "patterns/patternrecord.h"
#include "pictureio/designtile.h"
#include "pictureio/patternbook.h"
#include "save/savewindow.h"
#include "synthsave.h"

namespace {

// Slots with designs of known names; the others empty.
qm::SaveWindow Designs(const std::vector<int>& designs) {
    // A fresh window is all zero, which reads as every slot empty, so just the listed slots hold
    // designs.
    qm::SaveWindow window;
    for (int slot : designs) {
        qm::PatternRecord record = qm::PatternRecord::FromBytes(qmtest::KnownRecord(slot + 1));
        // The slot number goes into all three texts, so a text found in the PDF can be traced to
        // its design: slot 61 becomes "Désign 61", "Maker61" and "Town61".
        record.SetText(qm::kPatternNameField,
                       (u"D\u00e9sign " + QString::number(slot).toStdU16String()));
        record.SetText(qm::kCreatorNameField, u"Maker" + QString::number(slot).toStdU16String());
        record.SetText(qm::kCreatorTownField, u"Town" + QString::number(slot).toStdU16String());
        qm::WriteRecord(window, slot, record);
    }
    return window;
}

// Qt's writer keeps the page objects' dictionaries uncompressed.
int PageCount(const QByteArray& pdf) {
    int pages = 0;
    // The trailing [^s] keeps the page tree's own "/Type /Pages" node out of the count. Latin-1
    // maps each byte to one character, so the compressed binary streams cannot upset the
    // conversion.
    auto match = QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))
                     .globalMatch(QString::fromLatin1(pdf));
    while (match.hasNext()) {
        // The match itself is not needed, but without this step hasNext() would stay true and the
        // loop would not end.
        match.next();
        ++pages;
    }
    return pages;
}

// The output of a poppler tool run on the PDF, or a null string when it is not
// installed.
QString Poppler(const QString& tool, const QByteArray& pdf, const QStringList& options = {}) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    // Declared at function scope so that the folder outlives the process reading from it.
    qmtest::TempDir dir;
    const auto path = dir / "book.pdf";
    qmtest::WriteFile(path, std::span(reinterpret_cast<const std::uint8_t*>(pdf.constData()),
                                      static_cast<std::size_t>(pdf.size())));
    QProcess process;
    QStringList arguments = options + QStringList{QString::fromStdString(path.string())};
    // Without the dash pdftotext writes a text file beside the PDF and standard output stays
    // empty. It must come after the PDF's path, as the output argument.
    if (tool == QLatin1String("pdftotext"))
        arguments.append(QStringLiteral("-"));  // to standard output
    process.start(program, arguments);
    // A failed or timed-out run gives a non-null text, so the caller's checks fail and show the
    // message instead of skipping as if the tool were absent.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("(%1 failed: %2)")
            .arg(tool, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

// Page counts and paper size are read straight from the PDF's bytes; textIsRealText alone depends
// on outside tools.
class TestPatternBook : public QObject {
    Q_OBJECT
  private slots:
    void pagesAreTheSheetAndOnePerDesign_data() {
        QTest::addColumn<std::vector<int>>("designs");
        QTest::addColumn<std::vector<int>>("chosen");
        QTest::addColumn<int>("pages");
        // Slot 5 holds a design but is not chosen, so the count is 1 sheet + 3 designs = 4.
        QTest::newRow("three of four, in the order chosen")
            << std::vector<int>{0, 5, 60, 315} << std::vector<int>{315, 0, 60} << 4;
        // Slots 6 and 8 are chosen but empty, which leaves the sheet and slot 7: 2 pages.
        QTest::newRow("empty slots left out")
            << std::vector<int>{7} << std::vector<int>{6, 7, 8} << 2;
        QTest::newRow("none: the sheet alone") << std::vector<int>{} << std::vector<int>{1} << 1;
    }
    void pagesAreTheSheetAndOnePerDesign() {
        QFETCH(std::vector<int>, designs);
        QFETCH(std::vector<int>, chosen);
        QFETCH(int, pages);
        const QByteArray pdf =
            qmpic::PatternBook(Designs(designs), chosen,
                               {QPageSize::A4, QStringLiteral("x.dat"), QGuiApplication::font()});
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(PageCount(pdf), pages);
    }

    // A full save: the contact sheet takes the first pages it needs, then one
    // page per design.
    void aFullSaveHasAPagePerDesign() {
        std::vector<int> all;
        for (int slot = 0; slot < qm::kSlotCount; ++slot)
            all.push_back(slot);
        const QByteArray pdf =
            qmpic::PatternBook(Designs(all), all, {QPageSize::Letter, {}, QGuiApplication::font()});
        const int pages = PageCount(pdf);
        // The sheet must add at least one page to the one per slot, and may add up to eight.
        QVERIFY2(pages > qm::kSlotCount && pages <= qm::kSlotCount + 8,
                 qPrintable(QString::number(pages)));
        // Letter is 8.5 x 11 inches; at 72 points to the inch that is 612 x 792.
        QVERIFY(pdf.contains("/MediaBox [0 0 612.000000 792.000000]"));
    }

    void textIsRealText() {
        const std::vector<int> chosen{3, 61, 200};
        const QString title =
            QStringLiteral("\u03a9\u03bc\u03ad\u03b3\u03b1 \u0416\u0443\u043a.dat");
        const QByteArray pdf = qmpic::PatternBook(Designs(chosen), chosen,
                                                  {QPageSize::A4, title, QGuiApplication::font()});
        // The encoding is fixed because Poppler() decodes the output as UTF-8.
        const QString text = Poppler(QStringLiteral("pdftotext"), pdf,
                                     {QStringLiteral("-enc"), QStringLiteral("UTF-8")});
        if (text.isNull())
            QSKIP("pdftotext (poppler-utils) is not installed: the PDF's text is not read back");
        // Labels and names on the sheet and the card, makers and towns on the card.
        for (int slot : chosen) {
            // The counts are minimums of plain substring matches. None of 3, 61 and 200 begins
            // with another, so "Maker: Maker3" cannot be satisfied by another design's line.
            const QList<std::pair<QString, int>> expected{
                {qmpic::SlotLabel(slot), 2},
                {QStringLiteral("D\u00e9sign %1").arg(slot), 2},
                {QStringLiteral("Maker: Maker%1").arg(slot), 1},
                {QStringLiteral("Town: Town%1").arg(slot), 1}};
            for (const auto& [words, times] : expected)
                QVERIFY2(text.count(words) >= times,
                         qPrintable(words + QStringLiteral(" missing from:\n") + text.left(3000)));
        }
        QVERIFY(text.contains(title));
        // One sheet page and three designs make 4, and the total must already be right on the
        // first page.
        QVERIFY(text.contains(QStringLiteral("Page 1 of 4")));
        QVERIFY(text.contains(QStringLiteral("Page 4 of 4")));
        // pdfinfo pads its labels with spaces, hence " +". The title is escaped because its dot
        // would otherwise match any character, and the line break ensures nothing follows it.
        const QString info = Poppler(QStringLiteral("pdfinfo"), pdf);
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title: +") +
                                                  QRegularExpression::escape(title) +
                                                  QStringLiteral("\n"))),
                 qPrintable(info));
    }

    void slotsOutsideTheTableAreRefused() {
        // 316 is one past 315, the highest slot used above. Unlike an empty slot, which is left
        // out quietly, it throws even though the window holds no designs.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 qmpic::PatternBook(qm::SaveWindow(), {316},
                                                    {QPageSize::A4, {}, QGuiApplication::font()}));
    }
};

// The book is drawn with QGuiApplication::font(), so the test needs a GUI application object, not
// just a core one.
QTEST_MAIN(TestPatternBook)
#include "tst_patternbook.moc"
