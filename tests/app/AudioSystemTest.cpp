/*
 * Checks the sound effects and the music together, through audio sources on two game objects. The
 * fixture links the AudioSystem to a MusicSystem, and the tests read the sources directly to see
 * what plays and how loud. Playing gives the three effect channels as text, so "#.#" means that
 * the middle one is silent.
 */
#include "app/audio/AudioSystem.h"
#include "app/audio/MusicSystem.h"
#include "app/save/GamePreferences.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using enum AudioSystem::SoundState;

class AudioSystemTest : public EngineTest {
protected:
    AudioSystemTest() {
        UseShippedContent();
        Clip = Resources::Load<AudioClip>("Sounds/Crash");
        GameObject& effects = GameObject::Create("Effects");
        for (AudioSource*& channel : Channels) channel = &effects.AddComponent<AudioSource>();
        Audio = &effects.AddComponent<AudioSystem>();

        GameObject& music = GameObject::Create("Music");
        Music = &music.AddComponent<AudioSource>();
        Music->Clip = Clip;
        Audio->Music = &music.AddComponent<MusicSystem>();
    }

    /// A character for each effect channel.
    std::string Playing() const {
        std::string playing;
        for (const AudioSource* channel : Channels) playing += channel->IsPlaying() ? '#' : '.';
        return playing;
    }

    Asset<AudioClip> Clip;
    std::array<AudioSource*, 3> Channels{};
    AudioSource* Music;
    AudioSystem* Audio;
};

TEST_F(AudioSystemTest, OnlyAGlobalRequestUndoesAGlobalOff) {
    struct Step {
        AudioSystem::SoundState State;
        bool IsGlobal, MusicPlays;
        float Volume;
    };
    // The steps build on each other and cannot be reordered. After the global Off of the seventh
    // step a plain On changes nothing; the global On of the last step brings the volume back, but
    // does not start the music.
    const Step steps[] = {{On, true, false, 0.75f}, {On, false, true, 0.75f}, {Paused, false, false, 0.75f},
                          {On, false, true, 0.75f}, {Off, false, false, 0},   {On, false, true, 0.75f},
                          {Off, true, false, 0},    {On, false, false, 0},    {Paused, false, false, 0},
                          {On, true, false, 0.75f}};
    for (const Step& step : steps) {
        Audio->SetSound(step.State, step.IsGlobal);
        EXPECT_EQ(Music->IsPlaying(), step.MusicPlays) << &step - steps;
        EXPECT_EQ(Channels[2]->Volume(), step.Volume) << &step - steps;
    }
}

TEST_F(AudioSystemTest, ThePreferencesDecideWhatIsHeard) {
    GamePreferences preferences{.SoundEnabled = false, .MusicVolume = 0.5f};
    Audio->Setup(preferences);
    Audio->Music->Setup(preferences);
    Audio->PlayMusicFromBeginning();
    EXPECT_TRUE(Audio->IsMuted());
    EXPECT_FALSE(Music->IsPlaying());
    // The volume is taken over even while the sound is off.
    EXPECT_EQ(Music->Volume(), 0.5f);

    preferences.SoundEnabled = true;
    preferences.SetOption(GamePreferences::Option::HasAudio, false);
    Audio->Setup(preferences);
    Audio->Music->Setup(preferences);
    Audio->PlayMusicFromBeginning();
    EXPECT_TRUE(Music->IsPlaying());
    // Without HasAudio the music still runs, but at volume 0.
    EXPECT_EQ(Music->Volume(), 0);
}

TEST_F(AudioSystemTest, ASoundTakesTheFirstFreeChannelOrIsDropped) {
    int started = 0;
    Hardware.Audio.OnPlay = [&](const AudioClip&, float) { ++started; };
    Audio->Play(nullptr);
    for (int i = 0; i < 4; ++i) Audio->Play(Clip);
    // No clip starts nothing, and the fourth sound finds all three channels taken.
    EXPECT_EQ(started, 3);

    Channels[1]->Stop();
    Audio->Pause();
    EXPECT_EQ(Playing(), "...");
    // This is longer than the clip lasts: paused channels must keep their place, or none would
    // play on.
    RunSeconds(Clip->Duration + 1);
    Audio->Resume();
    EXPECT_EQ(Playing(), "#.#");

    Audio->Pause();
    // A stop during the pause leaves nothing to resume.
    Audio->Stop();
    Audio->Resume();
    EXPECT_EQ(Playing(), "...");
}

}  // namespace
