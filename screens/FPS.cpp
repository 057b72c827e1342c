/*
 * Counts frames and real time over a window, then writes the average rate and opens the next
 * window.
 */
#include "screens/FPS.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"

void FPS::Update() {
  // While hidden, gameTime stands still too.
  if (!fpsText || !isShowFPS) return;
  const float dt = engine::Time::unscaledDeltaTime();
  leftTime -= dt;
  accumTime += dt;
  gameTime += engine::Time::deltaTime();
  ++framesCount;
  if (leftTime > 0.0f) return;
  // 30 frames in 0.5 s give 60; a window without elapsed time shows 0.
  const float fps = accumTime > 0.0f ? static_cast<float>(framesCount) / accumTime : 0.0f;
  // The text renderer breaks lines at '\n' only.
  fpsText->text = "FPS: " + std::to_string(std::lround(fps)) + "\nTime: " +
                  std::to_string(std::lround(gameTime));
  framesCount = 0;
  accumTime = 0.0f;
  leftTime = updateTimeT;
}

void FPS::Reflect(engine::FieldVisitor& v) {
  engine::Visit(v, "isShowFPS", isShowFPS);
  engine::Visit(v, "updateTimeT", updateTimeT);
}
