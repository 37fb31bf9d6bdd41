#pragma once

#include <vector>

#include "Game/Meta/Set.h"
#include "Game/Profile/EquipPart.h"
#include "engine/Behaviour.h"
#include "engine/Callbacks.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
template <class T>
class TypeDescription;
namespace ui {
class Image;
}
}  // namespace engine

namespace Meta {

class EquipButton;
class EquipItem;
class SetIcon;

// The shop buttons of one body part. Two frames after the map opens it wears again the item the
// profile names for its part (which counts it in its set); later it wears what the shop window asks.
class EquipButtonGroup : public engine::Behaviour {
 public:
  // A group finished loading.
  static engine::Callbacks<> InitHandler;
  // A part's worn item changed.
  static engine::Callbacks<> UpdateHanlder;

  // Authored fields: icon, setIcon, equipBtns.
  static void Describe(engine::TypeDescription<EquipButtonGroup>& d);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  void AddToList(EquipButton* button);
  void SetSelected(EquipButton* button);
  Set GetSelectedItemSet() const;
  EquipItem* CurrentEquipItem() const { return currentEquipItem; }
  Profile::EquipPart Part() const { return part; }

  engine::Ref<engine::ui::Image> icon;
  engine::Ref<SetIcon> setIcon;
  std::vector<engine::Ref<EquipButton>> equipButtons;
  std::vector<engine::Ref<EquipButton>> equipBtns;
  Profile::EquipPart part = Profile::EquipPart::Helmet;
  EquipItem* currentEquipItem = nullptr;

 private:
  engine::Routine Load();
  void OnItemSelected(const EquipItem* item);
  EquipButton* ButtonOf(const EquipItem* item) const;
  bool _listening = false;
  int _selectedKey = 0;
};

}  // namespace Meta
