#include "windows/paperstylepreview.h"

#include <unistd.h>

#include <QAuthenticator>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "widgets/windowlook.h"

// Qt WebEngine's own set-up of the GL context its pages are drawn through, shared
// with the application's. A program that links the web engine has it run as its
// QApplication is made; from a plugin, loaded later, it must be called before the
// first profile. It is exported by Qt WebEngine Core but declared only in its
// private header, which distributions do not ship; it does nothing the second
// time (as in a test program that links the web engine). The build checks that
// it is there and the package depends on exactly that Qt WebEngine; a plugin
// run against another one fails to load, and the loader says "Qt version
// mismatch". The supported Qt::AA_ShareOpenGLContexts would make the GL
// context at every start of the program, not only when a preview is opened.
namespace QtWebEngineCore {
void initialize();
}

namespace {

constexpr int kClientWidth = 268;
constexpr int kClientHeight = 228;
constexpr QRect kViewPlace(10, 8, 250, 210);

// Shown when this build names no paper-image service.
const QString kNotConfiguredPage = QStringLiteral(
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Paper Style</title></head>"
    "<body style=\"margin:0;background:#fff;color:#444;font:12px sans-serif\">"
    "<div style=\"padding:70px 16px 0;text-align:center\">"
    "<p>%1</p>"
    "<p>%2</p>"
    "</div></body></html>");

// Chromium reads its switches once, when the first profile starts it. The plugin
// is loaded long after the program started, but before that first profile: the
// switches are still read.
void PrepareChromium() {
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    QtWebEngineCore::initialize();
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // The view only ever shows the paper pages: no update, metrics or other
    // traffic of the browser's own.
    flags += " --disable-background-networking";
    // Chromium refuses to start as root with its sandbox on.
    if (geteuid() == 0)
        flags += " --no-sandbox";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}

// A page that is only looked at: it goes nowhere but where the window sends it,
// opens no windows or dialogs and asks the user for nothing.
class PaperPage : public QWebEnginePage {
  public:
    PaperPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {
        connect(this, &QWebEnginePage::featurePermissionRequested, this,
                [this](const QUrl& origin, Feature feature) {
                    setFeaturePermission(origin, feature, PermissionDeniedByUser);
                });
        connect(this, &QWebEnginePage::authenticationRequired, this,
                [](const QUrl&, QAuthenticator* auth) { *auth = QAuthenticator(); });
        connect(
            this, &QWebEnginePage::proxyAuthenticationRequired, this,
            [](const QUrl&, QAuthenticator* auth, const QString&) { *auth = QAuthenticator(); });
        connect(this, &QWebEnginePage::fullScreenRequested, this,
                [](QWebEngineFullScreenRequest request) { request.reject(); });
    }

    // The next main-frame load the window itself starts.
    void expect(const QUrl& url) { expected_ = url; }

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (!isMainFrame)
            return false;
        switch (type) {
            case NavigationTypeTyped:
                // Only what load() or setHtml() was just given.
                if (expected_.isEmpty())
                    return false;
                if (expected_.scheme() == QLatin1String("data"))
                    return url.scheme() == QLatin1String("data");
                return url == expected_;
            case NavigationTypeRedirect:
                // The service may redirect within itself.
                return !expected_.isEmpty() && expected_.scheme() != QLatin1String("data") &&
                       url.scheme() == expected_.scheme() && url.host() == expected_.host() &&
                       url.port() == expected_.port();
            default:
                // Links, forms, history, reloads and scripts take the view nowhere.
                return false;
        }
    }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override {
        return {};
    }
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override {
        return false;
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}

  private:
    QUrl expected_;
};

}  // namespace

PaperStylePreview::PaperStylePreview(QWidget& editor, std::function<QString()> chosenStyle,
                                     const QString& paperHost)
    : QWidget(&editor, kToolWindowFlags),
      editor_(editor),
      chosenStyle_(std::move(chosenStyle)),
      host_(paperHost.trimmed()) {
    setWindowTitle(tr("Paper Style"));
    QFont font(editor.font());
    font.setPixelSize(11);
    setFont(font);
    SetFixedWhiteFace(*this, kClientWidth, kClientHeight);

    loadingPicture = new QLabel(this);
    loadingPicture->setObjectName(QStringLiteral("loadingPicture"));
    loadingPicture->setGeometry(kViewPlace);
    loadingPicture->setAlignment(Qt::AlignCenter);
    loadingPicture->setPixmap(
        QPixmap(QStringLiteral(":/pictures/loading.png"))
            .scaled(kViewPlace.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    loadingPicture->hide();

    busyTimer = new QTimer(this);
    busyTimer->setObjectName(QStringLiteral("busyTimer"));
    busyTimer->setInterval(500);
    connect(busyTimer, &QTimer::timeout, this, &PaperStylePreview::onBusyTimer);
    busyTimer->start();
}

PaperStylePreview::~PaperStylePreview() {
    // A page must go before its profile.
    delete webView;
    webView = nullptr;
    delete profile_;
}

QUrl PaperStylePreview::pageAddress(const QString& digits) const {
    if (host_.isEmpty())
        return {};
    const QUrl url(QStringLiteral("http://%1/db/papers/display.php?img=%2").arg(host_, digits),
                   QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        url.path() != QLatin1String("/db/papers/display.php"))
        return {};
    return url;
}

void PaperStylePreview::createBrowser() {
    PrepareChromium();
    // Off the record: nothing of the pages is kept on disk.
    profile_ = new QWebEngineProfile(this);
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile_->setSpellCheckEnabled(false);
    connect(profile_, &QWebEngineProfile::downloadRequested, this,
            [](QWebEngineDownloadRequest* download) { download->cancel(); });

    webView = new QWebEngineView(this);
    webView->setObjectName(QStringLiteral("webView"));
    auto* page = new PaperPage(profile_, webView);
    QWebEngineSettings* settings = page->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    settings->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    settings->setAttribute(QWebEngineSettings::AllowWindowActivationFromJavaScript, false);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    settings->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    webView->setPage(page);
    webView->setContextMenuPolicy(Qt::NoContextMenu);
    webView->setAcceptDrops(false);
    webView->setGeometry(kViewPlace);
    connect(webView, &QWebEngineView::loadStarted, this, [this] { busy_ = true; });
    connect(webView, &QWebEngineView::loadFinished, this, [this] { busy_ = false; });
}

void PaperStylePreview::loadPaperStyle(const QString& digits) {
    busy_ = true;
    pending_ = digits;
    if (webView) {
        loadPending();
        return;
    }
    // The first request comes as the letter editor opens: let it show first, then
    // start the browser.
    if (!creationQueued_) {
        creationQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            createBrowser();
            loadPending();
        });
    }
}

void PaperStylePreview::loadPending() {
    auto* page = static_cast<PaperPage*>(webView->page());
    busy_ = true;
    const QUrl url = pageAddress(pending_);
    if (url.isEmpty()) {
        page->expect(QUrl(QStringLiteral("data:")));
        page->setHtml(kNotConfiguredPage.arg(
            tr("Paper style %1").arg(pending_).toHtmlEscaped(),
            tr("Paper style previews are not configured in this build of Quiltmark.")
                .toHtmlEscaped()));
        return;
    }
    page->expect(url);
    page->load(url);
}

void PaperStylePreview::showPreview() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // Placed before it is shown: a window that is already on its way to the
    // screen would be placed by its client area, not its frame.
    placeBesideEditor();
    show();
}

void PaperStylePreview::hidePreview() {
    hide();
}

void PaperStylePreview::placeBesideEditor() {
    // Just right of the letter editor, tops level.
    move(editor_.x() + editor_.frameGeometry().width(), editor_.y());
}

void PaperStylePreview::onBusyTimer() {
    if (busy()) {
        loadingPicture->show();
        setWindowTitle(tr("Loading..."));
        if (webView) {
            webView->hide();
            webView->move(kViewPlace.left(), y() + frameGeometry().height() + 10);
        }
        return;
    }
    if (const QString style = chosenStyle_(); !style.isEmpty())
        setWindowTitle(tr("Paper Style #%1").arg(style));
    if (webView) {
        webView->move(kViewPlace.topLeft());
        webView->show();
    }
    loadingPicture->hide();
}
