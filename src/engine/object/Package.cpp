/*
 * Owns every package in one map keyed by path, and finds objects in them. FindOrCreate adds
 * packages, and StaticFindObjectFast searches either one package or the map itself.
 * ScriptPackage::Get looks its package up that way once and then remembers it.
 */
#include "engine/object/Package.h"

#include "engine/core/Log.h"
#include "engine/object/ClassBuilder.h"

#include <map>

namespace engine
{
namespace
{

// Keys are strings rather than FNames, which gives both the exact spelling and the byte order that
// the header promises.
std::map<std::string, std::unique_ptr<UPackage>>& Packages()
{
    static std::map<std::string, std::unique_ptr<UPackage>> packages;
    return packages;
}

} // namespace

DEFINE_CLASS(UPackage)

UPackage::UPackage(FName path) : UObject(StaticClass(), nullptr, path) {}

UPackage& UPackage::FindOrCreate(FName path)
{
    // Indexing makes an empty entry for a new path, which is filled just below. References into a
    // std::map survive further insertions.
    std::unique_ptr<UPackage>& package = Packages()[path.Text()];
    if (!package)
        package = std::make_unique<UPackage>(path);
    return *package;
}

TArray<UPackage*> UPackage::All()
{
    TArray<UPackage*> all;
    for (const auto& [path, package] : Packages())
        all.push_back(package.get());
    return all;
}

UObject& UPackage::Add(std::unique_ptr<UObject> object)
{
    std::unique_ptr<UObject>& slot = m_objects[object->GetName()];
    // A new name yields an empty slot, so a filled one means that the name is taken.
    Require(!slot, "the objects of a package have different names");
    slot = std::move(object);
    return *slot;
}

UObject* UPackage::Find(FName name) const
{
    const auto found = m_objects.find(name);
    return found == m_objects.end() ? nullptr : found->second.get();
}

UObject* UPackage::FindAsset() const
{
    const std::string_view path = GetName().Text();
    // For "/Game/Meshes/Bird" the last slash is at 12, and the text from 13 on is "Bird". Without
    // a slash, npos + 1 wraps to 0 and the whole path is used.
    return bCompiledIn ? nullptr : StaticFindObjectFast(this, FName(path.substr(path.rfind('/') + 1)));
}

UObject* StaticFindObjectFast(const UPackage* outer, FName name)
{
    if (outer)
        return outer->Find(name);
    const auto found = Packages().find(name.Text());
    return found == Packages().end() ? nullptr : found->second.get();
}

UPackage* ScriptPackage::Get()
{
    if (!m_package)
    {
        m_package = Cast<UPackage>(StaticFindObjectFast(nullptr, m_path));
        Require(m_package != nullptr, "a script package is asked for after its classes are registered");
        // From here on FindAsset returns null for this package, since it holds classes and no
        // asset.
        m_package->bCompiledIn = true;
    }
    return m_package;
}

} // namespace engine
