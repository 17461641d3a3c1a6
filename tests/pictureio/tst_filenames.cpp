// File names between the system and Qt's texts: bytes that are not UTF-8 survive
// the way to a text and back, so that a file named so can be opened and written.

#include <QTest>

#include <string>

#include "pictureio/filenames.h"
#include "synthsave.h"

class TestFileNames : public QObject {
    Q_OBJECT
  private slots:
    void bytesKeptThroughText_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("escaped");  // lone code units the text holds for bytes
        QTest::newRow("0x80, a lone continuation byte") << QByteArray("save\x80.dat") << 1;
        QTest::newRow("0xFF, never in UTF-8") << QByteArray(
                                                     "\xff"
                                                     "data.dat")
                                              << 1;
        QTest::newRow("0xE9, Latin-1 e acute") << QByteArray("caf\xe9.dat") << 1;
        QTest::newRow("all three") << QByteArray("\x80\xff\xe9") << 3;
        QTest::newRow("0xE9 then valid UTF-8 e acute")
            << QByteArray("caf\xe9-caf\xc3\xa9.dat") << 1;
        QTest::newRow("a truncated sequence") << QByteArray("x\xe2\x82.pat") << 2;
        QTest::newRow("UTF-8 outside the BMP") << QByteArray("\xf0\x9f\x98\x80.pat") << 0;
        QTest::newRow("plain ASCII") << QByteArray("RVFORESTDATA.dat") << 0;
    }
    void bytesKeptThroughText() {
        QFETCH(QByteArray, name);
        QFETCH(int, escaped);
        const std::string bytes = name.toStdString();
        const QString text = qmpic::DecodeFileName(bytes);
        int lone = 0;
        for (qsizetype i = 0; i < text.size(); ++i)
            lone += text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate());
        QCOMPARE(lone, escaped);
        QCOMPARE(qmpic::ToPath(text).native(), bytes);
        QCOMPARE(qmpic::FromPath(qmpic::ToPath(text)), text);

        // A file of that name, made and found again through the text.
        const qmtest::TempDir dir;
        const std::filesystem::path file = dir / bytes;
        qmtest::WriteFile(file, qmtest::Bytes{1, 2, 3});
        const QString folder = qmpic::FromPath(dir.path());
        QCOMPARE(qmtest::ReadFile(qmpic::ToPath(folder + QLatin1Char('/') + text)),
                 (qmtest::Bytes{1, 2, 3}));
    }

    // Arguments as the program is given them, the same way.
    void argumentsDecodedAlike() {
        const char* argv[] = {"quiltmark", "caf\xe9.dat", "\x80\xff"};
        const QStringList args = qmpic::DecodeArguments(3, argv);
        QCOMPARE(args.size(), 3);
        QCOMPARE(qmpic::ToPath(args[1]).native(), std::string("caf\xe9.dat"));
        QCOMPARE(qmpic::ToPath(args[2]).native(), std::string("\x80\xff"));
    }
};

QTEST_APPLESS_MAIN(TestFileNames)
#include "tst_filenames.moc"
