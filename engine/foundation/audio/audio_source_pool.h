#pragma once

#include <functional>
#include <vector>

#include "engine/foundation/audio/audio_source_wrapper.h"
#include "engine/foundation/time/timer.h"
#include "platform/object/life_token.h"
#include "platform/object/object.h"

namespace VelmoEngine
{
// The reusable audio sources of the audio controller, each on its own object under one holder,
// with one shared timer for their end-of-clip cleanups. It grows when no source is free.
class CAudioSourcePool
{
public:
    using SourceAdded = std::function<void(CAudioSourceWrapper&)>;

    static constexpr int kAdditionalResize = 5;  // sources added when none is free
    static constexpr const char* kTimerObjectName = "AudioSourcePoolSharedTimer";
    static constexpr const char* kSourceObjectName = "AudioSourcePooledObject";

    // Makes the timer and initialPoolSize sources; onNewSourceAdded hears of every later source.
    CAudioSourcePool(Platform::CObject& parentHolder, int initialPoolSize, SourceAdded onNewSourceAdded);
    CAudioSourcePool(const CAudioSourcePool&) = delete;
    CAudioSourcePool& operator=(const CAudioSourcePool&) = delete;
    ~CAudioSourcePool();

    // A free source, enabled. A source destroyed from outside is replaced on the way.
    CAudioSourceWrapper& GetAudioSource();
    // The sources that are alive, in pool order.
    std::vector<CAudioSourceWrapper*> GetAllAudioSources() const;

    // Null once destroyed from outside.
    Platform::CObject* ParentPoolHolder() const { return m_parentPoolHolder.Get(); }
    CTimer* Timer() const { return m_timer.Get(); }

private:
    CAudioSourceWrapper& CreateSource();
    // Takes the entry when it is free, replacing it first when it was destroyed.
    bool TryTake(size_t index);
    CAudioSourceWrapper& Take(size_t index);

    Platform::CHandle<Platform::CObject> m_parentPoolHolder;
    Platform::CHandle<CTimer> m_timer;
    std::vector<Platform::CHandle<CAudioSourceWrapper>> m_audioSources;
    size_t m_lastUsedSourceIndex = 0;
    SourceAdded m_onNewSourceAdded;
};
}  // namespace VelmoEngine
