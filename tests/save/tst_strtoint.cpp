// The integer text conversion used for the update number.

#include <QtTest>

#include <string>

#include "save/strtoint.h"

// Runs TryStrToInt over one table of accepted and refused texts; a new case needs just a new row
// in convert_data().
class TestStrToInt : public QObject {
    Q_OBJECT
  private slots:
    void convert_data();
    void convert();
};

// Fills the table for convert(). Hex digits give a magnitude to which the sign is applied, not a
// 32-bit pattern: "$80000000" is 2147483648 and refused, while "-$80000000" is the smallest int.
// "$100000000" would become 0 if it were cut to 32 bits. Leading zeros do not count towards the
// range, so the nine digits of "$000000010" give 16.
void TestStrToInt::convert_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    const struct {
        const char* name;
        // A std::string rather than a const char*, so that the embedded NUL row keeps both of its
        // bytes.
        std::string text;
        bool valid;
        // Unused when valid is false; those rows hold 0 as a filler. The smallest int is written
        // as -2147483647 - 1 because 2147483648 does not fit an int before the minus is applied.
        int value;
    } rows[] = {
        // decimal, with sign and leading spaces
        {"digit", "5", true, 5},
        {"zero", "0", true, 0},
        {"leading zeros", "007", true, 7},
        {"negative", "-3", true, -3},
        {"plus", "+12", true, 12},
        {"minus zero", "-0", true, 0},
        {"leading spaces", "   7", true, 7},
        {"spaces before sign", "  -7", true, -7},
        {"largest", "2147483647", true, 2147483647},
        {"smallest", "-2147483648", true, -2147483647 - 1},
        // hexadecimal prefixes, either case of digits and of x
        {"dollar", "$10", true, 16},
        {"x", "x1f", true, 31},
        {"capital X", "X1F", true, 31},
        {"0x", "0x1A", true, 26},
        {"0X", "0Xff", true, 255},
        {"signed hex", "-$10", true, -16},
        {"spaces before hex", " $A", true, 10},
        {"largest hex", "$7FFFFFFF", true, 2147483647},
        {"smallest hex", "-$80000000", true, -2147483647 - 1},
        {"leading zero hex digits", "$000000010", true, 16},
        // what is refused
        {"empty", "", false, 0},
        {"only spaces", "   ", false, 0},
        {"only sign", "-", false, 0},
        {"only prefix", "$", false, 0},
        {"only 0x", "0x", false, 0},
        {"sign twice", "--5", false, 0},
        {"space after sign", "- 5", false, 0},
        {"sign after prefix", "$-5", false, 0},
        {"trailing CR LF", "6\r\n", false, 0},
        {"trailing LF", "6\n", false, 0},
        {"trailing space", "6 ", false, 0},
        {"leading tab", "\t6", false, 0},
        {"leading line break", "\n6", false, 0},
        {"letters", "six", false, 0},
        {"hex digit in decimal", "1A", false, 0},
        {"non-hex after prefix", "$1G", false, 0},
        {"decimal point", "5.0", false, 0},
        {"exponent", "1e3", false, 0},
        {"embedded NUL", std::string("5\0", 2), false, 0},
        {"HTML page", "<html><body>6</body></html>", false, 0},
        {"just above range", "2147483648", false, 0},
        {"just below range", "-2147483649", false, 0},
        {"far above range", "99999999999999999999999", false, 0},
        {"hex above range", "$80000000", false, 0},
        {"hex below range", "-$80000001", false, 0},
        {"hex of 33 bits", "$100000000", false, 0},
    };
    // The size is passed along, since a QByteArray built from the pointer alone would end at the
    // first NUL.
    for (const auto& r : rows)
        QTest::newRow(r.name) << QByteArray(r.text.data(), static_cast<qsizetype>(r.text.size()))
                              << r.valid << r.value;
}

void TestStrToInt::convert() {
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    // The view carries the length too, so the converter sees bytes behind a NUL.
    const std::optional<std::int32_t> result =
        qm::TryStrToInt(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    // QCOMPARE leaves the function on a mismatch, so the dereference below is reached with a value
    // present.
    QCOMPARE(result.has_value(), valid);
    if (valid)
        QCOMPARE(*result, value);
}

// Creates no application object, so the test needs neither a display nor an event loop.
QTEST_APPLESS_MAIN(TestStrToInt)
#include "tst_strtoint.moc"
