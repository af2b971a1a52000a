#pragma once

#include <memory>
#include <string>

namespace engine
{

// The connection to the desktop, which must outlive every window.
class Display
{
public:
    // None when there is nowhere that a person could see a window.
    static std::unique_ptr<Display> Open();
    ~Display();

    // Waits until the box is dismissed. False when it could not be shown.
    bool ShowMessageBox(const std::string& title, const std::string& text) const;

private:
    Display() = default;
};

} // namespace engine
