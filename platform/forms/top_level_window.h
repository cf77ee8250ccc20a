// A window that stands on its own on the desktop: a form, and later the Outlook stand-in's
// explorer and inspector windows. The desktop keeps them in front-to-back order, knows which
// one is in the foreground, and hands it the keys that are typed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/forms/keys.h"

namespace forms {

class TopLevelWindow {
 public:
  TopLevelWindow() = default;
  TopLevelWindow(const TopLevelWindow&) = delete;
  TopLevelWindow& operator=(const TopLevelWindow&) = delete;
  // A window that goes away leaves every desktop that still knew it.
  virtual ~TopLevelWindow();

  // The window's handle: a number no other window of the process has, never 0.
  std::int32_t Handle() const { return handle_; }
  // The text in the window's title bar.
  virtual std::string Title() const = 0;
  // How the transcript names the window: its title, or something else that tells it apart
  // when the title bar reads nothing.
  virtual std::string NameShown() const { return Title(); }

  // The window has just become the foreground window.
  virtual void OnActivated() {}

  // A key typed while this window is in the foreground.
  virtual void DeliverKey(const Key& key) = 0;

 private:
  std::int32_t handle_ = NextHandle();
  static std::int32_t NextHandle();
};

}  // namespace forms
