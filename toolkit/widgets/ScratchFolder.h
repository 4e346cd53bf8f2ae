// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's private folder (mode 0700), for files that other programs are shown but that
// must not outlive the run. It lies under $XDG_RUNTIME_DIR when that is set and private to the
// user, else under $TMPDIR when that is a folder that is sticky or writable by its owner alone,
// else under /tmp. It is made on first use and goes, with every file in it, when the program
// ends: by returning from main, through exit() (as when the X connection breaks), and on
// SIGTERM, SIGINT or SIGHUP, which then go on to end the program as they would have. A signal
// that was ignored when the folder was made stays ignored. SIGKILL and a crash leave it behind.
//
// Its files are made through the folder's own descriptor, never through its name, and before
// each the folder is checked to be still the one made, the user's own with mode 0700, at its
// path: a folder swapped in by another user, or a link planted in it, is never written through.
class ScratchFolder
{
public:
    ScratchFolder() = delete;

    // The folder's path, made on first use. Raises "Cannot create file %s" when it cannot be
    // made.
    static QString path();

    // Puts `bytes` in the folder as `name`: written under a temporary name, then renamed over
    // whatever stood there, so that a reader of the earlier file never finds it missing. Raises
    // "Cannot create file %s" naming the file's path, or "Stream write error"; nothing is left
    // by a failure.
    static void write(const QString &name, const QByteArray &bytes);
    // Puts a copy of the file `source` in the folder as `name`, made as write() makes its files:
    // no link, so that what reads the folder never has to leave it. It is copied in slices, so that
    // a large picture never stands in memory whole. False, with nothing left, when `source` is no
    // file that can be read to its end (the preview then goes without it); raises "Cannot create
    // file %s" or "Stream write error" as write() does.
    static bool copy(const QString &name, const QString &source);
    // Removes every file of the folder but those named in `kept`.
    static void keepOnly(const QStringList &kept);
    // A descriptor of the folder's own, once it is checked, for a reader on another thread;
    // the caller closes it. Raises "Cannot create file %s" as write() does.
    static int descriptor();
};
