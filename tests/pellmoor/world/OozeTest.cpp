/*
 * Plays two Ooze actors on a device that logs every bind and clear, and compares the log with the
 * expected order. The first pass renders without a thread, so the log is complete when begin play
 * returns. The second holds the rendering thread at a gate, which shows that begin play only
 * queues the work.
 */
#include "pellmoor/world/Ooze.h"
#include "engine/content/AssetLoader.h"
#include "engine/content/Map.h"
#include "engine/render/MemoryDevice.h"
#include "engine/render/Renderer.h"
#include "harness/GameTest.h"

#include <future>

namespace pellmoor
{
namespace
{

// Tells the targets apart by their width.
class RecordingDevice : public MemoryDevice
{
public:
    void BindColorTarget(const TextureRef& texture) override
    {
        MemoryDevice::BindColorTarget(texture);
        record += fmt::format("bind {} ", texture->size.x);
    }

    void ClearColor(const LinearColor& color) override
    {
        MemoryDevice::ClearColor(color);
        record += color == LinearColor{} ? "clear " : "paint ";
    }

    std::string record;
};

} // namespace

using OozeTest = GameTest;

TEST_F(OozeTest, ClearsItsTargetsInOrderOnTheThreadThatRenders)
{
    for (const int width : {1, 2})
        WriteAsset(fmt::format("T{}", width),
                   fmt::format(R"({{"type": "TextureRenderTarget2D", "size": [{}, 1]}})", width));
    WriteAsset("Pond", R"({"type": "Map", "actors": [
        {"name": "A", "class": "Ooze", "properties": {"m_height0": "/Game/T2", "m_height1": "/Game/T1", "m_height2": "/Game/T2"}},
        {"name": "B", "class": "Ooze", "properties": {"m_height2": "/Game/T1"}}]})");
    Start();
    const auto withoutResource = CreateObject<UTextureRenderTarget2D>();
    // The first three pairs are A's, which clears T2 twice because two of its properties name it.
    // The last is B's m_height2: its unset m_height0 and its m_height1, a target without a
    // resource, are skipped.
    const std::string expected = "bind 2 clear bind 1 clear bind 2 clear bind 1 clear ";

    for (const bool threaded : {false, true})
    {
        Renderer renderer([] { return std::make_unique<RecordingDevice>(); }, threaded);
        const std::string& record = static_cast<RecordingDevice&>(renderer.Device()).record;
        World world;
        LoadAsset<UMap>("/Game/Pond").Populate(world);
        AOoze::StaticClass()->FindProperty("m_height1")->Set(*world.FindObject(u"B"), withoutResource.get());

        std::promise<void> gate;
        if (threaded)
            renderer.Enqueue([opened = gate.get_future().share()] { opened.wait(); });
        world.BeginPlay();
        EXPECT_EQ(record, threaded ? "" : expected) << "begin play does not wait for a rendering thread";
        // Must come before the flush, which would otherwise wait for a thread that is still held
        // at the gate.
        gate.set_value();

        // The tick must add nothing to the log.
        world.Tick(1);
        renderer.Flush();
        EXPECT_EQ(record, expected);
    }
}

} // namespace pellmoor
