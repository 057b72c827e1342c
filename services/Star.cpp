/*
 * Collects the star images below the row, dims them at Start and lights them from a coroutine that
 * starts each burst 0.7 s before its star turns white.
 */
#include "services/Star.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void Star::Awake() {
  std::vector<engine::Image*> images = GetComponentsInChildren<engine::Image>();
  // The first is the row's own picture (its frame) when it has one.
  for (size_t i = 1; i < images.size(); ++i) {
    // Both lists grow together, with an empty entry for a star without particles, so one index
    // fits both.
    stars.emplace_back(images[i]);
    starParts.emplace_back(images[i]->GetComponentInChildren<engine::ParticleSystem>());
  }
}

void Star::Start() {
  for (const auto& s : stars)
    if (s) s->color = {0.8f, 0.8f, 0.8f, 0.5f};
}

void Star::ShowStar(int count) {
  StartCoroutine(ShowStars(count));
}

engine::Routine Star::ShowStars(int count) {
  // A negative count becomes 0 before the cast, which would otherwise make it a huge size_t.
  const size_t n = std::min(stars.size(), static_cast<size_t>(std::max(count, 0)));
  for (size_t i = 0; i < n; ++i) {
    if (i < starParts.size() && starParts[i]) starParts[i]->Play();
    co_await engine::WaitForSeconds{0.7f};
    if (stars[i]) stars[i]->color = {1.0f, 1.0f, 1.0f, 1.0f};
    co_await engine::NextFrame{};
  }
}
