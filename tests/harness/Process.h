#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pellmoor
{

// Asks over and over; false when the condition has not come true within a minute.
bool Eventually(const std::function<bool()>& condition);

// A child process, which ends with this object or with the test, whichever is first.
class Process
{
public:
    // Both of its outputs go to the file, if one is given.
    explicit Process(const std::vector<std::string>& command, const std::filesystem::path& output = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void Signal(int signal) const;
    bool HasThread(const std::string& name) const;
    bool HasEnded();

    // The exit code; 128 plus the number of a signal that ended it; -1 when it does not end.
    int Wait();

private:
    int m_id;
    std::optional<int> m_exitCode;
};

} // namespace pellmoor
