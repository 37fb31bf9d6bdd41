#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Main/GuideString.h"
#include "engine/content/Asset.h"
#include "engine/content/TypeDescription.h"

namespace engine {
template <class T>
class TypeDescription;
}

namespace Main {

// The walkthrough of one level: its pages of hints, each page shown beside the screenshot
// Guides/<ScreenshotName>/<page number>.png of the streaming-assets folder.
//
//   {"id": "guides/Level1", "type": "Guide", "lvlNumber": 1, "isBonusLvl": false,
//    "pages": [{"strings": ["CollectResources", "RemoveObstacles"]}, {"strings": ["CompleteGoals"]}]}
class Guide : public engine::Asset {
 public:
  // One page: the hints it lists, in order.
  class Page {
   public:
    // Authored fields: strings.
    static void Describe(engine::TypeDescription<Page>& d);

    const std::vector<GuideString>& Strings() const { return _strings; }
    // The localized text of one hint.
    static std::string GetString(GuideString guideString);
    // The localized text of the page's hint at `index`; empty outside the page.
    std::string GetString(std::size_t index) const;

   private:
    std::vector<GuideString> _strings;
  };

  // Authored fields: lvlNumber, isBonusLvl, pages.
  static void Describe(engine::TypeDescription<Guide>& d);

  std::int32_t LvlNumber() const { return _lvlNumber; }
  bool IsBonusLvl() const { return _isBonusLvl; }
  const std::vector<Page>& Pages() const { return _pages; }
  // "lvl3", or "bonus_lvl1" for a bonus level: the folder of the guide's screenshots.
  std::string ScreenshotName() const;
  // The localized "Level 3" or "Bonus level 1".
  std::string LevelName() const;

 private:
  std::int32_t _lvlNumber = 0;
  bool _isBonusLvl = false;
  std::vector<Page> _pages;
};

}  // namespace Main
