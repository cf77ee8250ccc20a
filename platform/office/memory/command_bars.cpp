/*
 * Implements in-memory command bars as an ownership tree: a BarList owns its Bars, each Bar owns a
 * ControlList, and each ControlList owns its Button and Popup controls. Every child keeps only a
 * weak pointer back to its owner, so its Index and Delete raise an invalid-procedure-call error
 * once it has been removed or discarded. A Popup owns a nested Bar, so DiscardTemporary walks from
 * bars to controls to the popups' entries. All lists of one application share a SharedClicks,
 * which each new button joins and which Press goes through.
 */
#include "platform/office/memory/command_bars.h"

#include <algorithm>
#include <cctype>

#include "platform/vb/error.h"
#include "platform/vb/numbers.h"

namespace office::memory {

namespace {

// A caption as Office compares it: accelerator marks out ("&&" stays a literal "&"), letter
// case ignored.
std::string Comparable(const std::string& caption) {
  std::string plain;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // A lone '&' is dropped and a doubled one is kept once, so "Save && E&xit" becomes "save &
    // exit"; a trailing '&' disappears.
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        plain += '&';
        ++i;
      }
      continue;
    }
    plain += static_cast<char>(std::tolower(static_cast<unsigned char>(caption[i])));
  }
  return plain;
}

// Case folding only, with no accelerator handling: bar names compare this way, so "&File" and
// "File" are different bars.
std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The dynamic_cast on a reference throws std::bad_cast for a control that is no ControlFields;
// ControlList::Add only ever stores a Button or a Popup, and both derive from it.
ControlFields& FieldsOf(const std::shared_ptr<office::CommandBarControl>& control) {
  return dynamic_cast<ControlFields&>(*control);
}

}  // namespace

// --- SharedClicks

void SharedClicks::Enlist(const std::shared_ptr<Button>& button) {
  // Only weak references are held here, so deleted buttons leave expired entries; pruning them on
  // each enlist keeps the list from growing.
  std::erase_if(buttons_, [](const auto& each) { return each.expired(); });
  buttons_.push_back(button);
}

void SharedClicks::Click(const std::shared_ptr<Button>& button) {
  bool cancelDefault = false;
  const std::string tag = button->Tag();
  // Taken before raising: a handler may add or delete buttons.
  std::vector<std::shared_ptr<Button>> sharing;
  // An empty tag shares with nobody, and the pressed button, detached buttons and buttons with
  // another tag are all left out.
  if (!tag.empty()) {
    for (const auto& each : buttons_) {
      const auto other = each.lock();
      if (other != nullptr && other != button && other->Attached() && other->Tag() == tag) {
        sharing.push_back(other);
      }
    }
  }
  // The one cancelDefault flows by reference through every handler, so a later handler sees what
  // an earlier one set, and every raise reports the pressed button as the source.
  button->Click().Raise(button, cancelDefault);
  for (const auto& other : sharing) other->Click().Raise(button, cancelDefault);
}

// --- Control

template <class Interface>
vb::Long Control<Interface>::Index() const {
  // The owner is weak: after Remove or DiscardTemporary resets it, or once the list is gone, the
  // call raises instead of answering.
  const auto owner = owner_.lock();
  if (owner == nullptr) vb::Raise(vb::kInvalidProcedureCall);
  return owner->IndexOf(*this);
}

template <class Interface>
void Control<Interface>::Delete() {
  const auto owner = owner_.lock();
  if (owner == nullptr) vb::Raise(vb::kInvalidProcedureCall);
  owner->Remove(*this);
}

// Index and Delete are defined in this file, so the two control kinds are instantiated here
// explicitly.
template class Control<office::CommandBarButton>;
template class Control<office::CommandBarPopup>;

// shared_from_this needs the Button to be owned by a shared_ptr, which ControlList::Add's
// make_shared provides.
void Button::Press() { clicks_->Click(shared_from_this()); }

// The nested bar is built-in and gets no owning list, so its Delete always raises; it starts
// visible with an empty name until SetCaption renames it.
Popup::Popup(std::shared_ptr<SharedClicks> clicks)
    : bar_(std::make_shared<Bar>("", std::move(clicks), true, false)) {
  bar_->SetVisible(true);
}

std::shared_ptr<office::CommandBar> Popup::CommandBar() const { return bar_; }

std::shared_ptr<office::CommandBarControls> Popup::Controls() const { return bar_->Controls(); }

// Keeps the nested bar's name in step with the caption, for example "&File" names its bar "&File".
void Popup::SetCaption(const std::string& caption) {
  caption_ = caption;
  bar_->Rename(caption);
}

void Popup::DiscardTemporary() { bar_->Entries()->DiscardTemporary(); }

// --- ControlList

vb::Long ControlList::Count() const { return vb::LongFromSize(controls_.size()); }

std::shared_ptr<office::CommandBarControl> ControlList::Item(vb::Long index) const {
  // Indexes are 1-based: with 3 controls, 1 to 3 map to controls_[0] to controls_[2], and 0 or 4
  // raise.
  if (index < 1 || index > Count()) vb::Raise(vb::kInvalidProcedureCall);
  return controls_[static_cast<std::size_t>(index - 1)];
}

// Comparison ignores accelerators and case, so "file" finds "&File"; the first match in list order
// wins.
std::shared_ptr<office::CommandBarControl> ControlList::Item(const std::string& caption) const {
  const std::string wanted = Comparable(caption);
  for (const auto& control : controls_) {
    if (Comparable(control->Caption()) == wanted) return control;
  }
  vb::Raise(vb::kInvalidProcedureCall);
}

std::shared_ptr<office::CommandBarControl> ControlList::Add(office::MsoControlType type,
                                                            std::optional<vb::Long> /*id*/,
                                                            std::optional<std::string> parameter,
                                                            std::optional<vb::Long> before,
                                                            std::optional<bool> temporary) {
  // before may run from 1 to Count()+1, and Count()+1 appends like an omitted before. With 3
  // controls, before=2 inserts a new second control and pushes the old second to third.
  if (before && (*before < 1 || *before > Count() + 1)) vb::Raise(vb::kInvalidProcedureCall);
  std::shared_ptr<office::CommandBarControl> control;
  // Only buttons and popups can be made; the id argument is ignored, and any other type raises.
  if (type == office::msoControlButton) {
    auto button = std::make_shared<Button>(clicks_);
    // Only buttons join the shared clicks, since only they raise Click.
    clicks_->Enlist(button);
    control = button;
  } else if (type == office::msoControlPopup) {
    control = std::make_shared<Popup>(clicks_);
  } else {
    vb::Raise(vb::kInvalidProcedureCall);
  }
  ControlFields& fields = FieldsOf(control);
  fields.parameter_ = parameter.value_or("");
  fields.temporary_ = temporary.value_or(false);
  // weak_from_this needs this list to be owned by a shared_ptr, as Bar's constructor makes it; the
  // weak pointer is what Index, Delete and Attached test.
  fields.owner_ = weak_from_this();
  // The range check above keeps this iterator inside the vector.
  const auto at = before ? controls_.begin() + (*before - 1) : controls_.end();
  controls_.insert(at, control);
  return control;
}

// Matches by object address, not by caption, so two controls with the same caption keep their own
// positions.
vb::Long ControlList::IndexOf(const office::CommandBarControl& control) const {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i].get() == &control) return vb::LongFromSize(i + 1);
  }
  return 0;
}

void ControlList::Remove(const office::CommandBarControl& control) {
  std::erase_if(controls_, [&](const auto& each) {
    if (each.get() != &control) return false;
    // Clearing the owner makes the removed control's Index and Delete raise and its Attached
    // false, which drops it from shared clicks.
    FieldsOf(each).owner_.reset();
    return true;
  });
}

// Temporary controls go first; the survivors then discard their own parts, so a kept popup loses
// its temporary entries, while a discarded popup's entries are not visited.
void ControlList::DiscardTemporary() {
  std::erase_if(controls_, [](const auto& each) {
    ControlFields& fields = FieldsOf(each);
    if (!fields.Temporary()) return false;
    fields.owner_.reset();
    return true;
  });
  for (const auto& control : controls_) FieldsOf(control).DiscardTemporary();
}

// --- Bar

Bar::Bar(std::string name, std::shared_ptr<SharedClicks> clicks, bool builtIn, bool temporary)
    : name_(std::move(name)),
      controls_(std::make_shared<ControlList>(std::move(clicks))),
      builtIn_(builtIn),
      temporary_(temporary) {}

std::string Bar::Name() const { return name_; }

// Built-in bars raise, and so do bars never put in a list (a popup's bar or a standalone menu),
// since they have no owner.
void Bar::Delete() {
  const auto bars = bars_.lock();
  if (builtIn_ || bars == nullptr) vb::Raise(vb::kInvalidProcedureCall);
  bars->Remove(*this);
}

// --- BarList

vb::Long BarList::Count() const { return vb::LongFromSize(bars_.size()); }

// The lookup ignores case but not accelerators, and the first match wins.
std::shared_ptr<office::CommandBar> BarList::Item(const std::string& name) const {
  for (const auto& bar : bars_) {
    if (Lowered(bar->Name()) == Lowered(name)) return bar;
  }
  vb::Raise(vb::kInvalidProcedureCall);
}

std::shared_ptr<office::CommandBar> BarList::Add(std::optional<std::string> name,
                                                 std::optional<office::MsoBarPosition> /*position*/,
                                                 std::optional<bool> /*menuBar*/,
                                                 std::optional<bool> temporary) {
  // The default name counts from the current size: with two bars it is "Custom 3". If that name is
  // already taken in any case, the call raises rather than choosing another.
  const std::string barName = name.value_or("Custom " + std::to_string(bars_.size() + 1));
  for (const auto& bar : bars_) {
    if (Lowered(bar->Name()) == Lowered(barName)) vb::Raise(vb::kInvalidProcedureCall);
  }
  auto bar = std::make_shared<Bar>(barName, clicks_, false, temporary.value_or(false));
  // Without the owner link, the new bar's Delete would raise.
  bar->SetOwners(weak_from_this());
  bars_.push_back(bar);
  return bar;
}

// Unlike Add, this skips the duplicate-name check and makes a built-in, visible, non-temporary
// bar.
std::shared_ptr<Bar> BarList::AddOwn(const std::string& name) {
  auto bar = std::make_shared<Bar>(name, clicks_, true, false);
  bar->SetOwners(weak_from_this());
  bar->SetVisible(true);
  bars_.push_back(bar);
  return bar;
}

void BarList::Remove(const Bar& bar) {
  std::erase_if(bars_, [&](const auto& each) { return each.get() == &bar; });
}

void BarList::DiscardTemporary() {
  // Temporary bars go whole; every remaining bar then drops its temporary controls.
  std::erase_if(bars_, [](const auto& each) { return each->Temporary(); });
  for (const auto& bar : bars_) bar->Entries()->DiscardTemporary();
}

}  // namespace office::memory
