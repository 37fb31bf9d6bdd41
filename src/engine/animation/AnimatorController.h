#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/AnimatorParameter.h"
#include "engine/content/Asset.h"

namespace engine {

class ReadContext;

// The asset an Animator plays: layers of states and transitions, and parameters. An asset record:
//
//   {"id": "animators/Door", "type": "AnimatorController",
//    "parameters": [{"name": "Open", "type": "Bool"}, {"name": "Knock", "type": "Trigger"}],
//    "layers": [{"name": "Base", "defaultState": "Closed", "states": [
//      {"name": "Closed", "length": 0.5, "loop": true, "frames": ["sprites/Door0", "sprites/Door1"],
//       "transitions": [{"to": "Opening", "conditions": [{"parameter": "Open", "mode": "If"}]}]},
//      {"name": "Opening", "length": 1, "properties": [{"path": "Leaf", "property":
//       "Transform.localRotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}],
//       "events": [{"time": 1, "function": "OnOpened"}]}]}]}
//
// Loading checks that names refer to what exists (states, parameters, animated properties) and
// that modes fit parameter types; each mistake is reported at its place.
class AnimatorController : public Asset {
 public:
  const std::vector<AnimatorLayer>& Layers() const { return _layers; }
  const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
  int FindParameter(int hash) const;

  // For controllers made in code: sets the parts and checks them as loading does; the problems
  // found, empty when there are none.
  std::vector<std::string> Build(std::vector<AnimatorLayer> layers, std::vector<AnimatorParameter> parameters);

  void AfterRead(const ReadContext& where);
  static void Describe(TypeDescription<AnimatorController>& d);

 private:
  std::vector<AnimatorLayer> _layers;
  std::vector<AnimatorParameter> _parameters;
};

}  // namespace engine
