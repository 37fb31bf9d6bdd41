// Profile files of the game: the reference runtime's files read field for field, our files
// read back whole, and the checks on values and shapes of untrusted files.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "Game/Profile/KestraPlayerProfile.h"
#include "Vantor/Common/Profiles/ProfileFormat.h"
#include "Vantor/Common/Profiles/Serialization/NrbfReader.h"
#include "Vantor/Common/Profiles/Serialization/NrbfWriter.h"
#include "Vantor/Common/Profiles/Serialization/SerializationError.h"

using namespace Vantor::Common::Profiles;
using namespace Vantor::Common::Profiles::Serialization;
using Profile::EquipPart;
using Profile::KestraPlayerProfile;

namespace {

// Opened as binary because text mode may translate line ends and so change the bytes of a profile.
// A file that cannot be opened raises no error here and gives an empty string.
std::string KestraProfileFileFixture(const std::string& name) {
  std::ifstream in(std::string(KESTRA_FIXTURES_DIR) + "/profiles/" + name, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// Gives null both when the decoder finds no profile and when the profile is of another class,
// since a dynamic_cast of null is null. Ownership is released only after the cast has succeeded,
// so an object of the wrong class is still freed by the first pointer. A SerializationError passes
// through to the caller.
std::unique_ptr<KestraPlayerProfile> Decode(const std::string& bytes) {
  std::unique_ptr<PlayerProfile> profile = ProfileFormat::DecodeProfile(bytes);
  auto* kestra = dynamic_cast<KestraPlayerProfile*>(profile.get());
  if (kestra == nullptr) return nullptr;
  profile.release();
  return std::unique_ptr<KestraPlayerProfile>(kestra);
}

// The member must exist in the root, because the result of FindMember is used without a check. It
// must also hold an object: std::get throws for any other kind of value.
Object* Find(ObjectGraph& graph, const std::string& member) {
  return std::get<Object*>(graph.Root()->FindMember(member)->value);
}

// A written profile with one change made to its object graph.
std::string Changed(const KestraPlayerProfile& profile, const std::function<void(ObjectGraph&)>& change) {
  // The change is made on the generic objects, between reading and writing, and so goes round the
  // setters of the profile. That is how a test gets a file with values or classes that the profile
  // itself would not write. Each call encodes anew, so changes do not add up from case to case.
  ObjectGraph graph = NrbfReader().Read(ProfileFormat::EncodeProfile(profile));
  change(graph);
  return NrbfWriter().Write(graph);
}

// Replaces the value and leaves the member's declared type alone, so the new value should be of
// the same kind as the old one. A name that matches no member changes nothing and reports nothing,
// which would leave the test with an unchanged file.
void SetMember(ObjectGraph& graph, const std::string& member, Value value) {
  for (Member& m : graph.Root()->members) {
    if (m.name == member) m.value = value;
  }
}

// Fills the profile with values that tell the fields apart, so that two fields swapped in the file
// would show. The volumes and the 1234.5 are exact in binary and can be compared with EXPECT_EQ.
// The order of the calls matters too: other tests reach levels and counters by their position in
// the list.
KestraPlayerProfile Full() {
  KestraPlayerProfile profile;
  // The ë takes more than one byte in UTF-8, so the length in bytes differs from the number of
  // letters.
  profile.SetPlayerName("Zoë");
  profile.SetFullscreen(false);
  profile.SetSystemCursor(true);
  profile.SetSoundVolume(0.75f);
  profile.SetMusicVolume(0.125f);
  profile.SetGameMode(2);
  profile.ConsumeStars(4);
  for (int i = 0; i < 5; ++i) {
    // Asking for a level that has no result yet adds one, so the loop leaves five entries in the
    // order Level 0 to Level 4.
    auto& result = profile.GetLevelResult("Level " + std::to_string(i));
    result.SetComplete(i % 2 == 0);
    result.SetStarsCount(i);
  }
  profile.SavePersistentResourceCount("Money", 1234.5f);
  profile.SavePersistentResourceCount("Level 1", 1);  // a counter named like a level: one shared string
  profile.CompleteAchievement("Builder");
  profile.SetAttackMouse(1);
  // The counters run from 1 to 9 in the order of these calls, and the test that reads them back
  // lists them in the same order.
  profile.SetBougthItems(2);
  profile.SetBrokenRecords(3);
  profile.SetWarriorRemoved(4);
  profile.SetBridgesRestores(5);
  profile.SetPortalActivated(6);
  profile.SetMouseEatResource(7);
  profile.SetSandglassUsed(8);
  profile.SetCompletedBonusLevels(9);
  profile.Equip()[EquipPart::Helmet] = "Cap";
  // The same text as the helmet on purpose: a string that occurs twice is stored once and referred
  // to the second time, and the reader has to resolve that reference.
  profile.Equip()[EquipPart::Body] = "Cap";
  profile.Equip()[EquipPart::Legs] = "Boots";
  return profile;
}

}  // namespace

TEST(KestraProfileFileTest, ReadsTheReferenceRuntimesProfileFieldForField) {
  // This file does not come from our writer, so it catches a mistake that writer and reader share
  // and that a round trip would miss.
  const auto profile = Decode(KestraProfileFileFixture("reference-profile.bin"));
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->PlayerName(), "Bob");
  EXPECT_EQ(profile->GameMode(), 1);
  ASSERT_EQ(profile->GetLevelResults().size(), 2u);
  EXPECT_EQ(profile->GetLevelResults()[0].LevelName(), "Level 1");
  EXPECT_TRUE(profile->GetLevelResults()[0].Complete());
  EXPECT_EQ(profile->GetLevelResults()[0].StarsCount(), 3);
  EXPECT_EQ(profile->GetLevelResults()[1].LevelName(), "Level 2");
  EXPECT_EQ(profile->GetPersistentResourceCount("Money"), 120.0f);
  EXPECT_EQ(profile->GetPersistentResourceCount("tutorial"), 1.0f);
  // Level 1 is a level's name as well as an achievement here, and Cap stands for two body parts
  // below, so repeated strings are covered in this file too.
  EXPECT_EQ(profile->Achievements(), (std::vector<std::string>{"First", "Level 1"}));
  EXPECT_EQ(profile->Equip(), (std::map<EquipPart, std::string>{
                                  {EquipPart::Helmet, "Cap"}, {EquipPart::Body, "Cap"}, {EquipPart::Legs, "Boots"}}));
  EXPECT_TRUE(profile->Fullscreen());
  EXPECT_EQ(profile->SoundVolume(), 0.5f);
}

TEST(KestraProfileFileTest, ReadsTheReferenceRuntimesNewProfileAndIndex) {
  const auto fresh = Decode(KestraProfileFileFixture("reference-new-profile.bin"));
  ASSERT_NE(fresh, nullptr);
  // A profile in which nothing has been set yet: the name is empty text and the equipment an empty
  // map, and neither may make the file unreadable.
  EXPECT_EQ(fresh->PlayerName(), "");
  EXPECT_TRUE(fresh->Equip().empty());
  const auto index = ProfileFormat::DecodeCollection(KestraProfileFileFixture("reference-collection.bin"));
  ASSERT_TRUE(index);
  EXPECT_EQ(index->ActiveProfileName(), "Bob");
  EXPECT_EQ(index->ProfileNames(), (std::vector<std::string>{"Ann", "Bob"}));
}

TEST(KestraProfileFileTest, EveryFieldSurvivesWritingAndReading) {
  const KestraPlayerProfile written = Full();
  const auto read = Decode(ProfileFormat::EncodeProfile(written));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->PlayerName(), "Zoë");
  EXPECT_FALSE(read->Fullscreen());
  EXPECT_TRUE(read->SystemCursor());
  EXPECT_EQ(read->SoundVolume(), 0.75f);
  EXPECT_EQ(read->MusicVolume(), 0.125f);
  EXPECT_EQ(read->GameMode(), 2);
  EXPECT_EQ(read->StarsConsumed(), 4);
  ASSERT_EQ(read->GetLevelResults().size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(read->GetLevelResults()[i].LevelName(), "Level " + std::to_string(i));
    EXPECT_EQ(read->GetLevelResults()[i].Complete(), i % 2 == 0);
    EXPECT_EQ(read->GetLevelResults()[i].StarsCount(), i);
  }
  EXPECT_EQ(read->GetPersistentResourceCount("Money"), 1234.5f);
  EXPECT_EQ(read->GetPersistentResourceCount("Level 1"), 1.0f);
  EXPECT_EQ(read->Achievements(), (std::vector<std::string>{"Builder"}));
  // Gathered into one list so that a failure prints all nine side by side and a swapped pair is
  // easy to see.
  const std::vector<int> counters = {read->AttackMouse(),      read->BougthItems(),     read->BrokenRecords(),
                                     read->WarriorRemoved(),   read->BridgesRestores(), read->PortalActivated(),
                                     read->MouseEatResource(), read->SandglassUsed(),   read->CompletedBonusLevels()};
  EXPECT_EQ(counters, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(read->Equip(), written.Equip());
}

// A value of the right type but outside its range does not make the file unreadable; it is
// replaced and the rest of the profile is kept.
TEST(KestraProfileFileTest, ValuesOutOfRangeAreBroughtBack) {
  const KestraPlayerProfile profile = Full();
  struct Case {
    const char* name;
    std::function<void(ObjectGraph&)> change;
    std::function<void(const KestraPlayerProfile&)> check;
  };
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  // A mode outside the range becomes 1, not the nearest valid mode: 7 and -1 both give 1, while 0
  // is valid and stays. Volumes are held between 0 and 1, so infinity gives 1 and -3 gives 0. NaN
  // has no nearest bound and becomes 0.5.
  const std::vector<Case> cases = {
      {"game mode 7", [](ObjectGraph& g) { SetMember(g, "_gameMode", std::int32_t{7}); },
       [](const KestraPlayerProfile& p) { EXPECT_EQ(p.GameMode(), 1); }},
      {"game mode -1", [](ObjectGraph& g) { SetMember(g, "_gameMode", std::int32_t{-1}); },
       [](const KestraPlayerProfile& p) { EXPECT_EQ(p.GameMode(), 1); }},
      {"game mode 0", [](ObjectGraph& g) { SetMember(g, "_gameMode", std::int32_t{0}); },
       [](const KestraPlayerProfile& p) { EXPECT_EQ(p.GameMode(), 0); }},
      {"volume NaN", [&](ObjectGraph& g) { SetMember(g, "PlayerProfile+_soundVolume", nan); },
       [](const KestraPlayerProfile& p) { EXPECT_EQ(p.SoundVolume(), 0.5f); }},
      {"volume infinite", [&](ObjectGraph& g) { SetMember(g, "PlayerProfile+_musicVolume", inf); },
       [](const KestraPlayerProfile& p) { EXPECT_EQ(p.MusicVolume(), 1.0f); }},
      {"volume negative", [](ObjectGraph& g) { SetMember(g, "PlayerProfile+_musicVolume", -3.0f); },
       [](const KestraPlayerProfile& p) { EXPECT_EQ(p.MusicVolume(), 0.0f); }},
      {"stars 9 and -2",
       [](ObjectGraph& g) {
         // The list object keeps its entries in an inner array named _items. Member 2 of an entry
         // is its star count, which is held between 0 and 5, so 9 becomes 5 and -2 becomes 0.
         Object* items = std::get<Object*>(Find(g, "_levelResults")->FindMember("_items")->value);
         std::get<Object*>(items->elements[0])->members[2].value = std::int32_t{9};
         std::get<Object*>(items->elements[1])->members[2].value = std::int32_t{-2};
       },
       [](const KestraPlayerProfile& p) {
         EXPECT_EQ(p.GetLevelResults()[0].StarsCount(), 5);
         EXPECT_EQ(p.GetLevelResults()[1].StarsCount(), 0);
       }},
      {"counters not finite",
       [&](ObjectGraph& g) {
         // Entries 0 and 1 are Money and Level 1, in the order Full saved them, and member 1 is
         // the count. NaN turns into 0, while minus infinity turns into the lowest finite float.
         Object* items = std::get<Object*>(Find(g, "_peristentResources")->FindMember("_items")->value);
         std::get<Object*>(items->elements[0])->members[1].value = nan;
         std::get<Object*>(items->elements[1])->members[1].value = -inf;
       },
       [](const KestraPlayerProfile& p) {
         EXPECT_EQ(p.GetPersistentResourceCount("Money"), 0.0f);
         EXPECT_EQ(p.GetPersistentResourceCount("Level 1"), std::numeric_limits<float>::lowest());
       }},
  };
  for (const Case& c : cases) {
    // Adds the case's name to any failure below, including those inside its check. A null profile
    // ends the whole test, not just this case, because ASSERT_NE returns from the function.
    SCOPED_TRACE(c.name);
    const auto read = Decode(Changed(profile, c.change));
    ASSERT_NE(read, nullptr);
    c.check(*read);
  }
}

// Here the structure itself is wrong, so there is nothing sensible to put in its place: decoding
// must throw, and the message must name the spot.
TEST(KestraProfileFileTest, ShapesThatAreNotAProfileMakeTheFileUnreadable) {
  const KestraPlayerProfile profile = Full();
  struct Case {
    const char* name;
    std::function<void(ObjectGraph&)> change;
    // The path to the faulty part, which has to occur somewhere in the error's text.
    const char* place;
  };
  const std::vector<Case> cases = {
      {"unknown class in a list",
       [](ObjectGraph& g) {
         Object* items = std::get<Object*>(Find(g, "_levelResults")->FindMember("_items")->value);
         // Only the class name changes and the members stay as they were, so the name alone must
         // be enough to refuse the entry.
         std::get<Object*>(items->elements[0])->className = "Evil.Payload";
       },
       "_levelResults._items[0]"},
      {"list size beyond its items",
       [](ObjectGraph& g) { Find(g, "_achievements")->members[1].value = std::int32_t{99}; }, "_achievements._size"},
      {"negative list size",
       [](ObjectGraph& g) { Find(g, "_achievements")->members[1].value = std::int32_t{-1}; }, "_achievements._size"},
      {"list of another element class",
       [](ObjectGraph& g) { Find(g, "_achievements")->className = "System.Collections.Generic.List`1[[Evil.Thing, X]]"; },
       "_achievements"},
      {"missing member", [](ObjectGraph& g) { g.Root()->members.erase(g.Root()->members.begin()); }, "_starsConsumed"},
      {"member of another type",
       [](ObjectGraph& g) {
         for (Member& m : g.Root()->members) {
           // Replaces name, type and value together. Type and value then agree with each other,
           // and the file is well formed apart from holding a float where the profile expects an
           // integer.
           if (m.name == "_gameMode") m = {m.name, MemberType::Primitive(PrimitiveType::Single), 1.5f};
         }
       },
       "_gameMode"},
      {"huge bucket count", [](ObjectGraph& g) { Find(g, "_equip")->members[2].value = std::int32_t{1 << 30}; },
       "_equip.HashSize"},
      {"unknown comparer",
       [](ObjectGraph& g) {
         // The comparer is member 1 of the equipment object, and its type argument is still
         // EquipPart, so the refusal must come from the class name in front of it.
         std::get<Object*>(Find(g, "_equip")->members[1].value)->className =
             "Evil.Comparer`1[[Profile.EquipPart, Kestra]]";
       },
       "_equip.Comparer"},
      {"body part twice",
       [](ObjectGraph& g) {
         Object* pairs = std::get<Object*>(Find(g, "_equip")->FindMember("KeyValuePairs")->value);
         Object* second = std::get<Object*>(pairs->elements[1]);
         // The key is an object of its own with the number inside. Setting it to 0 repeats the key
         // of the first pair, so the error is expected at pair 1, where the repeat is met.
         std::get<Object*>(second->members[0].value)->members[0].value = std::int32_t{0};
       },
       "_equip.KeyValuePairs[1]"},
      {"string where a list belongs",
       [](ObjectGraph& g) { SetMember(g, "_levelResults", g.NewString("x")); }, "_levelResults"},
  };
  for (const Case& c : cases) {
    try {
      Decode(Changed(profile, c.change));
      // Reached when Decode returns at all, so a null result counts as a failure just as an
      // accepted profile does.
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const SerializationError& error) {
      // Only SerializationError is caught. An exception of any other type leaves the loop and
      // fails the test.
      EXPECT_NE(std::string(error.what()).find(c.place), std::string::npos) << c.name << ": " << error.what();
    }
  }
}

// Each decoder is given the other's well-formed file. That is answered with an empty result and no
// exception, unlike the broken shapes above, so callers have to check the result as well as catch
// errors.
TEST(KestraProfileFileTest, RootOfAnotherClassIsNoProfile) {
  ProfileCollection index;
  EXPECT_EQ(ProfileFormat::DecodeProfile(ProfileFormat::EncodeCollection(index)), nullptr);
  EXPECT_FALSE(ProfileFormat::DecodeCollection(ProfileFormat::EncodeProfile(Full())));
}

TEST(KestraProfileFileTest, LibraryVersionIsNotCompared) {
  // Only the root's library text is replaced; its class name stays, and that is enough for the
  // file to be read as a profile.
  const std::string older = Changed(Full(), [](ObjectGraph& g) {
    g.Root()->library = "Kestra, Version=0.9.1.0, Culture=neutral, PublicKeyToken=null";
  });
  EXPECT_NE(Decode(older), nullptr);
}
