#pragma once

#include "engine/content/ContentCheck.h"

namespace Main {

// Two guides for the same level would leave one of them out of reach: the walkthrough opens the
// first guide whose level number and kind (regular or bonus) match the level. The content check
// reports the second with the place of both.
class GuidesContentCheck : public engine::ContentCheck {
 public:
  void Begin(const engine::ContentDatabase& database, engine::ContentErrors& errors) override;
};

}  // namespace Main
