// SPDX-License-Identifier: MIT

#include "Xvfb.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs an Xvfb server as a child process and learns its display number through a pipe. start()
// forks, the child executes the server with the pipe's write end as its -displayfd, and the parent
// reads until a newline, then keeps the number in m_display. stop() ends and reaps the child and
// resets both fields; the destructor uses it, and so does start() when no number arrives.
Xvfb::~Xvfb()
{
    stop();
}

bool Xvfb::start(int width, int height, std::string *error)
{
    int ready[2];
    if (pipe(ready) != 0) {
        *error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(ready[1]);
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid < 0) {
        *error = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    if (m_pid == 0) {
        // The server must not outlive a test that crashed or was killed on a timeout.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // A parent that died before prctl() took effect sends no signal any more; the changed
        // parent id shows it.
        if (getppid() != parent)
            _exit(1);
        close(ready[0]);
        const int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, STDIN_FILENO);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
        // -displayfd: the server takes the first free display and writes its number when it
        // accepts clients, so parallel tests never race for a number.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
               "-nolisten", "tcp", "-br", "-noreset", static_cast<char *>(nullptr));
        _exit(127);
    }
    // Once this copy is closed, a child that exits without writing causes end of file, so read()
    // gives 0 and the wait ends early.
    close(ready[1]);

    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos) {
        if (poll(&wait, 1, 20000) <= 0)
            break;
        char buffer[16];
        const ssize_t got = read(ready[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        number.append(buffer, size_t(got));
    }
    close(ready[0]);
    if (number.find('\n') == std::string::npos) {
        *error = "Xvfb did not start (is the xvfb package installed?)";
        stop();
        return false;
    }
    // "99\n" gives ":99".
    m_display = ":" + number.substr(0, number.find('\n'));
    return true;
}

void Xvfb::stop()
{
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
    m_display.clear();
}
