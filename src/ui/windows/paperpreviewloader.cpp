/*
 * Puts off making the paper style preview until it is first asked for, then passes each call on to
 * it. A style request arriving before the window exists is kept in `pending_` and served from the
 * event loop, or by `showPreview()` if that comes sooner. Both go through `makeWindow()`, which
 * falls back to a window showing the load error, so `preview_` is set once it returns. `window_`
 * is the test for whether `preview_` may be used.
 */
#include "windows/paperpreviewloader.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "app/plugins.h"
#include "widgets/windowlook.h"
#include "windows/paperpreviewfactory.h"

namespace {

// Stands in for the preview when its plugin cannot be loaded: the same window,
// with the reason in place of the page.
class MissingPaperPreview : public QWidget, public PaperPreview {
  public:
    MissingPaperPreview(QWidget& editor, const QString& reason)
        : QWidget(&editor, kToolWindowFlags), editor_(editor) {
        setWindowTitle(PaperPreviewLoader::tr("Paper Style"));
        QFont font(editor.font());
        font.setPixelSize(11);
        setFont(font);
        SetFixedWhiteFace(*this, 268, 228);
        auto* message = new QLabel(this);
        message->setObjectName(QStringLiteral("missingMessage"));
        message->setGeometry(10, 8, 250, 210);
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignCenter);
        // The reason is the loader's text, so it is shown literally; otherwise Qt could take
        // markup-like characters in it for rich text.
        message->setTextFormat(Qt::PlainText);
        message->setTextInteractionFlags(Qt::TextSelectableByMouse);
        message->setText(
            PaperPreviewLoader::tr("The paper style preview cannot be shown: this installation of "
                                   "Quiltmark is missing a part of it.\n\n%1\n\nInstalling "
                                   "Quiltmark again should restore it.")
                .arg(reason));
    }

    void showPreview() override {
        if (isVisible()) {
            raise();
            activateWindow();
            return;
        }
        // Placed only when it was hidden, so a visible window stays where the user moved it. An
        // editor at x = 100 with a frame 400 wide puts it at x = 500.
        move(editor_.x() + editor_.frameGeometry().width(), editor_.y());
        show();
    }
    void hidePreview() override { hide(); }
    void loadPaperStyle(const QString&) override {}

  private:
    QWidget& editor_;
};

}  // namespace

PaperPreviewLoader::PaperPreviewLoader(QWidget& editor, std::function<QString()> chosenStyle,
                                       const QString& paperHost, QStringList pluginFiles)
    : QObject(&editor),
      editor_(editor),
      chosenStyle_(std::move(chosenStyle)),
      host_(paperHost),
      pluginFiles_(std::move(pluginFiles)) {}

QStringList PaperPreviewLoader::PluginFilesFor(const QString& programFolder) {
#ifdef QM_PAPER_PLUGIN_NAME
    // The `::` is needed: inside this member the plain name finds the member itself, which takes
    // one argument.
    return ::PluginFilesFor(programFolder, QStringLiteral(QM_PAPER_PLUGIN_NAME));
#else
    Q_UNUSED(programFolder);
    return {};
#endif
}

void PaperPreviewLoader::makeWindow() {
    if (window_)
        return;
    // Never unloaded: the web engine cannot be started twice in one process.
    if (auto* factory = LoadPlugin<PaperPreviewFactory>(
            pluginFiles_, QCoreApplication::translate("Plugins", "the paper style preview"),
            error_)) {
        const PaperPreviewWindow made = factory->createPreview(editor_, chosenStyle_, host_);
        window_ = made.window;
        preview_ = made.preview;
        return;
    }
    // The plugin needs the very Qt WebEngine it was built against (see
    // paperstylepreview.cpp); another one lacks the function it calls.
    if (error_.contains(QLatin1String("_ZN15QtWebEngineCore10initializeEv")))
        //: %1 the loader's own message, in English.
        error_ = tr("Qt version mismatch: %1").arg(error_);
    qWarning("quiltmark: no paper style preview: %s", qPrintable(error_));
    auto* missing = new MissingPaperPreview(editor_, error_);
    window_ = missing;
    preview_ = missing;
}

QString PaperPreviewLoader::unavailableReason() const {
    // The missing plugin is reported before the missing host; a host of blanks counts as none.
    if (pluginFiles_.isEmpty())
        return tr("The paper style preview is not part of this build.");
    if (host_.trimmed().isEmpty())
        return tr(
            "Paper style previews are not configured in this build of Quiltmark: it was "
            "built without the host of a paper-image service.");
    return {};
}

void PaperPreviewLoader::loadPaperStyle(const QString& digits) {
    if (!unavailableReason().isEmpty())
        return;
    if (window_) {
        preview_->loadPaperStyle(digits);
        return;
    }
    // Only the latest style is kept: "05" followed by "12" before the timer fires loads just "12".
    pending_ = digits;
    // The first request comes as the letter editor opens: let it show first, then
    // load the plugin and the web engine with it.
    if (!loadQueued_) {
        loadQueued_ = true;
        // `this` as context drops the call if the loader is deleted first. A window found here was
        // made by `showPreview()`, which has already loaded the pending style.
        QTimer::singleShot(0, this, [this] {
            if (window_)
                return;
            makeWindow();
            preview_->loadPaperStyle(pending_);
        });
    }
}

void PaperPreviewLoader::showPreview() {
    if (!unavailableReason().isEmpty())
        return;
    if (!window_) {
        makeWindow();
        // Empty when the preview is shown before any style was requested.
        if (!pending_.isEmpty())
            preview_->loadPaperStyle(pending_);
    }
    preview_->showPreview();
}

void PaperPreviewLoader::hidePreview() {
    // Hiding never makes the window, so it cannot cause the plugin to load.
    if (window_)
        preview_->hidePreview();
}
