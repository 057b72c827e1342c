#pragma once
// One colour of the palette: how bands, links and bottles of a ColorType look.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/render/Material.h"
#include "frame/ColorType.h"
#include "frame/GameEnumNames.h"

struct ColorTypeToColor {
  ::ColorType ColorType = ::ColorType::Red;
  glm::vec4 Color{1.0f};
  glm::vec4 HighLightColor{1.0f};
  // Filled from the names below when the palette loads (GlobalData::ResolveMaterials).
  std::shared_ptr<engine::Material> RingMat;
  // A bottle's renderer takes the whole array, one material per slot.
  std::vector<std::shared_ptr<engine::Material>> ReceiveObjMat =
      std::vector<std::shared_ptr<engine::Material>>(2);

  // Material library names; documents write them under "RingMat" and "ReceiveObjMat".
  std::string RingMatName;
  std::vector<std::string> ReceiveObjMatNames = std::vector<std::string>(2);

  void Reflect(engine::FieldVisitor& v) {
    GameEnumNames::Register();
    engine::Visit(v, "ColorType", ColorType);
    engine::Visit(v, "Color", Color);
    engine::Visit(v, "HighLightColor", HighLightColor);
    engine::Visit(v, "RingMat", RingMatName);
    engine::Visit(v, "ReceiveObjMat", ReceiveObjMatNames);
  }
};
