#pragma once

#include <functional>
#include <type_traits>
#include <variant>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform
{
// The turn along the shortest way from one rotation to another, scaled by progress (beyond 1 it goes on).
glm::quat TurnBetween(const glm::quat& from, const glm::quat& to, float progress);

template <typename T>
using CTweenGetter = std::function<T()>;
template <typename T>
using CTweenSetter = std::function<void(const T&)>;

// The value a tween drives, read through its getter when the tween starts and written through its
// setter. Colours are glm::vec4 (r, g, b, a).
template <typename T>
struct STweenTrack
{
    CTweenGetter<T> Getter;
    CTweenSetter<T> Setter;
    T End{};  // the end value, or the change when the tween is relative
    T From{};
    T To{};

    void Capture(bool relative)
    {
        From = Getter();
        To = relative ? Combine(From, End) : End;
    }
    // progress is the eased progress plus the loops done so far for incremental loops.
    void Apply(float progress) const { Setter(Interpolate(From, To, progress)); }

private:
    static T Combine(const T& from, const T& change)
    {
        if constexpr (std::is_same_v<T, glm::quat>)
            return from * change;
        else
            return from + change;
    }
    static T Interpolate(const T& from, const T& to, float progress)
    {
        if constexpr (std::is_same_v<T, glm::quat>)
            return TurnBetween(from, to, progress);
        else
            return from + (to - from) * progress;
    }
};

// A rotation driven through its Euler angles in degrees, so it can turn by more than 180 degrees.
struct SEulerTrack
{
    CTweenGetter<glm::quat> Getter;
    CTweenSetter<glm::quat> Setter;
    glm::vec3 End{0.0f};
    glm::vec3 From{0.0f};
    glm::vec3 To{0.0f};

    void Capture(bool relative);
    void Apply(float progress) const;
};

using CTweenTrack =
    std::variant<std::monostate, STweenTrack<float>, STweenTrack<glm::vec2>, STweenTrack<glm::vec3>,
                 STweenTrack<glm::vec4>, STweenTrack<glm::quat>, SEulerTrack>;
}  // namespace Platform
