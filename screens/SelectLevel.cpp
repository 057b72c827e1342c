/*
 * Draws a window of nine consecutive levels, with the current one on the play button and the
 * others on bubbles. Init must come first: it finds and measures the parts and has CreateLevelIcon
 * fill levelIcons, which UpdateLevel then reuses. UpdateLevel picks the first level of the window,
 * gets its entries from UpdateCurrentLevelDatas, deals them out and schedules SetViewPortPos,
 * which rebuilds the layout before it moves the viewport.
 */
#include "screens/SelectLevel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SetupError.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "frame/ExtendTools.h"
#include "frame/GlobalModelMgr.h"
#include "frame/SearchUtils.h"

namespace {

GlobalModelMgr& Models() {
  GlobalModelMgr* mgr = GlobalModelMgr::Instance();
  if (!mgr) throw engine::SetupError("no GlobalModelMgr in the scene (level path)");
  return *mgr;
}

}  // namespace

void SelectLevel::Init(std::function<void()> btnCallback) {
  if (isInit) return;
  isInit = true;
  levelData = Models().LevelData;
  if (levelData) {
    const auto& list = levelData->LevelDatas();
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].Index == static_cast<int>(i) + 1) continue;
      // The window takes consecutive entries after the one it finds: a gap or a repeat would
      // put one level's marks on another.
      engine::Log::Error("level path: entry " + std::to_string(i) + " is numbered " +
                         std::to_string(list[i].Index) + ", expected " + std::to_string(i + 1) +
                         " (levels are numbered 1, 2, 3 ... in list order); the path shows "
                         "plain levels");
      levelListBroken_ = true;
      break;
    }
  }

  scrollRect.reset(GetComponentInChildren<engine::ScrollRect>(true));
  verticalLayoutGroup.reset(GetComponentInChildren<engine::VerticalLayoutGroup>(true));
  contentSizeFitter.reset(GetComponentInChildren<engine::ContentSizeFitter>(true));
  m_Slider.reset(GetComponentInChildren<engine::Slider>(true));
  levelIcons.clear();
  for (LevelIcon* icon : GetComponentsInChildren<LevelIcon>(true)) levelIcons.emplace_back(icon);
  playBtn.reset(GetComponentInChildren<::PlayBtn>(true));
  viewPortTrans.reset(
      SearchUtils::LFirstOrDefault<engine::RectTransform>(&transform(), "Viewport", true));

  if (engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>())
    if (engine::RectTransform* rect = canvas->rootCanvas()->rectTransform())
      screenHeight = rect->rect().height;
  // A top padding of 150 and a bubble 100 high give 150 - 50 = 100. Without the layout group or a
  // bubble from the scene the offset keeps its starting value of 0.
  if (verticalLayoutGroup && !levelIcons.empty())
    if (auto* iconRect = levelIcons.front()->GetComponent<engine::RectTransform>())
      levelIconOffest = std::abs(static_cast<float>(verticalLayoutGroup->padding.top)) -
                        iconRect->rect().height * 0.5f;
  startTopValue = screenHeight - levelIconOffest;

  if (playBtn)
    playBtn->Init(std::move(btnCallback));
  else
    engine::Log::Error(DebugName() + ": no play button (PlayBtn) on the level path");
  CreateLevelIcon();
}

// Copies the first bubble until there are eight, so a scene with three gets five clones; a scene
// with more keeps its extras. InitData runs after the loop, on the scene's own bubbles as well as
// the clones.
void SelectLevel::CreateLevelIcon() {
  if (levelIcons.empty()) {
    engine::Log::Error(DebugName() + ": no bubble (LevelIcon) on the level path to copy");
    return;
  }
  LevelIcon* first = levelIcons.front().get();
  engine::Transform* parent = first->transform().parent();
  while (static_cast<int>(levelIcons.size()) < kLevelIconCount) {
    engine::GameObject* clone = engine::Instantiate(first->gameObject(), parent);
    clone->SetName(first->gameObject().name());
    ExtendTools::LocalTranReset(&clone->transform(), parent);
    levelIcons.emplace_back(clone->GetComponent<LevelIcon>());
  }
  for (auto& icon : levelIcons)
    if (icon) icon->InitData();
}

// The empty list is static so that the returned reference stays valid after the call.
const std::vector<SingleLevelData>& SelectLevel::ConfiguredLevels() const {
  static const std::vector<SingleLevelData> kNone;
  return levelData && !levelListBroken_ ? levelData->LevelDatas() : kNone;
}

void SelectLevel::UpdateLevel() {
  int cur = Models().GlobalModel().TotalLevelNum().Value();
  if (cur < 1) {
    engine::Log::Warning("level path: the total level number " + std::to_string(cur) +
                         " is below 1; the path shows level 1");
    cur = 1;
  }
  // Keeps three passed levels below the current one as soon as there are that many. Level 2 gives
  // the window 1 to 9, level 10 the window 7 to 15.
  const int first = cur < 4 ? 1 : cur - 3;
  UpdateCurrentLevelDatas(first);

  // Counts bubbles while i counts places, so the two part by one after the current level. At level
  // 10, bubbles 0 to 2 show levels 7 to 9, the play button gets index 3, and bubbles 3 to 7 show
  // 11 to 15.
  size_t nextIcon = 0;
  for (int i = 0; i < static_cast<int>(currentLevelDatas.size()); ++i) {
    const int n = first + i;
    const SingleLevelData& entry = currentLevelDatas[static_cast<size_t>(i)];
    if (n == cur) {
      // The play button takes the place of the bubble that would come next.
      if (playBtn) playBtn->SetLevelIndex(entry, n, static_cast<int>(nextIcon));
      continue;
    }
    // Goes on instead of breaking off, so that the play button is still reached when bubbles are
    // missing.
    if (nextIcon >= levelIcons.size()) continue;
    if (LevelIcon* icon = levelIcons[nextIcon].get()) icon->SetData(entry, n, n < cur);
    ++nextIcon;
  }
  // The place counts from 1 and stops at 4: level 2 sets 2/9, level 4 and beyond 4/9.
  if (m_Slider)
    m_Slider->SetValue(static_cast<float>(std::min(cur, 4)) / static_cast<float>(kPlaceCount));

  // Drops a pending move first, so that two quick updates cannot leave the viewport placed for the
  // older level.
  viewPortCall_.Cancel();
  viewPortCall_ = engine::Runtime::Current().scheduler().Invoke(
      kViewPortDelay, [this, cur] { SetViewPortPos(cur); }, engine::TimeKind::Unscaled, this);
}

// With ten configured levels and a start of 7, p runs from 6 to 14: 6 to 9 copy the list's
// entries, and the rest become plain levels 11 to 15. An empty list makes the nine entries plain.
void SelectLevel::UpdateCurrentLevelDatas(int startLevelIndex) {
  currentLevelDatas.clear();
  const auto& list = ConfiguredLevels();
  auto found = std::find_if(list.begin(), list.end(),
                            [&](const SingleLevelData& d) { return d.Index == startLevelIndex; });
  // Past the configured path the place follows from the level number.
  long p = found != list.end() ? found - list.begin() : startLevelIndex - 1;
  for (int i = 0; i < kPlaceCount; ++i, ++p) {
    if (p >= static_cast<long>(list.size()))
      currentLevelDatas.emplace_back(static_cast<int>(p) + 1,
                                     std::vector<LevelDataLevelType>{LevelDataLevelType::Normal},
                                     std::vector<RewardData>{});
    else
      currentLevelDatas.push_back(list[static_cast<size_t>(p)]);
  }
}

// Both edges drop by d for each step of k, so the viewport slides without changing its height.
// With d = 100 and startTopValue = 1800, level 2 (k = 1) gives -100 and -1100, level 4 and above
// (k = 3) gives -300 and -1300.
void SelectLevel::SetViewPortPos(int levelIndex) {
  RefreshLayout();
  if (!viewPortTrans) return;
  const int k = levelIndex <= 3 ? levelIndex - 1 : 3;
  const float d = levelIconOffest;
  viewPortTrans->SetOffsetMin(glm::vec2(0.0f, -d * static_cast<float>(k)));
  viewPortTrans->SetOffsetMax(
      glm::vec2(0.0f, -(startTopValue - d * static_cast<float>(kLevelIconCount - k))));
}

void SelectLevel::RefreshLayout() {
  if (scrollRect)
    if (auto* rect = scrollRect->GetComponent<engine::RectTransform>())
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  if (verticalLayoutGroup)
    if (auto* rect = verticalLayoutGroup->GetComponent<engine::RectTransform>())
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  if (contentSizeFitter) {
    contentSizeFitter->SetLayoutHorizontal();
    contentSizeFitter->SetLayoutVertical();
  }
}
