// Start-up, from the start of the process.
//
// Up to the save-open dialog: once with no update host (no check) and once with
// the update check against a loopback server answering "5". Each iteration starts
// this program again as a child that runs start-up exactly as the program entry
// does and exits the moment the dialog is asked for; it reports the time
// since its parent started it.
//
// Up to the main window, with a save given as argument: the program `quiltmark`
// as built, whatever it links, against a bare Qt Widgets window (bare_window),
// started in turns on an X server (Xvfb; the benchmark starts one through
// xvfb-run when there is no DISPLAY) with a session bus, as in a desktop session
// (the benchmark starts a private one through dbus-run-session when there is no
// DBUS_SESSION_BUS_ADDRESS, unless QM_BENCH_NO_SESSION_BUS is set). Without a
// bus, the first accessibility query of a Qt program makes the D-Bus library
// fork the process to run dbus-launch, which a program naming its widgets pays
// before its window shows and the bare window only after. A program's main
// window counts as shown
// when the X server maps it; its resident memory is read at that moment. Then the
// letter editor and its paper style preview are opened once, through the X test
// extension as a user would, and the memory is read again.
//
// All runs in one program, which ends by printing the medians and the ratios.

#include <benchmark/benchmark.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QApplication>
#include <QProcess>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/prompts.h"
#include "app/savedocument.h"
#include "app/selection.h"
#include "app/updatecheckstep.h"
#include "program/startupsequence.h"
#include "scriptedprompts.h"
#include "synthsave.h"

extern char** environ;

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
    StartupSequence::Setup setup;
    setup.downloadFolder = working;
    setup.prompts = &prompts;
    setup.requestEnd = [] {};
    // The step as the program entry sets it, with its plugin from the build tree,
    // timed on its own (its creation and the plugin's loading too).
    const long long created = MonotonicNs();
    if (auto check = UpdateCheckStep(host == QLatin1String("-") ? QString() : host,
                                     {QStringLiteral(QM_UPDATE_PLUGIN)})) {
        const long long creation = MonotonicNs() - created;
        setup.beforeLoad = [check, creation, &checkNs](const StartupContext& context) {
            const long long from = MonotonicNs();
            const bool goOn = check(context);
            checkNs = creation + MonotonicNs() - from;
            return goOn;
        };
    }
    StartupSequence(document, selection, setup).run();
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

// ------------------------------------------------- up to the main window, on X

// Resident memory of a process in KiB, 0 when it is gone.
long RssKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// Resident memory of a process and of all processes it started, in KiB.
long TreeRssKb(pid_t root) {
    std::map<pid_t, pid_t> parents;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string text;
        std::getline(stat, text);
        const std::size_t close = text.rfind(')');
        if (close == std::string::npos)
            continue;
        char state = 0;
        int parent = 0;
        if (std::sscanf(text.c_str() + close + 1, " %c %d", &state, &parent) == 2)
            parents[std::atoi(name.c_str())] = parent;
    }
    long total = 0;
    for (const auto& [pid, parent] : parents) {
        for (pid_t p = pid; p > 1; p = parents.count(p) ? parents[p] : 0) {
            if (p == root) {
                total += RssKb(pid);
                break;
            }
        }
    }
    return total;
}

// A window title names `name` when it starts with it ("Paper Style #01") or ends
// with it after a dash, as the main window's does with a save open
// ("data.dat — Quiltmark").
bool Titled(std::string_view title, std::string_view name) {
    if (title.starts_with(name))
        return true;
    constexpr std::string_view kDash = " \xe2\x80\x94 ";  // U+2014 in UTF-8
    return title.size() >= kDash.size() + name.size() && title.ends_with(name) &&
           title.substr(title.size() - name.size() - kDash.size(), kDash.size()) == kDash;
}

// The X server: which windows are mapped, by which process, under what title;
// mouse clicks and key presses through the XTEST extension.
class XDisplay {
  public:
    XDisplay() {
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_))
            qFatal("cannot connect to the X server");
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, screen_->root, XCB_CW_EVENT_MASK, &mask);
        pidAtom_ = atom("_NET_WM_PID");
        nameAtom_ = atom("_NET_WM_NAME");
        protocolsAtom_ = atom("WM_PROTOCOLS");
        deleteAtom_ = atom("WM_DELETE_WINDOW");
        xcb_flush(c_);
    }
    ~XDisplay() { xcb_disconnect(c_); }

    // Waits up to `timeoutMs` for a top-level window of `pid` to be mapped whose
    // title is one of `titles` (see Titled); 0 when none was.
    xcb_window_t waitForWindow(pid_t pid, std::initializer_list<std::string_view> titles,
                               int timeoutMs) {
        const long long deadline = MonotonicNs() + timeoutMs * 1'000'000LL;
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
                xcb_window_t found = 0;
                if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                    const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    if (!map->override_redirect && pidOf(map->window) == pid) {
                        const std::string title = titleOf(map->window);
                        for (const std::string_view name : titles)
                            if (Titled(title, name))
                                found = map->window;
                    }
                }
                std::free(event);
                if (found)
                    return found;
            }
            const long long left = deadline - MonotonicNs();
            if (left <= 0 || xcb_connection_has_error(c_))
                return 0;
            pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
            ::poll(&fd, 1, static_cast<int>(left / 1'000'000 + 1));
        }
    }

    // A click of the left button at (x, y) inside `window`.
    void click(xcb_window_t window, int x, int y) {
        const auto at = xcb_translate_coordinates_reply(
            c_, xcb_translate_coordinates(c_, window, screen_->root, x, y), nullptr);
        if (!at)
            return;
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, screen_->root, at->dst_x,
                            at->dst_y, 0);
        xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
        std::free(at);
    }

    // Presses and releases the key that gives `keysym`.
    void key(xcb_keysym_t keysym) {
        const xcb_keycode_t code = keycodeOf(keysym);
        if (!code)
            return;
        xcb_test_fake_input(c_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
    }

    // Asks the window to close, as a window manager's close button does.
    void close(xcb_window_t window) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocolsAtom_;
        message.data.data32[0] = deleteAtom_;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c_, false, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(c_);
    }

  private:
    xcb_atom_t atom(const char* name) {
        auto* reply = xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t a = reply ? reply->atom : XCB_NONE;
        std::free(reply);
        return a;
    }

    std::string property(xcb_window_t window, xcb_atom_t name) {
        auto* reply = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
        std::string value;
        if (reply)
            value.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                         static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
        return value;
    }

    pid_t pidOf(xcb_window_t window) {
        const std::string value = property(window, pidAtom_);
        std::uint32_t pid = 0;
        if (value.size() == sizeof pid)
            std::memcpy(&pid, value.data(), sizeof pid);
        return static_cast<pid_t>(pid);
    }

    std::string titleOf(xcb_window_t window) { return property(window, nameAtom_); }

    xcb_keycode_t keycodeOf(xcb_keysym_t keysym) {
        const xcb_setup_t* setup = xcb_get_setup(c_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto* reply = xcb_get_keyboard_mapping_reply(
            c_, xcb_get_keyboard_mapping(c_, setup->min_keycode, static_cast<std::uint8_t>(count)),
            nullptr);
        if (!reply)
            return 0;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
        xcb_keycode_t code = 0;
        for (int i = 0; i < count * reply->keysyms_per_keycode && !code; ++i)
            if (syms[i] == keysym)
                code =
                    static_cast<xcb_keycode_t>(setup->min_keycode + i / reply->keysyms_per_keycode);
        std::free(reply);
        return code;
    }

    xcb_connection_t* c_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
    xcb_atom_t pidAtom_ = XCB_NONE, nameAtom_ = XCB_NONE, protocolsAtom_ = XCB_NONE,
               deleteAtom_ = XCB_NONE;
};

// What the program under test finds around it: the X platform, its own
// settings and data folders, and a save to open.
struct StartFolder {
    qmtest::TempDir dir;
    std::filesystem::path save = dir / "data.dat";
    std::vector<std::string> environment;

    StartFolder() {
        qmtest::WriteFile(save, qmtest::MakeSyntheticSave());
        const auto replaced = [](const std::string& var) {
            for (const char* name :
                 {"QT_QPA_PLATFORM=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "XDG_CACHE_HOME="})
                if (var.rfind(name, 0) == 0)
                    return true;
            return false;
        };
        for (char** e = environ; *e; ++e)
            if (!replaced(*e))
                environment.emplace_back(*e);
        environment.push_back("QT_QPA_PLATFORM=xcb");
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            const auto folder = dir / name;
            std::filesystem::create_directory(folder);
            environment.push_back(std::string(name) + "=" + folder.string());
        }
    }
};

XDisplay* display = nullptr;
StartFolder* startFolder = nullptr;

struct Started {
    pid_t pid = -1;
    long long startNs = 0;
};

Started Spawn(const char* program) {
    std::vector<char*> args{const_cast<char*>(program),
                            const_cast<char*>(startFolder->save.c_str()), nullptr};
    std::vector<char*> env;
    for (std::string& var : startFolder->environment)
        env.push_back(var.data());
    env.push_back(nullptr);
    Started started;
    started.startNs = MonotonicNs();
    if (::posix_spawn(&started.pid, program, nullptr, nullptr, args.data(), env.data()) != 0)
        started.pid = -1;
    return started;
}

// Closes the windows (the last one is the main window) and waits for the end of
// the process; kills it when it does not end in time. Returns the time from the
// last window's close to the end of the process, in ms (-1 when it was killed or
// there was no window to close).
double End(pid_t pid, const std::vector<xcb_window_t>& windows) {
    long long closedNs = 0;
    for (const xcb_window_t w : windows) {
        if (closedNs)
            ::usleep(100'000);
        display->close(w);
        closedNs = MonotonicNs();
    }
    for (int waited = 0; waited < 2500; ++waited) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid)
            return closedNs ? (MonotonicNs() - closedNs) / 1e6 : -1;
        ::usleep(2'000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
}

struct Shown {
    double ms = -1;      // process start to the main window mapped
    long rssKb = 0;      // resident memory at that moment
    double exitMs = -1;  // the main window closed to the end of the process
};

// The main window's title: the save's name first ("data.dat — Quiltmark"), or
// the program's name alone in builds before the title named the save.
const std::initializer_list<std::string_view> kMainWindowTitles = {"data.dat", "Quiltmark"};

Shown StartAndShow(const char* program, std::initializer_list<std::string_view> titles) {
    const Started started = Spawn(program);
    if (started.pid < 0)
        return {};
    const xcb_window_t window = display->waitForWindow(started.pid, titles, 30'000);
    Shown shown;
    if (window) {
        shown.ms = (MonotonicNs() - started.startNs) / 1e6;
        shown.rssKb = RssKb(started.pid);
    }
    shown.exitMs =
        End(started.pid, window ? std::vector<xcb_window_t>{window} : std::vector<xcb_window_t>{});
    return shown;
}

std::vector<Shown> programShown, bareShown, bareTextShown, otherShown;

// Another build of the program to time in the same turns (QM_BENCH_OTHER=path),
// for comparing two builds under the same load; empty for none.
std::string OtherProgram() {
    const char* other = std::getenv("QM_BENCH_OTHER");
    return other ? other : "";
}

// Quiltmark and the bare windows, started in turns so that all meet the same load.
void BM_StartToMainWindow(benchmark::State& state) {
    bool programFirst = true;
    for (auto _ : state) {
        Shown program, bare;
        if (programFirst) {
            program = StartAndShow(QM_PROGRAM, kMainWindowTitles);
            bare = StartAndShow(QM_BARE_WINDOW, {"Bare window"});
        } else {
            bare = StartAndShow(QM_BARE_WINDOW, {"Bare window"});
            program = StartAndShow(QM_PROGRAM, kMainWindowTitles);
        }
        programFirst = !programFirst;
        if (const Shown text = StartAndShow(QM_BARE_TEXT_WINDOW, {"Bare text window"});
            text.ms >= 0)
            bareTextShown.push_back(text);
        if (const std::string other = OtherProgram(); !other.empty()) {
            const Shown shown = StartAndShow(other.c_str(), kMainWindowTitles);
            if (shown.ms >= 0)
                otherShown.push_back(shown);
        }
        if (program.ms < 0 || bare.ms < 0) {
            state.SkipWithError("a main window was not shown within 30 s");
            break;
        }
        state.SetIterationTime(program.ms / 1e3);
        programShown.push_back(program);
        bareShown.push_back(bare);
    }
}
BENCHMARK(BM_StartToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

struct PreviewMemory {
    long programKb = 0;  // the program's own resident memory
    long allKb = 0;      // with the processes it started (the web engine's)
};
std::vector<PreviewMemory> previewMemory;

// Opens the letter editor, enters paper style 01 and opens its preview, as a user
// would; the memory is read once the preview has had time to show its page.
void BM_LetterPreviewOpened(benchmark::State& state) {
    for (auto _ : state) {
        const Started started = Spawn(QM_PROGRAM);
        const xcb_window_t main = display->waitForWindow(started.pid, kMainWindowTitles, 30'000);
        xcb_window_t editor = 0, preview = 0;
        if (main) {
            ::usleep(300'000);
            display->click(main, 258 + 12, 162 + 10);  // Letters
            editor = display->waitForWindow(started.pid, {"Letter Editor"}, 10'000);
        }
        if (editor) {
            ::usleep(300'000);
            display->click(editor, 225 + 40, 86 + 10);  // the paper style field
            display->key(0xff57);                       // End
            display->key(0xff08);                       // BackSpace
            display->key(0xff08);
            display->key('0');
            display->key('1');
            ::usleep(200'000);
            display->click(editor, 256 + 13, 113 + 8);  // ">": the preview
            preview = display->waitForWindow(started.pid, {"Paper Style", "Loading..."}, 30'000);
        }
        PreviewMemory memory;
        if (preview) {
            ::sleep(3);
            memory = {RssKb(started.pid), TreeRssKb(started.pid)};
        }
        std::vector<xcb_window_t> windows;
        for (const xcb_window_t w : {preview, editor, main})
            if (w)
                windows.push_back(w);
        End(started.pid, windows);
        if (!preview) {
            state.SkipWithError("the letter editor's preview did not open");
            break;
        }
        previewMemory.push_back(memory);
    }
}
BENCHMARK(BM_LetterPreviewOpened)->Unit(benchmark::kMillisecond)->Iterations(3);

void PrintMainWindowFigures() {
    if (!programShown.empty()) {
        std::vector<double> programMs, bareMs, programMb, bareMb;
        for (const Shown& s : programShown) {
            programMs.push_back(s.ms);
            programMb.push_back(s.rssKb / 1024.0);
        }
        for (const Shown& s : bareShown) {
            bareMs.push_back(s.ms);
            bareMb.push_back(s.rssKb / 1024.0);
        }
        const double pMs = Median(programMs), bMs = Median(bareMs);
        const double pMb = Median(programMb), bMb = Median(bareMb);
        std::printf("main window shown, save given (medians of %zu starts each), %s:\n",
                    programShown.size(),
                    qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ? "no session bus"
                                                                            : "on a session bus");
        std::vector<double> textMs;
        for (const Shown& s : bareTextShown)
            textMs.push_back(s.ms);
        const double tMs = textMs.empty() ? 0 : Median(textMs);
        if (tMs > 0)
            std::printf(
                "  time from process start: quiltmark %.0f ms, the bare window with one line "
                "of text %.0f ms: %.2fx (target: at most 1.25x)\n",
                pMs, tMs, pMs / tMs);
        std::printf("  the bare Qt window: %.0f ms; quiltmark is %.2fx that\n", bMs, pMs / bMs);
        std::printf(
            "  memory (RSS) then: quiltmark %.1f MB, bare Qt window %.1f MB: %.2fx, "
            "+%.1f MB (target: at most +20 MB)\n",
            pMb, bMb, pMb / bMb, pMb - bMb);
        std::vector<double> programExit, bareExit;
        for (const Shown& s : programShown)
            if (s.exitMs >= 0)
                programExit.push_back(s.exitMs);
        for (const Shown& s : bareShown)
            if (s.exitMs >= 0)
                bareExit.push_back(s.exitMs);
        std::printf(
            "  the end after the main window closed (medians of %zu and %zu ends): quiltmark "
            "%.0f ms, the bare Qt window %.0f ms (target: at most 300 ms)\n",
            programExit.size(), bareExit.size(), programExit.empty() ? -1.0 : Median(programExit),
            bareExit.empty() ? -1.0 : Median(bareExit));
        if (!otherShown.empty()) {
            std::vector<double> otherMs;
            for (const Shown& s : otherShown)
                otherMs.push_back(s.ms);
            std::vector<double> otherMb;
            for (const Shown& s : otherShown)
                otherMb.push_back(s.rssKb / 1024.0);
            const double oMs = Median(otherMs);
            std::vector<double> otherExit;
            for (const Shown& s : otherShown)
                if (s.exitMs >= 0)
                    otherExit.push_back(s.exitMs);
            std::printf(
                "  %s (QM_BENCH_OTHER): %.0f ms: %.2fx the one-line-text window, %.2fx the bare "
                "window; %.1f MB; its end %.0f ms after its main window closed (%zu ends)\n",
                OtherProgram().c_str(), oMs, tMs > 0 ? oMs / tMs : 0.0, oMs / bMs, Median(otherMb),
                otherExit.empty() ? -1.0 : Median(otherExit), otherExit.size());
        }
    }
    if (!previewMemory.empty()) {
        std::vector<double> own, all;
        for (const PreviewMemory& m : previewMemory) {
            own.push_back(m.programKb / 1024.0);
            all.push_back(m.allKb / 1024.0);
        }
        std::printf(
            "after the letters' preview opened once (median of %zu): quiltmark %.1f MB, "
            "%.1f MB with the processes it started\n",
            previewMemory.size(), Median(own), Median(all));
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 4 && std::string(argv[1]) == "--child")
        return RunChild(argc, argv);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        // The main-window figures need an X server: run again inside Xvfb.
        std::vector<char*> args{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                                const_cast<char*>("-s"),
                                const_cast<char*>("-screen 0 1280x1024x24")};
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        ::execvp("xvfb-run", args.data());
        std::perror("bench_startup: cannot run xvfb-run");
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        qEnvironmentVariableIsEmpty("QM_BENCH_NO_SESSION_BUS")) {
        // The programs started find a session bus, as in a desktop session.
        std::vector<char*> args{const_cast<char*>("dbus-run-session"), const_cast<char*>("--")};
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        ::execvp("dbus-run-session", args.data());
        std::perror("bench_startup: cannot run dbus-run-session");
        return 1;
    }

    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    UpdateServer started;
    server = &started;
    XDisplay x;
    display = &x;
    StartFolder folder;
    startFolder = &folder;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    server = nullptr;
    display = nullptr;
    startFolder = nullptr;

    PrintMainWindowFigures();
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
