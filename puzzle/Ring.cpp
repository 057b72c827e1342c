#include "puzzle/Ring.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/GameEnumNames.h"
#include "frame/NameCode.h"
#include "puzzle/AddPedestal.h"
#include "puzzle/RingAni.h"

void Ring::Reflect(engine::FieldVisitor& v) {
  GameEnumNames::Register();
  engine::Visit(v, "ColorType", ColorType);
}

void Ring::Init() {
  receiveLinkObj = nullptr;
  slot = nullptr;
  ringAni.reset(GetComponentInChildren<::RingAni>());
  if (!ringAni) {
    engine::Log::Error(gameObject().Path() + ": the band has no RingAni model");
    return;
  }
  ringAni->Init();
  ringAni->ring.reset(this);
  ringAni->gameObject().SetLayer(NameCode::Layer13);
  ringAni->gameObject().AddComponent<AddPedestal>()->GenerateBox(this);
}

void Ring::SetColorType(::ColorType colorType) {
  ColorType = colorType;
  if (ringAni) ringAni->InitColor(colorType);
}
