/*
 * Keeps one resource counter of the HUD in step with the level and makes it blink on demand.
 * Creation finds the text, writes the first count and subscribes to two events: a value event
 * rewrites the count, and a NoResourceEvent starts or stops the blink. Destruction unsubscribes
 * and kills the blink held at that moment.
 */
#include "Game/Level/ResourceIndicator.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "Game/Level/HudPlacement.h"
#include "Game/Level/HudTooltip.h"
#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Game/Level/Level.h"
#include "Vantor/Game/Level/LevelConfig.h"
#include "Vantor/Game/Resources/LimitedResourceValue.h"
#include "Vantor/Game/Resources/Resource.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Level {

using ::Vantor::Common::Events::EventManager;
using ::Vantor::Game::Resources::ResourceValueEvent;

void ResourceIndicator::Describe(engine::TypeDescription<ResourceIndicator>& d) {
  d.Optional("resource", &ResourceIndicator::_resource);
}

void ResourceIndicator::OnCreated() {
  // The count is the text on the counter itself, or the first below it (a plate with an icon).
  _text = GetSceneObject().GetComponent<engine::ui::Text>();
  if (!_text) _text = GetSceneObject().GetComponentInChildren<engine::ui::Text>();
  // Read before the listeners are added, so a blink cannot have tinted the text yet; RestoreLook
  // and the second half of each pulse return to this colour.
  if (engine::ui::Text* text = _text.Get()) _initialColor = text->GetColor();
  WriteCount();
  auto* bus = EventManager::Instance();
  bus->AddEventListener<ResourceValueEvent, &ResourceIndicator::OnResourceValueEvent>(this);
  bus->AddEventListener<NoResourceEvent, &ResourceIndicator::OnNoResourceEvent>(this);
  _listening = true;
}

void ResourceIndicator::OnDestroyed() {
  StopListening();
  if (_blink) _blink->Kill();
  _blink.reset();
}

// The flag makes a second call harmless, and ExistingInstance may give null, in which case there
// is no bus left to unsubscribe from.
void ResourceIndicator::StopListening() {
  if (!_listening) return;
  _listening = false;
  if (auto* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<ResourceValueEvent, &ResourceIndicator::OnResourceValueEvent>(this);
    bus->RemoveEventListener<NoResourceEvent, &ResourceIndicator::OnNoResourceEvent>(this);
  }
}

void ResourceIndicator::WriteCount() {
  engine::ui::Text* text = _text.Get();
  // A counter the level has not given a resource keeps its authored text.
  if (!text || !_resource) return;
  auto* level = ::Vantor::Game::Level::Level::Instance();
  // Without a level the count is written as that of 0.
  std::string shown = CountText(level ? level->GetResourceCount(_resource) : 0.0f);
  // A level that keeps its stock limits shows the limit too, so that a storehouse raising it is seen.
  const auto* config = level ? level->LevelConfig() : nullptr;
  if (config && config->ResourcesAreLimited()) {
    const int limit = level->GetResourceLimit(_resource);
    // A limit of 10 appends "/10"; a limit equal to Unlimited or above it appends nothing.
    if (limit < ::Vantor::Game::Resources::LimitedResourceValue::Unlimited) shown += "/" + std::to_string(limit);
  }
  text->SetText(shown);
}

// The event's content is ignored: the count is read from the level again, whichever resource
// changed.
void ResourceIndicator::OnResourceValueEvent(const ResourceValueEvent&) { WriteCount(); }

void ResourceIndicator::RestoreLook() {
  engine::ui::Text* text = _text.Get();
  if (!text) return;
  text->SetColor(_initialColor);
  text->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void ResourceIndicator::OnNoResourceEvent(const NoResourceEvent& event) {
  if (event.EventSubtype() == NoResourceEventType::STOP_BLINK) {
    // Moving the pointer out first empties _blink, so the completion callback no longer finds its
    // sequence there, while the local pointer keeps the sequence alive until Complete returns.
    if (std::shared_ptr<engine::Sequence> blink = std::move(_blink)) blink->Complete();
    _blink.reset();
    RestoreLook();
    return;
  }
  // A stop request was handled above whatever its target, but a blink is for the matching counter.
  // The null check matters because an event without a target would equal a counter without a
  // resource.
  if (event.Target() != _resource || !_resource) return;
  RestoreLook();
  StartBlink();
}

void ResourceIndicator::StartBlink() {
  engine::ui::Text* text = _text.Get();
  if (!text) return;
  engine::Transform& transform = text->GetTransform();
  auto blink = engine::Sequence::Create();
  for (int i = 0; i < 4; ++i) {
    // Each pulse lasts two delays. For i = 2 it starts at 0.8 s, is red and at 1.5 by 1.0 s, and
    // is back to normal by 1.2 s; the fourth pulse ends at 1.6 s. The colour steps are appended
    // one after another, and the scale steps are inserted at the same times to run beside them.
    const float start = 2.0f * BLINK_DELAY * static_cast<float>(i);
    blink->Append(engine::Tweens::ToColor(*text, BlinkColor, BLINK_DELAY));
    blink->Insert(start, engine::Tweens::Scale(transform, 1.5f, BLINK_DELAY));
    blink->Append(engine::Tweens::ToColor(*text, _initialColor, BLINK_DELAY));
    blink->Insert(start + BLINK_DELAY, engine::Tweens::Scale(transform, 1.0f, BLINK_DELAY));
  }
  // Blinks may overlap; only the newest one is the counter's to forget when it ends.
  // An older blink may outlive the counter: it holds the counter weakly.
  engine::Sequence* own = blink.get();
  // The raw pointer serves for comparison alone. Capturing the shared pointer instead would make
  // the sequence own itself through its callback.
  blink->OnComplete([self = engine::Ref<ResourceIndicator>(this), own] {
    if (self && self->_blink.get() == own) self->_blink.reset();
  });
  _blink = blink;
  blink->Play();
}

void ResourceIndicator::OnPointerEnter(engine::PointerEventData&) {
  if (!_resource) return;
  std::string key = _resource->Name();
  // The tooltip key is the resource name in lower case, so "Wood" asks for "wood". The character
  // is taken as unsigned because tolower is undefined for negative values other than EOF.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  HudTooltip::Show(key, GetSceneObject().GetTransform());
}

void ResourceIndicator::OnPointerExit(engine::PointerEventData&) { HudTooltip::Hide(); }

}  // namespace Level

ENGINE_REGISTER_COMPONENT(Level::ResourceIndicator, "ResourceIndicator")
