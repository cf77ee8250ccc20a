/*
 * Runs a form's life cycle and a person's input on it. Load saves the design on the first load
 * only, registers the form with the desktop and fires Form_Load; Show, Hide and Close keep the
 * loaded and visible flags, write transcript entries and tell the desktop, and Close returns the
 * form and every control to the saved design. Each property accessor calls Touch first, which
 * loads the form unless a Designing object is alive. A person's actions pass RequirePerson before
 * their events fire. Keys arrive through DeliverKey, which handles Tab, Enter and Escape itself
 * and lets KeyPreview show the form each key before the focused control.
 */
#include "platform/forms/form.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/forms/command_button.h"
#include "platform/forms/control.h"
#include "platform/forms/desktop.h"
#include "platform/forms/desktop_error.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/menu.h"
#include "platform/transcript/transcript.h"
#include "platform/vb/error.h"

namespace forms {

namespace {

// Compares byte by byte through tolower, so the lengths must match. The bytes are read as unsigned
// char so that tolower never sees a negative value.
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

// "scribbet::frmEmail" from the mangled name of the form's class.
std::string ClassName(const std::type_info& type) {
  // A status other than zero means demangling failed, and the raw type name is used instead; the
  // unique_ptr frees the demangled buffer with free.
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 ? demangled.get() : type.name();
  // rfind searches only up to the first '<', so scopes inside template arguments are ignored:
  // "ns::Form<a::b>" gives "Form<a::b>". Without a '<', find returns npos and the whole name is
  // searched.
  std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

Form::Form(std::string name) : name_(std::move(name)) {}

Form::~Form() = default;

std::string Form::Name() const {
  // typeid of *this names the most derived class, so each form class gets its own name.
  return name_.empty() ? ClassName(typeid(*this)) : name_;
}

template <class Handler>
void Form::FireFormEvent(std::string_view event, Handler handler) {
  // The handler is passed to Dispatch with a label such as "frmEmail.Form_Load".
  Dispatch(Name() + ".Form_" + std::string(event), handler);
}

// --- Life cycle

void Form::Load() {
  if (loaded_) return;
  // The design is taken once, at the first load, so every later load starts from it and not from
  // what the form last held.
  if (!designSaved_) {
    designed_ = state_;
    for (Control* control : controls_) control->SaveDesign();
    designSaved_ = true;
  }
  // loaded_ is set before Form_Load runs, so a property touched inside the handler does not load
  // the form a second time.
  loaded_ = true;
  TheDesktop().FormLoaded(*this);
  for (Control* control : controls_) control->OnFormLoaded();
  FireFormEvent("Load", [this] { Form_Load(); });
}

void Form::LoadWhenTouched() {
  // designing_ counts the live Designing objects; while it is above zero, touching the form leaves
  // it unloaded.
  if (!loaded_ && designing_ == 0) Load();
}

void Form::Touch() const {
  // const_cast lets the const getters load the form too.
  const_cast<Form*>(this)->LoadWhenTouched();
}

void Form::Show(int modal) {
  if (modal != vbModeless && modal != vbModal) vb::Raise(vb::kInvalidProcedureCall, {}, Name());
  if (!loaded_) {
    Load();
    // Form_Load may have unloaded the form again, which Close signals by clearing loaded_.
    if (!loaded_) vb::Raise(364, "Object was unloaded", Name());
  }
  // This check runs after loading, so a form that was unloaded can still be shown modally.
  if (modal == vbModal && visible_) {
    vb::Raise(400, "Form already displayed; can't show modally", Name());
  }
  if (!visible_) {
    visible_ = true;
    // Remembered so that Close records the unload even when the form was hidden first.
    shownSinceLoad_ = true;
    transcript::Record("window", (modal == vbModal ? "shown modal " : "shown ") + NameShown());
  }
  if (modal == vbModal) {
    TheDesktop().ShowModal(*this);
  } else {
    TheDesktop().WindowShown(*this);
  }
}

void Form::Hide() {
  // Hiding an unloaded form loads it but does not show it.
  Touch();
  if (!visible_) return;
  visible_ = false;
  transcript::Record("window", "hidden " + NameShown());
  TheDesktop().WindowHidden(*this);
}

void Form::Unload() {
  Close(vbFormCode);
}

void Form::UserClose() {
  RequirePerson("close");
  Close(vbFormControlMenu);
}

void Form::UserClick() {
  RequirePerson("click");
  FireFormEvent("Click", [this] { Form_Click(); });
}

void Form::UserMouseMove(float x, float y) {
  RequirePerson("move the mouse");
  // A person's mouse actions report shift 0.
  FireFormEvent("MouseMove", [&] { Form_MouseMove(0, 0, x, y); });
}

void Form::ReceiveMessage(std::uint32_t message, std::int32_t wParam, std::int32_t lParam) {
  constexpr std::uint32_t kMouseMove = 512;
  // An unloaded form ignores the message and is not loaded by it.
  if (message != kMouseMove || !loaded_) return;
  // MK_LBUTTON 1 and MK_RBUTTON 2 are Visual Basic's button bits; MK_SHIFT 4 and MK_CONTROL 8
  // its shift bits 1 and 2.
  const auto button = static_cast<std::int16_t>(wParam & 3);
  // Example: wParam 9 (left button and control key) gives button 1 and shift 2.
  const auto shift = static_cast<std::int16_t>(((wParam & 4) ? 1 : 0) | ((wParam & 8) ? 2 : 0));
  const Screen& screen = TheDesktop().Screen();
  // Each coordinate is a signed 16-bit word, so positions left of or above the form come out
  // negative. At 15 twips per pixel, x 48 and y 20 in pixels become 720 and 300 twips.
  const float x = static_cast<float>(static_cast<std::int16_t>(lParam & 0xFFFF)) *
                  static_cast<float>(screen.TwipsPerPixelX());
  const float y = static_cast<float>(static_cast<std::int16_t>((lParam >> 16) & 0xFFFF)) *
                  static_cast<float>(screen.TwipsPerPixelY());
  FireFormEvent("MouseMove", [&] { Form_MouseMove(button, shift, x, y); });
}

void Form::UserMouseDown(std::int16_t button, float x, float y) {
  RequirePerson("press a mouse button");
  FireFormEvent("MouseDown", [&] { Form_MouseDown(button, 0, x, y); });
}

void Form::UserMouseUp(std::int16_t button, float x, float y) {
  RequirePerson("let go of a mouse button");
  FireFormEvent("MouseUp", [&] { Form_MouseUp(button, 0, x, y); });
}

// Returns true when the form ends up unloaded, including when it was never loaded; returns false
// when a handler cancelled or a Close was already running.
bool Form::Close(int unloadMode) {
  if (!loaded_) return true;
  // Guards against a Close started again from Form_QueryUnload or Form_Unload.
  if (closing_) return false;
  closing_ = true;
  int cancel = 0;
  try {
    FireFormEvent("QueryUnload", [&] { Form_QueryUnload(cancel, unloadMode); });
    if (cancel == 0) FireFormEvent("Unload", [&] { Form_Unload(cancel); });
  } catch (...) {
    // Reset before rethrowing, so a later Close is not refused as re-entrant.
    closing_ = false;
    throw;
  }
  closing_ = false;
  // When a handler cancelled, or the form was unloaded while the handlers ran, the state below is
  // left alone.
  if (cancel != 0 || !loaded_) return !loaded_;

  // A window hidden before it is unloaded (an OK that hides, then unloads) is gone all the same.
  if (visible_ || shownSinceLoad_) transcript::Record("window", "unloaded " + NameShown());
  shownSinceLoad_ = false;
  visible_ = false;
  loaded_ = false;
  activeControl_ = nullptr;
  // Restoring the form and its controls to the design makes the next load start as the first one
  // did.
  state_ = designed_;
  for (Control* control : controls_) control->RestoreDesign();
  TheDesktop().FormUnloaded(*this);
  return true;
}

// --- Properties

std::string Form::Caption() const {
  Touch();
  return state_.caption;
}

void Form::SetCaption(std::string caption) {
  Touch();
  state_.caption = std::move(caption);
}

std::string Form::Tag() const {
  Touch();
  return state_.tag;
}

void Form::SetTag(std::string tag) {
  Touch();
  state_.tag = std::move(tag);
}

bool Form::Visible() const {
  Touch();
  return visible_;
}

void Form::SetVisible(bool visible) {
  if (visible) {
    Show(vbModeless);
  } else {
    Hide();
  }
}

bool Form::Enabled() const {
  Touch();
  return state_.enabled;
}

void Form::SetEnabled(bool enabled) {
  Touch();
  state_.enabled = enabled;
}

int Form::Left() const {
  Touch();
  return state_.left;
}

int Form::Top() const {
  Touch();
  return state_.top;
}

int Form::Width() const {
  Touch();
  return state_.width;
}

int Form::Height() const {
  Touch();
  return state_.height;
}

void Form::SetLeft(int left) {
  Touch();
  state_.left = left;
}

void Form::SetTop(int top) {
  Touch();
  state_.top = top;
}

void Form::SetWidth(int width) {
  SetSize(width, state_.height);
}

void Form::SetHeight(int height) {
  SetSize(state_.width, height);
}

void Form::Move(int left, int top, int width, int height) {
  SetLeft(left);
  SetTop(top);
  SetSize(width, height);
}

void Form::SetSize(int width, int height) {
  Touch();
  // Negative sizes raise 380. An unchanged size fires no Resize, and neither does a change while
  // the form is unloaded.
  if (width < 0 || height < 0) vb::Raise(380, "Invalid property value", Name());
  if (width == state_.width && height == state_.height) return;
  state_.width = width;
  state_.height = height;
  if (loaded_) FireFormEvent("Resize", [this] { Form_Resize(); });
}

int Form::MousePointer() const {
  Touch();
  return state_.mousePointer;
}

void Form::SetMousePointer(int mousePointer) {
  Touch();
  // Accepts 0 to 15 and 99.
  if (mousePointer < 0 || (mousePointer > 15 && mousePointer != 99)) {
    vb::Raise(380, "Invalid property value", Name());
  }
  state_.mousePointer = mousePointer;
}

bool Form::KeyPreview() const {
  Touch();
  return state_.keyPreview;
}

void Form::SetKeyPreview(bool keyPreview) {
  Touch();
  state_.keyPreview = keyPreview;
}

Control& Form::Controls(std::string_view name) const {
  Touch();
  for (Control* control : controls_) {
    // The first match in creation order wins.
    if (SameName(control->Name(), name)) return *control;
  }
  throw vb::Error(730, "Control '" + std::string(name) + "' not found", Name());
}

Control* Form::ActiveControl() const {
  Touch();
  return activeControl_;
}

int Form::TextWidth(std::string_view text) const {
  Touch();
  return TheDesktop().Screen().TextWidth(text);
}

float Form::ScaleX(float width, int fromUnit, int toUnit) const {
  Touch();
  // Example: 150 pixels to twips at 15 twips per pixel gives 150 × 15 / 1 = 2250. Error 5 comes
  // from either unit.
  const auto twipsPer = [](int unit) -> float {
    if (unit == vbTwips) return 1;
    if (unit == vbPixels) return static_cast<float>(TheDesktop().Screen().TwipsPerPixelX());
    throw vb::Error(5);
  };
  return width * twipsPer(fromUnit) / twipsPer(toUnit);
}

// The stand-in draws every form with the same frame: a border of kFramePixels around it and a
// title bar of kTitleBarPixels above the client area.
namespace {
constexpr int kFramePixels = 4;
constexpr int kTitleBarPixels = 22;
}  // namespace

int Form::ScaleWidth() const {
  // Example: width 4800 at 15 twips per pixel gives 4800 − 2 × 4 × 15 = 4680; the result never
  // drops below 0.
  return std::max(0, Width() - 2 * kFramePixels * TheDesktop().Screen().TwipsPerPixelX());
}

int Form::ScaleHeight() const {
  // Example: height 3600 at 15 twips per pixel gives 3600 − (8 + 22) × 15 = 3150.
  return std::max(0, Height() - (2 * kFramePixels + kTitleBarPixels) *
                                    TheDesktop().Screen().TwipsPerPixelY());
}

std::string Form::NameShown() const {
  return state_.caption.empty() ? Name() : state_.caption;
}

int Form::ClientLeftPixels() const {
  // Twips are divided into whole pixels, and the fraction is dropped before the frame is added.
  return Left() / TheDesktop().Screen().TwipsPerPixelX() + kFramePixels;
}

int Form::ClientTopPixels() const {
  return Top() / TheDesktop().Screen().TwipsPerPixelY() + kFramePixels + kTitleBarPixels;
}

// --- Menus

void Form::PopupMenu(Menu& menu) {
  Touch();
  transcript::Record("menu", "popup " + menu.Caption());
  ModalDriver* driver = TheDesktop().Driver();
  // Without a driver the popup counts as dismissed.
  Menu* picked = driver != nullptr ? driver->PickFromPopup(*this, menu) : nullptr;
  if (picked == nullptr) {
    transcript::Record("menu", "dismissed");
    return;
  }
  OutsideInput person;
  picked->ChooseInPopup(menu);
}

// --- Controls, focus and keys

int Form::AddControl(Control& control) {
  controls_.push_back(&control);
  // Returns the control's index in controls_, counting from 0.
  return static_cast<int>(controls_.size()) - 1;
}

void Form::MoveFocus(Control* control) {
  if (activeControl_ == control) return;
  Control* previous = activeControl_;
  // The focus moves before LostFocus fires. If that handler moves the focus elsewhere, GotFocus
  // does not fire for this control.
  activeControl_ = control;
  if (previous != nullptr) previous->Fire("LostFocus", previous->OnLostFocus);
  if (control != nullptr && activeControl_ == control)
    control->Fire("GotFocus", control->OnGotFocus);
}

void Form::MoveFocusByTab(int step) {
  std::vector<Control*> order;
  for (Control* control : controls_) {
    // Only controls that can take the focus and are usable take part.
    if (control->CanHaveFocus() && control->IsUsable()) order.push_back(control);
  }
  if (order.empty()) return;
  // stable_sort keeps controls with equal tabIndex in creation order.
  std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
    return a->state_.tabIndex < b->state_.tabIndex;
  });
  const auto count = static_cast<int>(order.size());
  auto current = std::find(order.begin(), order.end(), activeControl_);
  int next = 0;
  if (current == order.end()) {
    // With no focused control in the order, a forward step starts at the first control and a
    // backward step at the last.
    next = step > 0 ? 0 : count - 1;
  } else {
    // Adding count keeps the operand non-negative for a step of −1: with 3 controls, going back
    // from index 0 gives (0 − 1 + 3) % 3 = 2.
    next = (static_cast<int>(current - order.begin()) + step + count) % count;
  }
  MoveFocus(order[next]);
}

CommandButton* Form::ButtonFor(int keyCode) const {
  for (Control* control : controls_) {
    auto* button = dynamic_cast<CommandButton*>(control);
    if (button == nullptr || !button->IsUsable()) continue;
    if ((keyCode == vbKeyReturn && button->Default()) ||
        (keyCode == vbKeyEscape && button->Cancel())) {
      return button;
    }
  }
  return nullptr;
}

void Form::OnActivated() {
  Desktop& desktop = TheDesktop();
  Form* previous = desktop.ActiveForm();
  // A form that is already active fires no events.
  if (previous == this) return;
  desktop.SetActiveForm(this);
  // The previous form gets Deactivate before this one gets Activate.
  if (previous != nullptr)
    previous->FireFormEvent("Deactivate", [previous] { previous->Form_Deactivate(); });
  FireFormEvent("Activate", [this] { Form_Activate(); });
  // The first control in tab order gets the focus only when nothing has it yet and the form is on
  // the screen in front.
  if (activeControl_ == nullptr && ShowsOnScreen() && desktop.Foreground() == this) {
    MoveFocusByTab(+1);
  }
}

void Form::DeliverKey(const Key& key) {
  // A hidden, unloaded or disabled form ignores every key.
  if (!ShowsOnScreen() || !state_.enabled) return;
  Control* target =
      activeControl_ != nullptr && activeControl_->IsUsable() ? activeControl_ : nullptr;

  // Tab with Ctrl or Alt falls through as an ordinary key; Shift+Tab steps backward.
  if (key.keyCode == vbKeyTab && (key.shift & (vbCtrlMask | vbAltMask)) == 0) {
    MoveFocusByTab(key.shift & vbShiftMask ? -1 : +1);
    return;
  }
  // Enter presses the focused button, else the default button; Escape the cancel button.
  if ((key.keyCode == vbKeyReturn || key.keyCode == vbKeyEscape) && key.shift == 0) {
    CommandButton* button =
        key.keyCode == vbKeyReturn ? dynamic_cast<CommandButton*>(target) : nullptr;
    if (button == nullptr) button = ButtonFor(key.keyCode);
    if (button != nullptr) {
      // Setting the button's value to true presses it, and the key goes no further.
      button->SetValue(true);
      return;
    }
  }

  int keyCode = key.keyCode;
  // A typed character without a key code has no KeyDown; only a key the form's handler
  // cleared stops here.
  if (state_.keyPreview && keyCode != 0) {
    FireFormEvent("KeyDown", [&] { Form_KeyDown(keyCode, key.shift); });
    if (keyCode == 0) return;
  }
  // The key is dropped if the KeyDown handler moved the focus; the control gets the key code as
  // the handler left it.
  if (target != nullptr && activeControl_ == target) target->HandleKey(key, keyCode);
}

void Form::RequirePerson(std::string_view action) {
  const std::string cannot = "Cannot " + std::string(action) + " in " + Name();
  // The checks run in a fixed order, so the message names the first one that fails.
  if (!ShowsOnScreen()) throw DesktopError(cannot + ": it is not on the screen");
  if (!state_.enabled) throw DesktopError(cannot + ": it is disabled");
  Desktop& desktop = TheDesktop();
  if (const TopLevelWindow* modal = desktop.ModalWindowInFrontOf(*this)) {
    throw DesktopError(cannot + ": the modal window \"" + modal->Title() + "\" is in front of it");
  }
  if (desktop.Foreground() != this) desktop.BringToFront(*this);
}

}  // namespace forms
