/*
 * Holds back what Qt says while a QGuiApplication is being constructed. A fatal message makes the
 * temporary handler print one line and end the process; otherwise the held messages are replayed
 * afterwards through the earlier handler. A Qt message handler takes no user data, so it shares
 * g_held and g_command with StartGuiApplication, which must set both before installing it.
 */
#include "cli/guistart.h"

#include <QByteArray>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "cli/clisupport.h"

namespace qmcli {

namespace {

struct HeldMessage {
    QtMsgType type;
    // An owned copy, since the context's pointer need not outlive the handler call.
    QByteArray category;
    QString text;
};

// What Qt said while the application was being made, and for which command.
std::vector<HeldMessage>* g_held = nullptr;
QString g_command;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        g_held->push_back({type, QByteArray(context.category), text});
        return;
    }
    // No platform: Qt's own account of why is the last thing its plugin loading said.
    QString why;
    // There is no break, so the last platform message wins; with none, the reason is left out.
    for (const HeldMessage& held : *g_held)
        if (held.category.startsWith("qt.qpa"))
            why = held.text;
    QTextStream err(stderr);
    // What the command draws, for the message.
    const QString drawing = g_command == QLatin1String("card") ? QStringLiteral("the design card")
                            : g_command == QLatin1String("book")
                                ? QStringLiteral("the pattern book")
                                : QStringLiteral("the contact sheet");
    PrintError(err, g_command,
               QStringLiteral("%1 needs the fonts of Qt's \"offscreen\" platform, "
                              "which could not be started")
                       .arg(drawing) +
                   (why.isEmpty() ? QString() : QStringLiteral(": ") + why));
    err.flush();
    // Returning from a fatal message would let Qt abort. _Exit runs no destructors or exit
    // handlers on the half-made application, which is why the stream is flushed first.
    std::_Exit(1);
}

}  // namespace

std::unique_ptr<QGuiApplication> StartGuiApplication(int& argc, char** argv,
                                                     const QString& command) {
    std::vector<HeldMessage> held;
    g_held = &held;
    g_command = command;
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    // The earlier handler must be back before `held` goes out of scope, as HoldMessage writes
    // through the pointer to it.
    qInstallMessageHandler(previous);
    g_held = nullptr;
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (previous) {
            previous(message.type, context, message.text);
        } else {
            std::fputs(qPrintable(qFormatLogMessage(message.type, context, message.text) + '\n'),
                       stderr);
        }
    }
    return app;
}

}  // namespace qmcli
