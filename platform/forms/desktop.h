// The desktop: the one screen that every window of the process shares, played without a
// screen. It keeps the top-level windows front to back and knows the foreground window; it runs
// modal windows by handing them to a ModalDriver (a script or a test) that acts in them as a
// person would; it shows message boxes and answers them from a queue of answers; it lets time
// pass on the virtual clock and fires the forms' timers; it types keys into the foreground
// window; and it holds the screen's metrics. Everything a person would see is recorded in the
// transcript.
//
// One desktop serves the process (TheDesktop()); a ScopedDesktop gives a test a fresh one for
// its lifetime.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/vb/msgbox.h"

namespace forms {

class Form;
class Menu;
class TopLevelWindow;

// Acts in modal windows, and picks entries of popup menus, as a person would.
class ModalDriver {
 public:
  virtual ~ModalDriver() = default;
  // Called once the modal form is shown and active; must leave it hidden or unloaded, else the
  // modal show fails with DesktopError. Showing another modal form from here nests.
  virtual void DriveModal(Form& form) = 0;
  // The entry of the popup (at any depth) that the person chooses, or nullptr for none.
  virtual Menu* PickFromPopup(Form& /*form*/, Menu& /*popup*/) { return nullptr; }
  // A message box that needs an answer found none queued: the driver may queue one now (a
  // script reads its next lines for a box that came before any line could be written for it).
  // The box, with that title, stays in front of every window meanwhile.
  virtual void AnswerUnforeseenBox(const std::string& /*title*/) {}
};

class Desktop : public vb::MessageBoxHost {
 public:
  // A new desktop becomes the current one (TheDesktop()) and the message-box host until it
  // goes away.
  Desktop();
  ~Desktop() override;
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // --- Windows. Front-to-back order: the last one is in front.
  // The window appears in front and becomes the foreground window.
  void WindowShown(TopLevelWindow& window);
  // The window leaves the screen; the foreground passes to the window now in front (for a
  // modal form, when its modal show returns).
  void WindowHidden(TopLevelWindow& window);
  // A shown window comes to the front and becomes the foreground window.
  void BringToFront(TopLevelWindow& window);
  // The window goes away (it is being destroyed): forgotten without any event.
  void Forget(const TopLevelWindow& window);
  const std::vector<TopLevelWindow*>& Windows() const { return windows_; }
  TopLevelWindow* Foreground() const { return foreground_; }
  // The foreground window's title; "" when no window is in the foreground.
  std::string ForegroundTitle() const;
  // The form that last became active (Visual Basic's Screen.ActiveForm); nullptr when none.
  Form* ActiveForm() const { return activeForm_; }
  void SetActiveForm(Form* form) { activeForm_ = form; }

  // --- Forms.
  void FormLoaded(Form& form);
  void FormUnloaded(Form& form);
  // Loaded forms in the order they were loaded.
  const std::vector<Form*>& LoadedForms() const { return loadedForms_; }

  // --- Modal windows.
  // Installs the driver and returns the previous one (nullptr when none).
  ModalDriver* SetModalDriver(ModalDriver* driver);
  ModalDriver* Driver() const { return driver_; }
  // Shows the form modally and returns when it is hidden or unloaded (Form::Show(vbModal)).
  void ShowModal(Form& form);
  // The modal window in front of this window, which keeps a person from using it; nullptr
  // when none is.
  const TopLevelWindow* ModalWindowInFrontOf(const TopLevelWindow& window) const;
  // The modal window on top: the innermost modal show whose window is on the screen. Only it,
  // and what it opened in front of it, can be reached. nullptr when no modal window is shown.
  const TopLevelWindow* TopModalWindow() const;

  // --- Message boxes. Each answer is a vbOK, vbYes, ... result, or a button's name ("Yes",
  // "No", "OK", "Cancel", "Abort", "Retry", "Ignore"; letter case ignored).
  void QueueAnswer(int result);
  void QueueAnswer(std::string_view button);
  std::size_t PendingAnswers() const { return answers_.size(); }
  // MessageBoxHost: records the box and its answer. A box whose only button is OK takes OK
  // when no answer is queued; any other box with no answer queued, or an answer that is not
  // one of its buttons, fails with DesktopError.
  int Show(const std::string& prompt, int buttons, const std::string& title) override;

  // --- Input that arrives while the program is busy.
  // Queues a person's action to run at the program's next DoEvents.
  void QueueInput(std::function<void()> action);
  std::size_t PendingInput() const { return input_.size(); }
  // Runs the queued actions (and any they queue); returns the number of loaded forms, as
  // Visual Basic's DoEvents does.
  int DoEvents();
  // How many times DoEvents has run on this desktop: what a window that is slow to take in
  // typed keys counts by.
  std::uint64_t Yields() const { return yields_; }

  // --- Time. Moves the virtual clock (vb::Clock()) forward by the milliseconds, stopping at
  // each timer deadline on the way, in deadline order, to fire that timer. Raises vb::Error 5
  // for a negative time and 6 for one that would take the clock past its largest value.
  void AdvanceTime(std::int64_t milliseconds);

  // --- Keys. Records the keys and types them into the foreground window. The keys are
  // delivered before SendKeys returns, so `wait` changes nothing.
  void SendKeys(std::string_view keys, bool wait = false);
  // Synthetic input (keybd_event): the key stroke waits until the event being handled is over
  // (the outermost handler returns, or the program calls DoEvents) and then goes to the window
  // in the foreground at that moment.
  void PostKey(Key key);
  std::size_t PendingKeys() const { return postedKeys_.size(); }
  // The message loop's turn: delivers the posted key strokes in order, recorded as "keys" like
  // typed ones. Whatever runs an add-in handler from outside calls this once it returns; the
  // desktop does so itself after an outermost event handler and at DoEvents.
  void DeliverPostedKeys();

  forms::Screen& Screen() { return screen_; }

 private:
  void MakeForeground(TopLevelWindow& window);
  // The window in front becomes the foreground window; none when no window is shown.
  void ActivateFrontWindow();
  bool IsShowingModally(const TopLevelWindow& window) const;

  std::vector<TopLevelWindow*> windows_;
  TopLevelWindow* foreground_ = nullptr;
  Form* activeForm_ = nullptr;
  std::vector<Form*> loadedForms_;
  std::vector<Form*> modalForms_;  // modal shows in progress, innermost last
  ModalDriver* driver_ = nullptr;
  std::deque<int> answers_;
  std::deque<std::function<void()>> input_;
  std::deque<Key> postedKeys_;
  bool deliveringPostedKeys_ = false;
  std::uint64_t yields_ = 0;
  forms::Screen screen_;
  vb::MessageBoxHost* previousHost_ = nullptr;
};

// The current desktop: the innermost live ScopedDesktop, else the process's own.
Desktop& TheDesktop();

// Every desktop alive, the process's own first.
const std::vector<Desktop*>& LiveDesktops();

// A fresh desktop for the lifetime of the guard (tests).
class ScopedDesktop {
 public:
  ScopedDesktop() = default;
  Desktop& operator*() { return desktop_; }
  Desktop* operator->() { return &desktop_; }

 private:
  Desktop desktop_;
};

// Shorthands for TheDesktop().DoEvents() and TheDesktop().SendKeys(keys, wait).
int DoEvents();
void SendKeys(std::string_view keys, bool wait = false);

}  // namespace forms
