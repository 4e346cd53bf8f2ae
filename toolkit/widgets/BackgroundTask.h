// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QWidget;

// Slow file work (a picture copy, the comparison before a replace question, the flush of the
// document) runs on a thread of its own while the user-interface thread goes on taking events:
// the windows repaint, the desktop sees the program answer, and a modal dialog shown meanwhile
// (the copy's progress) takes its clicks. Until such a dialog is up, clicks and keys meant for
// `window` are dropped and closing it is refused, so nothing the work relies on changes under
// it, and the pointer shows that the program is busy.
namespace BackgroundTask {

// Runs `work` on another thread and returns once it has ended; an error it raised is raised
// again here. Called from inside such work, or where no event loop can run, it runs `work` at
// once. A close of `window` meanwhile is refused; with `closeAsked` given, that is called on
// the user-interface thread a moment later, to ask the user and stop the work.
void run(const QWidget *window, const std::function<void()> &work,
         const std::function<void()> &closeAsked = {});

// From inside such work: runs `call` on the user-interface thread, waits for it and gives its
// answer (an error it raised is raised in the work). Anywhere else it simply calls it.
bool onUserInterfaceThread(const std::function<bool()> &call);

} // namespace BackgroundTask
