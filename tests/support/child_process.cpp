/*
 * Runs a test step in a forked child, so that a file size limit or a change of user ends with the
 * child. Only an exit code comes back; what the step changes in memory is lost to the caller.
 */
#include "child_process.h"

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tarvex::testing {

namespace {

// Reserved: a step run by runUnprivileged must not return 77 itself.
constexpr int kNoUnprivilegedUser = 77;

int runGuarded(const std::function<int()>& body)
{
    // Keeps an exception from unwinding into the test runner's copy inside the child.
    try {
        return body();
    } catch (...) {
        return 99;
    }
}

int forkAndWait(const std::function<int()>& child)
{
    const pid_t pid = fork();
    if (pid < 0) return -1;
    // The child leaves without running the parent's destructors or test teardown.
    if (pid == 0) _exit(child());
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // An exit code keeps only its low eight bits, and a child killed by signal 9 gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

int runInChild(const std::function<int()>& body)
{
    return forkAndWait([&] { return runGuarded(body); });
}

int runWithFileSizeLimit(long bytes, const std::function<int()>& body)
{
    return forkAndWait([&] {
        // Ignored so that a write past the limit fails with an error instead of killing the child.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 98;
        return runGuarded(body);
    });
}

std::optional<int> runUnprivileged(const std::function<int()>& body)
{
    const int code = forkAndWait([&] {
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody || nobody->pw_uid == 0) return kNoUnprivilegedUser;
            // The user goes last, because without root the groups could no longer be changed.
            if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
                return kNoUnprivilegedUser;
        }
        return runGuarded(body);
    });
    if (code == kNoUnprivilegedUser) return std::nullopt;
    return code;
}

bool setMode(const QString& path, unsigned mode)
{
    return chmod(path.toLocal8Bit().constData(), static_cast<mode_t>(mode)) == 0;
}

} // namespace tarvex::testing
