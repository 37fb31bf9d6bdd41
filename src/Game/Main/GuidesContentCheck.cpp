/*
 * Walks the loaded assets once, remembers the first guide for each pair of kind and level number,
 * and reports each later guide with the same pair at its own place of definition.
 */
#include "Game/Main/GuidesContentCheck.h"

#include <map>
#include <string>
#include <utility>

#include "Game/Main/Guide.h"
#include "engine/content/ContentDatabase.h"
#include "engine/content/ContentErrors.h"

namespace Main {

void GuidesContentCheck::Begin(const engine::ContentDatabase& database, engine::ContentErrors& errors) {
  std::map<std::pair<bool, int>, std::string> seen;
  for (const auto& asset : database.Assets()) {
    const auto* guide = dynamic_cast<const Guide*>(asset.get());
    if (!guide) continue;
    // An existing entry is left unchanged by emplace, so a third duplicate is also reported
    // against the first guide. Level 1 and bonus level 1 are different keys.
    auto [at, fresh] = seen.emplace(std::make_pair(guide->IsBonusLvl(), guide->LvlNumber()), guide->Id());
    if (fresh) continue;
    errors.Add(database.DefinedAt(guide->Id()), "",
               "a second guide for " + std::string(guide->IsBonusLvl() ? "bonus level " : "level ") +
                   std::to_string(guide->LvlNumber()) + " (the first is " + database.DefinedAt(at->second) + ")");
  }
}

}  // namespace Main

ENGINE_REGISTER_CONTENT_CHECK(Main::GuidesContentCheck)
