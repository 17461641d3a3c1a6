// Start-up up to the save-open dialog, from the start of the process: once with
// no update host (no check) and once with the update check against a loopback
// server answering "5". Each iteration starts this program again as a child that
// builds the main window exactly as the program entry does and exits the moment
// the dialog is asked for; it reports the time since its parent started it.
// Both run in one program, which ends by printing the time the check adds.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/prompts.h"
#include "app/savedocument.h"
#include "app/selection.h"
#include "app/updatecheck.h"
#include "synthsave.h"
#include "windows/mainwindow.h"

namespace {

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);  // one clock for all processes
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// The child: `--child HOST START_NS` (HOST "-" for none).
int RunChild(int argc, char** argv) {
    const QString host = QString::fromLocal8Bit(argv[2]);
    const long long started = std::atoll(argv[3]);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quiltmark"));
    qmtest::TempDir folder;
    ScriptedPrompts prompts;
    long long checkNs = 0;
    prompts.onShow = [started, &checkNs](const ScriptedPrompts::Shown& shown) {
        if (shown.kind != ScriptedPrompts::Kind::OpenDialog)
            return;
        std::printf("%lld %lld\n", MonotonicNs() - started, checkNs);
        std::fflush(stdout);
        std::_Exit(0);
    };
    const QString working = QString::fromStdString(folder.path().string());
    SaveDocument document(working, {});
    Selection selection;
    MainWindow::Setup setup;
    setup.screenshotFolder = working;
    setup.downloadFolder = working;
    setup.prompts = &prompts;
    setup.requestEnd = [] {};
    // The step as the program entry sets it, timed on its own (its creation too).
    const long long created = MonotonicNs();
    if (auto check = UpdateCheckStep(host == QLatin1String("-") ? QString() : host)) {
        const long long creation = MonotonicNs() - created;
        setup.beforeLoad = [check, creation, &checkNs](const StartupContext& context) {
            const long long from = MonotonicNs();
            const bool goOn = check(context);
            checkNs = creation + MonotonicNs() - from;
            return goOn;
        };
    }
    MainWindow form(document, selection, setup);
    // Only reached when the dialog was never asked for.
    std::fprintf(stderr, "start-up did not reach the save-open dialog: %s\n",
                 qPrintable(prompts.errors().join(QStringLiteral("; "))));
    return 1;
}

// An HTTP server on 127.0.0.1, in its own thread, answering every request with "5".
class UpdateServer : public QThread {
  public:
    UpdateServer() {
        start();
        ready_.acquire();
    }
    ~UpdateServer() override {
        quit();
        wait();
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

  protected:
    void run() override {
        QTcpServer server;
        if (!server.listen(QHostAddress::LocalHost))
            qFatal("cannot listen on 127.0.0.1");
        port_ = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                auto request = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, request] {
                    *request += socket->readAll();
                    if (!request->contains("\r\n\r\n"))
                        return;
                    socket->write(
                        "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"
                        "Content-Length: 1\r\nConnection: close\r\n\r\n5");
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        ready_.release();
        exec();
    }

  private:
    QSemaphore ready_;
    quint16 port_ = 0;
};

UpdateServer* server = nullptr;

struct Sample {
    double startToDialogMs = -1;
    double checkMs = 0;
};
// Every start's figures, by benchmark.
std::map<std::string, std::vector<Sample>> samples;

// One start of the child; startToDialogMs is -1 if it failed.
Sample StartChild(const QString& host) {
    QProcess child;
    const long long started = MonotonicNs();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child"), host, QString::number(started)});
    if (!child.waitForFinished(30'000) || child.exitCode() != 0) {
        std::fprintf(stderr, "%s", child.readAllStandardError().constData());
        return {};
    }
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 2)
        return {};
    return {figures[0].toLongLong() / 1e6, figures[1].toLongLong() / 1e6};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Run(benchmark::State& state, const QString& host, const std::string& name) {
    for (auto _ : state) {
        const Sample sample = StartChild(host);
        if (sample.startToDialogMs < 0) {
            state.SkipWithError("the child did not reach the save-open dialog");
            break;
        }
        state.SetIterationTime(sample.startToDialogMs / 1e3);
        samples[name].push_back(sample);
    }
}

void BM_StartToOpenDialog_NoHost(benchmark::State& state) {
    Run(state, QStringLiteral("-"), "none");
}
BENCHMARK(BM_StartToOpenDialog_NoHost)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_StartToOpenDialog_LoopbackCheck(benchmark::State& state) {
    Run(state, server->host(), "check");
}
BENCHMARK(BM_StartToOpenDialog_LoopbackCheck)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 4 && std::string(argv[1]) == "--child")
        return RunChild(argc, argv);

    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    UpdateServer started;
    server = &started;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    server = nullptr;

    if (samples["none"].empty() || samples["check"].empty())
        return 0;
    auto median = [](const std::vector<Sample>& runs, double Sample::*field) {
        std::vector<double> values;
        for (const Sample& s : runs)
            values.push_back(s.*field);
        return Median(values);
    };
    const double none = median(samples["none"], &Sample::startToDialogMs);
    const double check = median(samples["check"], &Sample::startToDialogMs);
    const double inside = median(samples["check"], &Sample::checkMs);
    std::printf(
        "process start to save-open dialog (medians): %.1f ms without update host, "
        "%.1f ms with the check on loopback; the check itself takes %.1f ms "
        "(target well under 100 ms)\n",
        none, check, inside);
    return 0;
}
