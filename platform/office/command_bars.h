// Office command bars: the toolbars, menu bars and context menus of an Outlook window, the
// controls on them (buttons and popups) and the popups' own bars.
//
// Lookups, as Office does them:
// - CommandBars::Item(name) finds a bar by its name, letter case ignored.
// - CommandBarControls::Item(caption) finds the first control whose caption matches, ignoring
//   the accelerator marks and letter case: "&Tools", "Tools" and "T&ools" all find a control
//   captioned "&Tools" (and "&Tools" finds one captioned "Tools"). A doubled "&&" stands for a
//   literal "&" and is kept. The control found may be of any kind.
// - A lookup that finds nothing, and an index outside 1..Count, raise error 5.
//
// Buttons with the same non-empty Tag share their Click: clicking one raises Click on every
// button of that tag on any bar of the same application, the clicked one first.
//
// Temporary controls and bars are not kept with the user's customisation: they vanish when the
// window that owns the bar closes; the others stay.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/com/event.h"
#include "platform/com/object.h"
#include "platform/vb/integer_types.h"

namespace office {

enum MsoControlType : int {
  msoControlButton = 1,
  msoControlPopup = 10,
};

enum MsoButtonStyle : int {
  msoButtonAutomatic = 0,
  msoButtonIcon = 1,
  msoButtonCaption = 2,
  msoButtonIconAndCaption = 3,
};

enum MsoBarPosition : int {
  msoBarLeft = 0,
  msoBarTop = 1,
  msoBarRight = 2,
  msoBarBottom = 3,
  msoBarFloating = 4,
  msoBarPopup = 5,
};

class CommandBar;
class CommandBarButton;
class CommandBarControls;

class CommandBarControl : public com::Object {
 public:
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual std::string Tag() const = 0;
  virtual void SetTag(const std::string& tag) = 0;
  virtual std::string Parameter() const = 0;
  virtual void SetParameter(const std::string& parameter) = 0;
  virtual std::string TooltipText() const = 0;
  virtual void SetTooltipText(const std::string& text) = 0;
  // "<!Scribbet.Connect>" hands the click to that add-in.
  virtual std::string OnAction() const = 0;
  virtual void SetOnAction(const std::string& action) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  // A separator line before the control.
  virtual bool BeginGroup() const = 0;
  virtual void SetBeginGroup(bool beginGroup) = 0;
  // 1: never dropped from a crowded bar; 0 (the default) lets Office decide.
  virtual vb::Long Priority() const = 0;
  virtual void SetPriority(vb::Long priority) = 0;
  virtual MsoControlType Type() const = 0;
  // Its 1-based position on its bar; error 5 once deleted.
  virtual vb::Long Index() const = 0;
  // Takes it off its bar; a popup takes its entries with it.
  virtual void Delete() = 0;
};

class CommandBarButton : public CommandBarControl {
 public:
  virtual MsoButtonStyle Style() const = 0;
  virtual void SetStyle(MsoButtonStyle style) = 0;
  // An Office built-in icon; 0 is none.
  virtual vb::Long FaceId() const = 0;
  virtual void SetFaceId(vb::Long faceId) = 0;
  // The clicked button and CancelDefault.
  virtual com::Event<std::shared_ptr<CommandBarButton>, bool&>& Click() = 0;
};

class CommandBarPopup : public CommandBarControl {
 public:
  // The popup's own bar, which holds its entries. Qualified type name: the member is named
  // after its type.
  virtual std::shared_ptr<office::CommandBar> CommandBar() const = 0;
  // The same as CommandBar()->Controls().
  virtual std::shared_ptr<CommandBarControls> Controls() const = 0;
};

class CommandBarControls : public com::Object {
 public:
  virtual vb::Long Count() const = 0;
  virtual std::shared_ptr<CommandBarControl> Item(vb::Long index) const = 0;
  virtual std::shared_ptr<CommandBarControl> Item(const std::string& caption) const = 0;
  // A new control of the type (button or popup; error 5 for others), placed before the
  // control at index `before` (1..Count+1), else at the end. `id` (a built-in control's id)
  // is ignored by the stand-in; `temporary` is false when not given.
  virtual std::shared_ptr<CommandBarControl> Add(MsoControlType type,
                                                 std::optional<vb::Long> id = std::nullopt,
                                                 std::optional<std::string> parameter = std::nullopt,
                                                 std::optional<vb::Long> before = std::nullopt,
                                                 std::optional<bool> temporary = std::nullopt) = 0;
};

class CommandBar : public com::Object {
 public:
  virtual std::string Name() const = 0;
  virtual std::shared_ptr<CommandBarControls> Controls() const = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  // Only a bar added with CommandBars::Add can be deleted; Outlook's own raise error 5.
  virtual void Delete() = 0;
};

class CommandBars : public com::Object {
 public:
  virtual vb::Long Count() const = 0;
  virtual std::shared_ptr<CommandBar> Item(const std::string& name) const = 0;
  // A new, hidden toolbar; error 5 when a bar of that name exists. Position, menuBar and
  // temporary are optional as in Office (top, false, false).
  virtual std::shared_ptr<CommandBar> Add(std::optional<std::string> name = std::nullopt,
                                          std::optional<MsoBarPosition> position = std::nullopt,
                                          std::optional<bool> menuBar = std::nullopt,
                                          std::optional<bool> temporary = std::nullopt) = 0;
};

// Taking a control as a button or a popup, as Visual Basic's assignment to a variable of that
// type does: error 13 (type mismatch) when the control is of another kind; nothing stays
// nothing.
std::shared_ptr<CommandBarButton> AsButton(const std::shared_ptr<CommandBarControl>& control);
std::shared_ptr<CommandBarPopup> AsPopup(const std::shared_ptr<CommandBarControl>& control);

}  // namespace office
