#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/tween_handle.h"
#include "platform/tween/tween_instance.h"
#include "platform/tween/tween_track.h"

namespace Platform
{
class CFrameClock;
class CTransform;

// Runs the current world's tweens. Each world gets its own manager on first use; it steps every tween
// once per frame in the world's Animation phase (after the routines, before LateTick), on the scaled
// or the unscaled clock. Tween objects are pooled, so a warm frame allocates nothing.
//
// A tween made during a frame starts counting in the next frame, as a routine's wait does; its start
// value is read when its delay has passed. Killing, completing or making tweens from any callback is
// safe: killed tweens return to the pool only once no tween code is running.
class CTweenManager
{
public:
    CTweenManager(const CTweenManager&) = delete;
    CTweenManager& operator=(const CTweenManager&) = delete;
    ~CTweenManager();

    // The current world's manager, made and plugged into the world's frame on first use.
    static CTweenManager& Current();
    // The current world's manager if it was made, else null; never makes one.
    static CTweenManager* Find();

    // Tweens a value from what the getter reads at the start to end. A vec4 may be a colour (r, g, b, a).
    CTweenHandle To(CTweenGetter<float> getter, CTweenSetter<float> setter, float end, float durationSeconds);
    CTweenHandle To(CTweenGetter<glm::vec2> getter, CTweenSetter<glm::vec2> setter, const glm::vec2& end,
                    float durationSeconds);
    CTweenHandle To(CTweenGetter<glm::vec3> getter, CTweenSetter<glm::vec3> setter, const glm::vec3& end,
                    float durationSeconds);
    CTweenHandle To(CTweenGetter<glm::vec4> getter, CTweenSetter<glm::vec4> setter, const glm::vec4& end,
                    float durationSeconds);
    // The shortest way to the end rotation.
    CTweenHandle To(CTweenGetter<glm::quat> getter, CTweenSetter<glm::quat> setter, const glm::quat& end,
                    float durationSeconds);
    CTweenHandle ToEuler(CTweenGetter<glm::quat> getter, CTweenSetter<glm::quat> setter,
                         const glm::vec3& endEulerDegrees, float durationSeconds, ERotateMode mode);

    // A transform's values. These tweens are targeted at the transform's object and die with it.
    CTweenHandle LocalMove(CTransform& transform, const glm::vec3& end, float durationSeconds);
    CTweenHandle LocalScale(CTransform& transform, const glm::vec3& end, float durationSeconds);
    CTweenHandle LocalRotate(CTransform& transform, const glm::vec3& endEulerDegrees, float durationSeconds,
                             ERotateMode mode = ERotateMode::Shortest);
    // The world rotation.
    CTweenHandle Rotate(CTransform& transform, const glm::vec3& endEulerDegrees, float durationSeconds,
                        ERotateMode mode = ERotateMode::Shortest);

    // An empty sequence, to fill through its handle before it starts.
    CTweenHandle Sequence();

    // Every tween of its own with this target (tweens inside sequences follow their sequence).
    // Both answer how many tweens they reached.
    int Kill(const void* target, bool complete = false);
    int Complete(const void* target);

    // Steps every tween by the world clock's last frame; the world's Animation phase calls it.
    void Update();

private:
    friend class CTweenHandle;

    // Keeps pooled tweens where they are while tween code runs, and recycles the killed ones after.
    class CBusyScope
    {
    public:
        explicit CBusyScope(CTweenManager& manager) : m_manager(manager) { ++m_manager.m_busy; }
        ~CBusyScope();
        CBusyScope(const CBusyScope&) = delete;
        CBusyScope& operator=(const CBusyScope&) = delete;

    private:
        CTweenManager& m_manager;
    };

    enum class EPlacement : uint8_t
    {
        None = 0,
        Append = 1,
        Join = 2,
        Insert = 3,
    };

    explicit CTweenManager(const CFrameClock& clock) : m_clock(clock) {}

    CTweenInstance* Resolve(uint32_t slot, uint64_t serial) const;
    CTweenInstance& Create(CTweenInstance::EKind kind, float durationSeconds);
    CTweenHandle HandleOf(const CTweenInstance& tween) const
    {
        return CTweenHandle(tween.m_slot, tween.m_serial);
    }
    template <typename T>
    CTweenHandle MakeTween(CTweenGetter<T> getter, CTweenSetter<T> setter, const T& end,
                           float durationSeconds);
    CTweenHandle OnObject(CTweenHandle tween, CTransform& transform);

    // Controls used by CTweenHandle.
    void KillTween(CTweenInstance& tween, bool complete);
    void CompleteTween(CTweenInstance& tween);
    void GotoTween(CTweenInstance& tween, float seconds, bool andPlay);
    void RewindTween(CTweenInstance& tween, bool andPlay);
    void Place(CTweenInstance& sequence, CTweenHandle tween, EPlacement placement, float atSeconds);
    bool CanGrow(const CTweenInstance& sequence) const;
    void AddInterval(CTweenInstance& sequence, float seconds);
    void AddCallback(CTweenInstance& sequence, CTweenCallback callback);

    void KillIfDone(CTweenInstance& tween);
    void Retire(CTweenInstance& tween, bool withCallback);
    void Flush();
    void Recycle(CTweenInstance& tween);
    std::vector<uint32_t>& FreeList(CTweenInstance::EKind kind)
    {
        return kind == CTweenInstance::EKind::Sequence ? m_freeSequences : m_freeValues;
    }

    const CFrameClock& m_clock;
    std::vector<std::unique_ptr<CTweenInstance>> m_pool;  // never shrinks; tweens keep their address
    // Sequences come back as sequences, so their item lists keep the room they grew.
    std::vector<uint32_t> m_freeValues;
    std::vector<uint32_t> m_freeSequences;
    std::vector<CTweenInstance*> m_running;  // tweens of their own, in the order they were made
    std::vector<CTweenInstance*> m_killed;   // waiting for the end of the busy scope
    bool m_runningStale = false;             // m_running holds killed tweens or ones that joined a sequence
    int m_busy = 0;
};
}  // namespace Platform
