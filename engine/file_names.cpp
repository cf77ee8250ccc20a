#include "engine/file_names.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/vb/error.h"
#include "platform/vb/failure.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"
#include "platform/win/file_system.h"
#include "platform/win/machine.h"
#include "platform/win/windows_path.h"
#include "shell/shell_globals.h"

namespace {

// Stands in for whatever cannot be part of a file name.
constexpr char kReplacement[] = "_";

bool RefusedInName(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
}

// Names Windows keeps for devices, with or without an extension ("CON", "nul.txt"). COM and LPT
// take any one digit, the superscripts ¹ ² ³ as well; names are held in UTF-8, where each of those
// is two bytes.
bool IsDeviceName(const std::string& name) {
  static constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
  static constexpr std::array<std::string_view, 2> kNumberedDevices = {"COM", "LPT"};
  static constexpr std::array<std::string_view, 13> kDeviceDigits = {
      "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "\u00B9", "\u00B2", "\u00B3"};
  const std::string stem = vb::UCase(vb::RTrim(name.substr(0, name.find('.'))));
  for (std::string_view device : kDevices) {
    if (stem == device) return true;
  }
  for (std::string_view device : kNumberedDevices) {
    if (!stem.starts_with(device)) continue;
    const std::string_view digit = std::string_view(stem).substr(device.size());
    if (std::find(kDeviceDigits.begin(), kDeviceDigits.end(), digit) != kDeviceDigits.end()) {
      return true;
    }
  }
  return false;
}

// Makes the name one that Windows writes as given in a folder: no refused characters, no
// trailing dots or blanks (Windows drops them, so "..." would name the folder itself), never
// empty, and no device name.
std::string SafeLeafName(std::string name) {
  for (char& c : name) {
    if (RefusedInName(c)) c = kReplacement[0];
  }
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  if (name.empty()) return kReplacement;
  if (IsDeviceName(name)) return kReplacement + name;
  return name;
}

bool FileIsThere(std::string_view path) {
  return !win::CurrentMachine().Files().Dir(path, win::vbNormal).empty();
}

}  // namespace

namespace basWindowsFileRelated {

std::string RemoveSpecialCharFromFilename(std::string_view name) {
  std::string cleaned = vb::Replace(name, "%20", " ", 1, -1, vb::vbTextCompare);
  cleaned = vb::Replace(cleaned, "#", "_", 1, -1, vb::vbTextCompare);
  return SafeLeafName(std::move(cleaned));
}

bool VerifyWindowsPathLlimit(std::string_view path) {
  try {
    return win::WindowsLength(path) < win::kMaxPath;
  } catch (const vb::Error& error) {
    vb::ReportError(error, "VerifyWindowsPathLlimit", shell::AppTitle());
    return false;
  }
}

std::string GetAttachmentName(std::string& path) {
  const std::string given = path;
  vb::Long counter = 0;
  while (FileIsThere(path)) {
    // Always numbered from the given path, never from a numbered one.
    path = MakeDuplicateFileName(given, counter);
    vb::CheckedIncrement(counter);
  }
  return path;
}

std::string MakeDuplicateFileName(std::string_view path, vb::Long number) {
  // The extension's "." is looked for in the file's own name, never in a folder above it.
  const std::size_t nameStart = path.find_last_of("\\/") + 1;  // 0 when there is no folder
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string_view::npos || dot < nameStart) {
    return std::string(path) + vb::CStr(number);
  }
  return std::string(path.substr(0, dot)) + vb::CStr(number) + std::string(path.substr(dot));
}

std::string ReverseString(std::string_view text) {
  return vb::StrReverse(text);
}

}  // namespace basWindowsFileRelated
