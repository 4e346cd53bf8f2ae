// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <memory>

class QThread;

// A Web server of the program's own on the loopback address, so that a browser that may read
// none of the program's files (one in a sandbox, as snap and Flatpak run them) can still show
// the preview. It answers GET and HEAD for the files it was told to serve, under a folder name
// of 160 random bits, and only when the Host header names its own address ("127.0.0.1:PORT"),
// so that neither another user of the machine nor a page that renamed its own site to this
// address (DNS rebinding) can read them. Everything else is answered with 404.
//
// The files are opened through a descriptor of their folder, never through a link: a link in
// the folder, or anything that is not a plain file, is not served. Each file is sent in
// slices as the connection takes them, so a large picture holds no more than a slice in memory
// and a reader that stalls holds up nobody else. The server runs on a thread of its own, so
// the window never waits on it, and a browser the program waits for can still load from it.
// It listens from its construction until it goes; its sockets are never inherited by a
// program it starts. It needs nothing but Qt Core and the system's sockets, so the program
// loads no network library for it.
class PreviewServer : public QObject
{
public:
    explicit PreviewServer(QObject *parent = nullptr);
    ~PreviewServer() override;

    // False when no port of the loopback address could be had.
    bool isListening() const;
    quint16 port() const;

    // Serves the files `names` of the folder open as `folder`, in place of whatever was served
    // before; the server takes the descriptor over. Gives the folder's address, ending in '/'.
    QUrl serve(int folder, const QStringList &names);

    // The content type a file is served with, by its name: the page as UTF-8 HTML, the
    // pictures by their kind.
    static QByteArray contentType(const QString &name);

    struct State;

private:
    std::shared_ptr<State> m_state;
    QThread *m_thread = nullptr;
};
