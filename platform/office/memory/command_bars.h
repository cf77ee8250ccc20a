// The stand-in's command bars. Each window holds a BarList; all the bars of one application
// share one SharedClicks, through which buttons of the same tag share their Click.
//
// The stand-in's side: a person presses a button (Button::Press), Outlook's own bars are made
// with BarList::AddOwn, and a closing window drops its temporary bars and controls
// (BarList::DiscardTemporary).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/office/command_bars.h"

namespace office::memory {

class Bar;
class Button;
class ControlList;

// Every button of one application, so that a click reaches the buttons of the same tag.
class SharedClicks {
 public:
  void Enlist(const std::shared_ptr<Button>& button);
  // Raises Click on the button and then on every other button still on a bar whose tag is
  // the same non-empty text.
  void Click(const std::shared_ptr<Button>& button);

 private:
  std::vector<std::weak_ptr<Button>> buttons_;
};

// What every kind of control keeps, apart from the Office interface.
class ControlFields {
 public:
  virtual ~ControlFields() = default;

  // Added as temporary: discarded when its window closes.
  bool Temporary() const { return temporary_; }
  // On a bar still (not deleted, not discarded).
  bool Attached() const { return !owner_.expired(); }
  // Its parts of a closing window go: a popup's temporary entries, say.
  virtual void DiscardTemporary() {}

 protected:
  friend class ControlList;
  std::string caption_;
  std::string tag_;
  std::string parameter_;
  std::string tooltipText_;
  std::string onAction_;
  bool enabled_ = true;
  bool visible_ = true;
  bool beginGroup_ = false;
  vb::Long priority_ = 0;
  bool temporary_ = false;
  std::weak_ptr<ControlList> owner_;
};

// The properties every control has, implemented once for the button and the popup.
template <class Interface>
class Control : public Interface, public ControlFields {
 public:
  std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  std::string Tag() const override { return tag_; }
  void SetTag(const std::string& tag) override { tag_ = tag; }
  std::string Parameter() const override { return parameter_; }
  void SetParameter(const std::string& parameter) override { parameter_ = parameter; }
  std::string TooltipText() const override { return tooltipText_; }
  void SetTooltipText(const std::string& text) override { tooltipText_ = text; }
  std::string OnAction() const override { return onAction_; }
  void SetOnAction(const std::string& action) override { onAction_ = action; }
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  bool BeginGroup() const override { return beginGroup_; }
  void SetBeginGroup(bool beginGroup) override { beginGroup_ = beginGroup; }
  vb::Long Priority() const override { return priority_; }
  void SetPriority(vb::Long priority) override { priority_ = priority; }
  vb::Long Index() const override;
  void Delete() override;
};

class Button : public Control<office::CommandBarButton>,
               public std::enable_shared_from_this<Button> {
 public:
  explicit Button(std::shared_ptr<SharedClicks> clicks) : clicks_(std::move(clicks)) {}

  office::MsoControlType Type() const override { return office::msoControlButton; }
  office::MsoButtonStyle Style() const override { return style_; }
  void SetStyle(office::MsoButtonStyle style) override { style_ = style; }
  vb::Long FaceId() const override { return faceId_; }
  void SetFaceId(vb::Long faceId) override { faceId_ = faceId; }
  com::Event<std::shared_ptr<office::CommandBarButton>, bool&>& Click() override {
    return click_;
  }

  // The stand-in's side: a person clicks it. The caller checks that it can be clicked.
  void Press();

 private:
  std::shared_ptr<SharedClicks> clicks_;
  office::MsoButtonStyle style_ = office::msoButtonAutomatic;
  vb::Long faceId_ = 0;
  com::Event<std::shared_ptr<office::CommandBarButton>, bool&> click_;
};

class Popup : public Control<office::CommandBarPopup> {
 public:
  explicit Popup(std::shared_ptr<SharedClicks> clicks);

  office::MsoControlType Type() const override { return office::msoControlPopup; }
  std::shared_ptr<office::CommandBar> CommandBar() const override;
  std::shared_ptr<office::CommandBarControls> Controls() const override;
  // Its own bar carries its caption as its name.
  void SetCaption(const std::string& caption) override;

  void DiscardTemporary() override;
  // The stand-in's side.
  std::shared_ptr<Bar> OwnBar() const { return bar_; }

 private:
  std::shared_ptr<Bar> bar_;
};

class ControlList : public office::CommandBarControls,
                    public std::enable_shared_from_this<ControlList> {
 public:
  explicit ControlList(std::shared_ptr<SharedClicks> clicks) : clicks_(std::move(clicks)) {}

  vb::Long Count() const override;
  std::shared_ptr<office::CommandBarControl> Item(vb::Long index) const override;
  std::shared_ptr<office::CommandBarControl> Item(const std::string& caption) const override;
  std::shared_ptr<office::CommandBarControl> Add(
      office::MsoControlType type, std::optional<vb::Long> id = std::nullopt,
      std::optional<std::string> parameter = std::nullopt,
      std::optional<vb::Long> before = std::nullopt,
      std::optional<bool> temporary = std::nullopt) override;

  // The stand-in's side.
  const std::vector<std::shared_ptr<office::CommandBarControl>>& All() const { return controls_; }
  // The position of the control, 1-based; 0 when it is not here.
  vb::Long IndexOf(const office::CommandBarControl& control) const;
  void Remove(const office::CommandBarControl& control);
  void DiscardTemporary();

 private:
  std::shared_ptr<SharedClicks> clicks_;
  std::vector<std::shared_ptr<office::CommandBarControl>> controls_;
};

class BarList;

class Bar : public office::CommandBar {
 public:
  // A built-in bar (Outlook's own, or a popup's) cannot be deleted.
  Bar(std::string name, std::shared_ptr<SharedClicks> clicks, bool builtIn, bool temporary);

  std::string Name() const override;
  std::shared_ptr<office::CommandBarControls> Controls() const override { return controls_; }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  void Delete() override;

  // The stand-in's side.
  bool BuiltIn() const { return builtIn_; }
  bool Temporary() const { return temporary_; }
  std::shared_ptr<ControlList> Entries() const { return controls_; }
  void SetOwners(std::weak_ptr<BarList> bars) { bars_ = std::move(bars); }
  void Rename(std::string name) { name_ = std::move(name); }

 private:
  std::string name_;
  std::shared_ptr<ControlList> controls_;
  bool visible_ = false;
  bool builtIn_;
  bool temporary_;
  std::weak_ptr<BarList> bars_;
};

class BarList : public office::CommandBars, public std::enable_shared_from_this<BarList> {
 public:
  explicit BarList(std::shared_ptr<SharedClicks> clicks) : clicks_(std::move(clicks)) {}

  vb::Long Count() const override;
  std::shared_ptr<office::CommandBar> Item(const std::string& name) const override;
  std::shared_ptr<office::CommandBar> Add(std::optional<std::string> name = std::nullopt,
                                          std::optional<office::MsoBarPosition> position = std::nullopt,
                                          std::optional<bool> menuBar = std::nullopt,
                                          std::optional<bool> temporary = std::nullopt) override;

  // The stand-in's side.
  const std::vector<std::shared_ptr<Bar>>& All() const { return bars_; }
  // One of Outlook's own bars, shown; it cannot be deleted.
  std::shared_ptr<Bar> AddOwn(const std::string& name);
  void Remove(const Bar& bar);
  // The window closes: its temporary bars and controls go.
  void DiscardTemporary();
  std::shared_ptr<SharedClicks> Clicks() const { return clicks_; }

 private:
  std::shared_ptr<SharedClicks> clicks_;
  std::vector<std::shared_ptr<Bar>> bars_;
};

}  // namespace office::memory
