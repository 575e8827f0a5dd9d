#pragma once
// A runtime with an asset store that holds only what a test registers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"
#include "foundation/log_capture.h"

namespace dogpark::test_support {

// Marks a template's root with the address it came from.
class Origin : public engine::Component {
 public:
  std::string address;
};

struct AssetFixture {
  engine::Runtime rt;
  engine::AssetStore& store = rt.Service<engine::AssetStore>();
  LogCapture logs;

  void Template(const std::string& address, glm::vec3 localPosition = glm::vec3(0)) {
    store.RegisterPrefab(address, [address, localPosition](engine::SceneObject& root) {
      root.Add<Origin>().address = address;
      root.GetTransform().SetLocalPosition(localPosition);
    });
  }
  void Text(const std::string& address, const std::string& text) {
    auto asset = std::make_shared<engine::TextAsset>();
    asset->text = text;
    store.RegisterAsset(address, asset);
  }
  template <typename T>
  std::shared_ptr<T> Asset(const std::string& address) {
    auto asset = std::make_shared<T>();
    store.RegisterAsset(address, asset);
    return asset;
  }
  // Steps frames until the task is done (at most a few).
  template <typename Task>
  void Finish(const Task& task) {
    for (int i = 0; i < 5 && !task.IsDone(); ++i) rt.Step(0.016f);
    ASSERT_TRUE(task.IsDone());
  }
  int Misses(const std::string& key) const { return logs.Count("key = " + key + "  is NOT EXIST!!!"); }
};

}  // namespace dogpark::test_support
