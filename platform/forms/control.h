// Control: what every control on a form shares (name, place, enabled and visible state, tag,
// tab order and focus, click, mouse and key events), and the two ways it is driven: by the
// add-in's code through its properties, and by a person (a test or a script) through the User...
// actions, which do only what a person could do on the screen and fail with DesktopError
// otherwise.
//
// Properties that several kinds of control show (Caption, Picture) are kept here once, with
// their design, but protected: each kind that shows one makes it public with a using-declaration.
//
// A control belongs to its form for the form's whole life. Touching a property of a control
// whose form is not loaded loads the form first, as Visual Basic does (see forms::Designing for
// setting up a form's design). Events are plain function members that the form connects to its
// handlers, usually in its constructor:
//
//   cmdOK.OnClick = [this] { cmdOK_Click(); };
//
// and they always run through forms::Dispatch.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/forms/constants.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/keys.h"

namespace forms {

class Form;
class ContainerControl;

// A mouse event's handler, with Visual Basic's arguments: the button (vbLeftButton...; for
// MouseMove the buttons held, 0 for none), the shift keys held (vbShiftMask...), and the
// place in twips from the top-left corner of the control or form.
using MouseHandler = std::function<void(std::int16_t button, std::int16_t shift, float x, float y)>;

class Control {
 public:
  Control(Form& form, std::string name);
  // A control placed inside a frame or a picture box.
  Control(ContainerControl& container, std::string name);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  const std::string& Name() const { return name_; }
  Form& Parent() const { return form_; }
  // The frame or picture box that holds the control; nullptr when the form itself does.
  ContainerControl* Container() const { return container_; }

  bool Enabled() const;
  void SetEnabled(bool enabled);
  bool Visible() const;
  void SetVisible(bool visible);
  std::string Tag() const;
  void SetTag(std::string tag);
  // The tip shown while the mouse rests on the control; "" for none.
  std::string ToolTipText() const;
  void SetToolTipText(std::string text);

  // Place and size in twips.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  void Move(int left, int top, int width, int height);

  // Tab order: by default the order in which the controls were made.
  int TabIndex() const;
  void SetTabIndex(int tabIndex);

  // Gives the control the keyboard focus; raises error 5 when it cannot take it (it or its form
  // is hidden or disabled, or it is a kind of control that never has the focus).
  void SetFocus();

  std::function<void()> OnClick;
  std::function<void()> OnGotFocus;
  std::function<void()> OnLostFocus;
  std::function<void(int& keyCode, int shift)> OnKeyDown;
  std::function<void(int& keyAscii)> OnKeyPress;
  std::function<void(int& keyCode, int shift)> OnKeyUp;
  MouseHandler OnMouseDown;
  MouseHandler OnMouseMove;
  MouseHandler OnMouseUp;

  // True when the control and every frame, picture box or menu around it are visible and
  // enabled (the form's own state is not part of it). The keyboard reaches such a control
  // wherever it lies; a person's mouse also needs it in sight.
  virtual bool IsUsable() const;
  // True when a person sees the control on its form: it and every frame, picture box or menu
  // around it are visible, and it lies in the window's client area.
  virtual bool IsInSight() const;
  // True when some of the control (and of each container around it) lies inside the client
  // area of its form: a form moves a page out of sight by placing it far to the left.
  virtual bool LiesInClientArea() const;
  // A person clicks the control: the focus moves to it when it can have it, then Click.
  virtual void UserClick();
  // A person's mouse at (x, y) twips of the control, no shift key held: it moves there with no
  // button held, or presses or lets go of the button there. Pressing moves the focus to the
  // control when it can have it, as a click does. Only the mouse event runs: a press and a
  // release make no Click (UserClick is the click).
  void UserMouseMove(float x = 0, float y = 0);
  void UserMouseDown(std::int16_t button = vbLeftButton, float x = 0, float y = 0);
  void UserMouseUp(std::int16_t button = vbLeftButton, float x = 0, float y = 0);

 protected:
  friend class Form;

  // Loads the form when it is not loaded (unless it is being designed).
  void Touch() const;
  // Events fire only while the form is loaded: setting up its design fires none.
  bool FormIsLoaded() const;
  // "form.control_Event", the name of a handler in the transcript.
  std::string Source(std::string_view event) const;

  template <class... Params, class... Args>
  void Fire(std::string_view event, const std::function<void(Params...)>& handler, Args&&... args) {
    if (!handler || !FormIsLoaded()) return;
    Dispatch(Source(event), [&] { handler(std::forward<Args>(args)...); });
  }

  // Shared properties, made public by the kinds that show them. A caption is copied into the
  // room of the one before it: a progress label changes for every one of thousands of items.
  std::string Caption() const { return Touched().caption; }
  void SetCaption(std::string_view caption) { Touched().caption.assign(caption); }
  // The resource name of the picture shown; "" for none. Nothing is drawn.
  std::string Picture() const { return Touched().picture; }
  void SetPicture(std::string resourceName) { Touched().picture = std::move(resourceName); }

  // Fails with DesktopError unless a person could act on the control now; brings its form to
  // the front as a person's click would.
  void RequirePerson(std::string_view action) const;
  // A person's click moves the focus to the control when it can have it.
  void TakeFocusFromPerson();

  virtual bool CanHaveFocus() const { return false; }
  // The design is what a form shows when it loads; Unload returns every control to it.
  virtual void SaveDesign();
  virtual void RestoreDesign();
  virtual void OnFormLoaded() {}
  virtual void OnEnabledChanged() {}

  // A key typed while the control has the focus: KeyDown, KeyPress for a key that types a
  // character (then TypeCharacter unless the handler cleared it), EditKey for one that does
  // not, and KeyUp.
  void HandleKey(const Key& key, int keyCode);
  virtual void TypeCharacter(char32_t /*character*/) {}
  virtual void EditKey(int /*keyCode*/, int /*shift*/) {}

 private:
  struct State {
    bool enabled = true;
    bool visible = true;
    std::string tag;
    std::string toolTipText;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int tabIndex = 0;
    std::string caption;
    std::string picture;
  };

  // The state, once Touch has loaded the form.
  const State& Touched() const {
    Touch();
    return state_;
  }
  State& Touched() {
    Touch();
    return state_;
  }

  Form& form_;
  ContainerControl* container_ = nullptr;
  std::string name_;
  int order_ = 0;  // place among the form's controls, for ties in the tab order
  State state_;
  State designed_;
};

// A control that holds other controls (a frame, a picture box); option buttons form one group
// per container.
class ContainerControl : public Control {
 public:
  using Control::Control;
};

}  // namespace forms
