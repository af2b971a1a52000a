/*
 * Keeps messages newest first: Add drops the oldest when the list is full, and Age removes those
 * whose time is up.
 */
#include "engine/runtime/OnScreenMessages.h"

namespace engine
{

void OnScreenMessages::Add(Message message)
{
    if (m_messages.size() == kCapacity)
        m_messages.pop_back();
    m_messages.push_front(std::move(message));
}

void OnScreenMessages::Age(float seconds)
{
    for (Message& message : m_messages)
        message.secondsLeft -= static_cast<double>(seconds);
    std::erase_if(m_messages, [](const Message& message) { return message.secondsLeft <= 0.0; });
}

} // namespace engine
