#pragma once
// The training popup, its two pages and the gate popup with its row, built from the kit.
namespace engine {
class Runtime;
}

namespace dogpark::content {

void RegisterTrainingTemplates(engine::Runtime& runtime);

}  // namespace dogpark::content
