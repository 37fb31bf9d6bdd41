/*
 * Turns a text anchor into fractions of free space by arithmetic on its enumerator value, and
 * registers the enumerators by name.
 */
#include "engine/ui/TextAnchor.h"

#include "engine/content/Registration.h"

namespace engine {
namespace ui {

Vector2 AnchorFractions(TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  // Relies on the enumerators running row by row from the upper left, three to a row. MiddleRight
  // is 5: 5 % 3 = 2 gives x 1, and 5 / 3 = 1 gives y 0.5.
  return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

}  // namespace ui
}  // namespace engine

ENGINE_REGISTER_ENUM(engine::ui::TextAnchor, "TextAnchor",
                     {{"UpperLeft", engine::ui::TextAnchor::UpperLeft},
                      {"UpperCenter", engine::ui::TextAnchor::UpperCenter},
                      {"UpperRight", engine::ui::TextAnchor::UpperRight},
                      {"MiddleLeft", engine::ui::TextAnchor::MiddleLeft},
                      {"MiddleCenter", engine::ui::TextAnchor::MiddleCenter},
                      {"MiddleRight", engine::ui::TextAnchor::MiddleRight},
                      {"LowerLeft", engine::ui::TextAnchor::LowerLeft},
                      {"LowerCenter", engine::ui::TextAnchor::LowerCenter},
                      {"LowerRight", engine::ui::TextAnchor::LowerRight}})
