// SPDX-License-Identifier: MIT

#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// The program's command line, read before Qt starts, so that --help and --version work
// without a display. Qt's own options (-style, -platform, ...) are known here and left to Qt,
// which takes them itself.
class CommandLine
{
public:
    enum class Action
    {
        Run,
        Help,
        Version,
        Error
    };

    // `arguments` as main() receives them, the program's name first.
    explicit CommandLine(const QStringList &arguments);

    Action action() const { return m_action; }
    // The page to open at start, empty when none is named.
    QString page() const;

    // What the program prints before it ends: the usage (Help), the version (Version), or the
    // one-line error followed by the usage (Error); empty for Run.
    QString output() const;
    // Where that goes: stdout, except for an error.
    bool toStandardError() const { return m_action == Action::Error; }
    // 0 after the help or the version, 2 after an error.
    int exitCode() const { return m_action == Action::Error ? 2 : 0; }

    // "HTML Vantrel 1.0": the program's name and its one version.
    static QString versionLine();

    // Prints output() where it belongs and gives exitCode().
    int finish() const;

    // Reads the command line of main() again and finishes it, in the user's language: the
    // help's headings and the parser's errors are Qt's own texts, translated by Qt's catalogue
    // once one is installed, and installing one takes an application. A core application needs
    // no display, so the answer still needs none.
    static int answer(int &argc, char **argv);

    static QStringList argumentsOf(int argc, char **argv);

private:
    QString usage() const;

    QCommandLineParser m_parser;
    QString m_error; // an error of the program's own, beside the parser's
    QString m_program;
    Action m_action = Action::Run;
};
