// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <functional>

// Shows a file in the desktop's program for it (a page in the user's Web browser) through the
// desktop's own opener, xdg-open, started directly, without a shell. The opener is left to
// run: on some desktops it returns at once, on others it stays as long as the browser it
// started, so the program never waits on it. One still running when the program ends is
// stopped then; the browser it started stays. Only an opener that ends with a failure is
// reported.
class DesktopOpener
{
public:
    DesktopOpener() = delete;

    // The desktop's opener looked up on PATH, empty when there is none.
    static QString program();

    // Starts the opener for `path`. Raises failureMessage(path) at once when no opener can be
    // started; `onFailure` runs later, on the event loop, if the opener fails to start or ends
    // with an error, unless `context` is gone by then.
    static void open(const QString &path, QObject *context, const std::function<void()> &onFailure);

    // "No Web browser could be started to show " + path + ".", without the full stop that the
    // error notice adds.
    static QString failureMessage(const QString &path);
};
