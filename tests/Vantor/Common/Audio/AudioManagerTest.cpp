#include "Vantor/Common/Audio/AudioManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "Vantor/Common/Audio/AudioWorld.h"
#include "Vantor/Common/Audio/IAudioComponent.h"
#include "Vantor/Common/SceneManagement/SceneSwitcher.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"

namespace {

using audiotest::AudioWorld;
using engine::AudioSource;
using Vantor::Common::Audio::AudioManager;
using Vantor::Common::Audio::IAudioComponent;
using Vantor::Common::Audio::MusicSwitchType;
using Vantor::Common::SceneManagement::SceneSwitcher;

// A level object's audio component as the manager sees it: a list of channels of its own.
class ChannelsOfAnObject : public engine::Behaviour, public IAudioComponent {
 public:
  std::vector<engine::Ref<AudioSource>>& AudioSources() override { return _channels; }
  engine::SceneObject& AudioSourcesObject() override { return GetSceneObject(); }

 private:
  std::vector<engine::Ref<AudioSource>> _channels;
};

// Two empty scenes, each with one object named after it.
class TwoScenes : public engine::SceneLoader {
 public:
  bool HasScene(const std::string& name) const override { return name == "First" || name == "Second"; }
  bool BuildScene(engine::World& world, const std::string& name) override {
    world.CreateObject(name);
    return true;
  }
};

TEST(AudioManagerTest, TheVolumesComeFromTheActiveProfile) {
  AudioWorld a;
  a.Player(0.3f, 0.7f);
  AudioManager* audio = AudioManager::Instance();
  ASSERT_NE(audio, nullptr);
  EXPECT_FLOAT_EQ(audio->ProfileSoundVolume(), 0.3f);
  EXPECT_FLOAT_EQ(audio->ProfileMusicVolume(), 0.7f);
  // Kept across scene loads, music channel and all.
  EXPECT_TRUE(audio->GetSceneObject().SurvivesSceneLoads());
  ASSERT_NE(audio->MusicAudioSource(), nullptr);
  EXPECT_TRUE(audio->MusicAudioSource()->GetSceneObject().SurvivesSceneLoads());
  EXPECT_TRUE(audio->MusicAudioSource()->Loop());
  EXPECT_TRUE(audio->MusicAudioSource()->IgnoreListenerPause());
}

TEST(AudioManagerTest, WithoutAProfileStoreANewPlayersVolumesApply) {
  AudioWorld a;
  Vantor::Common::Profiles::ProfileManager::SetProfilesPath({});
  AudioManager* audio = AudioManager::Instance();
  EXPECT_EQ(Vantor::Common::Profiles::ProfileManager::ExistingInstance(), nullptr);
  EXPECT_FLOAT_EQ(audio->ProfileSoundVolume(), AudioManager::DefaultVolume);
  EXPECT_FLOAT_EQ(audio->ProfileMusicVolume(), AudioManager::DefaultVolume);
  // The first player active once the store opens gives the volumes to what plays next.
  Vantor::Common::Profiles::ProfileManager::SetProfilesPath(a.folder / "profiles");
  a.Player(0.2f, 0.9f);
  const auto* ping = a.Sound(a.Clip("ping", 0.1), 1.0f);
  EXPECT_FLOAT_EQ(audio->PlaySound(nullptr, ping)->Volume(), 0.2f);
  EXPECT_FLOAT_EQ(audio->ProfileMusicVolume(), 0.9f);
  // Volumes set since are not taken back from the profile.
  audio->SetSoundVolume(0.6f);
  EXPECT_FLOAT_EQ(audio->PlaySound(nullptr, ping)->Volume(), 0.6f);
}

// Three overlapping effects make three channels; a fourth after the first has finished reuses the
// first; one more while all are busy makes a fourth channel.
TEST(AudioManagerTest, EffectChannelsArePooled) {
  AudioWorld a;
  a.Player(1.0f, 1.0f);
  const auto* shortSound = a.Sound(a.Clip("short", 0.1), 1.0f);
  const auto* longSound = a.Sound(a.Clip("long", 1.0), 1.0f);
  AudioManager* audio = AudioManager::Instance();
  std::vector<AudioSource*> played;
  for (const auto* sound : {shortSound, longSound, longSound}) played.push_back(audio->PlaySound(nullptr, sound));
  ASSERT_EQ(audio->AudioSources().size(), 3u);
  EXPECT_NE(played[0], played[1]);
  EXPECT_NE(played[1], played[2]);
  for (AudioSource* channel : played) {
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_EQ(&channel->GetSceneObject(), &audio->GetSceneObject());
    EXPECT_TRUE(channel->IgnoreListenerPause());
    EXPECT_FALSE(channel->PlayOnEnable());
  }
  a.Frames(6);
  EXPECT_FALSE(played[0]->IsPlaying());
  EXPECT_EQ(audio->PlaySound(nullptr, longSound), played[0]);
  EXPECT_EQ(audio->AudioSources().size(), 3u);
  AudioSource* fourth = audio->PlaySound(nullptr, shortSound);
  EXPECT_EQ(audio->AudioSources().size(), 4u);
  EXPECT_EQ(audio->AudioSources().back().Get(), fourth);
}

TEST(AudioManagerTest, TheManagersChannelsPlayOnThroughAPausedListener) {
  AudioWorld a;
  const auto* sound = a.Sound(a.Clip("tune", 0.2), 1.0f);
  AudioSource* channel = AudioManager::Instance()->PlaySound(nullptr, sound);
  engine::AudioListener::SetPause(true);
  a.Frames(11);
  EXPECT_FALSE(channel->IsPlaying());
}

TEST(AudioManagerTest, EffectsPlayAtTheirOwnFactorTimesTheSoundVolume) {
  AudioWorld a;
  a.Player(0.5f, 1.0f);
  AudioManager* audio = AudioManager::Instance();
  const auto* loud = a.Sound(a.Clip("loud", 5.0), 0.9f, true);
  const auto* soft = a.Sound(a.Clip("soft", 5.0), 0.6f);
  AudioSource* first = audio->PlaySound(nullptr, loud);
  AudioSource* second = audio->PlaySound(nullptr, soft);
  EXPECT_FLOAT_EQ(first->Volume(), 0.45f);
  EXPECT_FLOAT_EQ(second->Volume(), 0.3f);
  EXPECT_TRUE(first->Loop());
  EXPECT_FALSE(second->Loop());
  audio->SetSoundVolume(0.0f);
  EXPECT_EQ(first->Volume(), 0.0f);
  EXPECT_EQ(second->Volume(), 0.0f);
  audio->SetSoundVolume(1.0f);
  EXPECT_FLOAT_EQ(first->Volume(), 0.9f);
  EXPECT_FLOAT_EQ(second->Volume(), 0.6f);
  EXPECT_FLOAT_EQ(audio->ProfileSoundVolume(), 1.0f);
  // A later effect takes the volume now set.
  EXPECT_FLOAT_EQ(audio->PlaySound(nullptr, soft)->Volume(), 0.6f);
}

TEST(AudioManagerTest, AStoppedChannelIsClearedAndForgotten) {
  AudioWorld a;
  a.Player(1.0f, 1.0f);
  AudioManager* audio = AudioManager::Instance();
  const auto* sound = a.Sound(a.Clip("hum", 5.0), 0.8f, true);
  AudioSource* channel = audio->PlaySound(nullptr, sound);
  audio->StopSound(channel);
  EXPECT_FALSE(channel->IsPlaying());
  EXPECT_EQ(channel->Clip(), nullptr);
  audio->SetSoundVolume(0.5f);
  EXPECT_FLOAT_EQ(channel->Volume(), 0.8f);  // no longer known
  audio->StopSound(nullptr);
  // Played again, it is known again.
  EXPECT_EQ(audio->PlaySound(nullptr, sound), channel);
  EXPECT_FLOAT_EQ(channel->Volume(), 0.4f);
}

TEST(AudioManagerTest, AKeptChannelIsStoppedOnlyWhileItStillHoldsItsSound) {
  AudioWorld a;
  AudioManager* audio = AudioManager::Instance();
  const auto* ping = a.Sound(a.Clip("ping", 0.1), 1.0f);
  const auto* hum = a.Sound(a.Clip("hum", 5.0), 1.0f, true);
  AudioSource* kept = audio->PlaySound(nullptr, ping);
  a.Frames(6);
  ASSERT_EQ(audio->PlaySound(nullptr, hum), kept);  // the finished channel serves another sound
  audio->StopSound(kept, ping);
  EXPECT_TRUE(kept->IsPlaying());
  audio->StopSound(kept, hum);
  EXPECT_FALSE(kept->IsPlaying());
}

TEST(AudioManagerTest, AReusedChannelIsNoLongerMuted) {
  AudioWorld a;
  AudioManager* audio = AudioManager::Instance();
  const auto* ping = a.Sound(a.Clip("ping", 0.1), 1.0f);
  AudioSource* channel = audio->PlaySound(nullptr, ping);
  channel->SetMute(true);
  a.Frames(6);
  ASSERT_EQ(audio->PlaySound(nullptr, ping), channel);
  EXPECT_FALSE(channel->Mute());
}

TEST(AudioManagerTest, NothingToPlayGivesNoChannel) {
  AudioWorld a;
  AudioManager* audio = AudioManager::Instance();
  engine::Log::ResetCounters();
  EXPECT_EQ(audio->PlaySound(nullptr, nullptr), nullptr);
  EXPECT_EQ(audio->PlaySound(nullptr, a.Sound(nullptr, 1.0f)), nullptr);
  EXPECT_EQ(engine::Log::WarningCount(), 2);
  EXPECT_TRUE(audio->AudioSources().empty());
}

// A level object's sounds go on channels of its own, made on its object, held by the listener's
// pause and left alone by StopAllSounds.
TEST(AudioManagerTest, AnAudioComponentHasChannelsOfItsOwn) {
  AudioWorld a;
  AudioManager* audio = AudioManager::Instance();
  auto* component = a.world.CreateObject("Well")->AddComponent<ChannelsOfAnObject>();
  const auto* creak = a.Sound(a.Clip("creak", 5.0), 1.0f);
  AudioSource* own = audio->PlaySound(component, creak);
  AudioSource* managers = audio->PlaySound(nullptr, creak);
  ASSERT_EQ(component->AudioSources().size(), 1u);
  EXPECT_EQ(component->AudioSources()[0].Get(), own);
  EXPECT_EQ(&own->GetSceneObject(), &component->GetSceneObject());
  EXPECT_FALSE(own->IgnoreListenerPause());
  EXPECT_EQ(audio->AudioSources().size(), 1u);
  EXPECT_NE(audio->PlaySound(component, creak), own);
  EXPECT_EQ(component->AudioSources().size(), 2u);

  audio->StopAllSounds();
  EXPECT_FALSE(managers->IsPlaying());
  EXPECT_TRUE(own->IsPlaying());
}

TEST(AudioManagerTest, TheMusicPlaysAtTheTracksVolumeTimesTheMusicVolume) {
  AudioWorld a;
  a.Player(1.0f, 0.5f);
  AudioManager* audio = AudioManager::Instance();
  const auto* theme = a.Clip("theme", 10.0);
  audio->PlayMusic(theme, MusicSwitchType::Immediate, 0.8f);
  AudioSource* music = audio->MusicAudioSource();
  EXPECT_EQ(music->Clip(), theme);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FLOAT_EQ(music->Volume(), 0.4f);
  audio->SetMusicVolume(1.0f);
  EXPECT_FLOAT_EQ(music->Volume(), 0.8f);
  // The same track again changes nothing, whatever the volume asked.
  a.Frames(10);
  const double played = music->Time();
  audio->PlayMusic(theme, MusicSwitchType::Fade, 0.2f);
  audio->PlayMusic(theme, MusicSwitchType::Immediate, 0.2f);
  a.Frames(1);
  EXPECT_FLOAT_EQ(music->Volume(), 0.8f);
  EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.8f);
  EXPECT_NEAR(music->Time(), played + 0.02, 1e-9);
  // The music loops: it plays on past the track's end.
  a.Frames(600);
  EXPECT_TRUE(music->IsPlaying());
}

// A fade lowers the old track by 0.02 every 0.02 s of real time, then raises the new one the same
// way to its target: from full volume about a second out and a second in, paused game or not.
TEST(AudioManagerTest, AFadeTakesAboutASecondOutAndASecondInOnRealTime) {
  AudioWorld a;
  a.Player(1.0f, 1.0f);
  AudioManager* audio = AudioManager::Instance();
  const auto* first = a.Clip("first", 30.0);
  const auto* second = a.Clip("second", 30.0);
  audio->PlayMusic(first, MusicSwitchType::Immediate);
  AudioSource* music = audio->MusicAudioSource();
  engine::Time::SetTimeScale(0.0f);
  audio->PlayMusic(second, MusicSwitchType::Fade, 0.6f);
  EXPECT_EQ(music->Clip(), first);
  EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
  a.Frames(25);
  EXPECT_EQ(music->Clip(), first);
  EXPECT_NEAR(music->Volume(), 0.5f, 0.021f);
  a.Frames(27);
  EXPECT_EQ(music->Clip(), second);
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_LE(music->Volume(), 0.04f);
  EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.6f);
  a.Frames(15);
  EXPECT_GT(music->Volume(), 0.2f);
  EXPECT_LT(music->Volume(), 0.6f);
  a.Frames(20);
  EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
}

TEST(AudioManagerTest, AnImmediateSwitchIsAtOnce) {
  AudioWorld a;
  a.Player(1.0f, 0.5f);
  AudioManager* audio = AudioManager::Instance();
  const auto* first = a.Clip("first", 30.0);
  const auto* second = a.Clip("second", 30.0);
  audio->PlayMusic(first, MusicSwitchType::Fade);
  audio->PlayMusic(second, MusicSwitchType::Immediate, 0.4f);
  AudioSource* music = audio->MusicAudioSource();
  EXPECT_EQ(music->Clip(), second);
  EXPECT_FLOAT_EQ(music->Volume(), 0.2f);
  // The fade begun before does not carry on over it.
  a.Frames(60);
  EXPECT_FLOAT_EQ(music->Volume(), 0.2f);
}

TEST(AudioManagerTest, NoClipFadesTheMusicToSilence) {
  AudioWorld a;
  a.Player(1.0f, 1.0f);
  AudioManager* audio = AudioManager::Instance();
  audio->PlayMusic(a.Clip("theme", 30.0), MusicSwitchType::Immediate);
  audio->PlayMusic(nullptr, MusicSwitchType::Fade);
  a.Frames(120);
  EXPECT_EQ(audio->MusicAudioSource()->Clip(), nullptr);
  EXPECT_FALSE(audio->MusicAudioSource()->IsPlaying());
}

// A switch asked while another is still fading takes over from the volume reached, whether the
// earlier one was fading out or in, and the later track is left playing at its own volume.
TEST(AudioManagerTest, ASecondSwitchDuringAFadeTakesOver) {
  struct Case {
    int framesBefore;  // into the first fade: 10 while fading out, 60 while fading in
    bool startsPlaying;
  };
  for (const Case& c : {Case{10, true}, Case{60, true}, Case{10, false}}) {
    AudioWorld a;
    a.Player(1.0f, 1.0f);
    AudioManager* audio = AudioManager::Instance();
    const auto* first = a.Clip("first", 30.0);
    const auto* second = a.Clip("second", 30.0);
    const auto* third = a.Clip("third", 30.0);
    if (c.startsPlaying) audio->PlayMusic(first, MusicSwitchType::Immediate);
    audio->PlayMusic(second, MusicSwitchType::Fade);
    a.Frames(c.framesBefore);
    const float reached = audio->MusicAudioSource()->Volume();
    audio->PlayMusic(third, MusicSwitchType::Fade, 0.5f);
    a.Frames(1);
    EXPECT_LE(audio->MusicAudioSource()->Volume(), reached) << c.framesBefore;
    a.Frames(200);
    EXPECT_EQ(audio->MusicAudioSource()->Clip(), third) << c.framesBefore;
    EXPECT_TRUE(audio->MusicAudioSource()->IsPlaying());
    EXPECT_FLOAT_EQ(audio->MusicAudioSource()->Volume(), 0.5f) << c.framesBefore;
  }
}

// A track asked louder than a channel can play fades in to full volume and stops there.
TEST(AudioManagerTest, AFadeToMoreThanFullVolumeEndsAtFullVolume) {
  AudioWorld a;
  a.Player(1.0f, 1.0f);
  AudioManager* audio = AudioManager::Instance();
  audio->PlayMusic(a.Clip("theme", 30.0), MusicSwitchType::Fade, 2.0f);
  a.Frames(60);
  EXPECT_EQ(audio->MusicAudioSource()->Volume(), 1.0f);
  EXPECT_TRUE(audio->MusicAudioSource()->IsPlaying());
}

// The scene switcher stops the manager's effects when a switch starts and again when the new scene
// is in; the music plays on, and so do the channels of level objects.
TEST(AudioManagerTest, ASceneSwitchStopsTheManagersSounds) {
  AudioWorld a;
  TwoScenes scenes;
  a.world.SetSceneLoader(&scenes);
  ASSERT_TRUE(a.world.LoadSceneNow("First"));
  AudioManager* audio = AudioManager::Instance();
  const auto* hum = a.Sound(a.Clip("hum", 30.0), 1.0f);
  auto* component = a.world.CreateObject("Well")->AddComponent<ChannelsOfAnObject>();
  component->GetSceneObject().SetSurviveSceneLoads();
  AudioSource* before = audio->PlaySound(nullptr, hum);
  AudioSource* own = audio->PlaySound(component, hum);
  audio->PlayMusic(a.Clip("theme", 30.0), MusicSwitchType::Immediate);

  SceneSwitcher::Instance()->SwitchScene("Second");
  EXPECT_FALSE(before->IsPlaying());
  // A sound started while the next scene loads is stopped once it is in.
  AudioSource* during = audio->PlaySound(nullptr, hum);
  ASSERT_TRUE(during->IsPlaying());
  for (int frame = 0; frame < 100 && SceneSwitcher::IsSwitching(); ++frame) a.Frames(1);
  ASSERT_EQ(a.world.ActiveScene().Name(), "Second");
  EXPECT_FALSE(during->IsPlaying());
  EXPECT_TRUE(own->IsPlaying());
  EXPECT_TRUE(audio->MusicAudioSource()->IsPlaying());
  // The pooled channels survive the switch and serve the next scene.
  EXPECT_EQ(audio->PlaySound(nullptr, hum), before);
}

// The manager answers the switcher's call from when it is made until it goes, and only once.
TEST(AudioManagerTest, TheManagerSignsOffTheSwitchersCallWhenItGoes) {
  AudioWorld a;
  const int before = SceneSwitcher::StopAllSoundsHandler().Count();
  AudioManager* audio = AudioManager::Instance();
  EXPECT_EQ(SceneSwitcher::StopAllSoundsHandler().Count(), before + 1);
  AudioSource* channel = audio->PlaySound(nullptr, a.Sound(a.Clip("hum", 30.0), 1.0f));
  SceneSwitcher::StopAllSoundsHandler().Raise();
  EXPECT_FALSE(channel->IsPlaying());
  a.world.Destroy(&audio->GetSceneObject());
  a.Frames(1);
  EXPECT_EQ(AudioManager::ExistingInstance(), nullptr);
  EXPECT_EQ(SceneSwitcher::StopAllSoundsHandler().Count(), before);
}

}  // namespace
