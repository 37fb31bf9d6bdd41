/*
 * Writes and flies one floating number, then hands it back to the prefab cache. Since an instance
 * can be used again, Show sets the text and the starting scale anew on each call. The colour
 * string does double duty: it tints the text and also decides the sign and the direction of
 * flight.
 */
#include "Game/Level/ResourceValueDrawerItem.h"

#include "Game/Level/HudPlacement.h"
#include "Vantor/Utils/Cache/CachablePrefab.h"
#include "Vantor/Utils/Cache/PrefabsCache.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Level {

namespace {
// Compares the exact characters, so the same colour in lower-case digits would get no sign.
std::string SignFor(const std::string& color) {
  if (color == ResourceValueDrawerItem::SpentColor) return "-";
  if (color == ResourceValueDrawerItem::GainedColor) return "+";
  return "";
}
}  // namespace

void ResourceValueDrawerItem::Describe(engine::TypeDescription<ResourceValueDrawerItem>& d) {
  d.Optional("moveDelta", &ResourceValueDrawerItem::MoveDelta);
  d.Optional("useOverColor", &ResourceValueDrawerItem::useOverColor);
  d.Optional("red", &ResourceValueDrawerItem::red);
  d.Optional("green", &ResourceValueDrawerItem::green);
}

void ResourceValueDrawerItem::OnCreated() { _text = GetSceneObject().GetComponent<engine::ui::Text>(); }

std::string ResourceValueDrawerItem::Format(const std::string& resourceName, float resourceCount,
                                            const std::string& color, bool useOverColor) {
  const std::string sign = SignFor(color);
  const std::string picture = "<sprite=\"" + resourceName + "\" index=0>";
  // The sign stays with its number ("-4" and then the picture), so that the pair reads as one word.
  if (useOverColor) return sign + CountText(resourceCount) + picture;
  return "<color=#" + color + ">" + sign + CountText(resourceCount) + picture + "</color>";
}

void ResourceValueDrawerItem::Show(const std::string& resourceName, float resourceCount, const std::string& color,
                                   float animationDuration) {
  engine::Transform& transform = GetSceneObject().GetTransform();
  // An item without a text still flies and still returns to the cache.
  if (engine::ui::Text* text = _text.Get()) {
    text->SetText(Format(resourceName, resourceCount, color, useOverColor));
    if (useOverColor && color == SpentColor) text->SetColor(red);
    if (useOverColor && color == GainedColor) text->SetColor(green);
  }
  // A reused item was left at scale 1 by its last flight, so it has to be enlarged again.
  transform.SetLocalScale({2.0f, 2.0f, 2.0f});
  engine::Vector3 to = transform.LocalPosition();
  // With the default delta of 0.5, an item at height 3 ends at 2.5 when spent and at 3.5
  // otherwise.
  to.y += color == SpentColor ? -MoveDelta : MoveDelta;
  auto flight = engine::Sequence::Create();
  flight->Append(engine::Tweens::Scale(transform, 1.0f, animationDuration));
  // Joined rather than appended, so that shrinking and moving run together and the flight lasts
  // one animationDuration.
  flight->Join(engine::Tweens::MoveLocal(transform, to, animationDuration));
  // The callback holds a Ref and not the item itself, so if the item is destroyed before the
  // flight ends, nothing is returned.
  engine::Ref<Vantor::Utils::Cache::CachablePrefab> cachable(GetSceneObject().GetComponent<Vantor::Utils::Cache::CachablePrefab>());
  flight->OnComplete([cachable] {
    auto* cache = Vantor::Utils::Cache::PrefabsCache::ExistingInstance();
    if (cache && cachable) cache->FreeCachedInstance(cachable.Get());
  });
  flight->Play();
}

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::ResourceValueDrawerItem, "ResourceValueDrawerItem")
