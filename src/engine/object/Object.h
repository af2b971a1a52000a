#pragma once

#include "engine/core/Name.h"

// First in the body of every reflected class. Its source file says DEFINE_CLASS (see ClassBuilder.h).
#define DECLARE_CLASS(Base)                                                                                            \
public:                                                                                                                \
    using Super = Base;                                                                                                \
    static ::engine::UClass* StaticClass();

namespace engine
{

class UClass;
class UObject;

template <class T>
class ClassBuilder;

// Tells a constructor which object it is building. Initializers nest, since constructors may create objects.
class FObjectInitializer
{
public:
    FObjectInitializer(void* memory, UClass& type, UObject* outer, FName name);
    ~FObjectInitializer();
    FObjectInitializer(const FObjectInitializer&) = delete;
    FObjectInitializer& operator=(const FObjectInitializer&) = delete;

    // The innermost one. Only to be asked while an object is under construction.
    static const FObjectInitializer& Get();

    void* const Memory;
    UClass* const Class;
    UObject* const Outer;
    const FName Name;

private:
    const FObjectInitializer* m_enclosing;
};

// The base of everything that reflection knows. Objects are made by CreateObject and live on the game thread.
class UObject
{
    DECLARE_CLASS(void)

    explicit UObject(const FObjectInitializer& initializer = FObjectInitializer::Get());
    virtual ~UObject() = default;
    UObject(const UObject&) = delete;
    UObject& operator=(const UObject&) = delete;

    static void Reflect(ClassBuilder<UObject>& type);

    UClass* GetClass() const { return m_class; }
    FName GetName() const { return m_name; }

    // The object that this one lies in: an asset's package, a component's actor, a function's class. May be none.
    UObject* GetOuter() const { return m_outer; }

    // The names from the outermost object down, joined by dots: "/Game/Blueprints/BasicBoid.BasicBoid".
    std::string GetPathName() const;

    // Constant time.
    bool IsA(const UClass* type) const;

    // Runs the class's function of that name before it returns. False, with nothing done or logged, when there is no
    // such function or it needs arguments.
    bool CallFunctionByName(FName name);

protected:
    // For the objects of reflection itself, which exist before any class can construct one.
    UObject(UClass* type, UObject* outer, FName name) : m_class(type), m_outer(outer), m_name(name) {}

    void SetClassAndOuter(UClass& type, UObject& outer);

private:
    UClass* m_class;
    UObject* m_outer;
    FName m_name;
};

// The object when it is a T, otherwise none.
template <class T>
T* Cast(UObject* object)
{
    return object && object->IsA(T::StaticClass()) ? static_cast<T*>(object) : nullptr;
}

} // namespace engine
