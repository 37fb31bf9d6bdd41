#pragma once

#include "Vantor/Utils/Singleton/SceneSingleton.h"

namespace Vantor::Utils::Singleton {

// A singleton that lives as long as the application: the instance's scene object survives scene
// loads. class EventManager : public ApplicationSingleton<EventManager>.
template <class T>
class ApplicationSingleton : public SceneSingleton<T> {
 public:
  void OnCreated() override {
    SceneSingleton<T>::OnCreated();
    T& self = static_cast<T&>(*this);
    engine::SceneObject& object = this->GetSceneObject();
    if (SceneSingleton<T>::IsInstance(self) && object.GetWorld().IsPlaying()) object.SetSurviveSceneLoads();
  }

 protected:
  ApplicationSingleton() = default;
};

}  // namespace Vantor::Utils::Singleton
