/*
 * Puts a localized sprite into the Image on the same scene object. The first frame, a name change
 * and an ImageLoaded event all lead to UpdateImage, which either shows the sprite or subscribes to
 * the event bus to be called again. The subscription exists only while a sprite is awaited.
 */
#include "Vantor/Common/UI/LocalizedImage.h"

#include "Vantor/Common/Events/EventManager.h"
#include "Vantor/Common/Localization/LocalizationEvent.h"
#include "Vantor/Common/Localization/LocalizationManager.h"
#include "engine/Methods.h"
#include "engine/SceneObject.h"
#include "engine/content/Registration.h"
#include "engine/ui/Image.h"

namespace Vantor::Common::UI {

using Events::EventManager;
using Localization::LocalizationEvent;
using Localization::LocalizationEventType;
using Localization::LocalizationManager;

void LocalizedImage::Describe(engine::TypeDescription<LocalizedImage>& d) {
  d.Field("localizationImageName", &LocalizedImage::_localizationImageName);
}

void LocalizedImage::SetLocalizationImageName(std::string name) {
  _localizationImageName = std::move(name);
  UpdateImage();
}

void LocalizedImage::OnFirstFrame() { UpdateImage(); }

void LocalizedImage::UpdateImage() {
  auto* image = GetSceneObject().GetComponent<engine::ui::Image>();
  // Dropped before anything else, so that repeated calls never leave two registrations and a
  // cleared name stops waiting.
  StopListening();
  if (_localizationImageName.empty()) {
    if (image) image->SetSprite(nullptr);
    return;
  }
  const engine::Sprite* sprite = LocalizationManager::GetImage(_localizationImageName);
  // A null sprite is set too, so the previous picture does not linger while the new one loads.
  if (image) image->SetSprite(sprite);
  if (!sprite) {
    if (EventManager* bus = EventManager::Instance()) {
      bus->AddEventListener<LocalizationEvent, &LocalizedImage::OnLocalizationEvent>(this);
    }
    return;
  }
  // Reached only with a sprite, since the size is taken from it.
  if (image) image->SetNativeSize();
}

void LocalizedImage::OnLocalizationEvent(const LocalizationEvent& event) {
  // The event is not checked for which picture it concerns; if ours is still not there,
  // UpdateImage subscribes again.
  if (event.EventSubtype() == LocalizationEventType::ImageLoaded) UpdateImage();
}

void LocalizedImage::StopListening() {
  if (EventManager* bus = EventManager::ExistingInstance()) {
    bus->RemoveEventListener<LocalizationEvent, &LocalizedImage::OnLocalizationEvent>(this);
  }
}

// The bus holds a pointer to this component, so the registration must not outlive it.
void LocalizedImage::OnDestroyed() { StopListening(); }

}  // namespace Vantor::Common::UI

ENGINE_REGISTER_COMPONENT(Vantor::Common::UI::LocalizedImage, "LocalizedImage")
ENGINE_REGISTER_METHOD(Vantor::Common::UI::LocalizedImage, "UpdateImage", &Vantor::Common::UI::LocalizedImage::UpdateImage)
