#pragma once

#include "engine/render/RenderCommandList.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace engine
{

// Owns its arguments, and must not enqueue. Once one throws, the rest are dropped: they may depend on it.
using RenderCommand = std::function<void()>;

// Runs render commands in order, on a thread of its own or inline on the game thread. One exists at a time.
class Renderer
{
public:
    // Runs on the thread that renders, where the device also ends. What it throws, the constructor throws.
    using DeviceFactory = std::function<std::unique_ptr<RenderCommandList>()>;

    static constexpr size_t kQueueCapacity = 256;

    Renderer(const DeviceFactory& createDevice, bool threaded);
    ~Renderer(); // Runs what is still queued. Only Flush tells of a failure.

    // Any thread. Waits only while the queue is full.
    void Enqueue(RenderCommand command);

    // Returns once every command enqueued so far has run, or throws what one of them threw. Game thread.
    void Flush();

    bool IsThreaded() const { return m_threaded; }
    RenderCommandList& Device() { return *m_device; }

private:
    void Drain(std::unique_lock<std::mutex>& lock);
    void RunQueued(std::unique_lock<std::mutex>& lock);
    void Serve();

    const bool m_threaded;
    std::unique_ptr<RenderCommandList> m_device;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<RenderCommand> m_queue; // A command stays at the front until it has run.
    std::exception_ptr m_failure;
    bool m_stopping = false;
    std::thread m_thread;
};

// These three address the renderer that exists.
bool HasRenderingThread();
void EnqueueRenderCommand(RenderCommand command);

// For render commands, and for the game thread when there is no rendering thread.
RenderCommandList& ImmediateCommandList();

} // namespace engine
