/*
 * Makes, steps and recycles the tweens of the current world. A new tween takes an instance from
 * the pool, gets a fresh serial and joins m_running, which Update walks by index once per frame.
 * Killing only marks a tween and queues it in m_killed; its instance goes back to a free list when
 * the outermost busy scope closes and Flush runs. Callers hold a slot and a serial, so a handle
 * stops resolving as soon as its tween is killed. A tween placed in a sequence leaves m_running
 * and is recycled along with that sequence.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/object/object.h"
#include "platform/object/transform.h"
#include "platform/object/world.h"
#include "platform/time/frame_clock.h"

namespace Platform
{
namespace
{
// Pairs the manager with the generation of the world it was made for, so a change of world shows
// up as a mismatch.
struct SWorldManager
{
    uint64_t Generation = 0;
    std::unique_ptr<CTweenManager> Manager;
};

SWorldManager& WorldManager()
{
    static SWorldManager instance;
    return instance;
}

// Counts over every manager ever made, so a handle from an earlier world never names a new tween.
uint64_t g_lastSerial = 0;
}  // namespace

// Scopes nest, and only the outermost one flushes. When Update retires a finished tween, m_busy
// goes 1, 2, 1 with no flush, then reaches 0 as Update returns and the tween is recycled.
CTweenManager::CBusyScope::~CBusyScope()
{
    if (--m_manager.m_busy == 0)
        m_manager.Flush();
}

// Frees the pool without going through Retire, so no OnKill runs.
CTweenManager::~CTweenManager() = default;

CTweenManager& CTweenManager::Current()
{
    CWorld& world = CWorld::Current();
    SWorldManager& instance = WorldManager();
    if (instance.Manager == nullptr || instance.Generation != world.Generation())
    {
        // The previous world is gone, and with it everything its tweens drove: drop them unplayed.
        instance.Manager.reset(new CTweenManager(world.Clock()));
        instance.Generation = world.Generation();
        // The handler keeps a raw pointer, which stays valid until this function replaces the
        // manager for a world of another generation.
        world.AddPhaseHandler(EFramePhase::Animation,
                              [manager = instance.Manager.get()] { manager->Update(); });
    }
    return *instance.Manager;
}

CTweenManager* CTweenManager::Find()
{
    if (!CWorld::HasCurrent())
        return nullptr;
    // A manager left from an earlier world fails the generation test and is reported as null,
    // although it still exists until Current replaces it.
    const SWorldManager& instance = WorldManager();
    return instance.Generation == CWorld::Current().Generation() ? instance.Manager.get() : nullptr;
}

CTweenHandle CTweenManager::To(CTweenGetter<float> getter, CTweenSetter<float> setter, float end,
                               float durationSeconds)
{
    return MakeTween(std::move(getter), std::move(setter), end, durationSeconds);
}

CTweenHandle CTweenManager::To(CTweenGetter<glm::vec2> getter, CTweenSetter<glm::vec2> setter,
                               const glm::vec2& end, float durationSeconds)
{
    return MakeTween(std::move(getter), std::move(setter), end, durationSeconds);
}

CTweenHandle CTweenManager::To(CTweenGetter<glm::vec3> getter, CTweenSetter<glm::vec3> setter,
                               const glm::vec3& end, float durationSeconds)
{
    return MakeTween(std::move(getter), std::move(setter), end, durationSeconds);
}

CTweenHandle CTweenManager::To(CTweenGetter<glm::vec4> getter, CTweenSetter<glm::vec4> setter,
                               const glm::vec4& end, float durationSeconds)
{
    return MakeTween(std::move(getter), std::move(setter), end, durationSeconds);
}

CTweenHandle CTweenManager::To(CTweenGetter<glm::quat> getter, CTweenSetter<glm::quat> setter,
                               const glm::quat& end, float durationSeconds)
{
    return MakeTween(std::move(getter), std::move(setter), end, durationSeconds);
}

CTweenHandle CTweenManager::ToEuler(CTweenGetter<glm::quat> getter, CTweenSetter<glm::quat> setter,
                                    const glm::vec3& endEulerDegrees, float durationSeconds, ERotateMode mode)
{
    // A quaternion cannot hold whole turns: an end of 720 degrees about one axis becomes the same
    // rotation as 0. Only FullTurns therefore keeps the angles as they are, in an Euler track; the
    // other modes convert them and share the quaternion path with its checks.
    if (mode != ERotateMode::FullTurns)
        return To(std::move(getter), std::move(setter), glm::quat(glm::radians(endEulerDegrees)),
                  durationSeconds);
    if (!getter || !setter)
    {
        CLog::Error("Tween: a rotation tween needs a getter and a setter");
        return {};
    }
    CTweenInstance& tween = Create(CTweenInstance::EKind::Value, durationSeconds);
    tween.Track = SEulerTrack{std::move(getter), std::move(setter), endEulerDegrees};
    return HandleOf(tween);
}

// Shared by the To overloads. The getter is stored and not called here, because the start value is
// read later. Without both functions it returns a default handle and takes nothing from the pool.
template <typename T>
CTweenHandle CTweenManager::MakeTween(CTweenGetter<T> getter, CTweenSetter<T> setter, const T& end,
                                      float durationSeconds)
{
    if (!getter || !setter)
    {
        CLog::Error("Tween: a value tween needs a getter and a setter");
        return {};
    }
    CTweenInstance& tween = Create(CTweenInstance::EKind::Value, durationSeconds);
    tween.Track = STweenTrack<T>{std::move(getter), std::move(setter), end};
    return HandleOf(tween);
}

CTweenHandle CTweenManager::LocalMove(CTransform& transform, const glm::vec3& end, float durationSeconds)
{
    // The lambdas hold a bare pointer to the transform. The link set by OnObject is what lets
    // Update retire the tween before it calls them on a destroyed object.
    CTransform* t = &transform;
    return OnObject(To([t] { return t->LocalPosition(); },
                       [t](const glm::vec3& p) { t->SetLocalPosition(p); }, end, durationSeconds),
                    transform);
}

CTweenHandle CTweenManager::LocalScale(CTransform& transform, const glm::vec3& end, float durationSeconds)
{
    CTransform* t = &transform;
    return OnObject(To([t] { return t->LocalScale(); }, [t](const glm::vec3& s) { t->SetLocalScale(s); }, end,
                       durationSeconds),
                    transform);
}

CTweenHandle CTweenManager::LocalRotate(CTransform& transform, const glm::vec3& endEulerDegrees,
                                        float durationSeconds, ERotateMode mode)
{
    CTransform* t = &transform;
    return OnObject(
        ToEuler([t] { return t->LocalRotation(); }, [t](const glm::quat& r) { t->SetLocalRotation(r); },
                endEulerDegrees, durationSeconds, mode),
        transform);
}

CTweenHandle CTweenManager::Rotate(CTransform& transform, const glm::vec3& endEulerDegrees,
                                   float durationSeconds, ERotateMode mode)
{
    CTransform* t = &transform;
    return OnObject(ToEuler([t] { return t->Rotation(); }, [t](const glm::quat& r) { t->SetRotation(r); },
                            endEulerDegrees, durationSeconds, mode),
                    transform);
}

CTweenHandle CTweenManager::OnObject(CTweenHandle tween, CTransform& transform)
{
    // The target is the object, not the transform, so Kill and Complete find these tweens by the
    // object's address.
    return tween.SetTarget(&transform.Object()).SetLink(transform.Object().LifeToken());
}

CTweenHandle CTweenManager::Sequence()
{
    // The length starts at 0, so the first appended tween begins at time 0.
    return HandleOf(Create(CTweenInstance::EKind::Sequence, 0.0f));
}

int CTweenManager::Kill(const void* target, bool complete)
{
    // Holding the scope keeps killed tweens in m_running, so indexes stay put while callbacks run.
    // The walk uses an index because a callback that makes a tween may reallocate the vector.
    CBusyScope busy(*this);
    int count = 0;
    const size_t running = m_running.size();  // tweens made by the callbacks are left alone
    for (size_t i = 0; i < running; ++i)
        if (CTweenInstance* tween = m_running[i];
            !tween->m_killed && tween->m_parent == nullptr && tween->Settings.Target == target)
        {
            KillTween(*tween, complete);
            ++count;
        }
    return count;
}

int CTweenManager::Complete(const void* target)
{
    // Follows the same walk as Kill, but AutoKill decides whether a reached tween is also retired.
    // A tween that was already complete and kept still counts.
    CBusyScope busy(*this);
    int count = 0;
    const size_t running = m_running.size();
    for (size_t i = 0; i < running; ++i)
        if (CTweenInstance* tween = m_running[i];
            !tween->m_killed && tween->m_parent == nullptr && tween->Settings.Target == target)
        {
            CompleteTween(*tween);
            ++count;
        }
    return count;
}

void CTweenManager::Update()
{
    CBusyScope busy(*this);
    const auto scaled = static_cast<float>(m_clock.DeltaTime());
    const auto unscaled = static_cast<float>(m_clock.UnscaledDeltaTime());
    const uint64_t frame = m_clock.FrameCount();
    const size_t running = m_running.size();  // tweens made during the walk start next frame
    for (size_t i = 0; i < running; ++i)
    {
        // Refers to the pooled instance, not to the vector's element, so it survives a
        // reallocation of m_running during Advance.
        CTweenInstance& tween = *m_running[i];
        // The frame test keeps a tween from being charged with a delta that began before it
        // existed: one made in frame 10 takes its first step in frame 11.
        if (tween.m_killed || tween.m_parent != nullptr || !tween.m_playing || tween.m_complete ||
            tween.m_createdFrame == frame)
            continue;
        if (tween.IsLinkDead())
        {
            Retire(tween, false);  // its callbacks would reach what is gone
            continue;
        }
        tween.Advance(tween.Settings.Unscaled ? unscaled : scaled);
        KillIfDone(tween);
    }
}

CTweenInstance* CTweenManager::Resolve(uint32_t slot, uint64_t serial) const
{
    if (serial == 0 || slot >= m_pool.size())
        return nullptr;
    CTweenInstance* tween = m_pool[slot].get();
    // The serial tells apart successive users of a slot. If slot 3 held serial 17 and now holds
    // 18, a handle with 17 gets null. The killed flag covers the time between the kill and the
    // flush.
    return tween->m_serial == serial && !tween->m_killed ? tween : nullptr;
}

CTweenInstance& CTweenManager::Create(CTweenInstance::EKind kind, float durationSeconds)
{
    CTweenInstance* tween = nullptr;
    if (std::vector<uint32_t>& free = FreeList(kind); !free.empty())
    {
        tween = m_pool[free.back()].get();
        free.pop_back();
    }
    else
    {
        m_pool.push_back(std::make_unique<CTweenInstance>());
        tween = m_pool.back().get();
        // The slot is the index in m_pool and stays with the instance through every reuse.
        tween->m_slot = static_cast<uint32_t>(m_pool.size() - 1);
        // Room for every tween to come back, so returning one later allocates nothing.
        m_freeValues.reserve(m_pool.capacity());
        m_freeSequences.reserve(m_pool.capacity());
    }
    tween->m_kind = kind;
    // Incremented before use, so the first serial is 1 and 0 stays free to mark a pooled tween.
    tween->m_serial = ++g_lastSerial;
    tween->m_createdFrame = m_clock.FrameCount();
    tween->Settings.Duration = std::max(durationSeconds, 0.0f);
    m_running.push_back(tween);
    return *tween;
}

void CTweenManager::KillTween(CTweenInstance& tween, bool complete)
{
    // The outer scope delays the flush that CompleteTween's own scope could cause. Otherwise the
    // tween might already be recycled when m_killed is read below.
    CBusyScope busy(*this);
    if (complete)
        CompleteTween(tween);
    // With AutoKill, completing may have retired it already. A second Retire would queue it twice,
    // and its slot would enter the free list twice and be given to two tweens.
    if (!tween.m_killed)
        Retire(tween, true);
}

void CTweenManager::CompleteTween(CTweenInstance& tween)
{
    CBusyScope busy(*this);
    tween.Finish();
    KillIfDone(tween);
}

void CTweenManager::GotoTween(CTweenInstance& tween, float seconds, bool andPlay)
{
    CBusyScope busy(*this);
    tween.Jump(seconds);
    tween.SetPlaying(andPlay);
    // The jump itself is silent, but if it completes a tween with AutoKill, the tween is retired
    // here and OnKill runs.
    KillIfDone(tween);
}

void CTweenManager::RewindTween(CTweenInstance& tween, bool andPlay)
{
    CBusyScope busy(*this);
    tween.Rewind();
    tween.SetPlaying(andPlay);
}

void CTweenManager::Place(CTweenInstance& sequence, CTweenHandle handle, EPlacement placement,
                          float atSeconds)
{
    // The sequence is checked before the handle, so a refused sequence leaves the tween and its
    // settings untouched.
    if (!CanGrow(sequence))
        return;
    CTweenInstance* tween = handle.Resolve();
    if (tween == nullptr)
    {
        CLog::Warning("Tween: a killed tween cannot join a sequence");
        return;
    }
    // One parent at most: Recycle walks down through the items, so a tween held twice would be
    // returned twice, and a sequence holding itself would recurse without end.
    if (tween == &sequence || tween->m_parent != nullptr || tween->HasBegun())
    {
        CLog::Error("Tween: only a tween that has not started and sits in no sequence can join one");
        return;
    }
    if (tween->PlayedLoops() < 0)
    {
        CLog::Warning("Tween: endless loops inside a sequence play once");
        tween->Settings.Loops = 1;
    }
    // With a sequence end of 3 s and a last placement at 2 s, Append starts at 3, Join at 2, and
    // Insert at -1 is raised to 0.
    float start = sequence.SequenceEnd();
    if (placement == EPlacement::Join)
        start = sequence.LastPlacement();
    else if (placement == EPlacement::Insert)
        start = std::max(atSeconds, 0.0f);
    sequence.AddTween(start, *tween);
    // Nothing is flushed here. Until the next busy scope closes, the tween stays listed in
    // m_running and the walks skip it by its parent.
    m_runningStale = true;  // the sequence drives it from now on
}

bool CTweenManager::CanGrow(const CTweenInstance& sequence) const
{
    if (!sequence.IsSequence())
    {
        CLog::Error("Tween: only a sequence takes tweens, intervals and callbacks");
        return false;
    }
    // Refusing a joined sequence also prevents cycles: once A holds B, B can no longer take A.
    if (sequence.HasBegun() || sequence.m_parent != nullptr)
    {
        CLog::Error("Tween: a sequence takes no more items once it has started or joined another");
        return false;
    }
    return true;
}

void CTweenManager::AddInterval(CTweenInstance& sequence, float seconds)
{
    if (CanGrow(sequence))
        sequence.AddInterval(seconds);
}

void CTweenManager::AddCallback(CTweenInstance& sequence, CTweenCallback callback)
{
    if (CanGrow(sequence))
        sequence.AddCallback(std::move(callback));
}

void CTweenManager::KillIfDone(CTweenInstance& tween)
{
    // A finished tween inside a sequence is left alone, because the sequence still points to it
    // and may play it again.
    if (!tween.m_killed && tween.m_parent == nullptr && tween.m_complete && tween.Settings.AutoKill)
        Retire(tween, true);
}

void CTweenManager::Retire(CTweenInstance& tween, bool withCallback)
{
    CBusyScope busy(*this);
    // Marked before OnKill runs, so inside that callback the tween's handle no longer resolves and
    // a nested Kill passes it by. The new stamp stops a step that is still in progress.
    tween.m_killed = true;
    ++tween.m_stamp;
    m_killed.push_back(&tween);
    // Flush does its work only while this is set, so a tween queued in m_killed without it would
    // wait there.
    m_runningStale = true;
    if (withCallback)
        RunCallback(tween.Settings.OnKill);
}

void CTweenManager::Flush()
{
    // Freeing a callback may run a destructor that kills more tweens; they wait for the next pass.
    ++m_busy;
    while (m_runningStale)
    {
        // Cleared first, so that a kill during this pass sets it again and brings another pass.
        // The raised m_busy keeps scopes opened meanwhile from starting a nested Flush.
        m_runningStale = false;
        // Pointers leave m_running before their tweens are recycled; otherwise a reused instance
        // could be listed twice and stepped twice per frame.
        std::erase_if(m_running,
                      [](const CTweenInstance* t) { return t->m_killed || t->m_parent != nullptr; });
        const size_t count = m_killed.size();
        for (size_t i = 0; i < count; ++i)
            Recycle(*m_killed[i]);
        // Drops only the tweens this pass handled. If 3 were queued and recycling them killed a
        // fourth, the first 3 go and the fourth stays for the next pass.
        m_killed.erase(m_killed.begin(), m_killed.begin() + static_cast<std::ptrdiff_t>(count));
    }
    --m_busy;
}

void CTweenManager::Recycle(CTweenInstance& tween)
{
    // Tweens inside a sequence return to the pool with it, at any depth, each to the free list of
    // its own kind. Their OnKill callbacks are not run here.
    for (const auto& item : tween.m_items)
        if (item.Tween != nullptr)
            Recycle(*item.Tween);
    FreeList(tween.Kind()).push_back(tween.m_slot);
    tween.ResetForPool();
}
}  // namespace Platform
