// SPDX-License-Identifier: MIT

#include "DisplayCheck.h"

#include "Language.h"

#include "Program.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A message with its context; the context's texts are Qt's own literals, which outlive the
// hold.
struct Held
{
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString message;
};

QtMessageHandler s_previous = nullptr;
QList<Held> *s_held = nullptr;

void holdOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        // Qt cannot go on without a platform; it would abort with a core dump. Nothing of the
        // program runs yet, so it ends at once.
        std::fprintf(stderr, "%s\n", qPrintable(DisplayCheck::noDisplayMessage()));
        std::fflush(stderr);
        std::_Exit(1);
    }
    s_held->append(
        Held{type, context.file, context.line, context.function, context.category, message});
}

} // namespace

DisplayCheck::DisplayCheck()
{
    s_held = new QList<Held>;
    s_previous = qInstallMessageHandler(holdOrEnd);
}

DisplayCheck::~DisplayCheck()
{
    qInstallMessageHandler(s_previous);
    for (const Held &held : *s_held) {
        const QMessageLogContext context(held.file, held.line, held.function, held.category);
        qt_message_output(held.type, context, held.message);
    }
    delete s_held;
    s_held = nullptr;
}

QString DisplayCheck::noDisplayMessage()
{
    // Said while the application is being made, before any catalogue is installed.
    return Language::beforeStart(
        "DisplayCheck",
        QT_TRANSLATE_NOOP("DisplayCheck",
                          "HTML Vantrel needs a graphical desktop: no display could be opened."));
}
