/*
 * Each public function builds a control in the same steps. It takes the controls of the bar or
 * popup through ControlsOf and looks for the caption through Find or FindButton. If nothing is
 * found, it adds a control through AddTemporary and then sets each property in its own
 * vb::PassOver call. Set turns an empty pointer into error 91, and every call of Set sits inside
 * PassOver. So an empty bar, a failed add or a failed setter skips only that step, and the rest
 * still run.
 */
#include "addin/modCommandBarCode.h"

#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "shell/basError.h"

namespace modCommandBarCode {

namespace {

// The priority of a control never dropped from a crowded bar.
constexpr vb::Long kNeverDropped = 1;

// The object, or error 91 as a member call on Nothing raises it.
template <class T>
T& Set(const std::shared_ptr<T>& object) {
  // Raising here, rather than dereferencing, lets the enclosing PassOver swallow an empty object
  // as a failed step.
  if (!object) vb::Raise(vb::kObjectNotSet);
  return *object;
}

// The control of the caption in the controls, or nothing; a lookup that fails counts as not
// found.
std::shared_ptr<office::CommandBarControl> Find(
    const std::shared_ptr<office::CommandBarControls>& controls, const std::string& caption) {
  // Stays empty both when the lookup raises for an unknown caption and when the controls
  // themselves are empty, since Set then raises inside the PassOver.
  std::shared_ptr<office::CommandBarControl> found;
  vb::PassOver([&] { found = Set(controls).Item(caption); });
  return found;
}

// The button of the caption; a control of the caption that is no button does not count.
std::shared_ptr<office::CommandBarButton> FindButton(
    const std::shared_ptr<office::CommandBarControls>& controls, const std::string& caption) {
  std::shared_ptr<office::CommandBarButton> button;
  // A popup that already carries the caption is not a button, so it is not found here, and the
  // button functions then add a button beside it.
  vb::PassOver([&] { button = office::AsButton(Find(controls, caption)); });
  return button;
}

// One overload for bars and one for popups; either gives an empty collection when its owner is
// empty or its Controls call fails.
std::shared_ptr<office::CommandBarControls> ControlsOf(
    const std::shared_ptr<office::CommandBar>& bar) {
  std::shared_ptr<office::CommandBarControls> controls;
  vb::PassOver([&] { controls = Set(bar).Controls(); });
  return controls;
}

std::shared_ptr<office::CommandBarControls> ControlsOf(
    const std::shared_ptr<office::CommandBarPopup>& popup) {
  std::shared_ptr<office::CommandBarControls> controls;
  vb::PassOver([&] { controls = Set(popup).Controls(); });
  return controls;
}

// A temporary control of the type, before the position or at the end.
std::shared_ptr<office::CommandBarControl> AddTemporary(
    const std::shared_ptr<office::CommandBarControls>& controls, office::MsoControlType type,
    std::optional<vb::Long> position, std::optional<std::string> parameter = std::nullopt) {
  std::shared_ptr<office::CommandBarControl> added;
  // Office's Add takes, in order, the type, an id (left out), the parameter, the control to go
  // before (left out means the end) and the temporary flag.
  vb::PassOver([&] { added = Set(controls).Add(type, std::nullopt, parameter, position, true); });
  return added;
}

std::shared_ptr<office::CommandBarButton> AddTemporaryButton(
    const std::shared_ptr<office::CommandBarControls>& controls, std::optional<vb::Long> position,
    std::optional<std::string> parameter = std::nullopt) {
  std::shared_ptr<office::CommandBarButton> button;
  vb::PassOver([&] {
    // Empty when the add failed or when the new control is not a button.
    button = office::AsButton(AddTemporary(controls, office::msoControlButton, position, parameter));
  });
  return button;
}

// The control made visible; nothing when there is none.
template <class Control>
std::shared_ptr<Control> MadeVisible(std::shared_ptr<Control> control) {
  // A control found may have been hidden earlier; it is handed back even if showing it fails.
  if (control) vb::PassOver([&] { control->SetVisible(true); });
  return control;
}

std::shared_ptr<office::CommandBarControl> PopUpAdd(
    const std::shared_ptr<office::CommandBar>& bar, const std::string& caption,
    const std::string& tooltip, bool beginGroup, std::optional<vb::Long> position) {
  const auto controls = ControlsOf(bar);
  // Find matches any kind of control, so a button with this caption is handed back instead of a
  // popup being added.
  if (auto found = Find(controls, caption)) return MadeVisible(found);
  // If the add fails, popup is empty: each setter below then raises 91 inside its PassOver and is
  // skipped, and MadeVisible hands back the empty pointer.
  const auto popup = AddTemporary(controls, office::msoControlPopup, position);
  vb::PassOver([&] { Set(popup).SetCaption(caption); });
  vb::PassOver([&] { Set(popup).SetTooltipText(tooltip); });
  vb::PassOver([&] { Set(popup).SetBeginGroup(beginGroup); });
  // The priority is set only on a popup made here; a popup found keeps its own.
  vb::PassOver([&] { Set(popup).SetPriority(kNeverDropped); });
  return MadeVisible(popup);
}

}  // namespace

std::shared_ptr<office::CommandBarButton> AddBarButton(
    const std::string& progId, const std::shared_ptr<office::CommandBar>& bar,
    const std::string& caption, const std::string& tag, const std::string& tooltip,
    vb::Integer faceId, bool beginGroup, vb::Integer style, bool enabled) {
  const auto controls = ControlsOf(bar);
  // The item windows' wrapper reads nothing back as "this bar is built already".
  if (FindButton(controls, caption)) return nullptr;
  // The tag goes in twice: as the control's parameter at creation and again through SetTag below.
  const auto button = AddTemporaryButton(controls, std::nullopt, tag);
  // Without this return, each setter below would still run and fail one by one.
  if (!button) return nullptr;
  vb::PassOver([&] { Set(button).SetCaption(caption); });
  vb::PassOver([&] { Set(button).SetTag(tag); });
  // The style is set before the face because the face applies only to styles that show one.
  vb::PassOver([&] { Set(button).SetStyle(static_cast<office::MsoButtonStyle>(style)); });
  // A style equal to msoButtonCaption skips the face id entirely.
  if (style != office::msoButtonCaption) vb::PassOver([&] { Set(button).SetFaceId(faceId); });
  vb::PassOver([&] { Set(button).SetEnabled(enabled); });
  vb::PassOver([&] { Set(button).SetTooltipText(tooltip); });
  vb::PassOver([&] { Set(button).SetBeginGroup(beginGroup); });
  // With progId "Scribbet.Buttons", for example, OnAction becomes "<!Scribbet.Buttons>".
  vb::PassOver([&] { Set(button).SetOnAction("<!" + progId + ">"); });
  return button;
}

std::shared_ptr<office::CommandBarButton> ExplorerMenuControlAdd(
    const std::shared_ptr<office::CommandBarPopup>& popup, const std::string& caption,
    bool beginGroup, std::optional<vb::Long> position, vb::Integer faceId, vb::Integer style) {
  basError::TraceCall("ExplorerMenuControlAdd");
  const auto controls = ControlsOf(popup);
  if (auto found = FindButton(controls, caption)) return MadeVisible(found);
  const auto button = AddTemporaryButton(controls, position);
  if (!button) return nullptr;
  vb::PassOver([&] { Set(button).SetCaption(caption); });
  vb::PassOver([&] { Set(button).SetStyle(static_cast<office::MsoButtonStyle>(style)); });
  // Unlike AddBarButton, the face is set whatever the style.
  vb::PassOver([&] { Set(button).SetFaceId(faceId); });
  vb::PassOver([&] { Set(button).SetBeginGroup(beginGroup); });
  return MadeVisible(button);
}

std::shared_ptr<office::CommandBarControl> ExplorerMenuPopUpAdd(
    const std::shared_ptr<office::CommandBar>& bar, const std::string& caption,
    const std::string& tooltip, bool beginGroup, std::optional<vb::Long> position) {
  basError::TraceCall("ExplorerMenuPopUpAdd");
  // Shares PopUpAdd with AddBarPopUp; the only difference is the trace call above.
  return PopUpAdd(bar, caption, tooltip, beginGroup, position);
}

std::shared_ptr<office::CommandBarControl> AddBarPopUp(
    const std::shared_ptr<office::CommandBar>& bar, const std::string& caption,
    const std::string& tooltip, bool beginGroup, std::optional<vb::Long> position) {
  return PopUpAdd(bar, caption, tooltip, beginGroup, position);
}

std::shared_ptr<office::CommandBarButton> AddPopUpButton(
    const std::shared_ptr<office::CommandBarPopup>& popup, const std::string& caption,
    std::optional<vb::Long> position, bool beginGroup) {
  const auto controls = ControlsOf(popup);
  if (auto found = FindButton(controls, caption)) return MadeVisible(found);
  // Only the group mark and caption are set, so style and face stay at Office's values for a new
  // button.
  const auto button = AddTemporaryButton(controls, position);
  if (!button) return nullptr;
  vb::PassOver([&] { Set(button).SetBeginGroup(beginGroup); });
  vb::PassOver([&] { Set(button).SetCaption(caption); });
  return MadeVisible(button);
}

}  // namespace modCommandBarCode
