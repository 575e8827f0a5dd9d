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
inline constexpr float kTruckServeZ = 6.0f;  // the plan's serving spot lies 6 in front of the hatch

void RegisterFoodTruckTemplate(engine::AssetStore& store);

}  // namespace dogpark::content
