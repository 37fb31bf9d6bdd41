/*
 * Ties each equipment set to its text name, for code through SetName and for authored content
 * through the registration below.
 */
#include "Game/Meta/Set.h"

#include "engine/content/Registration.h"

namespace Meta {

std::string_view SetName(Set set) {
  switch (set) {
    case Set::Speed: return "Speed";
    case Set::Work: return "Work";
    case Set::Toy: return "Toy";
    case Set::Lucky: return "Lucky";
    case Set::Magic: return "Magic";
    case Set::Empty: return "Empty";
  }
  // Reached only by a number outside the enum that was cast to Set.
  return "Empty";
}

}  // namespace Meta

ENGINE_REGISTER_ENUM(Meta::Set, "Set",
                     {{"Speed", Meta::Set::Speed},
                      {"Work", Meta::Set::Work},
                      {"Toy", Meta::Set::Toy},
                      {"Lucky", Meta::Set::Lucky},
                      {"Magic", Meta::Set::Magic},
                      {"Empty", Meta::Set::Empty}})
