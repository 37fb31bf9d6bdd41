#pragma once

#include "Vantor/Common/Profiles/PlayerProfile.h"

// A game's profile class as the store sees it: one counter of its own besides the base settings.
class TestPlayerProfile : public Vantor::Common::Profiles::PlayerProfile {
 public:
  static constexpr std::string_view ClassName = "Tests.TestPlayerProfile";

  std::string_view FullClassName() const override { return ClassName; }
  std::string_view LibraryName() const override { return "Tests, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"; }

  int score = 0;

 protected:
  void WriteOwnMembers(Vantor::Common::Profiles::Serialization::ClassBuilder& builder) const override {
    builder.Int32("_score", score);
  }
  void ReadOwnMembers(const Vantor::Common::Profiles::Serialization::ClassView& view) override {
    score = view.Int32("_score");
  }
};
