/*
 * Queues render commands under one mutex and runs them first in, first out, in Serve on a
 * rendering thread or inline on the game thread. Enqueue adds, RunQueued runs and removes, and
 * Drain returns with the queue empty. One condition variable tells of room, work, an empty queue
 * and stopping, hence notify_all. The first failure is kept and makes RunQueued discard what
 * follows.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameThread.h"
#include "engine/core/Log.h"
#include "engine/core/Posix.h"

#include <future>

namespace engine
{
namespace
{

Renderer* g_renderer = nullptr;

Renderer& CurrentRenderer()
{
    Require(g_renderer != nullptr, "a renderer exists while the game renders");
    return *g_renderer;
}

// What the command throws, if anything.
std::exception_ptr Attempt(const RenderCommand& command)
{
    try
    {
        command();
        return nullptr;
    }
    catch (...)
    {
        return std::current_exception();
    }
}

} // namespace

Renderer::Renderer(const DeviceFactory& createDevice, bool threaded) : m_threaded(threaded)
{
    Require(g_renderer == nullptr, "one renderer exists at a time");
    std::packaged_task<void()> create([&] { m_device = createDevice(); });
    std::future<void> created = create.get_future();
    if (threaded)
    {
        m_thread = std::thread([this, task = std::move(create)]() mutable {
            NameThisThread("Rendering");
            task();
            if (m_device)
                Serve();
        });
    }
    else
    {
        create();
    }

    // The task holds createDevice by reference, so the constructor must not return before it is
    // done. After a failure the thread is joined before get throws, since destroying a joinable
    // std::thread ends the process.
    created.wait();
    if (!m_device && m_thread.joinable())
        m_thread.join();
    created.get();
    g_renderer = this;
}

Renderer::~Renderer()
{
    std::unique_lock lock(m_mutex);
    Drain(lock);
    m_stopping = true;
    m_changed.notify_all();
    lock.unlock();

    if (m_threaded)
        m_thread.join();
    g_renderer = nullptr;
}

void Renderer::Enqueue(RenderCommand command)
{
    // Without a rendering thread, a command from another thread stays queued until the game thread
    // next enqueues or drains.
    const bool runsHere = !m_threaded && !IsOffGameThread();
    std::unique_lock lock(m_mutex);
    if (!runsHere)
        m_changed.wait(lock, [this] { return m_queue.size() < kQueueCapacity; });
    m_queue.push_back(std::move(command));
    m_changed.notify_all();
    if (runsHere)
        RunQueued(lock);
}

void Renderer::Flush()
{
    std::unique_lock lock(m_mutex);
    Drain(lock);
    // The failure is not cleared, so each later Flush throws it again.
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void Renderer::Drain(std::unique_lock<std::mutex>& lock)
{
    if (m_threaded)
        m_changed.wait(lock, [this] { return m_queue.empty(); });
    else
        RunQueued(lock);
}

void Renderer::RunQueued(std::unique_lock<std::mutex>& lock)
{
    while (!m_queue.empty())
    {
        if (!m_failure)
        {
            const RenderCommand& command = m_queue.front(); // A deque does not move it when others are added.
            // Unlocked, so that other threads can enqueue meanwhile. The command is popped only
            // after it ran, so an empty queue means that nothing is still running.
            lock.unlock();
            std::exception_ptr failure = Attempt(command);
            lock.lock();
            m_failure = std::move(failure);
        }
        m_queue.pop_front();
        m_changed.notify_all();
    }
}

void Renderer::Serve()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping)
    {
        m_changed.wait(lock, [this] { return !m_queue.empty() || m_stopping; });
        RunQueued(lock);
    }
    m_device.reset();
}

bool HasRenderingThread()
{
    return CurrentRenderer().IsThreaded();
}

void EnqueueRenderCommand(RenderCommand command)
{
    CurrentRenderer().Enqueue(std::move(command));
}

RenderCommandList& ImmediateCommandList()
{
    return CurrentRenderer().Device();
}

} // namespace engine
