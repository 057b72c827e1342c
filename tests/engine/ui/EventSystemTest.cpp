/*
 * Sends simulated pointer input through the event system and checks which object receives which
 * events, and in what order. A button on a canvas lies over a world object, so a hit that the UI
 * lets through shows up in the world object's recorder. The tests add groups, masks, further
 * canvases, a scroll view and a second world ray caster to see who wins the pointer. Input such as
 * Down or Move is queued first and takes effect in the next Frame, while Tap needs no Frame after
 * it.
 */
#include "UiTestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

// Notes how many pointer events a recorder had seen when Update ran.
class Probe : public Component {
 public:
  // Must be set before the first frame runs, as Update reads through it unchecked.
  Recorder* watched = nullptr;
  std::vector<size_t> seen;

 protected:
  void Update() override { seen.push_back(watched->events.size()); }
};

class EventSystemTest : public UiTest {
 protected:
  // A 200x100 button in the middle of the screen (screen x 220..320, y 455..505) over a world
  // object that the stand-in ray cast finds anywhere.
  EventSystemTest() {
    canvas = MakeCanvas();
    buttonRect = MakeBox("Button", canvas, {0, 0}, {200, 100});
    image = buttonRect->gameObject().AddComponent<Image>();
    button = buttonRect->gameObject().AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
    GameObject* post = scene.CreateObject("Post");
    postEvents = post->AddComponent<Recorder>();
    world.target = post;
  }

  static constexpr glm::vec2 kOnButton{270, 480};
  // Outside the button's screen rectangle, so the pointer reaches the world object.
  static constexpr glm::vec2 kOffButton{60, 100};

  Canvas* canvas = nullptr;
  RectTransform* buttonRect = nullptr;
  Image* image = nullptr;
  Button* button = nullptr;
  Recorder* postEvents = nullptr;
  int clicks = 0;
};

TEST_F(EventSystemTest, ButtonOverTheWorldTakesTheTap) {
  Tap(kOnButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(postEvents->events.empty());

  // Elsewhere the world object gets down, up and (same object) click.
  Tap(kOffButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(postEvents->Joined(), "down up click");
}

TEST_F(EventSystemTest, WhatLetsThePointerThroughToTheWorld) {
  struct Case {
    const char* name;
    bool raycastTarget;
    bool groupBlocks;         // a group on the button's parent
    bool innerIgnoresParent;  // a group on the button that blocks and ignores its parents
    bool throughToWorld;
  };
  // Only an image that is no raycast target or a group that does not block opens the way to the
  // world. In the last row the outer group would open it too, but the inner group ignores its
  // parents and still blocks.
  const Case cases[] = {
      {"plain button", true, true, false, false},
      {"not a raycast target", false, true, false, true},
      {"group lets rays through", true, false, false, true},
      {"inner group ignores the outer one", true, false, true, false},
  };
  RectTransform* holder = MakeRect("Holder", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The holder fills the canvas around the same centre, so keeping the button's local values
  // leaves it at the same place on screen.
  buttonRect->transform().SetParent(&holder->transform(), false);
  auto* outer = holder->gameObject().AddComponent<CanvasGroup>();
  auto* inner = buttonRect->gameObject().AddComponent<CanvasGroup>();
  for (const Case& c : cases) {
    image->raycastTarget = c.raycastTarget;
    outer->blocksRaycasts = c.groupBlocks;
    inner->ignoreParentGroups = c.innerIgnoresParent;
    // The cases share one scene, so the record and the click count start again for each.
    postEvents->events.clear();
    clicks = 0;
    Move(kOnButton);
    Frame();
    EXPECT_EQ(events->IsPointerOverGameObject(), !c.throughToWorld) << c.name;
    Tap(kOnButton);
    EXPECT_EQ(postEvents->Joined(), c.throughToWorld ? "down up click" : "") << c.name;
    EXPECT_EQ(clicks, c.throughToWorld ? 0 : 1) << c.name;
  }
}

TEST_F(EventSystemTest, ButtonsThatDoNotTakeInputStillCatchThePointer) {
  struct Case {
    const char* name;
    bool interactable;
    bool groupInteractable;
    bool componentEnabled;
  };
  const Case cases[] = {
      {"not interactable", false, true, true},
      {"in a group without input", true, false, true},
      {"disabled component", true, true, false},
  };
  auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
  for (const Case& c : cases) {
    // Each case switches off one of the three ways to take input. The image still catches the ray,
    // so the tap neither clicks the button nor falls through to the world.
    button->SetInteractable(c.interactable);
    group->interactable = c.groupInteractable;
    button->SetEnabled(c.componentEnabled);
    Tap(kOnButton);
    EXPECT_EQ(clicks, 0) << c.name;
    EXPECT_TRUE(postEvents->events.empty()) << c.name;
    rt.RunFrames(10);  // past the tint's fade
    // The disabled state and its tint are checked only while the component itself is enabled.
    if (c.componentEnabled) {
      EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled) << c.name;
      EXPECT_EQ(image->tintColor(), button->colors.disabledColor) << c.name;
    }
    // Everything is switched back on, so the next case tests its own switch alone and the tap
    // after the loop finds a working button.
    button->SetInteractable(true);
    group->interactable = true;
    button->SetEnabled(true);
  }
  Tap(kOnButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ThePressedObjectKeepsThePointerUntilItGoesUp) {
  // Sits on the same object as the button, so it records the events that the button's object gets.
  auto* box = buttonRect->gameObject().AddComponent<Recorder>();
  // Down on it, dragged off, up elsewhere: no click.
  Down(kOnButton);
  Frame();
  const std::uint64_t downFrame = rt.time().frameCount;
  Move(kOffButton);
  Frame();
  Up(kOffButton);
  Frame();
  // The first move beyond the threshold both begins the drag and drags. The up lands elsewhere, so
  // there is no click, but up and end still go to the pressed object and the world sees nothing.
  EXPECT_EQ(box->Joined(), "down begin drag up end");
  EXPECT_EQ(box->frames.front(), downFrame);
  EXPECT_TRUE(postEvents->events.empty());
  EXPECT_EQ(clicks, 0);

  // Back over it before the up: a click.
  box->events.clear();
  Down(kOnButton);
  Frame();
  Move(kOffButton);
  Frame();
  // At x 290 this is back inside the button's 220 to 320. The click then comes between up and end,
  // although the pointer was dragged in the meantime.
  Move(kOnButton + glm::vec2(20, 0));
  Frame();
  Up(kOnButton + glm::vec2(20, 0));
  Frame();
  EXPECT_EQ(box->Joined(), "down begin drag drag up click end");
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, WorldObjectsAreDraggedEveryFrameTheyAreHeld) {
  world.area = {0, 0, 200, 960};  // the left part of the screen
  Down(kOffButton);
  Frame();
  EXPECT_EQ(postEvents->Joined(), "down");
  // The pointer does not move in these frames. A held world object still gets a drag in each of
  // them, the first one also beginning the drag.
  rt.RunFrames(3);
  EXPECT_EQ(postEvents->Joined(), "down begin drag drag drag");
  Move({500, 100});  // off the object: it keeps the pointer
  Up({500, 100});
  Frame();
  // The frame of the up adds up and end but no further drag, and no click because the pointer left
  // the object's area.
  EXPECT_EQ(postEvents->Joined(), "down begin drag drag drag up end");

  postEvents->events.clear();
  Tap({100, 100});
  EXPECT_EQ(postEvents->Joined(), "down up click");
}

TEST_F(EventSystemTest, HandlersRunBeforeUpdateInTheFrameOfTheDown) {
  auto* box = buttonRect->gameObject().AddComponent<Recorder>();
  GameObject* other = scene.CreateObject("Probe");
  auto* probe = other->AddComponent<Probe>();
  probe->watched = box;
  // Lets the probe run once before the press, so that its last entry belongs to the frame of the
  // down.
  Frame();
  Down(kOnButton);
  Frame();
  ASSERT_FALSE(probe->seen.empty());
  // One event is the down itself. A count of 0 would mean that the handlers ran after Update.
  EXPECT_EQ(probe->seen.back(), 1u);
}

TEST_F(EventSystemTest, TheTopMostGraphicIsTheLastDrawn) {
  auto* below = buttonRect->gameObject().AddComponent<Recorder>();
  // Made after the button on the same canvas, so it is drawn over the button's middle, where the
  // tap lands.
  RectTransform* coverRect = MakeBox("Cover", canvas, {0, 0}, {100, 100});
  coverRect->gameObject().AddComponent<Image>();
  auto* cover = coverRect->gameObject().AddComponent<Recorder>();
  Tap(kOnButton);
  EXPECT_EQ(cover->Joined(), "down up click");
  EXPECT_TRUE(below->events.empty());
  EXPECT_EQ(clicks, 0);

  // A canvas with a higher sorting order is on top, whatever the creation order.
  Canvas* late = MakeCanvas("Late", -1);
  RectTransform* lateRect = MakeBox("LateBox", late, {0, 0}, {300, 300});
  lateRect->gameObject().AddComponent<Image>();
  auto* lateBox = lateRect->gameObject().AddComponent<Recorder>();
  cover->events.clear();
  Tap(kOnButton);
  EXPECT_EQ(cover->Joined(), "down up click");
  EXPECT_TRUE(lateBox->events.empty());
  late->sortingOrder = 1;
  Tap(kOnButton);
  EXPECT_EQ(lateBox->Joined(), "down up click");
}

TEST_F(EventSystemTest, MasksAndTextsAndTheCurrentPointer) {
  Move(kOffButton);
  Frame();
  EXPECT_FALSE(events->IsPointerOverGameObject());
  Move(kOnButton);
  Frame();
  EXPECT_TRUE(events->IsPointerOverGameObject());

  // A child hanging out of a clipping parent is hit only inside the parent.
  RectTransform* clipRect = MakeBox("Clip", canvas, {0, -600}, {200, 200});
  clipRect->gameObject().AddComponent<RectMask2D>();
  RectTransform* wide = MakeBox("Wide", clipRect, {0, 0}, {800, 100});
  wide->gameObject().AddComponent<Image>();
  auto* wideEvents = wide->gameObject().AddComponent<Recorder>();
  // The clip covers screen x 220 to 320 and the wide child 70 to 470. The point at 420 is
  // therefore on the child but outside the clip, and the tap falls through to the world.
  const glm::vec2 insideClip{270, 180}, outsideClip{420, 180};
  Tap(outsideClip);
  EXPECT_TRUE(wideEvents->events.empty());
  EXPECT_EQ(postEvents->Joined(), "down up click");
  Tap(insideClip);
  EXPECT_EQ(wideEvents->Joined(), "down up click");

  // A text that does not catch the pointer is not "over UI".
  RectTransform* labelRect = MakeBox("Label", canvas, {0, 600}, {200, 100});
  auto* label = labelRect->gameObject().AddComponent<Text>();
  label->text = "hi";
  label->raycastTarget = false;
  Move({270, 780});
  Frame();
  EXPECT_FALSE(events->IsPointerOverGameObject());
  label->raycastTarget = true;
  // No frame runs in between, so the answer follows the present state of the label rather than the
  // last frame's hit.
  EXPECT_TRUE(events->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, DraggingAScrollViewDoesNotClickTheButtonInIt) {
  RectTransform* view = MakeBox("Scroll", canvas, {0, 0}, {600, 600});
  view->gameObject().AddComponent<Image>();
  auto* scroll = view->gameObject().AddComponent<ScrollRect>();
  RectTransform* content = MakeRect("Content", view, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
  scroll->content = content;
  scroll->horizontal = false;
  // Keeps the button where it is on screen, so kOnButton still hits it inside the scroll view.
  buttonRect->transform().SetParent(&content->transform(), true);
  Frame();

  Down(kOnButton);
  Frame();
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
  Move(kOnButton + glm::vec2(0, 20));  // the drag starts here
  Frame();
  // The scroll view above the button takes the drag, and the button loses its press at that
  // moment, not at the up.
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
  Move(kOnButton + glm::vec2(0, 60));
  Frame();
  // The first 20 pixels only started the drag. The next 40 move the content by 80 canvas units, as
  // a pixel is two units here.
  EXPECT_NEAR(content->anchoredPosition().y, 80.0f, 1e-2f);
  Up(kOnButton + glm::vec2(0, 60));
  Frame();
  // The button moved up 40 pixels with the content, so the up at y 540 still lands on it. Only the
  // drag keeps the click away.
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(postEvents->events.empty());
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerAboveTheHit) {
  // An icon without handlers on a panel that has them.
  RectTransform* panel = MakeBox("Panel", canvas, {0, 600}, {400, 200});
  auto* panelEvents = panel->gameObject().AddComponent<Recorder>();
  RectTransform* icon = MakeBox("Icon", panel, {0, 0}, {100, 100});
  icon->gameObject().AddComponent<Image>();
  Tap({270, 780});
  // The icon catches the ray but handles nothing, so the events climb to the panel, its parent.
  EXPECT_EQ(panelEvents->Joined(), "down up click");
  // The pressed object is forgotten once the pointer is up.
  EXPECT_EQ(events->pointerData().pointerPress.get(), nullptr);

  // A world hit on a part of a model reaches the model's handler.
  GameObject* model = scene.CreateObject("Model");
  auto* modelEvents = model->AddComponent<Recorder>();
  // The ray now hits a child that has no handler of its own, and the events go up to the model.
  world.target = scene.CreateObject("Collider", &model->transform());
  Tap(kOffButton);
  EXPECT_EQ(modelEvents->Joined(), "down up click");
  EXPECT_TRUE(postEvents->events.empty());
}

TEST_F(EventSystemTest, TheNearestWorldHitWins) {
  FakeWorld near;
  GameObject* pin = scene.CreateObject("Pin");
  auto* pinEvents = pin->AddComponent<Recorder>();
  near.target = pin;
  // Closer than the hit of the fixture's own ray caster, which would otherwise give the tap to the
  // post.
  near.distance = 2.0f;
  events->AddWorldRaycaster(&near);
  Tap(kOffButton);
  EXPECT_EQ(pinEvents->Joined(), "down up click");
  EXPECT_TRUE(postEvents->events.empty());
  // The event system was given a pointer to a local object, so it is taken out before the test
  // ends. The next tap goes to the post again.
  events->RemoveWorldRaycaster(&near);
  Tap(kOffButton);
  EXPECT_EQ(postEvents->Joined(), "down up click");
}

}  // namespace
}  // namespace ui_test
