#pragma once
// The root component of a level template: turns the template into a playable level once it is
// in the scene, and is the level's hub for every other puzzle piece afterwards.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "frame/BaseLevelMessage.h"
#include "frame/ColorType.h"
#include "frame/LevelData.h"

class RingManager;
class SlotMgr;
class BufferMgr;
class ReceiveLinkObjMgr;
class ChainMgr;
class PropMgr;
class GuideLevel;

class LevelMessage : public BaseLevelMessage {
 public:
  // Above this many bands the bottle queue is built from the six ratios of coeList.
  static constexpr int kFixedCycleMaxBands = 44;

  ::LevelData LevelData;
  std::vector<ColorType> receiveObjColorList;
  std::vector<float> coeList;
  std::vector<int> rdm0_30List, rdm30_60List, rdm60_100List, rdm100_100List, rdm150_200List,
      rdm200_300List;
  std::vector<int> waitingboxList;
  int totalcount = 0;
  bool isbeyond = false;
  int fixedColorCount = 4;
  std::vector<int> rdmList;
  engine::Ref<engine::Transform> slotStartPoint, receiveGearObjPoint, bufferStorePoint,
      camLocationPoint;
  std::vector<ColorType> colortTypeList = {ColorType::Red,        ColorType::Green,
                                           ColorType::Blue,       ColorType::CobaltBlue,
                                           ColorType::Yellow,     ColorType::Purple,
                                           ColorType::Pink,       ColorType::Orange,
                                           ColorType::Brown};

  void Reflect(engine::FieldVisitor& v) override;

  const std::vector<ColorType>& ReceiveObjColorList() const { return receiveObjColorList; }

  ::ChainMgr* ChainMgr() const { return chainMgr_; }
  void SetChainMgr(::ChainMgr* m) { chainMgr_ = m; }
  ::PropMgr* PropMgr() const { return propMgr_; }
  void SetPropMgr(::PropMgr* m) { propMgr_ = m; }
  ::RingManager* RingManager() const { return ringManager_.get(); }
  void SetRingManager(::RingManager* m);
  ::SlotMgr* SlotMgr() const { return slotMgr_.get(); }
  void SetSlotMgr(::SlotMgr* m);
  ::BufferMgr* BufferMgr() const { return bufferMgr_.get(); }
  void SetBufferMgr(::BufferMgr* m);
  ::ReceiveLinkObjMgr* ReceiveLinkObjMgr() const { return receiveLinkObjMgr_.get(); }
  void SetReceiveLinkObjMgr(::ReceiveLinkObjMgr* m);
  ::GuideLevel* GuideLevel() const { return guideLevel_; }
  void SetGuideLevel(::GuideLevel* g) { guideLevel_ = g; }

  // The whole set-up; once per instantiated template.
  void Init() override;
  // LevelTemplate::Prepare of this root; defined in LevelTemplate.cpp, beside the step it runs, so
  // that the level root does not include the check that reads it.
  void PrepareTemplate(const std::string& file) override;
  // Red past the end of the palette.
  ColorType GetColorType(int index) const;
  // The level's nine colours, one from each palette group in shuffled group order.
  std::vector<ColorType> GetRandomColors();
  // Builds waitingboxList (one colour index per bottle) and rdmList (one per band).
  void GetRdmColor();
  // Colours the bands, fills the bottle queue and sets the bottle row up.
  void SetRingColor();
  void ShowChain() {}

 private:
  engine::GameObject* CreateChildManager(const char* name);

  ::ChainMgr* chainMgr_ = nullptr;
  ::PropMgr* propMgr_ = nullptr;
  ::GuideLevel* guideLevel_ = nullptr;
  engine::Ref<::RingManager> ringManager_;
  engine::Ref<::SlotMgr> slotMgr_;
  engine::Ref<::BufferMgr> bufferMgr_;
  engine::Ref<::ReceiveLinkObjMgr> receiveLinkObjMgr_;
};
