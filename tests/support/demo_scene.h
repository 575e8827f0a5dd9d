#pragma once
// A little park for drawing tests, pictures and timing: grass, a path with kerbs, a house,
// trees, flowers, a fence, a dog with its timer ring, a burst of sparkles and a floating
// coin, seen from the park camera.
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Mesh;
class ParticleSystem;
class RadialFillRenderer;
class Runtime;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace test_support {

// Places a camera at the park angle, looking at focus, lens size half the visible height.
engine::Camera& MakeParkCamera(glm::vec3 focus, float lensSize);

struct DemoScene {
  engine::Camera* camera = nullptr;
  engine::SceneObject* root = nullptr;
  engine::ParticleSystem* burst = nullptr;
  engine::RadialFillRenderer* ring = nullptr;
  engine::SpriteRenderer* coin = nullptr;  // null when no atlas folder is given
};

// atlasFolder: a folder to write the coin's SVG and atlas into (empty: no sprite).
DemoScene BuildDemoScene(float lensSize, const std::string& atlasFolder);

// Rows of houses, trees and dogs around the origin until about triangles are in view.
void BuildCrowd(engine::SceneObject& root, int triangles);

std::shared_ptr<engine::Mesh> TreeMesh();
std::shared_ptr<engine::Mesh> RoundTreeMesh();
std::shared_ptr<engine::Mesh> HouseMesh();
std::shared_ptr<engine::Mesh> DogMesh();

}  // namespace test_support
