/*
 * Describes the interface components, the orbit camera and the spline components to the
 * TypeRegistry, and sets up the UiSystem of a world. Each registration ties a type name to its
 * base type and ties field names to members, so the strings are a contract with whatever looks
 * types up by name. RegisterUiTypes fills the shared registry and takes no world, while InstallUi
 * works on one world at a time.
 */
#include "engine/EngineModule.h"
#include "engine/camera/OrbitCamera.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

namespace {

// Every widget base is registered before the types that name it in Base: Graphic before Text,
// Selectable before Button, TouchControl before Joystick. Keep that order when adding a type. A
// registered name may differ from the member behind it, so renaming a member is harmless while
// changing the string changes the contract.
void RegisterWidgets(TypeRegistry& r) {
    r.Register<RectTransform>("RectTransform")
        .Base<Component>()
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    // Ahead of the game's behaviours, so widget handlers run before their Update.
    r.Register<Canvas>("Canvas")
        .Base<Behaviour>()
        .Order(-1000)
        .Field("sortOrder", &Canvas::sortOrder)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("referenceDpi", &Canvas::referenceDpi);
    // Abstract, so it serves only as a base. Color and raycastTarget are listed once here for
    // Text, Image, RawImage and FloatingText.
    r.Register<Graphic>("Graphic").Base<Behaviour>().Abstract().Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    r.Register<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("verticalAlignment", &Text::verticalAlignment)
        .Field("wrap", &Text::wrap);
    // Adds no fields to those of Text; it is a type of its own with its own name.
    r.Register<UILabel>("UILabel").Base<Text>();
    // The four fill settings are separate fields: whether to fill, how much, along which axis and
    // from which end.
    r.Register<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("filled", &Image::filled)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillVertical", &Image::fillVertical)
        .Field("fillReversed", &Image::fillReversed);
    // Based on Graphic and not on Image, so none of the fill fields apply; it lists its own sprite
    // along with a camera and a uv rectangle.
    r.Register<RawImage>("RawImage")
        .Base<Graphic>()
        .Field("camera", &RawImage::camera)
        .Field("sprite", &RawImage::sprite)
        .Field("uvRect", &RawImage::uvRect);
    // Abstract base that gives Button, Slider and Toggle their common interactable field.
    r.Register<Selectable>("Selectable").Base<Behaviour>().Abstract().Field("interactable", &Selectable::interactable);
    // The name onClick stands for the member onClickCalls. Click is the only method registered
    // among these types, which makes it reachable by name, as a UiCall with the method "Click"
    // does.
    r.Register<Button>("Button")
        .Base<Selectable>()
        .Field("onClick", &Button::onClickCalls)
        .Method("Click", &Button::Click);
    // As with Button, the event's public name drops the suffix: onValueChanged is stored in
    // onValueChangedCalls. The colour and handle fields sit beside drawSelf in the same type, so
    // UISlider and UIProgressBar get them as well.
    r.Register<Slider>("Slider")
        .Base<Selectable>()
        .Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("vertical", &Slider::vertical)
        .Field("drawSelf", &Slider::drawSelf)
        .Field("backgroundColor", &Slider::backgroundColor)
        .Field("fillColor", &Slider::fillColor)
        .Field("handleColor", &Slider::handleColor)
        .Field("handleSize", &Slider::handleSize)
        .Field("onValueChanged", &Slider::onValueChangedCalls);
    // Neither this type nor the next registers anything beyond the Slider fields, so a field added
    // to Slider has to make sense for a progress bar too.
    r.Register<UISlider>("UISlider").Base<Slider>();
    r.Register<UIProgressBar>("UIProgressBar").Base<Slider>();
    // Uses the same onValueChanged name as Slider, bound to its own member.
    r.Register<Toggle>("Toggle")
        .Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("drawSelf", &Toggle::drawSelf)
        .Field("backgroundColor", &Toggle::backgroundColor)
        .Field("checkColor", &Toggle::checkColor)
        .Field("onValueChanged", &Toggle::onValueChangedCalls);
    // The three pointer handlers each keep their bindings in a member named `calls`; only the
    // registered name tells the events apart.
    r.Register<PointerDownHandler>("PointerDownHandler").Base<Behaviour>().Field("onPointerDown", &PointerDownHandler::calls);
    r.Register<PointerUpHandler>("PointerUpHandler").Base<Behaviour>().Field("onPointerUp", &PointerUpHandler::calls);
    r.Register<DragHandler>("DragHandler").Base<Behaviour>().Field("onDrag", &DragHandler::calls);
    // Abstract base for the on-screen controls: the control's name and its normal and pressed
    // looks are shared by TouchButton and Joystick.
    r.Register<TouchControl>("TouchControl")
        .Base<Behaviour>()
        .Abstract()
        .Field("controlName", &TouchControl::controlName)
        .Field("normalSprite", &TouchControl::normalSprite)
        .Field("pressedSprite", &TouchControl::pressedSprite)
        .Field("normalColor", &TouchControl::normalColor)
        .Field("pressedColor", &TouchControl::pressedColor);
    r.Register<TouchButton>("TouchButton").Base<TouchControl>();
    // Adds the stick's own settings to the common ones; knobColor and knobSprite are separate from
    // the inherited normal and pressed looks.
    r.Register<Joystick>("Joystick")
        .Base<TouchControl>()
        .Field("horizontalAxis", &Joystick::horizontalAxis)
        .Field("verticalAxis", &Joystick::verticalAxis)
        .Field("radius", &Joystick::radius)
        .Field("deadZone", &Joystick::deadZone)
        .Field("dynamicCenter", &Joystick::dynamicCenter)
        .Field("pad", &Joystick::pad)
        .Field("padScale", &Joystick::padScale)
        .Field("knobColor", &Joystick::knobColor)
        .Field("knobSprite", &Joystick::knobSprite);
    // Based on Graphic and not on Text, so it registers its own fontSize and has no text,
    // alignment or wrap field.
    r.Register<FloatingText>("FloatingText")
        .Base<Graphic>()
        .Field("fontSize", &FloatingText::fontSize)
        .Field("driftSpeed", &FloatingText::driftSpeed)
        .Field("fadeTime", &FloatingText::fadeTime)
        .Field("defaultStay", &FloatingText::defaultStay)
        .Field("unscaledTime", &FloatingText::unscaledTime);
}

// Registers the types that are not widgets. The names differ from the members here too: "camera"
// is bound to cameraTransform.
void RegisterRigAndPaths(TypeRegistry& r) {
    // After the game's behaviours, so the anchor has moved before the rig follows it.
    r.Register<OrbitCamera>("OrbitCamera")
        .Base<Behaviour>()
        .Order(1000)
        .Field("anchor", &OrbitCamera::anchor)
        .Field("camera", &OrbitCamera::cameraTransform)
        .Field("input", &OrbitCamera::input)
        .Field("pivotOffset", &OrbitCamera::pivotOffset)
        .Field("distance", &OrbitCamera::distance)
        .Field("minDistance", &OrbitCamera::minDistance)
        .Field("yawSpeed", &OrbitCamera::yawSpeed)
        .Field("pitchSpeed", &OrbitCamera::pitchSpeed)
        .Field("invertY", &OrbitCamera::invertY)
        .Field("minPitch", &OrbitCamera::minPitch)
        .Field("maxPitch", &OrbitCamera::maxPitch)
        .Field("followSmoothTime", &OrbitCamera::followSmoothTime)
        .Field("collisionOffset", &OrbitCamera::collisionOffset)
        .Field("collisionMask", &OrbitCamera::collisionMask);
    // A plain Component that holds the points and the closed flag; SplineFollower, a Behaviour,
    // has a path field of its own.
    r.Register<SplinePath>("SplinePath").Base<Component>().Field("points", &SplinePath::points).Field("closed", &SplinePath::closed);
    // Sets no explicit order, unlike OrbitCamera above.
    r.Register<SplineFollower>("SplineFollower")
        .Base<Behaviour>()
        .Field("path", &SplineFollower::path)
        .Field("speed", &SplineFollower::speed)
        .Field("loop", &SplineFollower::loop)
        .Field("orientToPath", &SplineFollower::orientToPath)
        .Field("headingOffset", &SplineFollower::headingOffset)
        .Field("inPhysicsStep", &SplineFollower::inPhysicsStep)
        .Field("distance", &SplineFollower::distance);
}

}  // namespace

// Both groups go into the one registry instance, so a type name must be unique across them.
void RegisterUiTypes() {
    auto& r = TypeRegistry::Instance();
    RegisterWidgets(r);
    RegisterRigAndPaths(r);
}

// Fetches the world's UiSystem, adding it if there is none yet; of the options, only the headless
// flag is passed on.
void InstallUi(World& world, const EngineOptions& options) { world.GetOrAddSystem<UiSystem>().Install(world, options.headless); }

}  // namespace Engine
