/*
 * Keeps one effects record per top-level window in a process-wide map keyed by the window's
 * address. Each setter writes an "effect" entry to the transcript, then changes its field in the
 * window's record, which is created with defaults on the first change. EffectsOf returns a copy of
 * the record, or the defaults where none exists. ForgetWindowEffects removes the record. The
 * opacity can only be set after the layered style has been set.
 */
#include "platform/forms/window_effects.h"

#include <map>

#include "platform/transcript/transcript.h"

namespace forms {

namespace {

// Never destroyed, so that windows that outlive main's return can still leave it.
std::map<const TopLevelWindow*, WindowEffects>& Records() {
  static auto* records = new std::map<const TopLevelWindow*, WindowEffects>;
  return *records;
}

WindowEffects& RecordOf(Form& window, const std::string& change) {
  transcript::Record("effect", window.Name() + ": " + change);
  // operator[] inserts a default record the first time a window is changed.
  return Records()[&window];
}

}  // namespace

WindowEffects EffectsOf(const TopLevelWindow& window) {
  const auto found = Records().find(&window);
  return found != Records().end() ? found->second : WindowEffects{};
}

void SetWindowRegion(Form& window, Region region) {
  // The rectangles are counted for the transcript before the region is moved into the record.
  const std::string change = "region of " + std::to_string(region.Rects().size()) + " rectangles";
  RecordOf(window, change).region = std::move(region);
}

void SetWindowPicture(Form& window, std::string resourceName) {
  RecordOf(window, "picture " + resourceName).picture = std::move(resourceName);
}

void SetLayeredStyle(Form& window) {
  // Setting the style again writes nothing to the transcript.
  if (EffectsOf(window).layered) return;
  RecordOf(window, "layered").layered = true;
}

bool SetLayeredAlpha(Form& window, std::uint8_t alpha) {
  // A refused call leaves the record and the transcript unchanged.
  if (!EffectsOf(window).layered) return false;
  RecordOf(window, "opacity " + std::to_string(alpha)).alpha = alpha;
  return true;
}

void SetTopmost(Form& window, bool topmost) {
  RecordOf(window, topmost ? "top-most" : "not top-most").topmost = topmost;
}

void StartCaptionDrag(Form& window) {
  ++RecordOf(window, "dragged by its caption").captionDrags;
}

void ForgetWindowEffects(const TopLevelWindow& window) {
  Records().erase(&window);
}

}  // namespace forms
