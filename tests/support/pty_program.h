// A program on a pseudo-terminal of its own, as a user's terminal window
// runs it: what it writes to the terminal is read as it comes, keys are
// typed into it, and a wait ends as soon as a condition on the files it
// writes holds.  The waits sleep on the terminal, on the folder of those
// files (inotify) and on the process's end (a pidfd), never on a clock; a
// guard of generous time only ends a wait that would never end.
#pragma once

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/c_strings.h"

namespace test_support {

class PtyProgram {
  public:
    // Starts `args` (its first word looked up in the PATH of `env`) with
    // exactly the environment `env`, in a session of its own whose
    // controlling terminal is a new pty of cols x rows.  Changes to the
    // files in `watched` wake the waits.
    PtyProgram(std::vector<std::string> args, std::vector<std::string> env,
               const std::filesystem::path &watched, int cols = 80, int rows = 25) {
        inotify_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (inotify_ < 0 || inotify_add_watch(inotify_, watched.c_str(),
                                              IN_MODIFY | IN_CLOSE_WRITE | IN_CREATE) < 0) {
            ADD_FAILURE() << "inotify on " << watched;
            return;
        }
        struct winsize size = {static_cast<unsigned short>(rows), static_cast<unsigned short>(cols),
                               0, 0};
        int slave = -1;
        if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) {
            ADD_FAILURE() << "openpty";
            return;
        }
        ::fcntl(master_, F_SETFD, FD_CLOEXEC);
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        CStrings argv(std::move(args)), envp(std::move(env));
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setsid();
            ::ioctl(slave, TIOCSCTTY, 0);
            ::dup2(slave, 0), ::dup2(slave, 1), ::dup2(slave, 2);
            if (slave > 2)
                ::close(slave);
            ::execvpe(argv.data()[0], argv.data(), envp.data());
            _exit(127);
        }
        ::close(slave);  // the terminal hangs up once the program's side is closed
        if (pid_ < 0) {
            ADD_FAILURE() << "fork";
            return;
        }
#ifdef SYS_pidfd_open
        pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
#endif
    }

    // A program still running (a failed test) is killed with its session.
    ~PtyProgram() {
        if (pid_ > 0 && !ended()) {
            ::kill(-pid_, SIGKILL);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
        for (int fd : {master_, inotify_, pidfd_})
            if (fd >= 0)
                ::close(fd);
    }
    PtyProgram(const PtyProgram &) = delete;
    PtyProgram &operator=(const PtyProgram &) = delete;

    pid_t pid() const {
        return pid_;
    }

    // Waits until `done()` holds; false when the program ended first or
    // `guard` ran out.
    bool wait_until(const std::function<bool()> &done,
                    std::chrono::seconds guard = std::chrono::seconds(60)) {
        const auto deadline = std::chrono::steady_clock::now() + guard;
        for (;;) {
            if (done())
                return true;
            if (ended())
                return done();
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            struct pollfd fds[3] = {{master_open_ ? master_ : -1, POLLIN, 0},
                                    {inotify_, POLLIN, 0},
                                    {pidfd_, POLLIN, 0}};
            // Without a pidfd the end is looked for now and then.
            const int timeout = pidfd_ >= 0 ? static_cast<int>(left.count()) : 20;
            ::poll(fds, 3, timeout);
            if (fds[0].revents)
                read_terminal();
            if (fds[1].revents) {
                char events[4096];
                while (::read(inotify_, events, sizeof events) > 0) {
                }
            }
        }
    }

    // Types `bytes` at the terminal.
    void type(const std::string &bytes) {
        const ssize_t n = ::write(master_, bytes.data(), bytes.size());
        EXPECT_EQ(n, static_cast<ssize_t>(bytes.size()));
    }

    // True once the program has ended (its session leader, when it runs
    // under another).
    bool ended() {
        if (pid_ <= 0)
            return true;
        if (status_ >= 0)
            return true;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) != pid_)
            return false;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        read_terminal();
        return true;
    }

    // The exit status, or 128 + the signal that ended it; -1 while it runs.
    int status() const {
        return status_;
    }

    // What the program has written to the terminal so far.
    const std::string &output() const {
        return output_;
    }

  private:
    // Reads all the terminal holds now.
    void read_terminal() {
        while (master_open_) {
            char buf[4096];
            const ssize_t n = ::read(master_, buf, sizeof buf);
            if (n > 0) {
                output_.append(buf, static_cast<size_t>(n));
            } else {
                // EIO: the program's side is closed.
                master_open_ = n < 0 && errno == EAGAIN;
                return;
            }
        }
    }

    int master_ = -1, inotify_ = -1, pidfd_ = -1;
    bool master_open_ = true;
    pid_t pid_ = -1;
    int status_ = -1;
    std::string output_;
};

}  // namespace test_support
