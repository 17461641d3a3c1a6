/*
 * Reads an update number from a web page and, when it exceeds the built-in one and the user
 * agrees, downloads an archive. The calls look synchronous: wait() runs a nested event loop while
 * a readyRead handler collects the body, and the reply is judged only after that loop ends. Get()
 * reports failure by throwing, whereas Download() reduces it to false. UpdateCheck() returns true
 * to let start-up go on, and false once a download was tried, successful or not.
 */
#include "app/updatecheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/prompts.h"
#include "pictureio/filenames.h"
#include "save/errors.h"
#include "save/fileio.h"
#include "save/strtoint.h"

namespace {

const QString kUpdatePage = QStringLiteral("/updates.html");
const QString kInstallerArchive = QStringLiteral("/files/qmkinstaller.rar");
const QString kInstallerFile = QStringLiteral("installer.rar");

// Deletes the reply at once when Get() or fetchInto() is left, also by an exception. This ends the
// readyRead connection, whose handler refers to local variables of that call.
struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const { delete reply; }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, ReplyDeleter>;

[[noreturn]] void Fail(const QString& text) {
    throw qm::Error(text.toStdString());
}

// Whole seconds are shown without a fraction: 30000 gives "30", 1500 gives "1.5".
QString Seconds(int ms) {
    return ms % 1000 == 0 ? QString::number(ms / 1000) : QString::number(ms / 1000.0);
}

// Gives 0 when no HTTP status arrived, as an invalid QVariant converts to 0. ReplyFailure() relies
// on this to tell a missing answer from a broken one.
int StatusOf(const QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

QString StatusText(const QNetworkReply* reply) {
    const QString reason =
        reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
    const QString code = QString::number(StatusOf(reply));
    return reason.isEmpty() ? code : code + QLatin1Char(' ') + reason;
}

// False when the answer announced a longer body than the `received` bytes: the
// connection was closed before the end.
bool Complete(const QNetworkReply* reply, qint64 received) {
    // Without a Content-Length there is nothing to compare, and the body counts as complete. The
    // comparison needs the "identity" encoding both requests ask for, because an unpacked body
    // would differ from the announced length.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    return !length.isValid() || length.toLongLong() == received;
}

QString CutShort(const QString& server) {
    return QCoreApplication::translate("UpdateCheck",
                                       "%1 closed the connection before its answer was complete")
        .arg(server);
}

// Why a finished reply failed, in words for the user, or empty if it did not.
QString ReplyFailure(const QNetworkReply* reply, const QString& server) {
    // The status comes first because Qt also sets an error for 4xx and 5xx answers; this way the
    // user sees the server's own words, such as "404 Not Found".
    const int status = StatusOf(reply);
    if (status >= 400)
        return QCoreApplication::translate("UpdateCheck", "%1 answered with the error \"%2\"")
            .arg(server, StatusText(reply));
    switch (reply->error()) {
        case QNetworkReply::NoError:
            return {};
        case QNetworkReply::ConnectionRefusedError:
            return QCoreApplication::translate("UpdateCheck", "connection refused by %1")
                .arg(server);
        case QNetworkReply::HostNotFoundError:
            return QCoreApplication::translate("UpdateCheck", "the server %1 was not found")
                .arg(server);
        case QNetworkReply::RemoteHostClosedError:
            // A nonzero status means the headers had arrived, so the connection broke during the
            // body.
            return status != 0 ? CutShort(server)
                               : QCoreApplication::translate(
                                     "UpdateCheck", "%1 closed the connection without answering")
                                     .arg(server);
        case QNetworkReply::TimeoutError:
            return QCoreApplication::translate("UpdateCheck", "%1 did not answer in time")
                .arg(server);
        case QNetworkReply::ProtocolFailure:
        case QNetworkReply::ProtocolUnknownError:
        case QNetworkReply::ProtocolInvalidOperationError:
            return QCoreApplication::translate("UpdateCheck",
                                               "%1 sent an answer that is not valid HTTP")
                .arg(server);
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::UnknownNetworkError:
            return QCoreApplication::translate("UpdateCheck", "no network connection to %1 (%2)")
                .arg(server, reply->errorString());
        default:
            return QStringLiteral("%1: %2").arg(server, reply->errorString());
    }
}

// A body for an error text: quoted, line breaks and other control characters
// shown as escapes, cut after a few dozen characters.
QString Quoted(const QByteArray& body) {
    // The limit counts bytes of the body, not characters shown: one control byte such as 0x01
    // becomes the four characters \x01.
    constexpr qsizetype kShown = 40;
    QString text;
    for (qsizetype i = 0; i < body.size() && i < kShown; ++i) {
        // Unsigned, so that bytes from 0x80 up compare as large values and not as negative ones.
        // They are escaped too, so no text encoding has to be assumed.
        const auto c = static_cast<unsigned char>(body[i]);
        if (c == '\r')
            text += QStringLiteral("\\r");
        else if (c == '\n')
            text += QStringLiteral("\\n");
        else if (c == '\t')
            text += QStringLiteral("\\t");
        else if (c < 0x20 || c >= 0x7F)
            text += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
        else
            text += QLatin1Char(static_cast<char>(c));
    }
    if (body.size() > kShown)
        text += QStringLiteral("...");
    return QLatin1Char('"') + text + QLatin1Char('"');
}

using qmpic::ToPath;

}  // namespace

// -------------------------------------------------------------------- WebClient

WebClient::WebClient(const QString& host, WebTimeouts timeouts, QObject* parent)
    : QObject(parent),
      host_(host.trimmed()),
      timeouts_(timeouts),
      manager_(new QNetworkAccessManager(this)) {
    base_.setScheme(QStringLiteral("http"));
    // Set as an authority, not as a host, so that the text may carry a port, as in "example:8080".
    base_.setAuthority(host_, QUrl::StrictMode);
    // An empty base_ marks an unusable host. The constructor does not throw for it; Get() and
    // Download() test the mark before they send anything.
    if (!base_.isValid() || base_.host().isEmpty() || !base_.userInfo().isEmpty())
        base_ = QUrl();
    // Requests go straight to the server, whatever proxy the application or system has set. The
    // manager owns the cookie jar, which keeps its cookies in memory only.
    manager_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    manager_->setCookieJar(new QNetworkCookieJar(manager_));
}

WebClient::~WebClient() = default;

QString WebClient::hostAndPort() const {
    if (!base_.isValid())
        return host_;
    // QUrl::host() returns an IPv6 address without brackets. They are put back so that the port
    // stays distinct: "::1" becomes "[::1]:80".
    QString name = base_.host();
    if (name.contains(QLatin1Char(':')))  // an IPv6 address
        name = QLatin1Char('[') + name + QLatin1Char(']');
    return name + QLatin1Char(':') + QString::number(base_.port(80));
}

QUrl WebClient::url(const QString& path) const {
    // As base_ has an authority, `path` must begin with a slash, or the URL becomes invalid.
    QUrl url = base_;
    url.setPath(path);
    return url;
}

// True means the reply finished, even with an error, so callers must still examine it. False means
// the time ran out and the reply was aborted. `ms` limits the whole wait and does not start again
// when data arrives.
bool WebClient::wait(QNetworkReply* reply, int ms) {
    if (reply->isFinished())
        return true;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool expired = false;
    // The flag is what tells a timeout from any other end, since abort() makes the reply emit
    // finished() as well, and that quits the loop.
    connect(&deadline, &QTimer::timeout, &loop, [&] {
        expired = true;
        reply->abort();
    });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(ms);
    // Entering the loop after finished() was emitted would leave it waiting for a signal that has
    // passed. User input is held back so that clicks and keys cannot start other work meanwhile;
    // timers, painting and network events still run.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return !expired;
}

QByteArray WebClient::Get(const QString& path) {
    if (!base_.isValid())
        Fail(QCoreApplication::translate(
                 "UpdateCheck",
                 "the update server \"%1\" built into this program is not a valid "
                 "host name")
                 .arg(host_));
    const QString server = hostAndPort();

    QNetworkRequest request(url(path));
    request.setRawHeader("Accept", "text/html, */*");
    // Bodies as sent, so that their length can be checked against the announced one.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    // A redirect is returned as the answer instead of being followed, so that the status test
    // further down can report it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);

    const ReplyPtr reply(manager_->get(request));
    QByteArray body;
    bool tooLarge = false;
    auto take = [&] {
        // Asks for at most one byte beyond the limit, which is enough to prove the body too large
        // without buffering the rest. Once that byte is in, the next call asks for 0 bytes, never
        // a negative number.
        body += reply->read(kMaxUpdatePageSize + 1 - body.size());
        // A missing header reads as 0 and does not trip the limit; an announced size above it ends
        // the transfer before the body has arrived.
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (body.size() > kMaxUpdatePageSize || announced > kMaxUpdatePageSize) {
            tooLarge = true;
            reply->abort();
        }
    };
    connect(reply.get(), &QNetworkReply::readyRead, this, take);
    const bool answered = wait(reply.get(), timeouts_.pageMs);
    // Collects what is still buffered after the last readyRead. An aborted reply is left alone, as
    // its body is no longer used.
    if (answered && !tooLarge && reply->bytesAvailable() > 0)
        take();
    // The timeout and the size limit are tested before ReplyFailure(), because both abort the
    // reply and would otherwise be reported as a cancelled operation.
    if (!answered)
        Fail(QCoreApplication::translate("UpdateCheck", "%1 did not answer within %2 seconds")
                 .arg(server, Seconds(timeouts_.pageMs)));
    if (tooLarge)
        Fail(QCoreApplication::translate(
                 "UpdateCheck",
                 "the answer from %1 is larger than %2 bytes, too large for an "
                 "update number")
                 .arg(server)
                 .arg(kMaxUpdatePageSize));
    if (const QString failure = ReplyFailure(reply.get(), server); !failure.isEmpty())
        Fail(failure);
    // ReplyFailure() has already dealt with 400 and above, so this catches 300 to 399.
    if (StatusOf(reply.get()) >= 300)
        Fail(QCoreApplication::translate("UpdateCheck",
                                         "%1 sent a redirect (\"%2\") instead of the update number")
                 .arg(server, StatusText(reply.get())));
    if (!Complete(reply.get(), body.size()))
        Fail(CutShort(server));
    return body;
}

bool WebClient::Download(const QString& path, const QString& target) {
    if (!base_.isValid())
        return false;
    try {
        // An exception out of fetchInto() is what tells ReplaceFileAtomically() that the new
        // content is not usable. The reason is dropped below; the caller learns only that it
        // failed.
        qm::ReplaceFileAtomically(ToPath(target), [&](int fd) { fetchInto(path, fd, target); });
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void WebClient::fetchInto(const QString& path, int fd, const QString& target) {
    const QString server = hostAndPort();
    QNetworkRequest request(url(path));
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Accept-Encoding", "identity");
    // This limit is for a transfer in which no bytes move; the wait() below limits the whole
    // download, however steadily it runs.
    request.setTransferTimeout(timeouts_.downloadIdleMs);

    const ReplyPtr reply(manager_->get(request));
    std::uint64_t written = 0;
    QString writeFailure;
    auto take = [&] {
        // Only the body of a successful answer goes into the file.
        if (!writeFailure.isEmpty() || StatusOf(reply.get()) / 100 != 2) {
            // Unwanted bytes are still read, so that they do not pile up in the reply. Dividing by
            // 100 accepts 200 to 299; a missing status gives 0 and is refused.
            reply->readAll();
            return;
        }
        const QByteArray chunk = reply->readAll();
        // Tested before writing, so the file does not grow past the limit; the chunk that would
        // cross it is dropped whole.
        if (written + static_cast<std::uint64_t>(chunk.size()) >
            static_cast<std::uint64_t>(kMaxInstallerSize)) {
            writeFailure =
                QCoreApplication::translate("UpdateCheck", "the download is larger than %1 bytes")
                    .arg(kMaxInstallerSize);
            reply->abort();
            return;
        }
        try {
            // `written` is also the file offset: chunks of 1000 and 500 bytes go to offsets 0 and
            // 1000. It advances only after a write succeeds.
            qm::WriteExactAt(fd, written,
                             {reinterpret_cast<const std::uint8_t*>(chunk.constData()),
                              static_cast<std::size_t>(chunk.size())},
                             ToPath(target));
            written += static_cast<std::uint64_t>(chunk.size());
        } catch (const std::exception& e) {
            // Nothing may unwind through the event loop; the failure is thrown below.
            writeFailure = QString::fromUtf8(e.what());
            reply->abort();
        }
    };
    connect(reply.get(), &QNetworkReply::readyRead, this, take);
    if (!wait(reply.get(), timeouts_.downloadTotalMs))
        Fail(QCoreApplication::translate("UpdateCheck",
                                         "%1 did not complete the download within %2 seconds")
                 .arg(server, Seconds(timeouts_.downloadTotalMs)));
    if (reply->bytesAvailable() > 0)
        take();
    // Comes before ReplyFailure(), which would see only the cancellation that abort() caused and
    // hide the real reason.
    if (!writeFailure.isEmpty())
        Fail(writeFailure);
    if (const QString failure = ReplyFailure(reply.get(), server); !failure.isEmpty())
        Fail(failure);
    // Catches answers without a Qt error that are still no success, such as a redirect that was
    // not followed.
    if (StatusOf(reply.get()) / 100 != 2)
        Fail(QCoreApplication::translate("UpdateCheck", "%1 answered \"%2\"")
                 .arg(server, StatusText(reply.get())));
    // Seen with a server that closes early: no error, but not all the bytes it announced.
    if (!Complete(reply.get(), static_cast<qint64>(written)))
        Fail(CutShort(server));
    // An empty answer would otherwise replace an installer with an empty file and
    // be announced as downloaded.
    if (written == 0)
        Fail(QCoreApplication::translate("UpdateCheck", "%1 sent an empty file").arg(server));
}

// ------------------------------------------------------------------ the check

bool UpdateCheck(const StartupContext& context, WebClient& web) {
    QByteArray body;
    try {
        body = web.Get(kUpdatePage);
    } catch (const qm::Error& e) {
        // Puts the context in front of the reason and throws the same type again; other exceptions
        // pass through unchanged.
        throw qm::Error(
            QCoreApplication::translate("UpdateCheck", "Could not check for updates: %1")
                .arg(QString::fromUtf8(e.what()))
                .toStdString());
    }
    // The view carries its length, so a zero byte in the body does not end the text early.
    const std::optional<std::int32_t> number =
        qm::TryStrToInt(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    if (!number)
        Fail(body.isEmpty()
                 ? QCoreApplication::translate(
                       "UpdateCheck", "Could not check for updates: the update page of %1 is empty")
                       .arg(web.hostAndPort())
                 : QCoreApplication::translate(
                       "UpdateCheck",
                       "Could not check for updates: the update page of %1 does not "
                       "hold an update number, but %2")
                       .arg(web.hostAndPort(), Quoted(body)));
    // An equal number also counts as up to date: with a built-in 5, the answers 4 and 5 go on and
    // 6 asks.
    if (*number <= kUpdateNumber)
        return true;

    Prompts& prompts = context.prompts;
    // Declining is no failure; start-up goes on with the present program.
    if (!prompts.ask(context.window, QCoreApplication::translate(
                                         "UpdateCheck", "New update available! Download now?")))
        return true;
    const QString target = QDir(context.downloadFolder).absoluteFilePath(kInstallerFile);
    if (web.Download(kInstallerArchive, target))
        prompts.message(context.window, QCoreApplication::translate(
                                            "UpdateCheck", "New update downloaded as \r\n%1")
                                            .arg(QDir::toNativeSeparators(target)));
    else
        prompts.message(context.window,
                        QCoreApplication::translate("UpdateCheck", "Couldn't Download File!"));
    // Calling an empty std::function would throw, hence the test. The end is requested after a
    // failed download too.
    if (context.requestEnd)
        context.requestEnd();
    return false;
}

// A blank host yields an empty step, which must be tested before it is called. Otherwise the
// client has no QObject parent and lives as long as some copy of the step holds it.
StartupStep DirectUpdateCheckStep(const QString& host, WebTimeouts timeouts) {
    if (host.trimmed().isEmpty())
        return {};
    // Shared: the start-up hook is copied along with the window's settings.
    auto web = std::make_shared<WebClient>(host, timeouts);
    return [web](const StartupContext& context) { return UpdateCheck(context, *web); };
}
