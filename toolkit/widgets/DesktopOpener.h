// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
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

    // Starts the opener for `address`, a file's or a Web address. Raises
    // failureMessage(shown(address)) at once when no opener can be started; `onFailure` runs
    // later, on the event loop, if the opener fails to start or ends with an error, unless
    // `context` is gone by then.
    static void open(const QUrl &address, QObject *context, const std::function<void()> &onFailure);

    // How the user is told of `address`: a file by its path, anything else as an address.
    static QString shown(const QUrl &address);

    // "No Web browser could be started to show " + path + ".", without the full stop that the
    // error notice adds; `path` may be a Web address.
    static QString failureMessage(const QString &path);
};
