// Arranging designs between slots: every operation is one undoable step of the
// document, asks before it replaces a design, and never overwrites a file silently.

#include <QApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>

#include "app/designarranger.h"
#include "app/prompts.h"
#include "app/savedocument.h"
#include "patterns/patfile.h"
#include "patterns/patternrecord.h"
#include "save/slots.h"
#include "scriptedprompts.h"
#include "synthsave.h"

namespace fs = std::filesystem;
using qmtest::Bytes;

namespace {

// Drives DesignArranger over a SaveDocument opened from a synthetic save file, with scripted
// answers in place of real prompts. Tests that need a document build an Open, call an operation of
// its arranger, then compare the raw record bytes, the length of the undo stack and the texts that
// were shown. Slots are counted from kSp1, and the gaps left by ArrangedSave decide which
// operations meet an empty slot and which have to ask. Answers and folders must be queued in the
// prompts before the call that uses them. The naming and clipboard test calls static functions and
// needs no document.
QString Q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// Without a name the bytes stay exactly those of KnownRecord(seed), so a test may compare a slot
// with the raw fixture record. With a name the text field differs, and only the returned record
// itself can be compared.
qm::PatternRecord Known(int seed, const char* name = nullptr) {
    qm::PatternRecord record = qm::PatternRecord::FromBytes(qmtest::KnownRecord(seed));
    if (name)
        record.SetText(qm::kPatternNameField, QString::fromUtf8(name).toStdU16String());
    return record;
}

// SP1-1 and SP1-2 hold designs, SP1-3 is empty, SP1-4 holds one, SP1-5 and SP1-6
// are empty; the rest of SP1 is full.
constexpr int kSp1 = 60;

// Offsets count from zero while labels count from one: SP1-4 is kSp1 + 3, slot 63. An empty slot
// is a record of zero bytes. The checksums are fixed last because they have to cover the records
// just put in.
Bytes ArrangedSave() {
    Bytes save = qmtest::MakeSyntheticSave();
    const Bytes empty(qm::kPatternRecordSize, 0);
    qmtest::PutRecord(save, kSp1 + 1, qmtest::KnownRecord(3));
    qmtest::PutRecord(save, kSp1 + 2, empty);
    qmtest::PutRecord(save, kSp1 + 3, qmtest::KnownRecord(4));
    qmtest::PutRecord(save, kSp1 + 4, empty);
    qmtest::PutRecord(save, kSp1 + 5, empty);
    qmtest::FixChecksums(save);
    return save;
}

// The order of the members matters: the document is made with the path of tmp, and the arranger
// with the document and the prompts. They are destroyed in reverse, so the folder outlives
// everything that works in it.
struct Open {
    qmtest::TempDir tmp;
    ScriptedPrompts prompts;
    SaveDocument document{Q(tmp.path()), QString()};
    DesignArranger arranger{document, prompts};

    Open() {
        qmtest::WriteFile(tmp / "save.dat", ArrangedSave());
        // A constructor has no result by which the test could learn of a failure, so a save that
        // does not open ends the run here instead of letting the test go on without one.
        if (document.open(Q(tmp / "save.dat")) != SaveDocument::OpenResult::Opened)
            qFatal("fixture save did not open");
    }
    ~Open() { document.close(); }
    Bytes rec(int slot) const {
        const qm::PatternRecord r = document.record(slot);
        return Bytes(r.bytes.begin(), r.bytes.end());
    }
    // The name given here is also what the import report prints, so tests choose names they can
    // look for in it.
    fs::path pat(const std::string& name, const qm::PatternRecord& record) const {
        const fs::path path = tmp / name;
        qm::WritePatFile(path, record);
        return path;
    }
};

}  // namespace

class TestDesignArranger : public QObject {
    Q_OBJECT
  private slots:
    void stepsUndoAndRedoWithTheUnsavedState() {
        Open o;
        // The spy has to exist before the swap. A swap writes two slots, so it gives two signals
        // although it is one undo step.
        QSignalSpy changed(&o.document, &SaveDocument::recordChanged);
        const Bytes a = o.rec(kSp1), b = o.rec(kSp1 + 1);

        o.arranger.swap(kSp1, kSp1 + 1);
        QCOMPARE(o.rec(kSp1), b);
        QCOMPARE(o.rec(kSp1 + 1), a);
        QCOMPARE(changed.count(), 2);
        QVERIFY(o.document.isModified());

        QVERIFY(o.arranger.copyOnto(nullptr, kSp1, kSp1 + 2));  // empty: no question
        QCOMPARE(o.rec(kSp1 + 2), b);
        QVERIFY(o.arranger.paste(nullptr, kSp1 + 4, Known(9)));
        QCOMPARE(o.document.undoStack().count(), 3);
        QVERIFY(o.prompts.shown.isEmpty());

        o.document.undo();
        // The steps come back in reverse order: first the paste into SP1-5, then the copy into
        // SP1-3, then the swap.
        QVERIFY(o.document.isEmpty(kSp1 + 4));
        o.document.undo();
        QVERIFY(o.document.isEmpty(kSp1 + 2));
        o.document.undo();
        QCOMPARE(o.rec(kSp1), a);
        QVERIFY(!o.document.isModified());  // all undone: nothing to save

        o.document.redo();
        QCOMPARE(o.rec(kSp1), b);
        QVERIFY(o.document.isModified());

        // A change made elsewhere is a step on the same stack: it takes the place
        // of the two undone, and the swap stays undoable beneath it.
        o.document.storeRecord(kSp1 + 1, Known(11));
        // Before the store the stack held three steps with only the swap done. The undone copy and
        // paste are dropped and the store is pushed, which gives 1 + 1 = 2.
        QCOMPARE(o.document.undoStack().count(), 2);
        o.document.undo();
        QCOMPARE(o.rec(kSp1 + 1), a);
        o.document.undo();
        QCOMPARE(o.rec(kSp1), a);
        QVERIFY(!o.document.isModified());
    }

    void replacingAsksFirstAndNoKeepsTheDesign_data() {
        QTest::addColumn<QString>("operation");
        QTest::newRow("paste") << "paste";
        QTest::newRow("copy-drag") << "copy";
        QTest::newRow("drop") << "drop";
    }
    void replacingAsksFirstAndNoKeepsTheDesign() {
        QFETCH(QString, operation);
        Open o;
        const Bytes before = o.rec(kSp1 + 3);
        const fs::path file = o.pat("new.pat", Known(20));
        // No comes first because it must leave both the slot and the stack as they were, so the
        // Yes round starts from the same state: first 0 steps and the old bytes, then 1 step and
        // new bytes.
        for (bool yes : {false, true}) {
            o.prompts.answers = {yes};
            if (operation == "paste")
                o.arranger.paste(nullptr, kSp1 + 3, Known(20));
            else if (operation == "copy")
                o.arranger.copyOnto(nullptr, kSp1, kSp1 + 3);
            else
                o.arranger.dropFiles(nullptr, kSp1 + 3, {Q(file)});
            QCOMPARE(o.prompts.shown.last().text, QStringLiteral("Replace the design in SP1-4?"));
            QVERIFY(o.prompts.shown.last().defaultNo);
            QCOMPARE(o.rec(kSp1 + 3) == before, !yes);
            QCOMPARE(o.document.undoStack().count(), yes ? 1 : 0);
        }
    }

    void dropOfSeveralFilesFillsOnlyEmptySlotsOfTheGroup() {
        Open o;
        QStringList files;
        for (int i = 0; i < 5; ++i)
            files << Q(o.pat("d" + std::to_string(i) + ".pat", Known(30 + i)));
        // The order is now d0, d1, missing, d2, d3, d4. A file that cannot be read uses up no
        // slot, so d2 still gets SP1-6, and the report counts 3 of 6.
        files.insert(2, Q(o.tmp / "missing.pat"));
        const Bytes full = o.rec(kSp1 + 3);

        o.arranger.dropFiles(nullptr, kSp1 + 2, files);  // onto the empty SP1-3
        // d0..d2 go to SP1-3, SP1-5, SP1-6; SP1-4 holds a design and is passed by.
        QCOMPARE(o.rec(kSp1 + 2), Bytes(qmtest::KnownRecord(30)));
        QCOMPARE(o.rec(kSp1 + 3), full);
        QCOMPARE(o.rec(kSp1 + 4), Bytes(qmtest::KnownRecord(31)));
        QCOMPARE(o.rec(kSp1 + 5), Bytes(qmtest::KnownRecord(32)));
        QCOMPARE(o.document.undoStack().count(), 1);

        const ScriptedPrompts::Shown report = o.prompts.shown.last();
        QCOMPARE(report.text, QStringLiteral("Imported 3 of 6 files:\nd0.pat \u2192 SP1-3\n"
                                             "d1.pat \u2192 SP1-5\nd2.pat \u2192 SP1-6"));
        QVERIFY2(report.detail.contains("missing.pat: "), qPrintable(report.detail));
        QVERIFY(report.detail.contains("d3.pat: no empty slot left in SP1"));
        QVERIFY(report.detail.contains("d4.pat: no empty slot left in SP1"));

        o.document.undo();  // one step undoes the whole drop
        for (int s : {2, 4, 5})
            QVERIFY(o.document.isEmpty(kSp1 + s));
    }

    void exportAllNamesFilesAndNeverOverwritesSilently() {
        Open o;
        // The slash, the colon and the question mark each turn into an underscore, and the dot and
        // space at the end are dropped: "a/b:c?. " becomes "a_b_c_".
        const qm::PatternRecord named = Known(40, "a/b:c?. ");
        o.arranger.paste(nullptr, kSp1 + 2, named);
        const fs::path out = o.tmp / "out";
        fs::create_directories(out);
        const Bytes stranger{1, 2, 3};
        // This is exactly the name the export will give the design in SP1-3, so the first run
        // meets one existing file.
        qmtest::WriteFile(out / "SP1-3 a_b_c_.pat", stranger);

        // The number of designs is counted from the document, so the expected texts and file
        // counts do not depend on how full the synthetic save is.
        int designs = 0;
        for (int s = 0; s < qm::kSlotCount; ++s)
            designs += o.document.isEmpty(s) ? 0 : 1;

        // First: only the stranger's file is there, and No keeps it.
        // Then: every file of the first run is there, and Yes replaces them all.
        for (bool replace : {false, true}) {
            o.prompts.folders = {Q(out)};
            o.prompts.answers = {replace};
            o.arranger.exportAll(nullptr);
            // The question is the last but one thing shown, since the export puts its report after
            // it.
            QCOMPARE(o.prompts.shown.at(o.prompts.shown.size() - 2).text,
                     QStringLiteral("%1 of these files already exist in \"%2\". Replace them?")
                         .arg(replace ? designs : 1)
                         .arg(Q(out)));
            QCOMPARE(qmtest::ReadFile(out / "SP1-3 a_b_c_.pat") == stranger, !replace);
        }
        QCOMPARE(qmtest::ReadFile(out / "P1-1 Name1.pat"), Bytes(qmtest::KnownRecord(1)));
        QCOMPARE(qmtest::ReadFile(out / "SP1-3 a_b_c_.pat"),
                 Bytes(named.bytes.begin(), named.bytes.end()));
        // One .pat file for each design shows that the second run replaced files under the same
        // names and left no other files behind.
        int files = 0;
        for (const auto& entry : fs::directory_iterator(out)) {
            QVERIFY2(entry.path().extension() == ".pat", entry.path().c_str());
            ++files;
        }
        QCOMPARE(files, designs);
    }

    void exportAllIntoAFolderThatRefusesSaysSoBriefly() {
        Open o;
        // A folder gone since it was chosen: every file fails.
        o.prompts.folders = {Q(o.tmp / "gone")};
        o.arranger.exportAll(nullptr);
        const ScriptedPrompts::Shown report = o.prompts.shown.last();
        QVERIFY2(report.text.startsWith("Exported 0 of "), qPrintable(report.text));
        const QStringList lines = report.detail.split('\n');
        QCOMPARE(lines.first(), QStringLiteral("Not exported:"));
        // One heading, eight failed files, and one closing line that sums up the others, so a full
        // save does not fill the screen with errors.
        QCOMPARE(lines.size(), 1 + 8 + 1);
        QVERIFY2(lines.last().startsWith(QStringLiteral("\u2026 and ")), qPrintable(lines.last()));
        QVERIFY2(lines[1].contains("gone"), qPrintable(lines[1]));
        // The export must not create the missing folder by itself.
        QVERIFY(!fs::exists(o.tmp / "gone"));
    }

    void exportNamesAndClipboardForm_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << 0 << "Tulips"
                               << "P1-1 Tulips.pat";
        // Each forbidden character gives its own underscore; neighbours are not merged. So "*<"
        // becomes two underscores and the three characters before the d become three.
        QTest::newRow("unsafe characters") << 61 << "a\\b*<c>|\"d"
                                           << "SP1-2 a_b__c___d.pat";
        QTest::newRow("no name") << 315 << ""
                                 << "SP4-64.pat";
        // Dots at the end are dropped, so nothing is left of this name. The file then has the
        // label alone, with no space after it, as for a design without a name.
        QTest::newRow("only dots") << 32 << ".."
                                   << "NPC-1.pat";
        QTest::newRow("control character") << 52 << "x\ty"
                                           << "G-1 x_y.pat";
    }
    void exportNamesAndClipboardForm() {
        QFETCH(int, slot);
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(DesignArranger::ExportFileName(slot, name.toStdU16String()), file);

        const qm::PatternRecord record = Known(slot + 1);
        // The caller owns the mime data. Reading the design back from it must give the same bytes,
        // so copying and pasting loses nothing of the record.
        std::unique_ptr<QMimeData> mime(DesignArranger::MimeForDesign(record));
        QVERIFY(mime->hasImage());
        QCOMPARE(DesignArranger::DesignFromMime(mime.get())->bytes, record.bytes);
        QMimeData text;
        text.setText("not a design");
        QVERIFY(!DesignArranger::DesignFromMime(&text));
    }
};

QTEST_MAIN(TestDesignArranger)
#include "tst_designarranger.moc"
