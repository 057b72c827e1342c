#pragma once
// Developer aid, in a developer run: the middle mouse button writes a screenshot (with
// `usingSingleScreenShot`), Space stops time and A starts it again. Screenshots go to the
// player's data directory, in "Screenshot/" + the screen size.
#include <filesystem>
#include <string>

#include "engine/core/Component.h"

class ScreenShot : public engine::Component {
 public:
  bool usingSingleScreenShot = false;
  bool isShooting = false;

  // The folder for the current screen size; empty when the player's store is not on disk.
  static std::filesystem::path Folder();
  // Writes one screenshot; returns the file, or an empty path when it could not be written.
  static std::filesystem::path TakeScreenShot();
  static void ShowTxt(const std::string& txt);

  void Reflect(engine::FieldVisitor& v) override {
    engine::Visit(v, "usingSingleScreenShot", usingSingleScreenShot);
  }

 protected:
  void Update() override;
};
