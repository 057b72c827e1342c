#pragma once
// One booster button of the bar: the level's allowance ("used/allowed", or unlimited), the owned
// props kept in the preference store and spent before any purchase, and the fades of the bar.
// Each kind sets its type and runs its own effect when a purchase succeeds or a prop is spent.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ButtonType.h"

class LevelMessage;
class SecondLvFuncPanel;

class FuncBtnBase : public engine::Component {
 public:
  ButtonType btnType = ButtonType::AddSlot;
  engine::Ref<engine::Button> m_Btn;
  std::vector<engine::Ref<engine::Image>> imgList;
  std::vector<engine::Ref<engine::Text>> textList;
  engine::Ref<SecondLvFuncPanel> secondLvPanel;
  // The level's allowance, and what is left of it.
  int usedCount = 0;
  int currentUsedCount = 0;
  bool unLimited = false;
  engine::Ref<engine::Image> noPropImage;
  engine::Ref<engine::Text> propCountText;
  engine::Ref<engine::Text> canUsedCountText;
  int propCount = 0;
  // The most props of one kind kept: a stored stock beyond it (or below nothing) is put right.
  static constexpr int kMaxPropCount = 9999;

  virtual void Init(SecondLvFuncPanel* secondLvPanel);
  virtual void UpdateUsedCount(int count);
  virtual void OnClickBtn();
  // The effect. The base only spends a prop.
  virtual void ClickBtnCompletedCallback();
  virtual void ClickBtnFailedCallback();
  virtual void UpdateCurrentUsedCount();
  virtual void Hide(float time);
  virtual void Show(float time);
  virtual void UpdateBtnState();
  virtual void EnableBtn(bool enable);
  virtual void UpdatePropCount(int count);
  virtual bool CanGetByShare();
  virtual std::string GetStoreName();
  virtual bool HasUsedCount();

  // Whether the booster can work in this level at all; a button that cannot stays hidden there.
  virtual bool UsableIn(const LevelMessage&) const { return true; }
  bool usable = true;

  // The counter as shown ("1/3").
  std::string CounterText() const;
  bool isInit() const { return isInit_; }

 private:
  void Fade(float alpha, float time);
  bool isInit_ = false;
};
