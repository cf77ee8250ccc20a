/*
 * Implements the desktops: Live() lists every desktop alive, and its last entry is the current
 * one, with the process's desktop made first and never destroyed. Each desktop keeps its windows
 * front to back, its loaded forms, its modal shows in progress, and queues of message-box answers,
 * outside input and posted keys. Modal driving, DoEvents actions, timer firings and key delivery
 * each run inside an OutsideInput, so the events they cause are outermost for Dispatch.
 */
#include "platform/forms/desktop.h"

#include "platform/forms/dispatch.h"

#include <algorithm>
#include <limits>

#include "platform/forms/control.h"
#include "platform/forms/desktop_error.h"
#include "platform/forms/form.h"
#include "platform/forms/message_box_buttons.h"
#include "platform/forms/send_keys.h"
#include "platform/forms/timer.h"
#include "platform/transcript/transcript.h"
#include "platform/vb/clock.h"
#include "platform/vb/error.h"

namespace forms {

namespace {

// Never destroyed, so that windows that outlive main's return can still leave it.
std::vector<Desktop*>& Live() {
  static auto* live = new std::vector<Desktop*>;
  return *live;
}

// True only while ProcessDesktop builds its desktop, so that constructor skips the call back into
// ProcessDesktop that every other desktop makes.
bool gMakingProcessDesktop = false;

Desktop& ProcessDesktop() {
  static Desktop* desktop = [] {
    gMakingProcessDesktop = true;
    auto* made = new Desktop;
    gMakingProcessDesktop = false;
    return made;
  }();
  return *desktop;
}

// The process's desktop is the message-box host from the moment the platform loads.
[[maybe_unused]] Desktop& gProcessDesktop = ProcessDesktop();

template <class T, class U>
void Erase(std::vector<T*>& items, const U* item) {
  std::erase_if(items, [item](const T* each) { return each == item; });
}

template <class T, class U>
bool Holds(const std::vector<T*>& items, const U* item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

Desktop::Desktop() {
  // Any other desktop first makes the process's own, so that one stays first in Live().
  if (!gMakingProcessDesktop) ProcessDesktop();
  Live().push_back(this);
  // The host replaced here is put back by the destructor.
  previousHost_ = vb::SetMessageBoxHost(this);
}

Desktop::~Desktop() {
  vb::SetMessageBoxHost(previousHost_);
  Erase(Live(), this);
}

Desktop& TheDesktop() {
  ProcessDesktop();
  // ProcessDesktop runs first so Live() is never empty; its last entry is the newest desktop still
  // alive.
  return *Live().back();
}

const std::vector<Desktop*>& LiveDesktops() {
  return Live();
}

// --- Windows

void Desktop::WindowShown(TopLevelWindow& window) {
  // Erasing before pushing keeps each window listed once, so showing an already shown window just
  // moves it to the front.
  Erase(windows_, &window);
  windows_.push_back(&window);
  MakeForeground(window);
}

void Desktop::WindowHidden(TopLevelWindow& window) {
  Erase(windows_, &window);
  if (foreground_ != &window) return;
  foreground_ = nullptr;
  // A modal form hands the foreground back when its modal show returns.
  if (!IsShowingModally(window)) ActivateFrontWindow();
}

void Desktop::BringToFront(TopLevelWindow& window) {
  if (!Holds(windows_, &window)) return;
  Erase(windows_, &window);
  windows_.push_back(&window);
  MakeForeground(window);
}

void Desktop::Forget(const TopLevelWindow& window) {
  Erase(windows_, &window);
  auto isWindow = [&window](const Form* form) {
    return static_cast<const TopLevelWindow*>(form) == &window;
  };
  std::erase_if(modalForms_, isWindow);
  std::erase_if(loadedForms_, isWindow);
  if (activeForm_ != nullptr && isWindow(activeForm_)) activeForm_ = nullptr;
  if (foreground_ == &window) foreground_ = nullptr;
}

std::string Desktop::ForegroundTitle() const {
  return foreground_ != nullptr ? foreground_->Title() : std::string();
}

void Desktop::MakeForeground(TopLevelWindow& window) {
  if (foreground_ == &window) return;
  foreground_ = &window;
  window.OnActivated();
}

void Desktop::ActivateFrontWindow() {
  if (windows_.empty()) {
    foreground_ = nullptr;
    return;
  }
  MakeForeground(*windows_.back());
}

bool Desktop::IsShowingModally(const TopLevelWindow& window) const {
  return std::any_of(modalForms_.begin(), modalForms_.end(), [&window](const Form* form) {
    return static_cast<const TopLevelWindow*>(form) == &window;
  });
}

// --- Forms

void Desktop::FormLoaded(Form& form) {
  if (!Holds(loadedForms_, &form)) loadedForms_.push_back(&form);
}

void Desktop::FormUnloaded(Form& form) {
  Erase(loadedForms_, &form);
  if (activeForm_ == &form) activeForm_ = nullptr;
  // Taking the form off the screen may pass the foreground to the window now in front.
  WindowHidden(form);
}

// --- Modal windows

ModalDriver* Desktop::SetModalDriver(ModalDriver* driver) {
  std::swap(driver, driver_);
  return driver;
}

void Desktop::ShowModal(Form& form) {
  // Keeps the form on modalForms_ for the show's whole span, even when the driver or a check
  // throws; leaving removes the form's innermost entry, so with shows [A, B, A] the inner A
  // leaving gives [A, B].
  struct ModalShow {
    std::vector<Form*>& shows;
    Form& form;
    ModalShow(std::vector<Form*>& s, Form& f) : shows(s), form(f) { shows.push_back(&form); }
    ~ModalShow() {
      auto last = std::find(shows.rbegin(), shows.rend(), &form);
      if (last != shows.rend()) shows.erase(std::next(last).base());
    }
  };
  {
    ModalShow show(modalForms_, form);
    WindowShown(form);
    // Loading or activation may have closed it already (a window that does its work and goes).
    if (form.IsLoaded() && form.Visible()) {
      if (driver_ == nullptr) {
        throw DesktopError("The modal window \"" + form.Title() + "\" (" + form.Name() +
                           ") was shown, but no driver acts in it");
      }
      {
        // The driver's actions count as a person's, so errors other than DesktopError that their
        // handlers let escape are recorded by Dispatch instead of reaching this show.
        OutsideInput person;
        driver_->DriveModal(form);
      }
      if (form.IsLoaded() && form.Visible()) {
        throw DesktopError("The driver left the modal window \"" + form.Title() + "\" (" +
                           form.Name() + ") open");
      }
    }
  }
  // WindowHidden leaves the foreground empty for a form showing modally; once its show is over,
  // the window in front takes it.
  if (foreground_ == nullptr) ActivateFrontWindow();
}

const TopLevelWindow* Desktop::ModalWindowInFrontOf(const TopLevelWindow& window) const {
  const TopLevelWindow* top = TopModalWindow();
  if (top == nullptr || top == &window) return nullptr;
  auto place = [this](const TopLevelWindow* each) {
    return std::find(windows_.begin(), windows_.end(), each) - windows_.begin();
  };
  // Compares places front to back: with windows_ [A, M, B] and M the top modal window, A (0) lies
  // behind M (1) and gets M, while B (2) lies in front and gets nullptr.
  return place(&window) > place(top) ? nullptr : top;
}

const TopLevelWindow* Desktop::TopModalWindow() const {
  for (auto modal = modalForms_.rbegin(); modal != modalForms_.rend(); ++modal) {
    const TopLevelWindow* shown = *modal;
    if (Holds(windows_, shown)) return shown;  // else hidden, its show about to return
  }
  return nullptr;
}

// --- Message boxes

void Desktop::QueueAnswer(int result) {
  // A result with no button name is refused here rather than when a box takes it.
  if (ButtonName(result).empty()) {
    throw DesktopError("No message-box button has the result " + std::to_string(result));
  }
  answers_.push_back(result);
}

void Desktop::QueueAnswer(std::string_view button) {
  int result = ButtonResult(button);
  if (result == 0)
    throw DesktopError("No message-box button is called \"" + std::string(button) + "\"");
  answers_.push_back(result);
}

int Desktop::Show(const std::string& prompt, int buttons, const std::string& title) {
  transcript::Record("msgbox", "[" + std::to_string(buttons) + "] " + title + ": " + prompt);
  const std::vector<int> offered = MessageBoxButtons(buttons);
  // The driver is asked only when the box needs a choice (more than one button) and nothing is
  // queued.
  if (answers_.empty() && offered.size() > 1 && driver_ != nullptr) {
    driver_->AnswerUnforeseenBox(title);
  }
  // A one-button box with nothing queued takes vbOK; a queued answer is consumed and checked
  // against the buttons even then.
  int answer = vb::vbOK;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
    if (std::find(offered.begin(), offered.end(), answer) == offered.end()) {
      throw DesktopError("The answer " + ButtonName(answer) +
                         " is not a button of the message box \"" + title + "\": " + prompt);
    }
  } else if (offered.size() > 1) {
    throw DesktopError("Nothing answered the message box \"" + title + "\": " + prompt);
  }
  transcript::Record("answer", ButtonName(answer));
  return answer;
}

// --- Input

void Desktop::QueueInput(std::function<void()> action) {
  input_.push_back(std::move(action));
}

int Desktop::DoEvents() {
  ++yields_;
  DeliverPostedKeys();
  while (!input_.empty()) {
    // Taken off the queue before it runs, so actions it queues line up behind it and run in this
    // same call.
    std::function<void()> action = std::move(input_.front());
    input_.pop_front();
    OutsideInput person;
    action();
  }
  return static_cast<int>(loadedForms_.size());
}

int DoEvents() {
  return TheDesktop().DoEvents();
}

// --- Time

void Desktop::AdvanceTime(std::int64_t milliseconds) {
  if (milliseconds < 0) vb::Raise(vb::kInvalidProcedureCall, {}, "AdvanceTime");
  vb::VirtualClock& clock = vb::Clock();
  // A time past the clock's last date is refused, not wrapped around or let past the dates.
  if (milliseconds > vb::VirtualClock::kLastMillisecond - clock.Milliseconds()) {
    vb::Raise(vb::kOverflow, {}, "AdvanceTime");
  }
  const std::int64_t target = clock.Milliseconds() + milliseconds;
  // Each pass picks the running timer due earliest by the target on any loaded form, the first
  // found on a tie, and scans again after every firing.
  for (;;) {
    Timer* next = nullptr;
    for (Form* form : loadedForms_) {
      for (Control* control : form->AllControls()) {
        auto* timer = dynamic_cast<Timer*>(control);
        if (timer == nullptr || !timer->IsRunning() || timer->Due() > target) continue;
        if (next == nullptr || timer->Due() < next->Due()) next = timer;
      }
    }
    if (next == nullptr) break;
    // The clock never goes back: a timer already overdue fires at the current time.
    if (next->Due() > clock.Milliseconds()) clock.SetMilliseconds(next->Due());
    OutsideInput clockTick;
    next->Elapse();
  }
  if (clock.Milliseconds() < target) clock.SetMilliseconds(target);
}

// --- Keys

void Desktop::SendKeys(std::string_view keys, bool /*wait*/) {
  const std::vector<Key> strokes = ParseSendKeys(keys);
  transcript::Record(
      "keys", std::string(keys) +
                  (foreground_ != nullptr ? " to " + foreground_->NameShown() : " to no window"));
  for (const Key& key : strokes) {
    // The foreground is read again for every key, since a key's handler can change it; once no
    // window is in front, the remaining keys are dropped.
    if (foreground_ == nullptr) break;
    OutsideInput keyboard;
    foreground_->DeliverKey(key);
  }
}

void Desktop::PostKey(Key key) {
  postedKeys_.push_back(std::move(key));
}

void Desktop::DeliverPostedKeys() {
  // A key's handler that ends an event of its own comes back here: the loop below goes on with
  // the keys still waiting, so they keep their order.
  if (deliveringPostedKeys_) return;
  deliveringPostedKeys_ = true;
  // Clears the flag even when delivering a key throws, so later calls deliver again.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{deliveringPostedKeys_};
  while (!postedKeys_.empty()) {
    // Keys posted while this batch is delivered form the next batch, recorded after it.
    std::vector<Key> batch(postedKeys_.begin(), postedKeys_.end());
    postedKeys_.clear();
    transcript::Record(
        "keys", WriteSendKeys(batch) +
                    (foreground_ != nullptr ? " to " + foreground_->NameShown() : " to no window"));
    for (const Key& key : batch) {
      if (foreground_ == nullptr) break;
      OutsideInput keyboard;
      foreground_->DeliverKey(key);
    }
  }
}

void SendKeys(std::string_view keys, bool wait) {
  TheDesktop().SendKeys(keys, wait);
}

}  // namespace forms
