#pragma once

#include <signal.h>
#include <sys/resource.h>

// While it lives, no file may grow beyond a few bytes, as on a full disk; the limit holds for a
// privileged user too, unlike a folder's mode.
class FullDisk {
public:
    FullDisk() {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &_old);
        rlimit small = _old;
        small.rlim_cur = 16;
        _active = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &_old); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool active() const { return _active; }

private:
    rlimit _old{};
    bool _active = false;
};
