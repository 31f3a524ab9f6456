// One run a drive: the folders of a run's drives, each locked on its own
// descriptor, so that a second run on the same folder stops before it
// looks at anything, and no lock file is ever left behind.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/host/dos/dosfs.h"

namespace host {

DriveLocks::~DriveLocks() {
    release();
}

void DriveLocks::release() {
    for (const Held &h : held_)
        if (h.owner)
            ::close(h.fd);
    held_.clear();
}

bool DriveLocks::take(const std::vector<std::pair<char, std::string>> &drives,
                      std::vector<std::string> &messages) {
    release();
    for (const auto &[given, folder] : drives) {
        const char letter = char(std::toupper(static_cast<unsigned char>(given)));
        const std::string named = "drive " + std::string(1, letter) + " (" + folder + ")";
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A folder that cannot be opened cannot be written either; the
        // drive's own open meets the same error.
        if (fd < 0)
            continue;
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            ::close(fd);
            continue;
        }
        // A folder under two letters is one lock: a second flock on another
        // descriptor of it would wait for this run's own.
        auto same = std::find_if(held_.begin(), held_.end(), [&](const Held &h) {
            return h.owner && h.dev == st.st_dev && h.ino == st.st_ino;
        });
        if (same != held_.end()) {
            const Held alias{letter, same->fd, same->dev, same->ino, false};
            held_.push_back(alias);
            ::close(fd);
            continue;
        }
        // Fails at once rather than wait: the other run may sit at a box for
        // as long as its user likes, and failing now, before anything was
        // looked at, changes nothing.
        const int r = ::flock(fd, LOCK_EX | LOCK_NB);
        if (r != 0 && errno == EWOULDBLOCK) {
            ::close(fd);
            release();
            messages.push_back(named + " is in use by another run; nothing was changed");
            return false;
        }
        // A file system that cannot lock (ENOLCK, EOPNOTSUPP; EBADF where
        // flock is emulated by record locks, which a folder cannot take):
        // the run goes on, as other tools do, and says so.
        if (r != 0)
            messages.push_back(named + " cannot be locked (" + std::strerror(errno) +
                               "); the run goes on without the lock");
        held_.push_back({letter, fd, st.st_dev, st.st_ino, true});
    }
    return true;
}

std::vector<std::pair<char, int>> DriveLocks::folders() const {
    std::vector<std::pair<char, int>> r;
    for (const Held &h : held_)
        r.emplace_back(h.letter, h.fd);
    return r;
}

}  // namespace host
