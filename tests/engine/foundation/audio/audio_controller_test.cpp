#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/foundation/audio/audio_controller_base.h"
#include "platform/audio/audio_source.h"
#include "tests/common/allocation_counter.h"
#include "tests/common/log_capture.h"
#include "tests/engine/foundation/audio/audio_test_fixture.h"

namespace
{
using PexoraTest::AudioControllerTest;
using PexoraTest::CTestAudioController;
using PexoraTest::ETestSound;
using VelmoEngine::CAudioSourceWrapper;
using VelmoEngine::EAudioType;
using VelmoEngine::IAudioSourceHandler;

TEST_F(AudioControllerTest, ExclusiveWindowRefusesRepeatsWithoutMovingTheRecord)
{
    // A played sound blocks its own repeats for half a second, counted from the last accepted
    // play.
    controller->configs[ETestSound::Shot].exclusiveTimeWindow = 0.5f;
    Frames(40, 0.25);  // game time 10.0
    ASSERT_DOUBLE_EQ(world.Clock().Time(), 10.0);

    EXPECT_FALSE(IsRefused(controller->PlayClip(ETestSound::Shot)));
    Frames(1, 0.3);  // 10.3: inside the window
    EXPECT_TRUE(IsRefused(controller->PlayClip(ETestSound::Shot)));
    Frames(1, 0.3);  // 10.6: past 10.0 + 0.5, so the refusal at 10.3 did not move the window
    EXPECT_FALSE(IsRefused(controller->PlayClip(ETestSound::Shot)));

    // Without a window a sound may repeat in the same frame.
    EXPECT_FALSE(IsRefused(controller->PlayClip(ETestSound::Theme)));
    EXPECT_FALSE(IsRefused(controller->PlayClip(ETestSound::Theme)));
}

TEST_F(AudioControllerTest, ExclusiveWindowFollowsTheGameClock)
{
    controller->configs[ETestSound::Shot].exclusiveTimeWindow = 0.5f;
    Frames(1, 0.25);
    EXPECT_FALSE(IsRefused(controller->PlayClip(ETestSound::Shot)));
    world.Clock().SetTimeScale(0.0);
    // 2.5 real seconds are five times the window, so a window on real time would have reopened.
    Frames(10, 0.25);  // real time passes, game time does not
    EXPECT_TRUE(IsRefused(controller->PlayClip(ETestSound::Shot)));
}

TEST_F(AudioControllerTest, LoopingMusicStartsWhileMutedAndIsTracked)
{
    controller->MuteAllMusic(true);
    // A one-shot that nobody would hear is refused, but a loop must start silently so that it can
    // be heard once the music is unmuted.
    EXPECT_TRUE(IsRefused(controller->PlayClip(ETestSound::Theme)));
    EXPECT_FALSE(controller->IsPlaying(ETestSound::Theme));

    IAudioSourceHandler& loop = controller->PlayClip(ETestSound::Theme, true);
    ASSERT_FALSE(IsRefused(loop));
    EXPECT_TRUE(controller->IsPlaying(ETestSound::Theme));
    EXPECT_TRUE(Wrapper(loop).Source()->IsPlaying());
    EXPECT_EQ(Wrapper(loop).Source()->OutputGroup(), Platform::EAudioMixerGroup::Music);

    // A loop is never ended by the clip's length, only by a stop.
    Frames(30, 0.1);
    // Three seconds of frames have run, and the loop keeps its source.
    EXPECT_TRUE(Wrapper(loop).IsInUse());
    loop.StopPlaying();
    EXPECT_FALSE(controller->IsPlaying(ETestSound::Theme));
}

// A volume v is stored as 20 * log10(v) and read back through the inverse. Zero has no logarithm,
// so volumes are held at 0.0001 or above, which is -80 dB. The muted limit lies between the cases:
// 0.01 (-40 dB) counts as muted, 0.02 (about -34 dB) does not.
TEST_F(AudioControllerTest, VolumesAreStoredInDecibelsAndLowOnesCountAsMuted)
{
    struct SCase
    {
        float volume;
        float decibels;
        float readBack;
        bool muted;
    };
    const SCase cases[] = {
        {0.0f, -80.0f, 0.0001f, true},
        {0.01f, -40.0f, 0.01f, true},
        {0.02f, 20.0f * std::log10(0.02f), 0.02f, false},
        {0.5f, 20.0f * std::log10(0.5f), 0.5f, false},
        {2.0f, 0.0f, 1.0f, false},  // clamped
        {-1.0f, -80.0f, 0.0001f, true},
    };
    for (const SCase& c : cases)
    {
        controller->SetMusicVolume(c.volume);
        EXPECT_NEAR(*controller->mixer->GetFloat("MusicVolume"), c.decibels, 1e-4) << c.volume;
        EXPECT_NEAR(controller->GetMusicVolume(), c.readBack, 1e-6) << c.volume;
        EXPECT_EQ(controller->IsSoundTypeMuted(EAudioType::Music), c.muted) << c.volume;
        // Music has a mixer value of its own, so effects stay audible whatever it is set to.
        EXPECT_FALSE(controller->IsSoundTypeMuted(EAudioType::Sfx)) << c.volume;
    }

    controller->SetSfxVolume(0.3f);
    controller->MuteAllSfx(true);
    EXPECT_TRUE(controller->IsSoundTypeMuted(EAudioType::Sfx));
    controller->MuteAllSfx(false);  // back to full volume, not to 0.3
    EXPECT_FLOAT_EQ(controller->GetSfxVolume(), 1.0f);

    // The master volume overrides the separate ones: effects stand at full volume here, yet they
    // count as muted.
    controller->SetGlobalVolume(0.0f);
    EXPECT_FLOAT_EQ(*controller->mixer->GetFloat("MasterVolume"), -80.0f);
    EXPECT_TRUE(controller->IsSoundTypeMuted(EAudioType::Sfx));
    EXPECT_TRUE(controller->IsSoundTypeMuted(EAudioType::None));
    // Unmuting everything must restore the master volume, or the shot below would still be
    // refused.
    controller->MuteAll(false);
    EXPECT_FALSE(controller->IsSoundTypeMuted(EAudioType::None));
    EXPECT_FALSE(IsRefused(controller->PlayClip(ETestSound::Shot)));
}

TEST_F(AudioControllerTest, ASilentSystemVolumeMutesEverything)
{
    // Replaces only the device's volume, leaving the mixer's values untouched, so the mute can
    // come from nowhere else.
    class CSilencedController : public CTestAudioController
    {
    public:
        float GetSystemVolume() const override { return 0.0f; }
    };
    CSilencedController& silenced = MakeController<CSilencedController>(1);
    EXPECT_TRUE(silenced.IsSoundTypeMuted(EAudioType::None));
    EXPECT_TRUE(IsRefused(silenced.PlayClip(ETestSound::Shot)));
}

TEST_F(AudioControllerTest, ElevenSoundsOnTenSourcesAddFiveAndPlayOnTheFirstNew)
{
    std::vector<IAudioSourceHandler*> handles;
    // All ten are requested without a frame between them, so no source is freed along the way and
    // the pool is used up.
    for (int i = 0; i < 10; ++i)
        handles.push_back(&controller->PlayClip(ETestSound::Shot));
    // A copy of the list, taken before the pool grows.
    const std::vector<CAudioSourceWrapper*> before = controller->AudioSourcePool()->GetAllAudioSources();
    ASSERT_EQ(before.size(), 10u);
    for (CAudioSourceWrapper* wrapper : before)
        EXPECT_TRUE(wrapper->IsInUse());

    IAudioSourceHandler& eleventh = controller->PlayClip(ETestSound::Shot);
    const std::vector<CAudioSourceWrapper*> after = controller->AudioSourcePool()->GetAllAudioSources();
    ASSERT_EQ(after.size(), 15u);
    // New sources are appended, so index 10 is the first of the five. The cast makes both sides
    // the same pointer type, as the wrapper is handed out as a handler.
    EXPECT_EQ(&eleventh, static_cast<IAudioSourceHandler*>(after[10]));
    for (size_t i = 11; i < after.size(); ++i)
    {
        EXPECT_FALSE(after[i]->IsInUse());
        // Unused sources are kept disabled until a sound needs them.
        EXPECT_FALSE(after[i]->Source()->Enabled());
    }

    // The new sources answer the stop-all events too.
    controller->StopAllSfx();
    for (CAudioSourceWrapper* wrapper : after)
        EXPECT_FALSE(wrapper->IsInUse());
}

TEST_F(AudioControllerTest, EarlyStopThenReuseIsNotCutByTheFirstSoundsTimer)
{
    // With only two sources the search wraps round quickly, so the third request returns to the
    // source that was freed early.
    CTestAudioController& small = MakeController(2);
    IAudioSourceHandler& first = small.PlayClip(ETestSound::Shot);
    small.PlayClip(ETestSound::Theme);  // the next search starts past the first sound's source
    Frames(5, 0.1);
    // The first sound would have ended at 1.0 s but is stopped at 0.5 s. The second then runs from
    // 0.5 s to 1.5 s, and a leftover timer would cut it at 1.0 s.
    first.StopPlaying();
    IAudioSourceHandler& second = small.PlayClip(ETestSound::Shot);
    ASSERT_EQ(&second, &first);  // the same pooled source

    int stops = 0;
    // A call with the wrong handler adds 100, so a count of 1 proves both the number of stops and
    // who raised them.
    second.OnStoppedPlaying().AddListener(VelmoEngine::CAction<IAudioSourceHandler*>::Keyed(
        this, [&](IAudioSourceHandler* stopped) { stops += stopped == &second ? 1 : 100; }));
    Frames(7, 0.1);  // 1.2 s: past the first sound's end
    EXPECT_TRUE(Wrapper(second).IsInUse());
    EXPECT_EQ(stops, 0);
    Frames(4, 0.1);  // 1.6 s: past the second sound's end
    EXPECT_FALSE(Wrapper(second).IsInUse());
    EXPECT_EQ(stops, 1);
}

TEST_F(AudioControllerTest, RefusedSoundsStopIsHeardOnTheNextFrameOnce)
{
    IAudioSourceHandler& refused = controller->PlayClip(ETestSound::Unknown);
    ASSERT_TRUE(IsRefused(refused));
    int stops = 0;
    // The caller can only subscribe after PlayClip has returned, so a stop raised inside that call
    // would be missed. It therefore waits for the next frame.
    refused.OnStoppedPlaying().AddListener(VelmoEngine::CAction<IAudioSourceHandler*>::Keyed(
        this, [&](IAudioSourceHandler* stopped) { stops += stopped == &refused ? 1 : 100; }));
    EXPECT_EQ(stops, 0);
    Frames(1, 0.1);
    EXPECT_EQ(stops, 1);
    Frames(3, 0.1);
    EXPECT_EQ(stops, 1);

    // Fading or stopping it is harmless and completes at once.
    int completed = 0;
    refused.FadeIn(1.0f, 1.0f, [&] { ++completed; });
    refused.FadeOut(1.0f, 0.0f, [&] { ++completed; });
    refused.StopPlaying();
    // Both callbacks ran without a frame, so code waiting for a fade does not hang on a refused
    // sound.
    EXPECT_EQ(completed, 2);
}

TEST_F(AudioControllerTest, OverrideDurationStretchesTheClipAndTheCleanupOnRealTime)
{
    IAudioSourceHandler& handle = controller->PlayClip(ETestSound::Shot, false, 2.0f);
    CAudioSourceWrapper& wrapper = Wrapper(handle);
    // The one-second clip must last 2 seconds, so it plays at half speed.
    EXPECT_FLOAT_EQ(wrapper.Source()->Pitch(), 0.5f);
    world.Clock().SetTimeScale(0.0);  // the cleanup goes by real time
    // Still in use at 1.9 s and cleaned up by 2.1 s, even though game time stands still.
    Frames(19, 0.1);
    EXPECT_TRUE(wrapper.IsInUse());
    Frames(2, 0.1);
    EXPECT_FALSE(wrapper.IsInUse());
    EXPECT_FALSE(wrapper.Source()->Enabled());
    EXPECT_EQ(wrapper.CurrentlyPlaying(), EAudioType::None);
}

// The one-second clip lasts 1 / pitch seconds: 2 s at pitch 0.5 and 0.5 s at pitch 2. Each case
// checks the last whole frame before the end, then two frames later. For pitch 2 that is 0.4 s and
// 0.6 s.
TEST_F(AudioControllerTest, WithoutOverrideTheCleanupWaitsForTheClipAtItsPitch)
{
    struct SCase
    {
        float pitch;
        int framesStillPlaying;  // of 0.1 s
    };
    for (const SCase c : {SCase{1.0f, 9}, SCase{0.5f, 19}, SCase{2.0f, 4}})
    {
        // Both ends are equal, so the random pick has only one result.
        controller->configs[ETestSound::Shot].pitch = {c.pitch, c.pitch};
        CAudioSourceWrapper& wrapper = Wrapper(controller->PlayClip(ETestSound::Shot));
        Frames(c.framesStillPlaying, 0.1);
        EXPECT_TRUE(wrapper.IsInUse()) << c.pitch;
        Frames(2, 0.1);
        EXPECT_FALSE(wrapper.IsInUse()) << c.pitch;
    }
}

TEST_F(AudioControllerTest, PlayingSetsVolumeRangeAndGroup)
{
    controller->configs[ETestSound::Shot].volume = {0.4f, 0.4f};
    CAudioSourceWrapper& shot = Wrapper(controller->PlayClip(ETestSound::Shot));
    EXPECT_FLOAT_EQ(shot.Source()->Volume(), 0.4f);
    // The wrapper remembers the volume chosen for this sound.
    EXPECT_FLOAT_EQ(shot.CurrentMaxRecommendedVolume(), 0.4f);
    EXPECT_EQ(shot.Source()->OutputGroup(), Platform::EAudioMixerGroup::Sfx);
    EXPECT_EQ(shot.CurrentlyPlaying(), EAudioType::Sfx);
    EXPECT_FALSE(controller->IsPlaying(ETestSound::Shot));  // effects are not tracked

    CAudioSourceWrapper& ambience = Wrapper(controller->PlayClip(ETestSound::Ambience));
    // Ambience shares the music output and is tracked like music, though it has no audio type of
    // its own. The stop-all test relies on that difference.
    EXPECT_EQ(ambience.Source()->OutputGroup(), Platform::EAudioMixerGroup::Music);
    EXPECT_TRUE(controller->IsPlaying(ETestSound::Ambience));
}

TEST_F(AudioControllerTest, StopAllReachesEachKindOnlyThroughItsOwnEvent)
{
    CAudioSourceWrapper& shot = Wrapper(controller->PlayClip(ETestSound::Shot, true));
    CAudioSourceWrapper& theme = Wrapper(controller->PlayClip(ETestSound::Theme, true));
    CAudioSourceWrapper& ambience = Wrapper(controller->PlayClip(ETestSound::Ambience, true));

    controller->StopAllMusic();
    EXPECT_TRUE(shot.IsInUse());
    EXPECT_FALSE(theme.IsInUse());
    EXPECT_FALSE(controller->IsPlaying(ETestSound::Theme));
    // A sound of no type is stopped by neither, though the music table forgets it.
    EXPECT_TRUE(ambience.IsInUse());
    EXPECT_FALSE(controller->IsPlaying(ETestSound::Ambience));

    // StopAll reaches music and effects through their events, so the ambience, which answers to
    // neither, has to be stopped through its handle.
    controller->StopAll();
    EXPECT_FALSE(shot.IsInUse());
    EXPECT_TRUE(ambience.IsInUse());
    ambience.StopPlaying();
    EXPECT_FALSE(ambience.IsInUse());
}

TEST_F(AudioControllerTest, StopIsRaisedOnceEvenWhenAListenerStopsAgain)
{
    // The listener stops the sound from inside its own stop event. The wrapper must already count
    // as stopped by then, or the two would call each other without end.
    IAudioSourceHandler& handle = controller->PlayClip(ETestSound::Theme, true);
    int stops = 0;
    handle.OnStoppedPlaying().AddListener(
        VelmoEngine::CAction<IAudioSourceHandler*>::Keyed(this,
                                                          [&](IAudioSourceHandler* h)
                                                          {
                                                              ++stops;
                                                              h->StopPlaying();
                                                          }));
    handle.StopPlaying();
    handle.StopPlaying();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(Wrapper(handle).IsInUse());
}

TEST_F(AudioControllerTest, ThreeDimensionalSoundsFollowTheirParentAndReturnWhenCleanedUp)
{
    Platform::CObject& unit = world.CreateObject("Unit");
    unit.Transform().SetPosition({3.0f, 0.0f, 4.0f});
    IAudioSourceHandler& handle = controller->PlayClip3D(ETestSound::Shot, unit);
    // The source becomes a child of the unit, so it moves along with it and also dies with it.
    CAudioSourceWrapper& wrapper = Wrapper(handle);
    Platform::CAudioSource& source = *wrapper.Source();
    EXPECT_EQ(wrapper.Object().Parent(), &unit);
    // The name joins the parent's name and the sound's number, which is 1 for Shot.
    EXPECT_EQ(wrapper.Object().Name(), "Unit:1");
    EXPECT_FLOAT_EQ(source.SpatialBlend(), 1.0f);
    EXPECT_EQ(wrapper.Transform().Position(), glm::vec3(3.0f, 0.0f, 4.0f));
    wrapper.SetMinDistance(2.0f).SetMaxDistance(20.0f).SetRolloff(Platform::EAudioRolloff::Linear);
    EXPECT_FLOAT_EQ(source.MaxDistance(), 20.0f);

    Platform::CObject& other = world.CreateObject("Other");
    // Moving to a new parent renames the source but keeps its world position.
    wrapper.SetParentTransform(&other);
    EXPECT_EQ(wrapper.Object().Parent(), &other);
    EXPECT_EQ(wrapper.Object().Name(), "Other");
    EXPECT_EQ(wrapper.Transform().Position(), glm::vec3(3.0f, 0.0f, 4.0f));

    // A returned source must lose every trace of its last use, since the next sound may be flat:
    // parent, name, position, blend, distances and rolloff all go back to their defaults.
    handle.StopPlaying();
    EXPECT_EQ(wrapper.Object().Parent(), &controllerObject);
    EXPECT_EQ(wrapper.Object().Name(), "AudioSourcePooledObject");
    EXPECT_EQ(wrapper.Transform().Position(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(source.SpatialBlend(), 0.0f);
    EXPECT_FLOAT_EQ(source.MinDistance(), 1.0f);
    EXPECT_FLOAT_EQ(source.MaxDistance(), 500.0f);
    EXPECT_EQ(source.Rolloff(), Platform::EAudioRolloff::Logarithmic);

    // Flat sounds ignore the 3D settings.
    CAudioSourceWrapper& flat = Wrapper(controller->PlayClip(ETestSound::Shot));
    // Both setters still return the wrapper, so calls can be chained without asking what kind of
    // sound it is.
    flat.SetMaxDistance(7.0f).SetParentTransform(&unit);
    EXPECT_FLOAT_EQ(flat.Source()->MaxDistance(), 500.0f);
    EXPECT_EQ(flat.Object().Parent(), &controllerObject);
}

TEST_F(AudioControllerTest, FadesRunOnTheGameClock)
{
    CAudioSourceWrapper& wrapper = Wrapper(controller->PlayClip(ETestSound::Theme, true));
    Platform::CAudioSource& source = *wrapper.Source();
    Frames(1, 0.1);
    // Each fade adds its own power of ten, so the total shows exactly which callbacks ran and how
    // often.
    int completed = 0;
    wrapper.FadeIn(1.0f, 0.8f, [&] { ++completed; });
    // The fade takes its first step within the call: 0.1 s of 1 s toward 0.8 gives 0.08. Four more
    // frames make five steps, or 0.4.
    EXPECT_LT(source.Volume(), 0.1f);
    Frames(4, 0.1);
    EXPECT_NEAR(source.Volume(), 0.4f, 1e-4);
    world.Clock().SetTimeScale(0.0);
    // With the game clock stopped the fade holds its level, and it goes on from there afterwards.
    Frames(20, 0.1);
    EXPECT_NEAR(source.Volume(), 0.4f, 1e-4);
    world.Clock().SetTimeScale(1.0);
    Frames(8, 0.1);
    EXPECT_FLOAT_EQ(source.Volume(), 0.8f);
    EXPECT_EQ(completed, 1);

    // A new fade replaces the running one, whose callback never comes.
    wrapper.FadeOut(1.0f, 0.0f, [&] { completed += 10; });
    Frames(5, 0.1);
    // The wide tolerance accepts five or six steps down from 0.8, that is 0.4 or 0.32.
    EXPECT_NEAR(source.Volume(), 0.4f, 0.09f);
    wrapper.FadeOut(0.5f, 0.2f, [&] { completed += 100; });
    Frames(10, 0.1);
    EXPECT_FLOAT_EQ(source.Volume(), 0.2f);
    // 1 from the first fade and 100 from the last; the replaced fade's 10 is absent.
    EXPECT_EQ(completed, 101);

    // A fade with no length to run completes at once instead of never.
    wrapper.FadeIn(-1.0f, 0.6f, [&] { completed += 1000; });
    EXPECT_FLOAT_EQ(source.Volume(), 0.6f);
    EXPECT_EQ(completed, 1101);

    // A stop ends a running fade without its callback.
    wrapper.FadeOut(1.0f, 0.0f, [&] { completed += 10000; });
    wrapper.StopPlaying();
    // Longer than the stopped fade would have taken, so a surviving fade would have added its
    // 10000.
    Frames(15, 0.1);
    EXPECT_EQ(completed, 1101);
}

TEST_F(AudioControllerTest, SourceDestroyedFromOutsideIsForgottenAndReplaced)
{
    Platform::CObject& unit = world.CreateObject("Unit");
    IAudioSourceHandler& theme = controller->PlayClip3D(ETestSound::Theme, unit, true);
    ASSERT_TRUE(controller->IsPlaying(ETestSound::Theme));
    world.Destroy(&unit);  // takes the pooled source with it
    // Gives the world a frame to carry out the destruction before the controller is asked.
    Frames(1, 0.1);
    EXPECT_FALSE(controller->IsPlaying(ETestSound::Theme));
    (void)theme;

    // Every later sound still finds a live source, and stop-all still reaches them.
    std::vector<CAudioSourceWrapper*> played;
    for (int i = 0; i < 10; ++i)
        played.push_back(&Wrapper(controller->PlayClip(ETestSound::Theme, true)));
    // Ten loops fit in a pool of ten, so the destroyed source was replaced and the pool did not
    // grow beyond its size.
    EXPECT_EQ(controller->AudioSourcePool()->GetAllAudioSources().size(), 10u);
    controller->StopAllMusic();
    for (CAudioSourceWrapper* wrapper : played)
        EXPECT_FALSE(wrapper->IsInUse());
}

TEST_F(AudioControllerTest, ConfigsWithoutAPlayableClipAreRefusedAndReported)
{
    controller->configs[ETestSound::Shot].clips.clear();
    // The name looks valid but has no file behind it, unlike the empty list above; both must end
    // in a refusal.
    controller->configs[ETestSound::Theme].clips = {"NoSuchFile"};
    PexoraTest::CLogCapture log;
    EXPECT_TRUE(IsRefused(controller->PlayClip(ETestSound::Shot)));
    EXPECT_TRUE(IsRefused(controller->PlayClip(ETestSound::Theme, true)));
    EXPECT_TRUE(IsRefused(controller->PlayClip(ETestSound::Theme, true)));
    // A loop that could not start must not be left in the music table.
    EXPECT_FALSE(controller->IsPlaying(ETestSound::Theme));
    EXPECT_EQ(log.Count("Sound 1 has no clip to play."), 1u);
    EXPECT_EQ(log.Count("Sound 2 has no clip to play."), 2u);
    // The library remembers a failed load, so the second request reports the missing clip without
    // touching the file again.
    EXPECT_EQ(log.Count("NoSuchFile.wav"), 1u);  // the unreadable file is tried once
    // A refusal must not keep a source, or broken configs would slowly drain the pool.
    for (CAudioSourceWrapper* wrapper : controller->AudioSourcePool()->GetAllAudioSources())
        EXPECT_FALSE(wrapper->IsInUse());
}

TEST_F(AudioControllerTest, PauseAudioListenerPausesTheMixer)
{
    controller->PauseAudioListener(true);
    // Pausing the listener acts on the mixer as a whole, not on single sources.
    EXPECT_TRUE(controller->mixer->IsPaused());
    controller->PauseAudioListener(false);
    EXPECT_FALSE(controller->mixer->IsPaused());
}

TEST_F(AudioControllerTest, ControllerDestroyedBeforeItsSourcesIsSafe)
{
    Platform::CObject& holder = world.CreateObject("Holder");
    // The sources hang under the separate holder, so they outlive the controller when its object
    // is destroyed.
    CTestAudioController& detached = MakeController(4, &holder);
    IAudioSourceHandler& theme = detached.PlayClip(ETestSound::Theme, true);
    IAudioSourceHandler& shot = detached.PlayClip(ETestSound::Shot);
    world.Destroy(&detached.Object());
    Frames(1, 0.1);
    // Stopping by hand must work without the controller, just as the timer does for the shot
    // below.
    theme.StopPlaying();
    Frames(15, 0.1);  // the shot's end-of-clip timer runs without its controller
    EXPECT_FALSE(Wrapper(shot).IsInUse());
    // The sources go last, after both sounds have ended.
    world.Destroy(&holder);
    Frames(1, 0.1);
}
// Units play sounds all through a battle: once the pool and the clip cache are warm, a sound played
// and cleaned up when its clip ends allocates nothing.
TEST_F(AudioControllerTest, PlayingAndEndingSoundsOnceWarmAllocatesNothing)
{
    // Once on each of the pool's ten sources, which are taken in turn.
    for (int i = 0; i < 10; ++i)
    {
        controller->PlayClip(ETestSound::Shot);
        // 1.2 s per round, past the end of the one-second clip, so its source is back in the pool
        // before the next sound.
        Frames(12, 0.1);
    }
    size_t allocations = 0;
    {
        const PexoraTest::CAllocationCounter counter;
        for (int i = 0; i < 3; ++i)
        {
            controller->PlayClip(ETestSound::Shot);
            Frames(12, 0.1);  // past the clip's end: cleaned up
        }
        // The count is read while the counter is still alive and checked outside its scope, so
        // whatever the check allocates is not included.
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
}
}  // namespace
