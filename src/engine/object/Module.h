#pragma once

#include "engine/core/Name.h"

#include <memory>

namespace engine
{

// What the engine knows of a module besides its classes.
class Module
{
public:
    virtual ~Module() = default;

    virtual void StartUp() {}
    virtual void ShutDown() {}
    virtual bool IsGameModule() const { return false; }
};

using ModuleFactory = std::unique_ptr<Module> (*)();

// The factory for a game module that has no start-up or shut-down code of its own.
std::unique_ptr<Module> DefaultGameModule();

// A static object of this type enters a module that is linked into the executable in the module table.
struct StaticModuleRegistrant
{
    StaticModuleRegistrant(const char* name, ModuleFactory factory);
};

// A module from its start-up to its shut-down.
class LoadedModule
{
public:
    // Throws std::runtime_error when the table has no such module.
    explicit LoadedModule(FName name);
    ~LoadedModule();

    const Module* operator->() const { return m_module.get(); }

private:
    std::unique_ptr<Module> m_module;
};

} // namespace engine
