// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/KilledWriter.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

int WritesBeforeKill(const std::function<void(int)>& write, int atLeast)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return -1;
    }
    if (child == 0) {
        // The child writes without end and reports each write done, until it is killed.
        close(pipeEnds[0]);
        try {
            for (int i = 1;; ++i) {
                write(i);
                if (::write(pipeEnds[1], &i, sizeof i) != sizeof i)
                    break;
            }
        } catch (...) {
        }
        _exit(1);
    }
    close(pipeEnds[1]);
    int confirmed = 0;
    int value = 0;
    while (confirmed < atLeast && read(pipeEnds[0], &value, sizeof value) == sizeof value)
        confirmed = value;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Reports already in the pipe when the child died count too.
    while (read(pipeEnds[0], &value, sizeof value) == sizeof value)
        confirmed = value;
    close(pipeEnds[0]);
    return confirmed;
}
