#pragma once

#include <concepts>
#include <cstdint>

namespace corvallen {

class Component;
class Visual;
struct Look;

/// The hooks that the engine calls over and over. It keeps a list for each, holding only the components that use it.
enum class Hook { FixedStep, Frame, Animate, LateFrame };
inline constexpr int kHookCount = 4;

using HookSet = std::uint8_t;

constexpr HookSet HookBit(Hook hook) {
    return static_cast<HookSet>(1 << static_cast<int>(hook));
}

/// The hooks that `T` overrides. A hook that it only inherits is still a member of `Component`, and public.
template <class T>
constexpr HookSet HooksOf() {
    using Inherited = void (Component::*)();
    HookSet hooks = 0;
    if (!requires { requires std::same_as<decltype(&T::OnFixedStep), Inherited>; }) hooks |= HookBit(Hook::FixedStep);
    if (!requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; }) hooks |= HookBit(Hook::Frame);
    if (!requires { requires std::same_as<decltype(&T::OnAnimate), Inherited>; }) hooks |= HookBit(Hook::Animate);
    if (!requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; }) hooks |= HookBit(Hook::LateFrame);
    return hooks;
}

/// Whether `T` may change the look of what is drawn at and below its node: all but a visual that inherits `Shape`.
/// Drawing calls `Shape` only where it may.
template <class T>
constexpr bool MayShape() {
    using Inherited = void (Visual::*)(Look&) const;
    return !requires {
        requires std::same_as<decltype(&T::Shape), Inherited>;
    };
}

}  // namespace corvallen
