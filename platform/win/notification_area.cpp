/*
 * Keeps the tray icons as a list of icon data identified by window and id. ShellNotifyIcon checks
 * the data size, applies an add, modify or delete, and records every call in the transcript,
 * marked "refused" when nothing changed. MouseOnIcon records the mouse action, then sends the
 * icon's callback message to the loaded form whose handle matches. SetTip and TipOf convert
 * between text and the fixed 64-byte tip field.
 */
#include "platform/win/notification_area.h"

#include <algorithm>
#include <stdexcept>

#include "platform/forms/desktop.h"
#include "platform/forms/dispatch.h"
#include "platform/forms/form.h"
#include "platform/transcript/transcript.h"

namespace win {

namespace {

std::string Describe(const NotifyIconData& data) {
  return "window " + std::to_string(data.hWnd) + ", id " + std::to_string(data.uID) + ", flags " +
         std::to_string(data.uFlags) + ", message " + std::to_string(data.uCallbackMessage) +
         ", icon " + std::to_string(data.hIcon) + ", tip \"" + TipOf(data) + "\"";
}

// The window of that handle, as long as it exists: a loaded form.
forms::Form* WindowOf(std::int32_t hWnd) {
  for (forms::Form* form : forms::TheDesktop().LoadedForms()) {
    if (form->Handle() == hWnd) return form;
  }
  return nullptr;
}

}  // namespace

void SetTip(NotifyIconData& data, std::string_view tip) {
  // Spaces fill the rest of the field after the NUL, matching the fixed-width ANSI form.
  data.szTip.fill(' ');
  // At most 63 bytes, so the NUL fits: a 70-character tip keeps its first 63, and the NUL lands at
  // index 63.
  const std::size_t length = std::min(tip.size(), kTipFieldSize - 1);
  std::copy_n(tip.begin(), length, data.szTip.begin());
  data.szTip[length] = '\0';
}

std::string TipOf(const NotifyIconData& data) {
  // With no NUL in the field, find returns end and all 64 bytes are taken.
  const auto end = std::find(data.szTip.begin(), data.szTip.end(), '\0');
  return std::string(data.szTip.begin(), end);
}

std::vector<NotifyIconData>::iterator NotificationArea::Find(std::int32_t hWnd, std::uint32_t id) {
  return std::find_if(icons_.begin(), icons_.end(), [&](const NotifyIconData& icon) {
    return icon.hWnd == hWnd && icon.uID == id;
  });
}

bool NotificationArea::ShellNotifyIcon(std::uint32_t message, const NotifyIconData& data) {
  const auto icon = Find(data.hWnd, data.uID);
  const bool known = icon != icons_.end();
  bool done = false;
  std::string verb;
  // Data of the wrong size changes nothing, but the call is still recorded below and returns
  // false.
  if (data.cbSize == kNotifyIconDataSize) {
    if (message == NIM_ADD && !known) {
      icons_.push_back(data);
      done = true;
    } else if (message == NIM_MODIFY && known) {
      // Only the members that the flags name change.
      if (data.uFlags & NIF_MESSAGE) icon->uCallbackMessage = data.uCallbackMessage;
      if (data.uFlags & NIF_ICON) icon->hIcon = data.hIcon;
      if (data.uFlags & NIF_TIP) icon->szTip = data.szTip;
      // Flags only accumulate, so an icon once given NIF_MESSAGE keeps receiving mouse messages
      // after a later modify that leaves the flag out.
      icon->uFlags |= data.uFlags;
      done = true;
    } else if (message == NIM_DELETE && known) {
      // The iterator is invalid after erase and is not used again.
      icons_.erase(icon);
      done = true;
    }
  }
  // The verb is chosen whether or not the call succeeded, so refused and unknown calls are
  // recorded too; message 7 appears as "message 7".
  switch (message) {
    case NIM_ADD:
      verb = "add";
      break;
    case NIM_MODIFY:
      verb = "modify";
      break;
    case NIM_DELETE:
      verb = "delete";
      break;
    default:
      verb = "message " + std::to_string(message);
  }
  transcript::Record("tray", verb + " (" + Describe(data) + ")" + (done ? "" : ": refused"));
  return done;
}

void NotificationArea::MouseOnIcon(std::int32_t hWnd, std::uint32_t id, std::uint32_t mouseCode) {
  const auto icon = Find(hWnd, id);
  if (icon == icons_.end()) {
    throw std::invalid_argument("the notification area shows no icon of window " +
                                std::to_string(hWnd) + " with id " + std::to_string(id));
  }
  transcript::Record("tray", "mouse " + std::to_string(mouseCode) + " on \"" + TipOf(*icon) + "\"");
  // The mouse action is already recorded, so the transcript shows it even when no message is
  // delivered.
  if (!(icon->uFlags & NIF_MESSAGE)) return;
  forms::Form* window = WindowOf(hWnd);
  if (window == nullptr) return;
  // Copied first: the window may remove its icon while it handles the message.
  const NotifyIconData target = *icon;
  // The guard stays alive until ReceiveMessage returns.
  forms::OutsideInput person;
  window->ReceiveMessage(target.uCallbackMessage, static_cast<std::int32_t>(target.uID),
                         static_cast<std::int32_t>(mouseCode));
}

}  // namespace win
