/*
 * Keeps a table of module factories by name, filled by static registrants, and ties a module's
 * start-up and shut-down to the lifetime of a LoadedModule.
 */
#include "engine/object/Module.h"

#include <fmt/core.h>

#include <stdexcept>

namespace engine
{
namespace
{

class GameModule : public Module
{
public:
    bool IsGameModule() const override { return true; }
};

// Made on first use, because static initialisation has no order across files.
TMap<FName, ModuleFactory>& ModuleTable()
{
    static TMap<FName, ModuleFactory> table;
    return table;
}

} // namespace

std::unique_ptr<Module> DefaultGameModule()
{
    return std::make_unique<GameModule>();
}

StaticModuleRegistrant::StaticModuleRegistrant(const char* name, ModuleFactory factory)
{
    // A second registration under the same name replaces the first.
    ModuleTable()[name] = factory;
}

LoadedModule::LoadedModule(FName name)
{
    const auto found = ModuleTable().find(name);
    if (found == ModuleTable().end())
        throw std::runtime_error(fmt::format("no module \"{}\" is linked into the executable", name.Text()));
    m_module = found->second();
    // If StartUp throws, the LoadedModule was never fully constructed, so its destructor and
    // ShutDown do not run.
    m_module->StartUp();
}

LoadedModule::~LoadedModule()
{
    m_module->ShutDown();
}

} // namespace engine
