#include "engine/foundation/audio/audio_source_pool.h"

#include "platform/audio/audio_source.h"
#include "platform/object/world.h"

namespace VelmoEngine
{
CAudioSourcePool::CAudioSourcePool(Platform::CObject& parentHolder, int initialPoolSize,
                                   SourceAdded onNewSourceAdded)
    : m_parentPoolHolder(&parentHolder), m_onNewSourceAdded(std::move(onNewSourceAdded))
{
    Platform::CWorld& world = parentHolder.World();
    m_timer = world.CreateObject(kTimerObjectName, &parentHolder).AddComponent<CTimer>();
    for (int i = 0; i < initialPoolSize; ++i)
        m_audioSources.emplace_back(&CreateSource());
}

CAudioSourcePool::~CAudioSourcePool()
{
    // The sources may outlive the pool and its owner; they finish their sounds on their own.
    for (const auto& entry : m_audioSources)
        if (CAudioSourceWrapper* wrapper = entry.Get())
            wrapper->ClearCleanupCallback();
}

CAudioSourceWrapper& CAudioSourcePool::CreateSource()
{
    Platform::CObject* holder = ParentPoolHolder();
    Platform::CWorld& world = holder != nullptr ? holder->World() : Platform::CWorld::Current();
    Platform::CObject& object = world.CreateObject(kSourceObjectName, holder);
    // Never starts by itself, plays flat and waits disabled until it is taken.
    auto* source = object.AddComponent<Platform::CAudioSource>();
    source->SetSpatialBlend(0.0f);
    source->SetEnabled(false);
    auto* wrapper = object.AddComponent<CAudioSourceWrapper>();
    wrapper->Bind(*this, *source);
    return *wrapper;
}

std::vector<CAudioSourceWrapper*> CAudioSourcePool::GetAllAudioSources() const
{
    std::vector<CAudioSourceWrapper*> all;
    all.reserve(m_audioSources.size());
    for (const auto& entry : m_audioSources)
        if (CAudioSourceWrapper* wrapper = entry.Get())
            all.push_back(wrapper);
    return all;
}

CAudioSourceWrapper& CAudioSourcePool::GetAudioSource()
{
    // The source taken last is passed over, so a sound is not started on the one just started.
    for (size_t i = m_lastUsedSourceIndex + 1; i < m_audioSources.size(); ++i)
        if (TryTake(i))
            return Take(i);
    for (size_t i = 0; i < m_lastUsedSourceIndex && i < m_audioSources.size(); ++i)
        if (TryTake(i))
            return Take(i);

    const size_t first = m_audioSources.size();
    for (int i = 0; i < kAdditionalResize; ++i)
    {
        CAudioSourceWrapper& added = CreateSource();
        m_audioSources.emplace_back(&added);
        if (m_onNewSourceAdded)
            m_onNewSourceAdded(added);
    }
    Take(first);
    // Past the end, so the next search starts from the first entry.
    m_lastUsedSourceIndex = m_audioSources.size();
    return *m_audioSources[first].Get();
}

bool CAudioSourcePool::TryTake(size_t index)
{
    CAudioSourceWrapper* wrapper = m_audioSources[index].Get();
    const Platform::CAudioSource* source = wrapper != nullptr ? wrapper->Source() : nullptr;
    if (source != nullptr && !source->IsDestroyed() && !wrapper->IsDestroyed())
        return !wrapper->IsInUse();
    // Destroyed from outside: a new source takes its place.
    if (wrapper != nullptr)
        wrapper->World().Destroy(&wrapper->Object());
    CAudioSourceWrapper& added = CreateSource();
    m_audioSources[index] = &added;
    if (m_onNewSourceAdded)
        m_onNewSourceAdded(added);
    return true;
}

CAudioSourceWrapper& CAudioSourcePool::Take(size_t index)
{
    CAudioSourceWrapper& wrapper = *m_audioSources[index].Get();
    wrapper.Source()->SetEnabled(true);
    m_lastUsedSourceIndex = index;
    return wrapper;
}
}  // namespace VelmoEngine
