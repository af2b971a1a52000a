/*
 * Turns C++ member pointers into the ClassDescription from which a class object is made. The
 * StaticClass that DEFINE_CLASS generates calls Register once; Register fills in the basics, lets
 * the class's own Reflect add members, and hands the result to ClassRegistrationBody. Properties
 * become pairs of closures that convert between Value and the member's type. Functions become
 * thunks that pull arguments from a ScriptFrame and store the result in a Value.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/object/ClassRegistration.h"
#include "engine/object/ScriptFrame.h"

#include <new>
#include <tuple>

// Once in the source file of every reflected class. If the class has a static Reflect(ClassBuilder<Type>&), that
// describes its members.
#define DEFINE_CLASS(Type)                                                                                             \
    ::engine::UClass* Type::StaticClass()                                                                              \
    {                                                                                                                  \
        static_assert(::engine::HasPrefixLetter(#Type), #Type " needs a prefix letter: A for an actor, else U");       \
        static ::engine::UClass* const type = ::engine::ClassBuilder<Type>::Register(g_scriptPackage, #Type);          \
        return type;                                                                                                   \
    }

namespace engine
{

// A class is registered without its first letter, so that must be one to spare: "ALamp", but not "Lamp" or "Anchor".
constexpr bool HasPrefixLetter(std::string_view name)
{
    // The size is tested first, so that a one-letter name fails before name[1] is read.
    return name.size() > 1 && (name[0] == 'A' || name[0] == 'U') && name[1] >= 'A' && name[1] <= 'Z';
}

// Collects the description of class T, one call for each member, in declaration order.
template <class T>
class ClassBuilder
{
public:
    // Runs inside the initializer of the static in T::StaticClass, so a Reflect must not ask for
    // T::StaticClass itself. The base's StaticClass is called before ClassRegistrationBody, so a
    // base is always queued for its package ahead of T.
    static UClass* Register(ScriptPackage& package, std::string_view prefixedName)
    {
        ClassBuilder builder;
        ClassDescription& description = builder.m_description;
        description.package = &package;
        // "ALamp" is registered as "Lamp".
        description.name = FName(prefixedName.substr(1));
        description.size = sizeof(T);
        // UObject declares void as its Super, which ends the climb through the bases.
        if constexpr (!std::is_void_v<typename T::Super>)
            description.base = T::Super::StaticClass();
        // A class such as UPackage, whose constructor needs an argument, gets no constructor in
        // its description.
        if constexpr (std::is_default_constructible_v<T>)
            description.constructor = &Construct;
        // A Reflect inherited from a base takes a ClassBuilder of the base, which this builder
        // does not convert to. The test then fails, so base members are not described a second
        // time for T.
        if constexpr (requires { T::Reflect(builder); })
            T::Reflect(builder);
        return ClassRegistrationBody(std::move(description));
    }

    // T's default constructor receives no initializer here; UObject picks up the innermost one
    // through its default argument. Without memory the result is null.
    static UObject* Construct(const FObjectInitializer& initializer)
    {
        return initializer.Memory ? new (initializer.Memory) T : nullptr;
    }

    // Flags accumulate over several calls.
    void Attributes(uint32 classFlags) { m_description.flags |= classFlags; }
    void ConfigName(FName name) { m_description.configName = name; }

    // Owner is deduced apart from T, because a pointer to an inherited member has the base's type.
    template <class Member, class Owner>
    void Property(FName name, Member Owner::*member, uint32 flags = CPF_Edit)
    {
        const auto get = [member](const T& object) { return object.*member; };
        const auto set = [member](T& object, Member value) { object.*member = std::move(value); };
        Accessors(name, get, set, flags);
    }

    template <class Member, class Owner>
    void PrivateProperty(FName name, Member Owner::*member, uint32 moreFlags = 0)
    {
        Property(name, member, CPF_Edit | CPF_Private | moreFlags);
    }

    // A property that no member pointer can reach: a bit-field, or a value whose change has consequences.
    template <class Getter, class Setter>
    void Accessors(FName name, Getter get, Setter set, uint32 flags = CPF_Edit)
    {
        using Member = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        // Member is the getter's result without reference or const, so a getter may return either
        // a value or a const reference. CreateProperty is stored here and not called, so that
        // describing a property does not yet create it. Both closures cast without a check: they
        // must be given an object that is a T.
        m_description.properties.push_back(
            {name, flags, &CreateProperty<Member>,
             [get](const UObject& object) { return ToValue<Member>(std::invoke(get, static_cast<const T&>(object))); },
             [set](UObject& object, const Value& value) {
                 std::invoke(set, static_cast<T&>(object), FromValue<Member>(value));
             }});
    }

    // Blueprint-callable functions, each with the names of its parameters.
    template <class Result, class Owner, class... Parameters, class... Names>
    void Function(FName name, Result (Owner::*body)(Parameters...), Names... names)
    {
        AddFunction<Result, Parameters...>(name, body, {names...});
    }

    template <class Result, class Owner, class... Parameters, class... Names>
    void Function(FName name, Result (Owner::*body)(Parameters...) const, Names... names)
    {
        AddFunction<Result, Parameters...>(name, body, {names...});
    }

    // For static functions, and free ones: the body is an ordinary pointer, which AddFunction
    // recognises and marks Static.
    template <class Result, class... Parameters, class... Names>
    void Function(FName name, Result (*body)(Parameters...), Names... names)
    {
        AddFunction<Result, Parameters...>(name, body, {names...});
    }

private:
    // For a body that takes (int32, float) and returns bool, with the names "A" and "B", the list
    // becomes A, B, ReturnValue: two arguments and a result.
    template <class Result, class... Parameters, class Body>
    void AddFunction(FName name, Body body, std::initializer_list<FName> names)
    {
        using namespace FunctionFlags;
        // The list below reads one name for each parameter, so a shorter list of names would be
        // read past its end.
        Require(names.size() == sizeof...(Parameters), "each parameter of a function is named");

        [[maybe_unused]] const FName* nextName = names.begin();
        // The elements of a braced list are evaluated from left to right, which pairs each name
        // with its own parameter. Without parameters nothing is read.
        TArray<PropertyDescription> parameters{{*nextName++, CPF_Parm, &CreateProperty<Parameters>}...};
        if constexpr (!std::is_void_v<Result>)
            parameters.push_back({"ReturnValue", CPF_Parm | CPF_OutParm | CPF_ReturnParm, &CreateProperty<Result>});

        // A pointer to a member function is not a pointer to is_pointer_v, so only ordinary
        // functions become Static. The plus turns the enumerator into a plain integer, the same
        // type as 0U.
        const uint32 flags = BlueprintCallable | Native | Final | Public | (std::is_pointer_v<Body> ? +Static : 0U);
        m_description.functions.push_back({name, flags, std::move(parameters), Thunk<Result, Parameters...>(body)});
    }

    template <class Result, class... Parameters, class Body>
    static ExecThunk Thunk(Body body)
    {
        // The closure keeps its own copy of the body pointer and can outlive the builder.
        return [body](UObject* object, ScriptFrame& frame, [[maybe_unused]] Value& result) {
            // In braces, so that the parameters are read from left to right.
            std::tuple<Parameters...> locals{frame.ReadParameter<Parameters>()...};
            frame.FinishParameters();

            // An ordinary function ignores the object. A member function is bound to it with an
            // unchecked cast, so the object must be a T. Moving the tuple spares by-value
            // parameters a copy.
            const auto call = [&] {
                if constexpr (std::is_pointer_v<Body>)
                    return std::apply(body, std::move(locals));
                else
                    return std::apply(std::bind_front(body, static_cast<T*>(object)), std::move(locals));
            };
            // A void function leaves the result as the caller initialised it.
            if constexpr (std::is_void_v<Result>)
                call();
            else
                result = ToValue(call());
        };
    }

    ClassDescription m_description;
};

} // namespace engine
