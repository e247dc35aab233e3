#pragma once

// Runs the test process as the unprivileged user "nobody" for the lifetime of one object, so
// that file modes count when the tests run as root (root may write any file, nobody may not).
// Root stays the saved identity and is taken back when the object is destroyed. When the
// process is not root to begin with, it is unprivileged already and nothing changes.

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

#include <vector>

namespace plimsa::test_support {

class Unprivileged {
  public:
    Unprivileged() {
        if (geteuid() != 0) {
            active_ = true;
            return;
        }
        groups_.resize(static_cast<std::size_t>(getgroups(0, nullptr)));
        if (getgroups(static_cast<int>(groups_.size()), groups_.data()) < 0 ||
            setgroups(0, nullptr) != 0) {
            return;
        }
        if (setresgid(nobodyGroup(), nobodyGroup(), 0) != 0) {
            restoreGroups();
            return;
        }
        if (setresuid(nobody(), nobody(), 0) != 0) {
            restoreGroups();
            return;
        }
        dropped_ = true;
        active_ = true;
    }
    ~Unprivileged() {
        if (dropped_) {
            // Root is the saved identity, which an unprivileged process may take back.
            [[maybe_unused]] const int uid = setresuid(0, 0, 0);
            restoreGroups();
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

    // Whether the process now runs without root's rights.
    bool active() const { return active_; }

    static uid_t nobody() {
        const passwd* entry = getpwnam("nobody");
        return entry != nullptr ? entry->pw_uid : 65534;
    }
    static gid_t nobodyGroup() {
        const passwd* entry = getpwnam("nobody");
        return entry != nullptr ? entry->pw_gid : 65534;
    }

  private:
    void restoreGroups() {
        [[maybe_unused]] const int gid = setresgid(0, 0, 0);
        [[maybe_unused]] const int groups = setgroups(groups_.size(), groups_.data());
    }

    bool active_ = false;
    bool dropped_ = false;
    std::vector<gid_t> groups_;
};

}  // namespace plimsa::test_support
