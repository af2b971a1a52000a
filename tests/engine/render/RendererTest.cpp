/*
 * Checks the queue between the code that enqueues render commands and the place where they run,
 * with a MemoryDevice as the device. Where a test loops over "threaded", the same commands must
 * behave alike with a rendering thread and without one.
 */
#include "engine/render/Renderer.h"
#include "engine/core/GameThread.h"
#include "engine/render/MemoryDevice.h"
#include "harness/GameTest.h"
#include "harness/Process.h"

#include <atomic>
#include <future>
#include <numeric>

namespace pellmoor
{
namespace
{

std::unique_ptr<RenderCommandList> CreateMemoryDevice()
{
    return std::make_unique<MemoryDevice>();
}

} // namespace

TEST(RendererTest, RunsEveryCommandInOrderBeforeItEnds)
{
    ClaimGameThread();
    TArray<int> expected(10 * Renderer::kQueueCapacity);
    std::iota(expected.begin(), expected.end(), 0);
    for (const bool threaded : {true, false})
    {
        TArray<int> order;
        {
            // The inner scope must close before the check reads "order", as it is the renderer's
            // destructor that waits for the commands. One that runs on the wrong thread adds -1.
            Renderer renderer(CreateMemoryDevice, threaded);
            for (const int number : expected)
                EnqueueRenderCommand([&, number] { order.push_back(IsOffGameThread() == threaded ? number : -1); });
        }
        EXPECT_EQ(order, expected);
    }
}

TEST(RendererTest, AFullQueueHoldsUpItsProducerAndKeepsResourcesAlive)
{
    Renderer renderer(CreateMemoryDevice, true);
    std::promise<void> gate;
    auto texture = std::make_shared<const Texture>();
    const std::weak_ptr<const Texture> watched = texture;
    renderer.Enqueue([opened = gate.get_future().share(), held = std::move(texture)] { opened.wait(); });

    // Starts at 1 for the command that waits at the gate, which still takes up a place. The
    // producer gets kQueueCapacity - 1 more in and blocks in the next.
    std::atomic<size_t> queued = 1;
    std::jthread producer([&] {
        for (; queued < 2 * Renderer::kQueueCapacity; ++queued)
            renderer.Enqueue([] {});
    });
    EXPECT_TRUE(Eventually([&] { return queued >= Renderer::kQueueCapacity; }));
    EXPECT_EQ(queued, Renderer::kQueueCapacity);
    EXPECT_FALSE(watched.expired());

    // Must come before the join, since the producer is stuck until the gate opens.
    gate.set_value();
    producer.join();
    renderer.Flush();
    EXPECT_TRUE(watched.expired());
}

TEST(RendererTest, WithoutAThreadAnotherThreadsCommandWaitsForTheGameThread)
{
    ClaimGameThread();
    Renderer renderer(CreateMemoryDevice, false);
    // Empty until the command runs, so the final check fails both when it never ran and when it
    // ran on the other thread.
    std::optional<bool> ranOffGameThread;
    std::thread([&] { renderer.Enqueue([&] { ranOffGameThread = IsOffGameThread(); }); }).join();
    renderer.Flush();
    EXPECT_EQ(ranOffGameThread, false);
}

TEST(RendererTest, WhatACommandThrowsComesOutOfFlushAndTheRestAreDropped)
{
    for (const bool threaded : {true, false})
    {
        Renderer renderer(CreateMemoryDevice, threaded);
        renderer.Enqueue([] { throw std::range_error(""); });
        // More commands than the queue holds: after the throw they must still be taken off, or
        // Enqueue would block for good.
        for (size_t i = 0; i < 2 * Renderer::kQueueCapacity; ++i)
            renderer.Enqueue([] { ADD_FAILURE(); });
        EXPECT_THROW(renderer.Flush(), std::range_error);
    }
}

TEST(RendererTest, ADeviceThatCannotBeMadeFailsTheConstructor)
{
    for (const bool threaded : {true, false})
        EXPECT_THROW(Renderer([]() -> std::unique_ptr<RenderCommandList> { throw std::range_error(""); }, threaded),
                     std::range_error);
}

} // namespace pellmoor
