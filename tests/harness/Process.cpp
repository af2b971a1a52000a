/*
 * Starts a child with fork and exec and learns of its end by polling. The exit code doubles as the
 * record that the child has been reaped: once it is set, neither kill nor waitpid gets the id
 * again, since the system may have given it to another process.
 */
#include "harness/Process.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace pellmoor
{

bool Eventually(const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

Process::Process(const std::vector<std::string>& command, const std::filesystem::path& output)
{
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    // Opened here, so that nobody reads what an earlier process left in the file.
    const int file = output.empty() ? -1 : open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    m_id = fork();
    if (m_id == 0)
    {
        // Stays in force across exec; the kernel sends the signal when the thread that forked
        // ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (file >= 0)
        {
            dup2(file, STDOUT_FILENO);
            dup2(file, STDERR_FILENO);
        }
        execvp(arguments[0], arguments.data());
        // Reached only when exec fails; _exit skips the exit handlers and unflushed buffers copied
        // from the parent.
        _exit(127);
    }
    // There is no child; without a code, kill would get -1 and signal every process it may reach.
    if (m_id < 0)
        m_exitCode = 127;
    if (file >= 0)
        close(file);
}

Process::~Process()
{
    Signal(SIGTERM);
    if (Wait() < 0)
        Signal(SIGKILL);
}

void Process::Signal(int signal) const
{
    if (!m_exitCode)
        kill(m_id, signal);
}

// Linux cuts these names to 15 characters, so a longer one is not found.
bool Process::HasThread(const std::string& name) const
{
    std::error_code error; // Threads come and go meanwhile.
    for (std::filesystem::directory_iterator thread("/proc/" + std::to_string(m_id) + "/task", error);
         !error && thread != end(thread); thread.increment(error))
    {
        std::ifstream file(thread->path() / "comm");
        if (std::string line; std::getline(file, line) && line == name)
            return true;
    }
    return false;
}

bool Process::HasEnded()
{
    // A child ended by SIGKILL, number 9, gives 137.
    if (int status = 0; !m_exitCode && waitpid(m_id, &status, WNOHANG) == m_id)
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return m_exitCode.has_value();
}

int Process::Wait()
{
    return Eventually([this] { return HasEnded(); }) ? *m_exitCode : -1;
}

} // namespace pellmoor
