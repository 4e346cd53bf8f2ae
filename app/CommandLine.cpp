// SPDX-License-Identifier: MIT

#include "CommandLine.h"

#include "Language.h"
#include "Program.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <vector>

namespace {

// The options QGuiApplication and QApplication take from the command line, with whether each
// takes a value. They are accepted here and never shown in the help: they are Qt's.
struct QtOption
{
    const char *name;
    bool takesValue;
};
// The value flag decides what counts as the page. In "-style fusion page.html" the word fusion
// belongs to style, which leaves one positional argument; with false there it would be read as a
// second page and the run would end in an error.
constexpr QtOption QtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"session", true},       {"display", true},
    {"geometry", true},      {"title", true},
    {"icon", true},          {"name", true},
    {"visual", true},        {"ncols", true},
    {"style", true},         {"stylesheet", true},
    {"reverse", false},      {"nograb", false},
    {"dograb", false},       {"sync", false},
    {"cmap", false},         {"widgetcount", false},
};

// The command line is answered before the application exists, in the user's language all the
// same.
QString said(const char *source)
{
    return Language::beforeStart("CommandLine", source);
}

} // namespace

CommandLine::CommandLine(const QStringList &arguments)
    : m_program(arguments.isEmpty() ? QStringLiteral("vantrel")
                                    : QFileInfo(arguments.first()).fileName())
{
    // Qt's options are single words after one dash ("-style"), so every option is read so.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.setApplicationDescription(
        said(QT_TRANSLATE_NOOP("CommandLine", "A wizard that builds one Web page without HTML.")));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        said(QT_TRANSLATE_NOOP("CommandLine", "Shows this help and ends.")));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        said(QT_TRANSLATE_NOOP("CommandLine", "Shows the version and ends.")));
    m_parser.addOption(help);
    m_parser.addOption(version);
    m_parser.addPositionalArgument(
        //: The name of the command line's one argument, in the help's list of arguments.
        said(QT_TRANSLATE_NOOP("CommandLine", "page")),
        said(QT_TRANSLATE_NOOP("CommandLine", "A page HTML Vantrel wrote, opened to be changed.")),
        //: The command line's one argument in the help's usage line, after "[options]".
        said(QT_TRANSLATE_NOOP("CommandLine", "[page]")));
    for (const QtOption &qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString(),
                                  qt.takesValue ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    }

    if (!m_parser.parse(arguments))
        m_action = Action::Error;
    else if (m_parser.isSet(help))
        m_action = Action::Help;
    else if (m_parser.isSet(version))
        m_action = Action::Version;
    else if (m_parser.positionalArguments().size() > 1) {
        m_error = said(QT_TRANSLATE_NOOP("CommandLine", "Only one page can be opened at a time."));
        m_action = Action::Error;
    }
}

QString CommandLine::page() const
{
    // value(0) gives an empty string when the list is empty, where first() would need an element.
    return m_parser.positionalArguments().value(0);
}

QString CommandLine::versionLine()
{
    return Program::Name + QLatin1Char(' ') + Program::Version;
}

QString CommandLine::usage() const
{
    QString text = m_parser.helpText();
    // With no application object to ask, helpText() writes this placeholder for the program's
    // name.
    text.replace(QStringLiteral("<executable_name>"), m_program);
    return text;
}

QString CommandLine::output() const
{
    switch (m_action) {
    case Action::Run:
        break;
    case Action::Help:
        return usage();
    case Action::Version:
        return versionLine() + QLatin1Char('\n');
    case Action::Error:
        // For "vantrel a b" this gives "vantrel: ", the message about one page, a line break and
        // then the usage.
        return m_program + QStringLiteral(": ") +
               (m_error.isEmpty() ? m_parser.errorText() : m_error) + QLatin1Char('\n') + usage();
    }
    return QString();
}

int CommandLine::finish() const
{
    const QByteArray text = output().toLocal8Bit();
    std::FILE *stream = toStandardError() ? stderr : stdout;
    // Written by length in the local 8-bit encoding, the counterpart of the decoding in
    // argumentsOf().
    std::fwrite(text.constData(), 1, size_t(text.size()), stream);
    std::fflush(stream);
    return exitCode();
}

int CommandLine::answer(int &argc, char **argv)
{
    // The parser's usage names the program by the application's first argument: the name the
    // user types, not the path the shell found it at.
    std::vector<char *> arguments(argv, argv + argc);
    QByteArray name = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toLocal8Bit();
    if (!arguments.empty())
        arguments.front() = name.data();
    arguments.push_back(nullptr);
    int count = argc;
    const QCoreApplication application(count, arguments.data());
    Language::install(Language::user());
    return CommandLine(argumentsOf(argc, argv)).finish();
}

QStringList CommandLine::argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    // main() calls this before it makes QApplication, which removes the options it takes from
    // argv.
    for (int k = 0; k < argc; ++k)
        arguments << QString::fromLocal8Bit(argv[k]);
    return arguments;
}
