// The notification area of the taskbar, played as a recorder: programs add, change and remove
// their icons with Shell_NotifyIcon, and a person's mouse on an icon sends the icon's callback
// message to the icon's window, the mouse code in the message's second parameter. Every call
// and every mouse action is recorded in the transcript as a "tray" entry.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace win {

// Shell_NotifyIcon's messages.
inline constexpr std::uint32_t NIM_ADD = 0;
inline constexpr std::uint32_t NIM_MODIFY = 1;
inline constexpr std::uint32_t NIM_DELETE = 2;

// Which members of the icon data hold something.
inline constexpr std::uint32_t NIF_MESSAGE = 1;
inline constexpr std::uint32_t NIF_ICON = 2;
inline constexpr std::uint32_t NIF_TIP = 4;

// The window messages a person's mouse on an icon sends (as the mouse code).
inline constexpr std::uint32_t WM_MOUSEMOVE = 512;
inline constexpr std::uint32_t WM_LBUTTONDOWN = 513;
inline constexpr std::uint32_t WM_LBUTTONUP = 514;
inline constexpr std::uint32_t WM_LBUTTONDBLCLK = 515;
inline constexpr std::uint32_t WM_RBUTTONDOWN = 516;
inline constexpr std::uint32_t WM_RBUTTONUP = 517;

// The icon data in its first, 88-byte ANSI form.
inline constexpr std::uint32_t kNotifyIconDataSize = 88;
inline constexpr std::size_t kTipFieldSize = 64;

struct NotifyIconData {
  std::uint32_t cbSize = 0;
  std::int32_t hWnd = 0;
  std::uint32_t uID = 0;
  std::uint32_t uFlags = 0;
  std::uint32_t uCallbackMessage = 0;
  std::int32_t hIcon = 0;
  std::array<char, kTipFieldSize> szTip{};
};

// Fills the tip field as a fixed-width ANSI field: the text (cut so that the NUL fits), a NUL,
// and spaces to the end of the field.
void SetTip(NotifyIconData& data, std::string_view tip);
// The tip as the shell shows it: the field up to its first NUL.
std::string TipOf(const NotifyIconData& data);

class NotificationArea {
 public:
  // Shell_NotifyIcon: true when done. An icon is known by its window and id: adding one that is
  // there, or changing or removing one that is not, does nothing and gives false, as does data
  // whose size is not 88 or an unknown message.
  bool ShellNotifyIcon(std::uint32_t message, const NotifyIconData& data);

  // The icons shown, in the order they were added.
  const std::vector<NotifyIconData>& Icons() const { return icons_; }

  // A person's mouse on the icon of that window and id: the window gets the icon's callback
  // message with the id and the mouse code (a WM_ button message, or WM_MOUSEMOVE). Nothing
  // arrives when the icon carries no callback message or its window is gone. Raises
  // std::invalid_argument when there is no such icon.
  void MouseOnIcon(std::int32_t hWnd, std::uint32_t id, std::uint32_t mouseCode);

 private:
  std::vector<NotifyIconData>::iterator Find(std::int32_t hWnd, std::uint32_t id);

  std::vector<NotifyIconData> icons_;
};

}  // namespace win
