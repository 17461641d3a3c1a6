#pragma once

// The update check at start-up: the main window's HTTP client asks the update
// host for the number of the latest update and, if the user wants it, downloads
// the installer archive beside the program. This is the program's one use of Qt
// Network: it is built into the plugin updatecheck.so, which start-up loads
// (updatecheckstep.h, through the interface updatecheckfactory.h), and into the tests, which call
// it directly.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

#include "app/startup.h"
#include "app/updatecheckfactory.h"

class QNetworkAccessManager;
class QNetworkReply;

// This build's update number: an update page showing a greater one offers the download.
inline constexpr int kUpdateNumber = 5;

// The update page holds a number and nothing else; a larger answer is refused.
inline constexpr qint64 kMaxUpdatePageSize = 4 * 1024;
// No installer comes near this; a larger download is refused.
inline constexpr qint64 kMaxInstallerSize = 512 * 1024 * 1024;

// Plain-HTTP client for the update host, given as "name" or "name:port" (port 80
// when none is given). Requests are sent as HTTP/1.1, directly (never through a
// proxy), and wait for their answer in a local event loop that takes no user input.
class WebClient : public QObject {
    Q_OBJECT
  public:
    explicit WebClient(const QString& host, WebTimeouts timeouts = {}, QObject* parent = nullptr);
    ~WebClient() override;

    // "name:port", as messages name the server.
    QString hostAndPort() const;

    // GETs `path` with Accept "text/html, */*" and User-Agent "Mozilla/3.0
    // (compatible; Indy Library)", accepting cookies and not following redirects.
    // Returns the body. Throws qm::Error saying why there is none: the host not
    // valid, not found or not answering, an error status, a redirect, a body above
    // kMaxUpdatePageSize, or no complete answer within the page time-out.
    QByteArray Get(const QString& path);

    // Fetches `path` (following redirects) into the file `target`, which is
    // replaced only once the whole download is on disk: a failed or cut download
    // leaves an existing `target` as it was. False if it failed for any reason.
    bool Download(const QString& path, const QString& target);

  private:
    QUrl url(const QString& path) const;
    // Waits for `reply` to finish; false when `ms` ran out first (the reply is then aborted).
    bool wait(QNetworkReply* reply, int ms);
    void fetchInto(const QString& path, int fd, const QString& target);

    QString host_;
    QUrl base_;  // scheme and authority only; invalid if the host is not usable
    WebTimeouts timeouts_;
    QNetworkAccessManager* manager_;
};

// The update check: GETs "/updates.html" with `web`, reads its body as an integer
// and, when it is above kUpdateNumber, asks "New update available! Download now?".
// Returns true when start-up goes on (no newer update, or declined). After Yes it
// downloads "/files/qmkinstaller.rar" to "installer.rar" in the context's download
// folder, says where it is or "Couldn't Download File!", asks for the end of the
// program and returns false. A failed page request or a body that is not an
// integer throws qm::Error ("Could not check for updates: ...").
bool UpdateCheck(const StartupContext& context, WebClient& web);

// The update check against `host` as a start-up step, made here: what the plugin
// gives UpdateCheckStep. An empty host gives no step.
StartupStep DirectUpdateCheckStep(const QString& host, WebTimeouts timeouts = {});
