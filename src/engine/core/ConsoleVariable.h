#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine
{

// A named setting whose handler does not run when it is set, but at the start of the next frame: of several values
// set within one frame, only the last takes effect. Game thread only.
class ConsoleVariable
{
public:
    using Handler = std::function<void(const ConsoleVariable&)>;

    ConsoleVariable(std::string name, Handler handler) : m_name(std::move(name)), m_handler(std::move(handler)) {}

    const std::string& Name() const { return m_name; }
    const std::string& Get() const { return m_value; }

    void Set(std::string value)
    {
        m_value = std::move(value);
        m_wasSet = true;
    }

    void RunHandlerIfSet()
    {
        if (std::exchange(m_wasSet, false))
            m_handler(*this);
    }

private:
    std::string m_name;
    Handler m_handler;
    std::string m_value;
    bool m_wasSet = false;
};

} // namespace engine
