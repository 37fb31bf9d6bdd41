#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/content/TypeDescription.h"
#include "engine/ui/Text.h"

namespace Level {

// One floating number over a level object: "-3" and the wood picture, swelling from twice its size
// and drifting down (spent, red) or up (refunded or gained, green), back to the object cache when
// its flight ends.
class ResourceValueDrawerItem : public engine::Behaviour {
 public:
  static constexpr const char* SpentColor = "C81200";
  static constexpr const char* GainedColor = "2B8E05";

  // Authored fields: moveDelta, useOverColor, red, green.
  static void Describe(engine::TypeDescription<ResourceValueDrawerItem>& d);

  void OnCreated() override;
  // Starts the flight. `color` is the text colour as six hex digits; the spent colour gives the sign
  // "-" and a flight down, the gained colour "+" and a flight up, any other no sign and a flight up.
  void Show(const std::string& resourceName, float resourceCount, const std::string& color, float animationDuration);

  // The text of a number as the item writes it.
  static std::string Format(const std::string& resourceName, float resourceCount, const std::string& color,
                            bool useOverColor);

  float MoveDelta = 0.5f;
  bool useOverColor = false;
  engine::Color red{0.78431374f, 0.07058824f, 0.0f, 1.0f};
  engine::Color green{0.16862746f, 0.5568628f, 0.019607844f, 1.0f};

 private:
  engine::Ref<engine::ui::Text> _text;
};

}  // namespace Level
