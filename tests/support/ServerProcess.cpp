// SPDX-License-Identifier: MIT

#include "ServerProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Runs a test's server as a child process and reaches the processes it forks by walking the tree
// through /proc. Both start() forms end in startUntil(), which launches the program and polls a
// readiness check until it holds, the program ends or time runs out. pause() stops the tree and
// leaves a thread waiting to continue it; m_paused, guarded by m_mutex, tells that thread that
// resume() came first. Since resume() also joins the thread, pause() and stop() both begin with
// it.
bool takesConnections(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected =
        ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

// The processes whose parent is `parent`, read from /proc: from the kernel's list of each
// thread's children where it keeps one, which is quick enough to stop a server between two of
// its answers; else from every process's parent.
QList<pid_t> childrenOf(pid_t parent)
{
    QList<pid_t> children;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(parent);
    // The main thread's id equals the process id, so this one path shows whether the kernel keeps
    // such lists.
    if (QFile::exists(tasks + QStringLiteral("/%1/children").arg(parent))) {
        for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile list(tasks + QLatin1Char('/') + task + QStringLiteral("/children"));
            if (!list.open(QIODevice::ReadOnly))
                continue;
            // A list "12 34 " splits into "12", "34" and an empty piece, which toInt() turns into
            // 0 and the test drops.
            for (const QByteArray &child : list.readAll().split(' '))
                if (const pid_t pid = child.trimmed().toInt(); pid > 0)
                    children.append(pid);
        }
        return children;
    }
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // pid (name) state ppid ...: the name may hold spaces and parentheses.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // From "7 (a b) S 5 1" the cut leaves "S 5 1": fields[0] is the state, fields[1] the
        // parent. An empty read gives a single field and is passed over.
        if (fields.size() > 1 && fields[1].toInt() == parent)
            children.append(pid);
    }
    return children;
}

// Goes depth first: once a parent has died its children get another parent and could not be found
// below it.
void signalTree(pid_t pid, int signal)
{
    for (pid_t child : childrenOf(pid))
        signalTree(child, signal);
    ::kill(pid, signal);
}

void killTree(pid_t pid)
{
    signalTree(pid, SIGKILL);
}

} // namespace

quint16 ServerProcess::freePort()
{
    // Binding to port 0 lets the kernel choose a free port, which getsockname() reads back; 0 is
    // returned when either call fails.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    quint16 port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

bool ServerProcess::start(const QString &program, const QStringList &arguments, quint16 port,
                          QString *error)
{
    return startUntil(
        program, arguments, [port] { return takesConnections(port); },
        QStringLiteral("did not listen on port %1").arg(port), error,
        QProcessEnvironment::systemEnvironment());
}

bool ServerProcess::start(const QString &program, const QStringList &arguments,
                          const std::function<bool()> &ready, QString *error,
                          const QProcessEnvironment &environment)
{
    return startUntil(program, arguments, ready, QStringLiteral("was not ready"), error,
                      environment);
}

bool ServerProcess::startUntil(const QString &program, const QStringList &arguments,
                               const std::function<bool()> &ready, const QString &notReady,
                               QString *error, const QProcessEnvironment &environment)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setProcessEnvironment(environment);
    // Should the test itself be killed, its server goes with it.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(10000)) {
        *error = program + QStringLiteral(": ") + m_process.errorString();
        return false;
    }
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (ready())
            return true;
        // Serves as the 50 ms pause between two polls and also notices a program that has ended,
        // so the server must stay in the foreground.
        if (m_process.waitForFinished(50)) {
            *error =
                program + QStringLiteral(" ended: ") + QString::fromLocal8Bit(m_process.readAll());
            return false;
        }
    }
    *error = program + u' ' + notReady + QStringLiteral(": ") +
             QString::fromLocal8Bit(m_process.readAll());
    stop();
    return false;
}

void ServerProcess::cutConnections()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    for (pid_t child : childrenOf(pid_t(m_process.processId())))
        killTree(child);
}

void ServerProcess::signalAll(int signal)
{
    // Without a running process processId() is 0, and kill() with 0 would signal the test's own
    // process group.
    if (m_process.state() != QProcess::NotRunning)
        signalTree(pid_t(m_process.processId()), signal);
}

void ServerProcess::pause(std::chrono::milliseconds longest)
{
    // Assigning to m_resumeAtLatest while it is still joinable would call std::terminate, so an
    // earlier pause is ended first.
    resume();
    if (m_process.state() == QProcess::NotRunning)
        return;
    const pid_t server = pid_t(m_process.processId());
    signalTree(server, SIGSTOP);
    m_paused = true;
    m_resumeAtLatest = std::thread([this, longest, server] {
        std::unique_lock lock(m_mutex);
        // Gives false only when `longest` has passed with m_paused still true; the predicate also
        // covers a resume() that came before the wait began.
        if (!m_resumed.wait_for(lock, longest, [this] { return !m_paused; })) {
            qWarning("the server was stopped for too long and goes on now");
            signalTree(server, SIGCONT);
        }
    });
}

void ServerProcess::resume()
{
    // The thread stays joinable after its time has run out, so it is still joined then; the second
    // SIGCONT does nothing to running processes.
    if (!m_resumeAtLatest.joinable())
        return;
    {
        // The lock must be released before join(), because the thread needs the mutex to leave its
        // wait.
        const std::lock_guard lock(m_mutex);
        m_paused = false;
    }
    m_resumed.notify_all();
    m_resumeAtLatest.join();
    signalAll(SIGCONT);
}

void ServerProcess::stop()
{
    // Comes before the state check: even if the server has ended by itself, the thread must be
    // joined before its std::thread is destroyed.
    resume();
    if (m_process.state() == QProcess::NotRunning)
        return;
    cutConnections();
    m_process.kill();
    m_process.waitForFinished(5000);
}
