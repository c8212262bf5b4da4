/*
 * Gives the UI components the names by which scenes and scripts reach them, and loads sprite
 * fields by name. Each describe binds names to members (field), getter and setter pairs
 * (property), getters alone (readonly) or methods (op), and registerUiTypes enters the types under
 * their own names. A value whose change must have further effects belongs in a property, as a
 * field is bound straight to the member.
 */
#include "engine/ui/UiTypes.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PointerEvents.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/ScrollbarAxis.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSpriteCodec.hpp"
#include "engine/ui/UiSystem.hpp"

namespace hover {

void FieldCodec<UiSprite>::read(const nlohmann::json& j, UiSprite& out, FieldReader& r) {
  // The kind is tested before get, which throws on a value that is not a string.
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    out = {};
    return;
  }
  // The lines below count on fail not returning: get on a number would throw the JSON library's
  // own type error, which is not a std::runtime_error and would pass the catch.
  if (!j.is_string()) r.fail("expected a sprite name, got " + detail::jsonKind(j));
  try {
    // Copies the library's sprite, so a sprite changed there later does not alter fields already
    // read.
    out = r.engine().system<UiSystem>().sprites().get(j.get<std::string>());
  } catch (const std::runtime_error& e) {
    // An error from the lookup goes out through the reader, as a wrong kind does.
    r.fail(e.what());
  }
}

void Canvas::describe(Type<Canvas>& t) { t.property("sortOrder", &Canvas::sortOrder, &Canvas::setSortOrder); }

void RectTransform::describe(Type<RectTransform>& t) {
  t.property("anchorMin", &RectTransform::anchorMin, &RectTransform::setAnchorMin);
  t.property("anchorMax", &RectTransform::anchorMax, &RectTransform::setAnchorMax);
  t.property("pivot", &RectTransform::pivot, &RectTransform::setPivot);
  t.property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::setSizeDelta);
  t.property("size", &RectTransform::size, &RectTransform::setSize);
  t.property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition);
}

void Graphic::describe(Type<Graphic>& t) {
  t.field("color", &Graphic::color);
  // Set through its setter, unlike color: touch targets are kept between touches, so the UI system
  // must hear of changes to what can be hit.
  t.property("raycastTarget", &Graphic::raycastTarget, &Graphic::setRaycastTarget);
  t.readonly("fadedAlpha", &Graphic::fadedAlpha);
  t.readonly("drawnAlpha", &Graphic::drawnAlpha);
  t.op("CrossFadeAlpha", &Graphic::crossFadeAlpha);
}

void Text::describe(Type<Text>& t) {
  // Brings in Graphic's names, so color, raycastTarget and CrossFadeAlpha work on a Text too.
  t.base<Graphic>();
  t.field("text", &Text::text);
}

void Image::describe(Type<Image>& t) {
  t.base<Graphic>();
  t.field("sprite", &Image::sprite);
  t.property("fillAmount", &Image::fillAmount, &Image::setFillAmount);
}

void Button::describe(Type<Button>& t) {
  t.field("interactable", &Button::interactable);
  t.field("onClick", &Button::onClick);
  t.field("onPress", &Button::onPress);
  t.field("onRelease", &Button::onRelease);
  t.op("Click", &Button::click);
  t.op("Press", &Button::press);
  t.op("Release", &Button::release);
}

void Scrollbar::describe(Type<Scrollbar>& t) {
  t.field("handleRect", &Scrollbar::handleRect);
  t.field("interactable", &Scrollbar::interactable);
  t.property("direction", &Scrollbar::direction, &Scrollbar::setDirection);
  t.property("size", &Scrollbar::size, &Scrollbar::setSize);
  t.property("value", &Scrollbar::value, &Scrollbar::setValue);
}

void ScrollRect::describe(Type<ScrollRect>& t) {
  t.field("content", &ScrollRect::content);
  t.field("horizontal", &ScrollRect::horizontal);
  t.field("vertical", &ScrollRect::vertical);
  // The scene names differ from the members' names, so a member can be renamed here without
  // touching scene files.
  t.field("onBeginDrag", &ScrollRect::beginDragBindings);
  t.field("onDrag", &ScrollRect::dragBindings);
  t.field("onEndDrag", &ScrollRect::endDragBindings);
  t.readonly("dragging", &ScrollRect::dragging);
}

void ScrollbarAxis::describe(Type<ScrollbarAxis>& t) {
  t.field("scrollbar", &ScrollbarAxis::scrollbar);
  t.field("axisName", &ScrollbarAxis::axisName);
}

// The enum goes in ahead of Scrollbar, whose direction uses it, and Graphic ahead of Text and
// Image, which build on it.
void registerUiTypes(TypeRegistry& types) {
  types.addEnum<ScrollbarDirection>("ScrollbarDirection", {{"LeftToRight", ScrollbarDirection::LeftToRight},
                                                           {"RightToLeft", ScrollbarDirection::RightToLeft},
                                                           {"BottomToTop", ScrollbarDirection::BottomToTop},
                                                           {"TopToBottom", ScrollbarDirection::TopToBottom}});
  types.add<Canvas>("Canvas");
  types.add<RectTransform>("RectTransform");
  types.add<Graphic>("Graphic");
  types.add<Text>("Text");
  types.add<Image>("Image");
  types.add<Button>("Button");
  types.add<Scrollbar>("Scrollbar");
  types.add<ScrollRect>("ScrollRect");
  types.add<ScrollbarAxis>("ScrollbarAxis");
  types.add<PointerEvents>("PointerEvents");
}

}  // namespace hover
