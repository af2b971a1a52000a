#include "engine/core/Posix.h"

#include <fmt/core.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine
{
namespace
{

std::atomic<bool> g_quitSignalled = false;

bool WriteAll(int file, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<size_t>(written));
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

// Gives the descriptor, or -1. The name is short and of its own, because the final one may be as long as names can be.
int CreateTemporary(int folder, std::string& name)
{
    for (int attempt = 0;; ++attempt)
    {
        name = fmt::format(".{}-{}.tmp", getpid(), attempt);
        const int file = openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
}

bool WriteAndRename(int folder, const char* name, std::string_view bytes, std::optional<mode_t> permissions)
{
    std::string temporary;
    const int file = CreateTemporary(folder, temporary);
    if (file < 0)
        return false;

    if (permissions)
        fchmod(file, *permissions); // Some file systems have none to set, which is no reason to lose the text.
    const bool written = WriteAll(file, bytes) && fsync(file) == 0;
    const bool closed = close(file) == 0;
    if (written && closed && renameat(folder, temporary.c_str(), folder, name) == 0)
        return true;

    unlinkat(folder, temporary.c_str(), 0);
    return false;
}

bool ReplaceInFolder(int folder, const char* name, std::string_view bytes)
{
    struct stat earlier = {};
    if (fstatat(folder, name, &earlier, 0) != 0)
        return errno == ENOENT && WriteAndRename(folder, name, bytes, std::nullopt);

    // A rename asks for neither, and root passes the access check whatever the bits say.
    const bool writable = (earlier.st_mode & S_IWUSR) != 0 && faccessat(folder, name, W_OK, 0) == 0;
    return S_ISREG(earlier.st_mode) && writable && WriteAndRename(folder, name, bytes, earlier.st_mode & 0777);
}

void Handle(int signal, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

} // namespace

bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view bytes)
{
    if (!file.has_filename())
        return false;
    const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool replaced = ReplaceInFolder(folder, file.filename().c_str(), bytes);
    close(folder);
    return replaced;
}

void ReserveStandardDescriptors()
{
    // An open takes the lowest free number. A folder and not /dev/null, which would swallow a report to /dev/stdout.
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
    {
        if (fcntl(descriptor, F_GETFD) < 0)
            open("/", O_RDONLY | O_DIRECTORY);
    }
}

void SurviveFailedWrites()
{
    Handle(SIGXFSZ, SIG_IGN);
    Handle(SIGPIPE, SIG_IGN);
}

void NameThisThread(const char* name)
{
    pthread_setname_np(pthread_self(), name);
}

void CatchQuitSignals(bool caught)
{
    void (*const remember)(int) = [](int) { g_quitSignalled = true; };
    for (const int signal : {SIGINT, SIGTERM})
        Handle(signal, caught ? remember : SIG_DFL);
}

bool QuitSignalled()
{
    return g_quitSignalled;
}

} // namespace engine
