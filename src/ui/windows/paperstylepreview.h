#pragma once

// The paper style preview: a web view showing the paper-image service's page for
// the paper style in the letter editor, with a loading picture in its place while a
// page loads. It lives in the plugin (paperpreviewfactory.h) that the program loads
// on the first page request; tests reach its controls by object name.

#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "windows/paperpreview.h"

class QLabel;
class QTimer;
class QWebEngineProfile;
class QWebEngineView;

class PaperStylePreview : public QWidget, public PaperPreview {
    Q_OBJECT
  public:
    // `paperHost`: host and optional port of the paper-image service; empty when
    // this build has none. The window belongs to the letter editor `editor`;
    // `chosenStyle` gives the two digits of the style chosen there, or nothing
    // while the choice is not a valid style.
    PaperStylePreview(QWidget& editor, std::function<QString()> chosenStyle,
                      const QString& paperHost);
    ~PaperStylePreview() override;

    // The page of paper style `digits`; empty when no service is set or the host
    // does not make an address.
    Q_INVOKABLE QUrl pageAddress(const QString& digits) const;

    // A page is loading in the view.
    bool busy() const { return busy_; }

    // PaperPreview.
    void showPreview() override;
    void hidePreview() override;
    void loadPaperStyle(const QString& digits) override;

    // Controls. The web view is made just after the first page request: Chromium's
    // start-up and memory are paid only by a user who opens the letters.
    QWebEngineView* webView = nullptr;
    QLabel* loadingPicture;
    QTimer* busyTimer;

    // Handlers. placeBesideEditor places the window; it runs as the window is shown.
    void placeBesideEditor();
    void onBusyTimer();

  private:
    void createBrowser();
    void loadPending();

    QWidget& editor_;
    std::function<QString()> chosenStyle_;
    QString host_;
    QWebEngineProfile* profile_ = nullptr;
    bool busy_ = false;
    bool creationQueued_ = false;
    QString pending_;  // paper style of the last request
};
