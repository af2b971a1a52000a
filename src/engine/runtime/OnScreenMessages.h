#pragma once

#include "engine/core/Color.h"
#include "engine/core/String.h"

#include <deque>

namespace engine
{

// The debug messages that are on screen, newest first.
class OnScreenMessages
{
public:
    struct Message
    {
        double secondsLeft = 0.0;
        Color color;
        FString text;
    };

    // Many screens full. Beyond it the oldest go early, however many reporters there are and however short the frames.
    static constexpr size_t kCapacity = 8192;

    void Add(Message message);
    void Age(float seconds);

    const std::deque<Message>& List() const { return m_messages; }

private:
    std::deque<Message> m_messages;
};

} // namespace engine
