// The update check at start-up, against a real HTTP server on loopback: the
// check itself, and the check as the program gets it, from its plugin.

#include <QLibraryInfo>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include "app/updatecheck.h"
#include "app/updatecheckstep.h"
#include "formfixture.h"

using namespace uitest;

namespace {

// An HTTP server on 127.0.0.1 for the check to talk to. Each path is answered with
// the raw bytes set for it (then the connection is closed), or not at all.
class LoopbackServer : public QObject {
  public:
    struct Request {
        QByteArray line;                       // "GET /updates.html HTTP/1.1"
        QMap<QByteArray, QByteArray> headers;  // names in lower case
    };

    LoopbackServer() {
        if (!server_.listen(QHostAddress::LocalHost))
            qFatal("cannot listen on 127.0.0.1: %s", qPrintable(server_.errorString()));
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            }
        });
    }

    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }

    // A complete answer with status line `status` and body `body`.
    void answer(const QByteArray& path, const QByteArray& body, const QByteArray& status = "200 OK",
                const QByteArray& extraHeaders = {}) {
        raw(path, "HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n" + extraHeaders +
                      "Connection: close\r\n\r\n" + body);
    }
    void raw(const QByteArray& path, const QByteArray& bytes) { answers_[path] = bytes; }
    void silent(const QByteArray& path) { answers_.remove(path); }

    QList<Request> requests;
    // Stop listening once the first request is answered.
    bool stopAfterOne = false;

  private:
    void serve(QTcpSocket* socket) {
        QByteArray& pending = buffers_[socket];
        pending += socket->readAll();
        const qsizetype end = pending.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = pending.left(end).split('\n');
        pending.clear();
        Request request;
        request.line = lines.value(0).trimmed();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers[lines[i].left(colon).trimmed().toLower()] =
                    lines[i].mid(colon + 1).trimmed();
        }
        requests.append(request);
        const QByteArray path = request.line.split(' ').value(1);
        if (!answers_.contains(path))
            return;  // never answers; the socket stays open
        socket->write(answers_.value(path));
        socket->disconnectFromHost();
        if (stopAfterOne)
            server_.close();
    }

    QTcpServer server_;
    QMap<QByteArray, QByteArray> answers_;
    QMap<QTcpSocket*, QByteArray> buffers_;
};

// A port on 127.0.0.1 where nothing listens.
QString ClosedPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        qFatal("cannot listen on 127.0.0.1");
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

// Short enough for a test that waits for them to run out.
constexpr WebTimeouts kQuick{300, 300, 1000};

const QString kQuestion = QStringLiteral("New update available! Download now?");

// An archive-like content of a few chunks, every byte value present.
QByteArray Archive() {
    QByteArray bytes(200 * 1024, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    return bytes;
}

QByteArray ReadAll(const fs::path& path) {
    const Bytes bytes = qmtest::ReadFile(path);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

void WriteAll(const fs::path& path, const QByteArray& bytes) {
    qmtest::WriteFile(path, Bytes(bytes.begin(), bytes.end()));
}

// The window opened without a save: nothing selected or drawn, nothing to save.
void VerifyNoSave(Fixture& f) {
    MainWindow& form = *f.form;
    QCOMPARE(f.form.outcome(), StartupSequence::Outcome::WithoutSave);
    QCOMPARE(f.endRequests, 0);
    QVERIFY(!form.document().loaded());
    QCOMPARE(form.currentSlot(), -1);
    for (const SectionPicture* image : {form.sectionPictures[0], form.sectionPictures[1],
                                        form.sectionPictures[2], form.sectionPictures[3]})
        QVERIFY(image->picture().isNull());
    for (const PictureButton* off : {form.editButton, form.lettersButton, form.patternInfoButton,
                                     form.importButton, form.exportButton, form.saveButton})
        QVERIFY(!off->isEnabled());
    QVERIFY(!fs::exists(f.workingCopy()));
}

}  // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT

  private slots:
    void noHostNoCheck();
    void numberDecides_data();
    void numberDecides();
    void pageFails_data();
    void pageFails();
    void downloadReplacesInstaller();
    void downloadFails_data();
    void downloadFails();
    void pluginFilesFollowTheProgram();
    void checkThroughPlugin_data();
    void checkThroughPlugin();
    void pluginMissing_data();
    void pluginMissing();
};

void TestUpdateCheck::noHostNoCheck() {
    // No step: start-up runs nothing, and the plugin is never looked for.
    for (const QString& host : {QString(), QStringLiteral("  ")}) {
        QVERIFY(!UpdateCheckStep(host, {QStringLiteral(QM_UPDATE_PLUGIN)}));
        QVERIFY(!DirectUpdateCheckStep(host));
    }
}

void TestUpdateCheck::numberDecides_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("asked");
    QTest::newRow("this build's number") << QByteArray("5") << false;
    QTest::newRow("zero") << QByteArray("0") << false;
    QTest::newRow("negative") << QByteArray("-3") << false;
    QTest::newRow("one more") << QByteArray("6") << true;
    QTest::newRow("leading space") << QByteArray(" 7") << true;
    QTest::newRow("hexadecimal") << QByteArray("$10") << true;
}

void TestUpdateCheck::numberDecides() {
    QFETCH(QByteArray, body);
    QFETCH(bool, asked);
    LoopbackServer server;
    server.answer("/updates.html", body);
    Fixture f;
    f.beforeLoad = DirectUpdateCheckStep(server.host());
    f.prompts.answers.append(false);  // No, when asked
    MainWindow& form = f.start();

    // The request as the server saw it.
    QCOMPARE(server.requests.size(), 1);
    const LoopbackServer::Request& request = server.requests.first();
    QCOMPARE(request.line, QByteArray("GET /updates.html HTTP/1.1"));
    QCOMPARE(request.headers.value("accept"), QByteArray("text/html, */*"));
    QCOMPARE(request.headers.value("user-agent"),
             QByteArray("Mozilla/3.0 (compatible; Indy Library)"));
    QCOMPARE(request.headers.value("host"), server.host().toLatin1());

    // Asked or not, start-up goes on to the save: No is the same as no update.
    QCOMPARE(f.prompts.shown.size(), asked ? 2 : 1);
    if (asked) {
        QCOMPARE(f.prompts.shown.first().kind, ScriptedPrompts::Kind::Question);
        QCOMPARE(f.prompts.shown.first().text, kQuestion);
    }
    QCOMPARE(f.prompts.shown.last().kind, ScriptedPrompts::Kind::OpenDialog);
    QVERIFY(f.prompts.errors().isEmpty());
    QVERIFY(form.document().loaded());
    QCOMPARE(form.currentSlot(), 0);
    QCOMPARE(f.endRequests, 0);
    QVERIFY(FilesIn(f.program) == QStringList{"save.tmp"});
}

void TestUpdateCheck::pageFails_data() {
    // How the server answers "/updates.html"; the error text, with %1 for host:port.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("error");

    const QString notANumber = QStringLiteral(
        "Could not check for updates: the update page of %1 does not hold an "
        "update number, but ");
    QTest::newRow("line break after number")
        << "answer" << QByteArray("6\r\n") << notANumber + "\"6\\r\\n\"";
    QTest::newRow("empty body") << "answer" << QByteArray()
                                << "Could not check for updates: the update page of %1 is empty";
    QTest::newRow("HTML page") << "answer"
                               << QByteArray(
                                      "<!DOCTYPE html>\n<html><head><title>Updates</title></head>"
                                      "<body>6</body></html>\n")
                               << notANumber + "\"<!DOCTYPE html>\\n<html><head><title>Updat...\"";
    QTest::newRow("redirect") << "redirect" << QByteArray()
                              << "Could not check for updates: %1 sent a redirect (\"302 Found\") "
                                 "instead of the update number";
    QTest::newRow("not found") << "answer-404" << QByteArray("<html>gone</html>")
                               << "Could not check for updates: %1 answered with the error "
                                  "\"404 Not Found\"";
    QTest::newRow("server error") << "answer-500" << QByteArray("5")
                                  << "Could not check for updates: %1 answered with the error "
                                     "\"500 Internal Server Error\"";
    // A valid number, but far more than an update page holds.
    QTest::newRow("oversized body")
        << "answer" << QByteArray(8192, ' ') + "5"
        << "Could not check for updates: the answer from %1 is larger than 4096 bytes, too "
           "large for an update number";
    // The same, with no length announced: the server just closes the connection.
    QTest::newRow("oversized body, no length")
        << "raw"
        << "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n" +
               QByteArray(8192, ' ') + "5"
        << "Could not check for updates: the answer from %1 is larger than 4096 bytes, too "
           "large for an update number";
    QTest::newRow("never answers") << "silent" << QByteArray()
                                   << "Could not check for updates: %1 did not answer within "
                                      "0.3 seconds";
    QTest::newRow("closes without answering")
        << "raw" << QByteArray()
        << "Could not check for updates: %1 closed the connection without answering";
    QTest::newRow("cut short")
        << "raw" << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n1")
        << "Could not check for updates: %1 closed the connection before its answer was "
           "complete";
    // Chunks that end before the announced length: no error from the toolkit.
    QTest::newRow("chunks shorter than the length")
        << "raw"
        << QByteArray(
               "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nTransfer-Encoding: chunked\r\n\r\n"
               "1\r\n1\r\n0\r\n\r\n")
        << "Could not check for updates: %1 closed the connection before its answer was "
           "complete";
    QTest::newRow("nothing listening")
        << "closed port" << QByteArray() << "Could not check for updates: connection refused by %1";
}

void TestUpdateCheck::pageFails() {
    QFETCH(QString, setup);
    QFETCH(QByteArray, answer);
    QFETCH(QString, error);

    LoopbackServer server;
    QString host = server.host();
    if (setup == "answer")
        server.answer("/updates.html", answer);
    else if (setup == "answer-404")
        server.answer("/updates.html", answer, "404 Not Found");
    else if (setup == "answer-500")
        server.answer("/updates.html", answer, "500 Internal Server Error");
    else if (setup == "redirect")
        server.answer("/updates.html", "", "302 Found",
                      "Location: http://" + host.toLatin1() + "/moved.html\r\n");
    else if (setup == "raw")
        server.raw("/updates.html", answer);
    else if (setup == "closed port")
        host = ClosedPort();
    server.answer("/moved.html", "6");

    Fixture f;
    // The download's time-outs far longer than the page's, to tell which one ran out.
    f.beforeLoad = DirectUpdateCheckStep(host, WebTimeouts{300, 10'000, 10'000});
    QElapsedTimer clock;
    clock.start();
    f.start();
    const qint64 elapsed = clock.elapsed();
    f.prompts.openFiles.clear();
    if (setup == "silent") {
        QVERIFY2(elapsed >= 250, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed)));
    }

    // The error box with the reason, then the window without a save: the save is
    // never asked for.
    QCOMPARE(f.prompts.errors(), QStringList{error.arg(host)});
    QCOMPARE(f.prompts.shown.size(), 1);
    VerifyNoSave(f);
    // A redirect is not followed.
    for (const LoopbackServer::Request& request : server.requests)
        QVERIFY(!request.line.contains("/moved.html"));
}

void TestUpdateCheck::downloadReplacesInstaller() {
    LoopbackServer server;
    server.answer("/updates.html", "6");
    const QByteArray archive = Archive();
    server.answer("/files/qmkinstaller.rar", archive);
    Fixture f;
    WriteAll(f.program / "installer.rar", "an older installer");
    f.beforeLoad = DirectUpdateCheckStep(server.host());
    f.prompts.answers.append(true);
    f.prompts.openFiles.append(Q(f.savePath));  // must stay unused
    f.form = f.makeWindow(f.setup());

    const QString target = Q(f.program / "installer.rar");
    QCOMPARE(f.prompts.shown.size(), 2);
    QCOMPARE(f.prompts.shown.first().text, kQuestion);
    QCOMPARE(f.prompts.messages(), QStringList{"New update downloaded as \r\n" + target});
    QCOMPARE(ReadAll(f.program / "installer.rar"), archive);
    QCOMPARE(FilesIn(f.program), QStringList{"installer.rar"});
    QCOMPARE(server.requests.size(), 2);
    QCOMPARE(server.requests.last().line, QByteArray("GET /files/qmkinstaller.rar HTTP/1.1"));

    // The program ends there, after the message; no save is opened.
    QCOMPARE(f.endRequests, 1);
    QCOMPARE(f.shownAtEndRequest, 2);
    QVERIFY(f.form.startupEnded());
    QVERIFY(!f.form->document().loaded());
    QCOMPARE(f.prompts.openFiles.size(), 1);
    f.prompts.openFiles.clear();
}

void TestUpdateCheck::downloadFails_data() {
    QTest::addColumn<QString>("setup");
    QTest::newRow("not found") << "404";
    QTest::newRow("never answers") << "silent";
    QTest::newRow("cut short") << "cut";
    // Ends its chunks half-way through the length it announced: the toolkit sees a
    // complete body and reports no error, so only the length check stops it.
    QTest::newRow("chunks shorter than the length") << "short chunks";
    // A success with nothing in it is no installer, with its length said or not.
    QTest::newRow("empty") << "empty";
    QTest::newRow("empty, no length") << "empty, no length";
    QTest::newRow("folder unusable") << "unusable folder";
    QTest::newRow("nothing listening") << "closed port";
}

void TestUpdateCheck::downloadFails() {
    QFETCH(QString, setup);
    LoopbackServer server;
    server.answer("/updates.html", "6");
    const QByteArray archive = Archive();
    if (setup == "404")
        server.answer("/files/qmkinstaller.rar", "<html>Not Found</html>", "404 Not Found");
    else if (setup == "cut")
        server.raw("/files/qmkinstaller.rar",
                   "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(archive.size()) +
                       "\r\nConnection: close\r\n\r\n" + archive.left(archive.size() / 2));
    else if (setup == "short chunks") {
        const QByteArray half = archive.left(archive.size() / 2);
        server.raw("/files/qmkinstaller.rar",
                   "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(archive.size()) +
                       "\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
                       QByteArray::number(half.size(), 16) + "\r\n" + half + "\r\n0\r\n\r\n");
    } else if (setup == "empty")
        server.answer("/files/qmkinstaller.rar", "");
    else if (setup == "empty, no length")
        server.raw("/files/qmkinstaller.rar", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
    else if (setup != "silent")
        server.answer("/files/qmkinstaller.rar", archive);

    if (setup == "closed port")
        server.stopAfterOne = true;

    Fixture f;
    const QByteArray older("an older installer");
    WriteAll(f.program / "installer.rar", older);
    fs::path folder = f.program;
    if (setup == "unusable folder") {
        // A folder that cannot hold files, whoever runs the program.
        qmtest::WriteFile(f.tmp / "notafolder", Bytes(1, 0));
        folder = f.tmp / "notafolder" / "program";
    }
    f.beforeLoad = DirectUpdateCheckStep(server.host(), kQuick);
    f.prompts.answers.append(true);
    ProgramSetup settings = f.setup();
    settings.downloadFolder = Q(folder);
    f.form = f.makeWindow(settings);

    QCOMPARE(f.prompts.messages(), QStringList{"Couldn't Download File!"});
    QVERIFY(f.prompts.errors().isEmpty());
    QCOMPARE(f.endRequests, 1);
    QVERIFY(!f.form->document().loaded());
    // The older installer is untouched and nothing half-written is left beside it.
    QCOMPARE(ReadAll(f.program / "installer.rar"), older);
    QCOMPARE(FilesIn(f.program), QStringList{"installer.rar"});
}

void TestUpdateCheck::pluginFilesFollowTheProgram() {
    // Installed under any prefix, then beside the program as in a build tree.
    QCOMPARE(UpdateCheckPluginFilesFor(QStringLiteral("/opt/qm/bin")),
             (QStringList{QStringLiteral("/opt/qm/lib/quiltmark/plugins/updatecheck.so"),
                          QStringLiteral("/opt/qm/bin/updatecheck.so")}));
}

void TestUpdateCheck::checkThroughPlugin_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");  // %1 for host:port
    QTest::newRow("newer update") << QByteArray("6") << QString();
    // Thrown in the plugin, shown by the program.
    QTest::newRow("not a number")
        << QByteArray("six")
        << QStringLiteral(
               "Could not check for updates: the update page of %1 does not hold an "
               "update number, but \"six\"");
}

void TestUpdateCheck::checkThroughPlugin() {
    QFETCH(QByteArray, body);
    QFETCH(QString, error);
    LoopbackServer server;
    server.answer("/updates.html", body);
    Fixture f;
    // Found where a program in the build tree finds it: beside the program.
    const QStringList files =
        UpdateCheckPluginFilesFor(QFileInfo(QStringLiteral(QM_UPDATE_PLUGIN)).path());
    QVERIFY(!QFileInfo::exists(files.first()));
    f.beforeLoad = UpdateCheckStep(server.host(), files);
    f.prompts.answers.append(false);  // No, when asked
    f.start();

    QCOMPARE(server.requests.size(), 1);
    QCOMPARE(server.requests.first().line, QByteArray("GET /updates.html HTTP/1.1"));
    QCOMPARE(server.requests.first().headers.value("user-agent"),
             QByteArray("Mozilla/3.0 (compatible; Indy Library)"));
    if (error.isEmpty()) {
        QCOMPARE(f.prompts.shown.size(), 2);
        QCOMPARE(f.prompts.shown.first().text, kQuestion);
        QVERIFY(f.prompts.errors().isEmpty());
        QVERIFY(f.form->document().loaded());
    } else {
        f.prompts.openFiles.clear();
        QCOMPARE(f.prompts.errors(), QStringList{error.arg(server.host())});
        QCOMPARE(f.prompts.shown.size(), 1);
        VerifyNoSave(f);
    }
}

void TestUpdateCheck::pluginMissing_data() {
    // What stands where the plugin should be; what the message says of it.
    QTest::addColumn<QString>("standIn");
    QTest::addColumn<QString>("says");
    QTest::newRow("no file") << QString() << QStringLiteral("updatecheck.so is missing.");
    QTest::newRow("not a library") << QStringLiteral("text") << QStringLiteral("updatecheck.so");
    QTest::newRow("another plugin")
        << QStringLiteral("plugin")
        << QStringLiteral("updatecheck.so is not the update check of this version of Quiltmark.");
}

void TestUpdateCheck::pluginMissing() {
    QFETCH(QString, standIn);
    QFETCH(QString, says);
    LoopbackServer server;
    server.answer("/updates.html", "6");
    Fixture f;
    // An installed program in f.tmp/bin whose plugin folder lacks the check.
    const QStringList files = UpdateCheckPluginFilesFor(Q(f.tmp / "bin"));
    const QString plugin = files.first();
    QDir().mkpath(QFileInfo(plugin).path());
    if (standIn == "text") {
        QFile file(plugin);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a shared object\n");
    } else if (standIn == "plugin") {
        // A Qt plugin, but of another kind.
        const QDir formats(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/imageformats"));
        const QStringList found = formats.entryList({QStringLiteral("*.so")}, QDir::Files);
        if (found.isEmpty())
            QSKIP("no Qt image format plugin to stand in for the update check");
        QVERIFY(QFile::copy(formats.filePath(found.first()), plugin));
    }

    f.beforeLoad = UpdateCheckStep(server.host(), files);
    f.start();
    f.prompts.openFiles.clear();

    // The error box, as for a failed check, and the window without a save.
    QVERIFY(server.requests.isEmpty());
    const QStringList errors = f.prompts.errors();
    QCOMPARE(errors.size(), 1);
    const QString& text = errors.first();
    QVERIFY2(text.startsWith(QStringLiteral("Could not check for updates: this installation of "
                                            "Quiltmark is missing a part of it.\n\n")),
             qPrintable(text));
    QVERIFY2(text.contains(plugin), qPrintable(text));
    QVERIFY2(text.contains(says), qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("\n\nInstalling Quiltmark again should restore it.")),
             qPrintable(text));
    QCOMPARE(f.prompts.shown.size(), 1);
    VerifyNoSave(f);
}

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
