/*
 * Gives the UI enumerations their text names and enters the UI component types in the registry it
 * is passed. The names go through EnumNames, which is called on the enumeration type and not on
 * the registry argument, so the two halves fill different tables. The strings repeat the
 * enumerators' spelling and are what documents use, so changing one here affects documents that
 * already contain it.
 */
#include "engine/ui/UiComponents.h"

#include "engine/assets/EnumNames.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// A new enumerator in one of these types needs its own entry here to have a name, and a new
// component type its own Register call; neither list is derived from the class definitions.
void RegisterUiComponents(ComponentRegistry& registry) {
  EnumNames::Register<RenderMode>({{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                   {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                   {"WorldSpace", RenderMode::WorldSpace}});
  EnumNames::Register<CanvasScaler::ScaleMode>(
      {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
       {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
  EnumNames::Register<CanvasScaler::ScreenMatchMode>(
      {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
       {"Expand", CanvasScaler::ScreenMatchMode::Expand},
       {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
  // Filled matters beyond the image itself: Slider drives the fill amount of such an image and
  // leaves its anchors spanning the whole track.
  EnumNames::Register<Image::Type>({{"Simple", Image::Type::Simple},
                                    {"Sliced", Image::Type::Sliced},
                                    {"Tiled", Image::Type::Tiled},
                                    {"Filled", Image::Type::Filled}});
  // Horizontal and Vertical appear again for the grid's axis below. The lists are registered under
  // separate types, so equal strings can stand for different enumerators.
  EnumNames::Register<Image::FillMethod>({{"Horizontal", Image::FillMethod::Horizontal},
                                          {"Vertical", Image::FillMethod::Vertical},
                                          {"Radial90", Image::FillMethod::Radial90},
                                          {"Radial180", Image::FillMethod::Radial180},
                                          {"Radial360", Image::FillMethod::Radial360}});
  // TextAnchor is an alias of TextAlign, so this call names the graphics device's enumeration as
  // well; a second registration under the other name would be for the same type.
  EnumNames::Register<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                   {"UpperCenter", TextAnchor::UpperCenter},
                                   {"UpperRight", TextAnchor::UpperRight},
                                   {"MiddleLeft", TextAnchor::MiddleLeft},
                                   {"MiddleCenter", TextAnchor::MiddleCenter},
                                   {"MiddleRight", TextAnchor::MiddleRight},
                                   {"LowerLeft", TextAnchor::LowerLeft},
                                   {"LowerCenter", TextAnchor::LowerCenter},
                                   {"LowerRight", TextAnchor::LowerRight}});
  EnumNames::Register<Text::FontStyle>(
      {{"Normal", Text::FontStyle::Normal}, {"Bold", Text::FontStyle::Bold}});
  // Wrap makes Text pass its rectangle's width to the device as the wrap width; Overflow leaves
  // the wrap width at its default.
  EnumNames::Register<Text::HorizontalWrapMode>(
      {{"Wrap", Text::HorizontalWrapMode::Wrap}, {"Overflow", Text::HorizontalWrapMode::Overflow}});
  // Transition needs names because Selectable reflects it as a field. SelectionState has none
  // here: it is worked out from flags at run time and is not reflected.
  EnumNames::Register<Selectable::Transition>(
      {{"None", Selectable::Transition::None}, {"ColorTint", Selectable::Transition::ColorTint}});
  // The first two run along x and the last two along y; RightToLeft and TopToBottom are the ones
  // Slider treats as reversed.
  EnumNames::Register<Slider::Direction>({{"LeftToRight", Slider::Direction::LeftToRight},
                                          {"RightToLeft", Slider::Direction::RightToLeft},
                                          {"BottomToTop", Slider::Direction::BottomToTop},
                                          {"TopToBottom", Slider::Direction::TopToBottom}});
  EnumNames::Register<ScrollRect::MovementType>(
      {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
       {"Elastic", ScrollRect::MovementType::Elastic},
       {"Clamped", ScrollRect::MovementType::Clamped}});
  EnumNames::Register<GridLayoutGroup::Corner>(
      {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
       {"UpperRight", GridLayoutGroup::Corner::UpperRight},
       {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
       {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
  EnumNames::Register<GridLayoutGroup::Axis>({{"Horizontal", GridLayoutGroup::Axis::Horizontal},
                                              {"Vertical", GridLayoutGroup::Axis::Vertical}});
  EnumNames::Register<GridLayoutGroup::Constraint>(
      {{"Flexible", GridLayoutGroup::Constraint::Flexible},
       {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
       {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
  EnumNames::Register<ContentSizeFitter::FitMode>(
      {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
       {"MinSize", ContentSizeFitter::FitMode::MinSize},
       {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});

  // From here on the types themselves are entered, each by its concrete class.
  registry.Register<Canvas>();
  registry.Register<CanvasScaler>();
  registry.Register<RectTransform>();
  registry.Register<CanvasGroup>();
  registry.Register<Image>();
  registry.Register<Text>();
  // Selectable is entered in its own right although Slider derives from it, so an object can carry
  // the plain tinting behaviour without a value.
  registry.Register<Selectable>();
  registry.Register<Button>();
  registry.Register<Slider>();
  registry.Register<ScrollRect>();
  registry.Register<Mask>();
  registry.Register<RectMask2D>();
  registry.Register<VerticalLayoutGroup>();
  registry.Register<HorizontalLayoutGroup>();
  registry.Register<GridLayoutGroup>();
  registry.Register<ContentSizeFitter>();
  registry.Register<LayoutElement>();
  // UiParticles declares no Reflect of its own, so it shows the fields it inherits; its list of
  // systems is gathered in Awake instead.
  registry.Register<UiParticles>();
}

}  // namespace engine
