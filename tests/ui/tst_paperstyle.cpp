// The paper style preview with its real web view, loaded from the plugin in the
// build tree as the program loads it and fed by an HTTP server on 127.0.0.1 that
// the test runs: loading picture and captions, the page shown, failures left to
// the view, no host, and a page that tries to go elsewhere.

#include <unistd.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtTest>

#include "letterfixture.h"
#include "windows/paperpreviewloader.h"

using namespace uitest;

namespace {

// Background colour of the page of paper style n.
QColor PageColour(int n) {
    return QColor::fromHsv((n * 47) % 360, 200, 200);
}

// Serves "/db/papers/display.php?img=NN" as a page filled with PageColour(NN);
// `slow` is answered after `delayMs`. Anything else gets the page in `extra` if it
// names the path, or 404. Every request line is recorded.
class PaperServer : public QObject {
  public:
    PaperServer() {
        QVERIFY(server_.listen(QHostAddress::LocalHost, 0));
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            }
        });
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }
    QString base() const { return QStringLiteral("http://") + host(); }

    QString slow;
    int delayMs = 1500;
    QMap<QString, QByteArray> extra;  // path -> whole response
    QStringList paths;

  private:
    void read(QTcpSocket* socket) {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QByteArray path = buffer.split(' ').value(1);
        buffers_.remove(socket);
        paths.append(QString::fromLatin1(path));
        QByteArray response;
        const QByteArray prefix = "/db/papers/display.php?img=";
        if (path.startsWith(prefix)) {
            const QString digits = QString::fromLatin1(path.mid(prefix.size()));
            const QByteArray body = QStringLiteral(
                                        "<!DOCTYPE html><html><body style=\"margin:0;"
                                        "background:%1\"><a id=\"a\" href=\"/elsewhere\">"
                                        "Paper %2</a></body></html>")
                                        .arg(PageColour(digits.toInt()).name(), digits)
                                        .toUtf8();
            response = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                       QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
            if (digits == slow) {
                QTimer::singleShot(delayMs, socket, [socket, response] {
                    socket->write(response);
                    socket->disconnectFromHost();
                });
                return;
            }
        } else if (extra.contains(QString::fromLatin1(path))) {
            response = extra.value(QString::fromLatin1(path));
        } else {
            response = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        }
        socket->write(response);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

// The editor with a real preview, from the plugin. Its controls are reached by
// their object names.
class PreviewFixture {
  public:
    explicit PreviewFixture(const QString& host, const char16_t* style = u"12")
        : l(LetterFixture::SaveWith({{0, Letter(u"Dear ,", u"Ann", u"5", style)}})) {
        loader = new PaperPreviewLoader(*l.editor, [e = l.editor.get()] { return e->paperStyle(); },
                                        host, {QStringLiteral(QM_PAPER_PLUGIN)});
        l.editor->paperPreview = loader;
        l.editor->move(100, 100);
    }
    LetterEditor& editor() { return *l.editor; }

    // The preview window; null until the first request loaded the plugin.
    QWidget* window() const { return loader->window(); }
    QString title() const { return window() ? window()->windowTitle() : QString(); }
    template <typename T>
    T* control(const char* name) const {
        return window() ? window()->findChild<T*>(QLatin1String(name)) : nullptr;
    }
    QWebEngineView* webView() const { return control<QWebEngineView>("webView"); }
    QLabel* loadingPicture() const { return control<QLabel>("loadingPicture"); }
    QTimer* busyTimer() const { return control<QTimer>("busyTimer"); }
    QUrl pageAddress(const QString& digits) const {
        QUrl url;
        QMetaObject::invokeMethod(window(), "pageAddress", Q_RETURN_ARG(QUrl, url),
                                  Q_ARG(QString, digits));
        return url;
    }

    void type(const QString& digits) {
        editor().paperStyleEdit->clear();
        editor().paperStyleEdit->setCursorPosition(0);
        QTest::keyClicks(editor().paperStyleEdit, digits);
    }

    // The page's text, once the view has it.
    QString pageText() {
        QString text;
        bool done = false;
        webView()->page()->toPlainText([&](const QString& t) {
            text = t;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, 5000))
            return QStringLiteral("(no answer)");
        return text;
    }

    // Colour in the middle of the view as it is painted.
    QColor middle() const {
        const QImage image = webView()->grab().toImage();
        return image.isNull() ? QColor() : image.pixelColor(image.rect().center());
    }

    LetterFixture l;
    PaperPreviewLoader* loader;  // belongs to the editor
};

bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
}

}  // namespace

class TestPaperStyle : public QObject {
    Q_OBJECT

  private slots:
    void nothingBeforeFirstRequest();
    void loadingPictureThenPage();
    void placementFollowsEditorAtEachShowing();
    void refusedPortLeftToView();
    void noHostLoadsNothing();
    void pageCannotGoElsewhere();
};

void TestPaperStyle::nothingBeforeFirstRequest() {
    PreviewFixture p(QStringLiteral("127.0.0.1:9"), u"99");
    // No plugin, window or web view until a page is asked for: an invalid stored
    // style asks none.
    p.l.open();
    QTest::qWait(200);
    QVERIFY(!p.window());
    p.type(QStringLiteral("07"));
    QTRY_VERIFY(p.window());
    QVERIFY(p.loader->loadError().isEmpty());
    QCOMPARE(p.window()->size(), QSize(268, 228));
    QVERIFY(!p.window()->isVisible());
    QVERIFY(p.busyTimer());
    QCOMPARE(p.busyTimer()->interval(), 500);
    QVERIFY(p.busyTimer()->isActive());
    QCOMPARE(p.pageAddress(QStringLiteral("07")),
             QUrl(QStringLiteral("http://127.0.0.1:9/db/papers/display.php?img=07")));
}

void TestPaperStyle::loadingPictureThenPage() {
    PaperServer server;
    server.slow = QStringLiteral("07");
    PreviewFixture p(server.host());
    LetterEditor& e = p.editor();
    e.show();
    // The browser starts once the editor is up, not while it opens.
    QVERIFY(!p.webView());
    QTRY_VERIFY(p.webView());
    QTest::mouseClick(e.previewButton, Qt::LeftButton);
    QVERIFY(p.window()->isVisible());
    // Chromium's first start can take a while.
    QTRY_COMPARE_WITH_TIMEOUT(p.title(), QStringLiteral("Paper Style #12"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(Near(p.middle(), PageColour(12)), 5000);

    // The slow page: the loading picture in its place within a second.
    p.type(QStringLiteral("07"));
    QElapsedTimer clock;
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(p.title(), QStringLiteral("Loading..."), 1000);
    QVERIFY(p.loadingPicture()->isVisible());
    QVERIFY(!p.webView()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(p.title(), QStringLiteral("Paper Style #07"), 10000);
    QVERIFY(clock.elapsed() >= server.delayMs);
    QVERIFY(!p.loadingPicture()->isVisible());
    QVERIFY(p.webView()->isVisible());
    QCOMPARE(p.webView()->geometry(), QRect(10, 8, 250, 210));
    QTRY_VERIFY_WITH_TIMEOUT(Near(p.middle(), PageColour(7)), 5000);

    // One digit asks for nothing; caption and page stay.
    const int requests = server.paths.size();
    p.type(QStringLiteral("5"));
    QTest::qWait(1100);
    QCOMPARE(server.paths.size(), requests);
    QCOMPARE(p.title(), QStringLiteral("Paper Style #07"));
    QVERIFY(server.paths.contains(QStringLiteral("/db/papers/display.php?img=07")));
    QCOMPARE(p.l.f.prompts.shown.size(), 0);

    // Chromium was started without its own traffic, and without its sandbox only as root.
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    QVERIFY(flags.contains("--disable-background-networking"));
    QCOMPARE(flags.contains("--no-sandbox"), geteuid() == 0);
}

void TestPaperStyle::placementFollowsEditorAtEachShowing() {
    PaperServer server;
    PreviewFixture p(server.host());
    LetterEditor& e = p.editor();
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    e.onPreviewClicked();
    QVERIFY(QTest::qWaitForWindowExposed(p.window()));
    auto beside = [&e] { return QPoint(e.x() + e.frameGeometry().width(), e.y()); };
    QTRY_COMPARE(p.window()->pos(), beside());

    // Moving the editor leaves the preview where it is; ">" only raises it.
    const QPoint was = p.window()->pos();
    e.move(e.pos() + QPoint(40, 30));
    QTest::qWait(100);
    e.onPreviewClicked();
    QCOMPARE(p.window()->pos(), was);

    // Hidden with the editor; shown again beside it, with the page it had.
    e.hide();
    QVERIFY(!p.window()->isVisible());
    e.show();
    QVERIFY(!p.window()->isVisible());
    e.onPreviewClicked();
    QVERIFY(p.window()->isVisible());
    QTRY_COMPARE(p.window()->pos(), beside());
    QTRY_COMPARE_WITH_TIMEOUT(p.title(), QStringLiteral("Paper Style #12"), 20000);
}

void TestPaperStyle::refusedPortLeftToView() {
    quint16 port = 0;
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        port = closed.serverPort();
    }
    PreviewFixture p(QStringLiteral("127.0.0.1:%1").arg(port));
    p.editor().show();
    p.editor().onPreviewClicked();
    QTRY_COMPARE_WITH_TIMEOUT(p.title(), QStringLiteral("Paper Style #12"), 20000);
    QVERIFY(p.webView()->isVisible());
    QVERIFY2(p.pageText().contains(QStringLiteral("ERR_CONNECTION_REFUSED")),
             qPrintable(p.pageText()));
    QCOMPARE(p.l.f.prompts.shown.size(), 0);
}

void TestPaperStyle::noHostLoadsNothing() {
    // Without a host ">" stays disabled and the plugin, with the web engine, is
    // never loaded, whatever the editor shows.
    PreviewFixture p(QString(), u"33");
    p.editor().show();
    QTest::qWait(200);
    QVERIFY(!p.editor().previewButton->isEnabled());
    p.editor().onPreviewClicked();
    QVERIFY(!p.window());
    QCOMPARE(p.l.f.prompts.shown.size(), 0);
}

void TestPaperStyle::pageCannotGoElsewhere() {
    PaperServer server;
    server.extra.insert(QStringLiteral("/file"),
                        "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                        "Content-Disposition: attachment; filename=\"x.bin\"\r\n"
                        "Content-Length: 4\r\nConnection: close\r\n\r\nabcd");
    PreviewFixture p(server.host());
    p.editor().show();
    p.editor().onPreviewClicked();
    QTRY_COMPARE_WITH_TIMEOUT(p.title(), QStringLiteral("Paper Style #12"), 20000);
    QWebEngineView* view = p.webView();
    const QUrl page = view->url();

    QList<QPointer<QWebEngineDownloadRequest>> downloads;
    connect(view->page()->profile(), &QWebEngineProfile::downloadRequested, this,
            [&downloads](QWebEngineDownloadRequest* d) { downloads.append(d); });

    // A link followed, a script navigation, a new window, a download.
    view->page()->runJavaScript(QStringLiteral("document.getElementById('a').click();"));
    view->page()->runJavaScript(QStringLiteral("window.open('/popup');"));
    view->page()->runJavaScript(QStringLiteral("location.href = '/script';"));
    view->page()->runJavaScript(
        QStringLiteral("var d = document.createElement('a'); d.href = '/file';"
                       "d.download = 'x.bin'; document.body.appendChild(d); d.click();"));
    QTest::qWait(1500);

    QCOMPARE(view->url(), page);
    for (const char* path : {"/elsewhere", "/popup", "/script"})
        QVERIFY2(!server.paths.contains(QLatin1String(path)), path);
    for (const auto& d : downloads)
        QVERIFY(!d || d->state() == QWebEngineDownloadRequest::DownloadCancelled);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(windows.begin(), windows.end(),
                         [](QWidget* w) { return qobject_cast<QWebEngineView*>(w); }));
    QCOMPARE(p.l.f.prompts.shown.size(), 0);
}

QTEST_MAIN(TestPaperStyle)
#include "tst_paperstyle.moc"
