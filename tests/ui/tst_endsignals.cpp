// SIGTERM, SIGINT and SIGHUP end the event loop, nested ones too, with 128 plus
// the signal's number; a signal ignored by the starter stays ignored.

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "app/endsignals.h"

namespace {

void (*HandlerOf(int signal))(int) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

}  // namespace

class TestEndSignals : public QObject {
    Q_OBJECT

  private slots:
    void endsEveryLoop_data();
    void endsEveryLoop();
    void ignoredStaysIgnored();
};

void TestEndSignals::endsEveryLoop_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("nested");  // raised inside a modal dialog's own loop
    QTest::newRow("SIGTERM") << int(SIGTERM) << false;
    QTest::newRow("SIGINT") << int(SIGINT) << false;
    QTest::newRow("SIGHUP inside a nested loop") << int(SIGHUP) << true;
}

void TestEndSignals::endsEveryLoop() {
    QFETCH(int, signal);
    QFETCH(bool, nested);
    int innerResult = 0;
    {
        EndOnSignals ends;
        QTimer::singleShot(0, [&] {
            if (!nested) {
                std::raise(signal);
                return;
            }
            QEventLoop inner;
            QTimer::singleShot(0, [signal] { std::raise(signal); });
            innerResult = inner.exec();
        });
        // A loop the signal failed to end ends here, with another status.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(-1); });
        QCOMPARE(QCoreApplication::exec(), 128 + signal);
        QCOMPARE(ends.exitStatus(), 128 + signal);
        if (nested)
            QCOMPARE(innerResult, 128 + signal);
        QVERIFY(HandlerOf(signal) != SIG_DFL);
    }
    // Gone with the object: the default action again.
    QVERIFY(HandlerOf(signal) == SIG_DFL);
}

void TestEndSignals::ignoredStaysIgnored() {
    std::signal(SIGINT, SIG_IGN);
    {
        EndOnSignals ends;
        QVERIFY(HandlerOf(SIGINT) == SIG_IGN);
        QTimer::singleShot(0, [] { std::raise(SIGINT); });
        QTimer::singleShot(200, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 7);
        QCOMPARE(ends.exitStatus(), 0);
    }
    QVERIFY(HandlerOf(SIGINT) == SIG_IGN);
    std::signal(SIGINT, SIG_DFL);
}

QTEST_GUILESS_MAIN(TestEndSignals)
#include "tst_endsignals.moc"
