/*
 * Implements the base of all reflected objects and the stack of initializers that tells a
 * constructor what it is building. An initializer puts itself on top when constructed and restores
 * the one beneath when destroyed; UObject's default constructor argument reads the top one.
 */
#include "engine/object/Object.h"

#include "engine/core/Log.h"
#include "engine/object/ClassBuilder.h"

#include <utility>

namespace engine
{
namespace
{

// The top of the stack, linked through m_enclosing; null while nothing is under construction.
const FObjectInitializer* g_innermostInitializer = nullptr;

} // namespace

FObjectInitializer::FObjectInitializer(void* memory, UClass& type, UObject* outer, FName name)
    : Memory(memory), Class(&type), Outer(outer), Name(name), m_enclosing(std::exchange(g_innermostInitializer, this))
{
}

FObjectInitializer::~FObjectInitializer()
{
    // Correct only if initializers end in the reverse order of their creation, as nested local
    // variables do.
    g_innermostInitializer = m_enclosing;
}

const FObjectInitializer& FObjectInitializer::Get()
{
    Require(g_innermostInitializer != nullptr, "objects are constructed by CreateObject");
    return *g_innermostInitializer;
}

DEFINE_CLASS(UObject)

void UObject::Reflect(ClassBuilder<UObject>& type)
{
    type.Attributes(ClassFlags::Abstract);
    type.ConfigName("Engine");
}

UObject::UObject(const FObjectInitializer& initializer)
    : UObject(initializer.Class, initializer.Outer, initializer.Name)
{
}

std::string UObject::GetPathName() const
{
    return m_outer ? m_outer->GetPathName() + '.' + m_name.Text() : m_name.Text();
}

bool UObject::IsA(const UClass* type) const
{
    return m_class->IsChildOf(type);
}

bool UObject::CallFunctionByName(FName name)
{
    const UFunction* function = m_class->FindFunction(name);
    // ArgumentCount leaves out the result, so a function that returns something qualifies too; its
    // result is dropped.
    if (!function || function->ArgumentCount() > 0)
        return false;
    function->Call(this, {});
    return true;
}

void UObject::SetClassAndOuter(UClass& type, UObject& outer)
{
    m_class = &type;
    m_outer = &outer;
}

} // namespace engine
