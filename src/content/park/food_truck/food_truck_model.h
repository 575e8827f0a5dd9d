#pragma once
// The food truck template, "FoodTruckObject" of the Training group: one pooled object that
// carries every look, each a child named by its truck id (ice cream, hot dogs, dog treats,
// juice); the truck shows the one of its id. The hatch, the serving spot and the line are
// on the local +z side; the collect bubble bobs over the roof.
namespace engine {
class AssetStore;
}

namespace dogpark::content {

// Local places of the template, in the truck's frame.
// The truck table turns every truck a quarter to the right (hatch towards +x). The body is
// built without the faces unseen at that turn, and the tip bubble is turned back by it to
// face the camera: a row with another turn would show holes.
inline constexpr float kTruckYaw = 90.0f;
inline constexpr float kTruckServeZ = 6.0f;  // the plan's serving spot lies 6 in front of the hatch

void RegisterFoodTruckTemplate(engine::AssetStore& store);

}  // namespace dogpark::content
