// DOS attributes of host entries: read-only is the owner-write bit, the
// directory bit comes from the host, and hidden, system and archive are kept
// in the layer's memory per file.
#include <sys/stat.h>

#include "platform/host/dos/dosfs_internal.h"

namespace host::dosfs_impl {

uint8_t attributes_of(const struct stat &st) {
    uint8_t a = 0;
    if (S_ISDIR(st.st_mode))
        a |= DOS_ATTR_DIRECTORY;
    if (!(st.st_mode & S_IWUSR))
        a |= DOS_ATTR_READ_ONLY;
    auto it = state().extra_attrs.find({st.st_dev, st.st_ino});
    if (it != state().extra_attrs.end())
        a |= it->second;
    else if (!S_ISDIR(st.st_mode))
        a |= DOS_ATTR_ARCHIVE;
    return a;
}

void set_extra(dev_t dev, ino_t ino, uint8_t bits) {
    state().extra_attrs[{dev, ino}] =
        uint8_t(bits & (DOS_ATTR_HIDDEN | DOS_ATTR_SYSTEM | DOS_ATTR_ARCHIVE));
}

void mark_archive(dev_t dev, ino_t ino) {
    auto &m = state().extra_attrs;
    auto it = m.find({dev, ino});
    if (it != m.end())
        it->second |= DOS_ATTR_ARCHIVE;
}

void forget_extra(dev_t dev, ino_t ino) {
    state().extra_attrs.erase({dev, ino});
}

mode_t mode_for(mode_t mode, uint16_t attr) {
    mode &= 07777;
    if (attr & DOS_ATTR_READ_ONLY)
        return mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
    return mode | S_IWUSR;
}

}  // namespace host::dosfs_impl
