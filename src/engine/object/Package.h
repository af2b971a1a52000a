#pragma once

#include "engine/object/Object.h"

#include <memory>

namespace engine
{

// The outermost kind of object: the classes of one module ("/Script/Engine"), or one asset ("/Game/Meshes/Bird").
// Packages are the root set: they and what they hold stay until the process ends.
class UPackage : public UObject
{
    DECLARE_CLASS(UObject)

    explicit UPackage(FName path);

    // A package's path stands for a file, so unlike other names it is matched in its exact spelling.
    static UPackage& FindOrCreate(FName path);

    // In byte order of their paths.
    static TArray<UPackage*> All();

    UObject& Add(std::unique_ptr<UObject> object);
    UObject* Find(FName name) const;

    // Of an asset's package: the object that is named like the last component of the path.
    UObject* FindAsset() const;

    bool bCompiledIn = false;

private:
    TMap<FName, std::unique_ptr<UObject>> m_objects;
};

// The object of that name in the package; without a package, the package of that path.
UObject* StaticFindObjectFast(const UPackage* outer, FName name);

// A module's handle on the package of its classes. DEFINE_CLASS takes the nearest one named g_scriptPackage.
class ScriptPackage
{
public:
    explicit constexpr ScriptPackage(const char* path) : m_path(path) {}

    FName Path() const { return m_path; }

    // The package exists from the registration of its first class on.
    UPackage* Get();

private:
    const char* m_path;
    UPackage* m_package = nullptr;
};

inline constinit ScriptPackage g_scriptPackage("/Script/Engine");

} // namespace engine
