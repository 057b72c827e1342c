/*
 * Turns a level template into a playable level in one pass through Init: it finds the anchors,
 * creates or looks up the managers, draws a palette, deals colour indexes to bands and bottles,
 * and paints the bands. Colours travel as indexes into colortTypeList until SetRingColor resolves
 * them, so the dealt lists do not depend on the palette drawn. The order inside Init matters,
 * because the band count feeds the dealing and the dealt lists feed the colouring and the bottle
 * row.
 */
#include "puzzle/LevelMessage.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "frame/ExtendTools.h"
#include "frame/GameEnumNames.h"
#include "frame/GlobalData.h"
#include "frame/GlobalModelMgr.h"
#include "frame/ILevelHud.h"
#include "frame/NameCode.h"
#include "frame/SearchUtils.h"
#include "frame/UIManager.h"
#include "puzzle/BufferMgr.h"
#include "puzzle/FuncBtnPanel.h"
#include "puzzle/ReceiveLinkObjMgr.h"
#include "puzzle/Ring.h"
#include "puzzle/RingManager.h"
#include "puzzle/SlotMgr.h"

// Fields left out here, such as totalcount, receiveObjColorList and the per-run lists, are worked
// out during Init. A visited colortTypeList lasts only until Init draws a new palette, unless no
// palette is loaded.
void LevelMessage::Reflect(engine::FieldVisitor& v) {
  GameEnumNames::Register();
  engine::Visit(v, "LevelData", LevelData);
  engine::Visit(v, "coeList", coeList);
  engine::Visit(v, "waitingboxList", waitingboxList);
  engine::Visit(v, "fixedColorCount", fixedColorCount);
  engine::Visit(v, "rdmList", rdmList);
  engine::Visit(v, "colortTypeList", colortTypeList);
}

// The leading :: is needed to reach the class, since inside LevelMessage the plain name means the
// accessor.
void LevelMessage::SetRingManager(::RingManager* m) { ringManager_.reset(m); }
void LevelMessage::SetSlotMgr(::SlotMgr* m) { slotMgr_.reset(m); }
void LevelMessage::SetBufferMgr(::BufferMgr* m) { bufferMgr_.reset(m); }
void LevelMessage::SetReceiveLinkObjMgr(::ReceiveLinkObjMgr* m) { receiveLinkObjMgr_.reset(m); }

engine::GameObject* LevelMessage::CreateChildManager(const char* name) {
  engine::GameObject* go = scene().CreateObject(name);
  ExtendTools::LocalTranReset(&go->transform(), &transform());
  return go;
}

void LevelMessage::Init() {
  engine::Transform* root = &transform();
  slotStartPoint.reset(SearchUtils::LFirstOrDefault<engine::Transform>(root, NameCode::ObjSlotStartPoint));
  receiveGearObjPoint.reset(
      SearchUtils::LFirstOrDefault<engine::Transform>(root, NameCode::ObjReceiveLinkObjPoint));
  bufferStorePoint.reset(SearchUtils::LFirstOrDefault<engine::Transform>(root, NameCode::ObjBufferStorePoint));
  camLocationPoint.reset(SearchUtils::LFirstOrDefault<engine::Transform>(root, NameCode::ObjCamLocationPoint));

  // The HUD is absent in bare scenes (tests, tools); the level itself does not need it.
  ILevelHud* hud = UIManager::FindPanel<ILevelHud>();
  if (hud) hud->ResetLinkCount();

  SetBufferMgr(CreateChildManager("BufferMgr")->AddComponent<::BufferMgr>());
  BufferMgr()->Init(this, bufferStorePoint.get());

  SetReceiveLinkObjMgr(CreateChildManager("ReceiveLinkObjMgr")->AddComponent<::ReceiveLinkObjMgr>());

  SetRingManager(GetComponentInChildren<::RingManager>());
  if (RingManager()) RingManager()->StartInitRing();
  else engine::Log::Error(gameObject().Path() + ": the level has no RingManager");

  SetSlotMgr(CreateChildManager("SlotMgr")->AddComponent<::SlotMgr>());
  SlotMgr()->Init(this, slotStartPoint ? slotStartPoint->position() : transform().position());

  FuncBtnPanel* boosters = UIManager::FindPanel<FuncBtnPanel>();
  if (boosters) boosters->UpdateBtnUsedCount(this);

  colortTypeList = GetRandomColors();

  totalcount = RingManager() ? static_cast<int>(RingManager()->rings.size()) : 0;
  // Both lists must be empty for the dealing to run; a preset pair is used as it stands.
  if (waitingboxList.empty() && rdmList.empty()) GetRdmColor();

  SetRingColor();

  if (hud) hud->InitAlbumButton(static_cast<int>(receiveObjColorList.size()));

  // No guide component exists in ring levels yet; the chain variant brings its own.
  SetGuideLevel(nullptr);

  if (boosters) boosters->EnableAllBtn(true);
}

ColorType LevelMessage::GetColorType(int index) const {
  if (index < 0 || index >= static_cast<int>(colortTypeList.size())) return ColorType::Red;
  return colortTypeList[static_cast<size_t>(index)];
}

// Draws one random colour per group and pass, dropping a colour already taken, until nine distinct
// ones are found. Without a palette it returns the current list, so the assignment in Init changes
// nothing.
std::vector<ColorType> LevelMessage::GetRandomColors() {
  std::vector<ColorType> result;
  GlobalModelMgr* models = GlobalModelMgr::Instance();
  if (!models || !models->GlobalData()) {
    engine::Log::Error("LevelMessage::GetRandomColors: no palette loaded; the default colours stay");
    return colortTypeList;
  }
  std::vector<RandomColorList> groups = ExtendTools::CopyList(models->GlobalData()->RandomColors());
  ExtendTools::Shuffle(groups);
  // The palette is checked at load to finish in one pass; stopping at nine inside a pass (and
  // after a pass that adds nothing) keeps a bad palette from looping forever.
  while (static_cast<int>(result.size()) != GlobalData::kLevelColorCount) {
    const size_t before = result.size();
    for (const RandomColorList& group : groups) {
      if (static_cast<int>(result.size()) == GlobalData::kLevelColorCount) break;
      if (group.Colors.empty()) continue;
      const ColorType c =
          group.Colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(group.Colors.size())))];
      if (std::find(result.begin(), result.end(), c) == result.end()) result.push_back(c);
    }
    // A pass can add nothing by bad luck alone, when each draw repeats a taken colour, so the loop
    // gives up only if no group holds an unused colour.
    if (result.size() == before && result.size() < static_cast<size_t>(GlobalData::kLevelColorCount)) {
      bool anyNew = false;
      for (const RandomColorList& group : groups)
        for (ColorType c : group.Colors)
          if (std::find(result.begin(), result.end(), c) == result.end()) anyNew = true;
      if (!anyNew) {
        engine::Log::Error("LevelMessage::GetRandomColors: the palette groups hold fewer than nine colours");
        break;
      }
    }
  }
  return result;
}

// Deals three bands to each bottle. With 12 bands and fixedColorCount 4 the bottles get 0, 1, 2,
// 3, and rdmList holds each of these three times, shuffled. waitingboxList is appended to and not
// cleared, so it must be empty on entry.
void LevelMessage::GetRdmColor() {
  const int n = totalcount;
  const int b = n / 3;
  if (n > kFixedCycleMaxBands) {
    isbeyond = true;
    if (coeList.size() != 6) {
      engine::Log::Error("比例集合数量不为6！");
      return;
    }
  } else {
    isbeyond = false;
  }
  rdmList.clear();
  rdm0_30List.clear();
  rdm30_60List.clear();
  rdm60_100List.clear();
  rdm100_100List.clear();
  rdm150_200List.clear();
  rdm200_300List.clear();

  auto addBottle = [this](int index, std::vector<int>& bands) {
    waitingboxList.push_back(index);
    bands.insert(bands.end(), 3, index);
  };

  if (!isbeyond) {
    if (n > 2) {
      const int cycle = fixedColorCount > 0 ? fixedColorCount : 1;
      for (int i = 0; i < b; ++i) addBottle(i % cycle, rdmList);
      ExtendTools::Shuffle(rdmList);
    }
    return;
  }

  const float d = static_cast<float>(b);
  std::vector<int>* runLists[6] = {&rdm0_30List,    &rdm30_60List,   &rdm60_100List,
                                   &rdm100_100List, &rdm150_200List, &rdm150_200List};
  int used = 0;
  for (int k = 0; k < 6; ++k) {
    // With 60 bands there are 20 bottles, and a ratio of 0.125 gives floor(2.5) = 2 of them. Run k
    // cycles through k + 3 colours, so the first uses indexes 0..2 and the sixth 0..7.
    const int count = static_cast<int>(std::floor(coeList[static_cast<size_t>(k)] * d));
    for (int j = 0; j < count; ++j) addBottle(j % (k + 3), *runLists[k]);
    used += count;
  }
  // Rounding down, or ratios summing to less than 1, leaves bottles over; they cycle through all
  // nine indexes here, which brings the total up to b.
  for (int l = 0; l < b - used; ++l) addBottle(l % 9, rdm200_300List);

  for (std::vector<int>* list : {&rdm0_30List, &rdm30_60List, &rdm60_100List, &rdm100_100List,
                                 &rdm150_200List, &rdm200_300List}) {
    // Each run is shuffled on its own before joining, so colours mix within a run while the
    // earlier runs, with fewer colours, stay at the front of the band order.
    ExtendTools::Shuffle(*list);
    rdmList.insert(rdmList.end(), list->begin(), list->end());
  }
}

void LevelMessage::SetRingColor() {
  if (::RingManager* manager = RingManager()) {
    for (size_t i = 0; i < manager->rings.size(); ++i) {
      Ring* ring = manager->rings[i].get();
      if (!ring) continue;
      if (i >= rdmList.size()) {
        engine::Log::Error(gameObject().Path() + ": band " + std::to_string(i) + " has no colour index");
        continue;
      }
      ring->SetColorType(GetColorType(rdmList[i]));
    }
    manager->HasSameColorRing();
  }
  // Entries are appended, so a second call would double the queue. It is filled before
  // ReceiveLinkObjMgr is handed this level, so the whole queue is there for its Init.
  for (int entry : waitingboxList) receiveObjColorList.push_back(GetColorType(entry));
  ReceiveLinkObjMgr()->Init(this, receiveGearObjPoint ? receiveGearObjPoint->position() : transform().position());
}
