#pragma once
// The in-level HUD as the floors below the screens see it: what the level loader and a level's
// set-up and bottles show on it. The screens' LevelPanel implements it; UIManager::FindPanel
// finds it, and a scene without a HUD (tools, tests) simply has none.
#include <functional>
#include <glm/glm.hpp>
#include <optional>

namespace engine {
class Object;
}

class ILevelHud {
 public:
  // How long the stars of a filled bottle fly to the album button.
  static constexpr float kStarFlightTime = 0.6f;

  virtual ~ILevelHud() = default;
  // "Level N" on the title bar, N the total level number; on every level load.
  virtual void ShowLevelNumber(int total) = 0;
  // The link counter back at 0; at every level set-up.
  virtual void ResetLinkCount() = 0;
  // The album progress button on the item being collected, toward which the level's
  // `bottleCount` bottles fill; at every level set-up.
  virtual void InitAlbumButton(int bottleCount) = 0;
  // Three stars from the world point `from` to the album button. When they have landed, `landed`
  // runs and returns the bottles still to fill, which the button then shows (nothing: the button
  // is left as it is). Without a button or star panel, `landed` runs after the flight time, on a
  // call tied to `owner`.
  virtual void FlyStarsToAlbum(const glm::vec3& from, std::function<std::optional<float>()> landed,
                               engine::Object* owner) = 0;
};
