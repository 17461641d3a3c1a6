#pragma once

// The paper style preview: a web view showing the paper-image service's page for
// the paper style in the letter editor, with a loading picture in its place while a
// page loads.

#include <QString>
#include <QUrl>
#include <QWidget>

#include "letteredit.h"

class QLabel;
class QTimer;
class QWebEngineProfile;
class QWebEngineView;

class TForm11 : public QWidget, public PaperPreview {
    Q_OBJECT
  public:
    // `paperHost`: host and optional port of the paper-image service; empty when
    // this build has none. The window belongs to the letter editor.
    TForm11(TForm9& editor, const QString& paperHost);
    ~TForm11() override;

    // The page of paper style `digits`; empty when no service is set or the host
    // does not make an address.
    QUrl PageAddress(const QString& digits) const;

    // A page is loading in the view.
    bool Busy() const { return busy_; }

    // PaperPreview.
    void ShowPreview() override;
    void HidePreview() override;
    void LoadPaperStyle(const QString& digits) override;

    // Controls. The web view is made just after the first page request: Chromium's
    // start-up and memory are paid only by a user who opens the letters.
    QWebEngineView* WebBrowser1 = nullptr;
    QLabel* Image1;
    QTimer* Timer1;

    // Handlers. FormShow places the window; it runs as the window is shown.
    void FormShow();
    void Timer1Timer();

  private:
    void createBrowser();
    void loadPending();

    TForm9& editor_;
    QString host_;
    QWebEngineProfile* profile_ = nullptr;
    bool busy_ = false;
    bool creationQueued_ = false;
    QString pending_;  // paper style of the last request
};
