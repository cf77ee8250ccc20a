// Form: a window of the add-in, with Visual Basic's life cycle. A form is a class deriving from
// Form whose controls are named members built with (*this, "name"), whose handlers the
// constructor connects, and whose form events are the overrides below:
//
//   class frmAddFolder : public forms::Form {
//    public:
//     frmAddFolder() {
//       forms::Designing design(*this);
//       SetCaption("New Folder");
//       cmdOK.SetDefault(true);
//       cmdOK.OnClick = [this] { cmdOK_Click(); };
//     }
//     forms::CommandButton cmdOK{*this, "cmdOK"};
//    private:
//     void Form_Load() override;
//     void cmdOK_Click();
//   };
//
// Life cycle: Load fires Form_Load once per load; Show (modal or not) and touching any
// property of the form or of a control load it first. Unload asks Form_QueryUnload and
// Form_Unload (either may cancel), then returns the form and its controls to their design and
// leaves the form unloaded; the C++ object and its public members live on until released, so
// the next touch loads it afresh. Form_Activate fires when the form becomes the active form of
// the add-in: after Show, and again when a window it showed modally closes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/constants.h"
#include "platform/forms/top_level_window.h"

namespace forms {

class Control;
class CommandButton;
class Menu;

class Form : public TopLevelWindow {
 public:
  // Without a name the form is named after its class ("frmEmail").
  explicit Form(std::string name = {});
  ~Form() override;

  std::string Name() const;

  void Load();
  // vbModal returns when the form is hidden or unloaded; the desktop's ModalDriver acts in it
  // meanwhile. Raises error 400 when a visible form is shown modally.
  void Show(int modal = vbModeless);
  void Hide();
  void Unload();
  bool IsLoaded() const { return loaded_; }

  std::string Caption() const;
  void SetCaption(std::string caption);
  std::string Tag() const;
  void SetTag(std::string tag);
  bool Visible() const;
  // True shows the form modelessly, false hides it.
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  void Move(int left, int top, int width, int height);
  int MousePointer() const;
  void SetMousePointer(int mousePointer);
  // With KeyPreview the form's Form_KeyDown sees each key before the focused control.
  bool KeyPreview() const;
  void SetKeyPreview(bool keyPreview);

  // The control (or menu entry) of that name, letter case ignored; raises error 730 when the
  // form has none.
  Control& Controls(std::string_view name) const;
  // Every control and menu entry, in the order they were made.
  const std::vector<Control*>& AllControls() const { return controls_; }
  // The control that has the focus; nullptr when none has.
  Control* ActiveControl() const;

  // Shows the menu's entries as a popup; the desktop's ModalDriver picks an entry (whose Click
  // then runs) or none.
  void PopupMenu(Menu& menu);
  // The width of the text in twips (see forms::Screen).
  int TextWidth(std::string_view text) const;
  // A width converted between twips and pixels (vbTwips, vbPixels) by the screen's scale;
  // raises error 5 for any other unit.
  float ScaleX(float width, int fromUnit, int toUnit) const;
  // Where the form's client area starts on the screen, in pixels: past its frame and title bar.
  int ClientLeftPixels() const;
  int ClientTopPixels() const;

  // A person closes the form with its close box (unload mode vbFormControlMenu).
  void UserClose();
  // A person's mouse on the form itself, not on a control, as Control's mouse actions do:
  // Form_Click, Form_MouseMove, Form_MouseDown and Form_MouseUp, with (x, y) in twips of
  // the form.
  void UserClick();
  void UserMouseMove(float x = 0, float y = 0);
  void UserMouseDown(std::int16_t button = vbLeftButton, float x = 0, float y = 0);
  void UserMouseUp(std::int16_t button = vbLeftButton, float x = 0, float y = 0);
  // A window message sent to the form by the system, shown or hidden (a notification-area icon
  // calls its hidden window back this way). WM_MOUSEMOVE (512) fires Form_MouseMove with the
  // buttons and keys of wParam and the position of lParam (low word x, high word y, in pixels)
  // in twips; the form ignores other messages.
  void ReceiveMessage(std::uint32_t message, std::int32_t wParam, std::int32_t lParam);
  // Fails with DesktopError unless a person could act in the form now (it is shown, enabled,
  // and no modal window stands in front of it); brings it to the front, as acting in it would.
  void RequirePerson(std::string_view action);

  // The width and height of the client area in twips: inside the frame, below the title bar.
  int ScaleWidth() const;
  int ScaleHeight() const;

  // TopLevelWindow
  std::string Title() const override { return state_.caption; }
  // A window without a caption (a tip) is named by its form.
  std::string NameShown() const override;
  void OnActivated() override;
  void DeliverKey(const Key& key) override;

 protected:
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_QueryUnload(int& /*cancel*/, int /*unloadMode*/) {}
  virtual void Form_Unload(int& /*cancel*/) {}
  virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
  virtual void Form_Resize() {}
  virtual void Form_Click() {}
  virtual void Form_MouseDown(std::int16_t /*button*/, std::int16_t /*shift*/, float /*x*/,
                              float /*y*/) {}
  virtual void Form_MouseMove(std::int16_t /*button*/, std::int16_t /*shift*/, float /*x*/,
                              float /*y*/) {}
  virtual void Form_MouseUp(std::int16_t /*button*/, std::int16_t /*shift*/, float /*x*/,
                            float /*y*/) {}

 private:
  friend class Control;
  friend class Designing;

  struct State {
    std::string caption;
    std::string tag;
    bool enabled = true;
    int left = 0;
    int top = 0;
    int width = 4800;
    int height = 3600;
    int mousePointer = vbDefault;
    bool keyPreview = false;
  };

  // For controls.
  int AddControl(Control& control);
  void LoadWhenTouched();
  bool ShowsOnScreen() const { return loaded_ && visible_; }
  void MoveFocus(Control* control);

  template <class Handler>
  void FireFormEvent(std::string_view event, Handler handler);
  void Touch() const;
  void SetSize(int width, int height);
  bool Close(int unloadMode);
  void MoveFocusByTab(int step);
  CommandButton* ButtonFor(int keyCode) const;

  std::string name_;
  std::vector<Control*> controls_;
  State state_;
  State designed_;
  bool designSaved_ = false;
  int designing_ = 0;
  bool loaded_ = false;
  bool visible_ = false;
  bool shownSinceLoad_ = false;  // shown at some time since it was loaded
  bool closing_ = false;
  Control* activeControl_ = nullptr;
};

// While a Designing lives, setting the form's and its controls' properties does not load the
// form: it is the design, the state each load starts from and each unload returns to. Declare
// one at the top of the form's constructor.
class Designing {
 public:
  explicit Designing(Form& form) : form_(form) { ++form_.designing_; }
  ~Designing() { --form_.designing_; }
  Designing(const Designing&) = delete;
  Designing& operator=(const Designing&) = delete;

 private:
  Form& form_;
};

}  // namespace forms
