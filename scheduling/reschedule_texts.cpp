/*
 * Turns typed day counts into numbers and builds the closing message from a RescheduleOutcome. The
 * message holds a deletion line, at most one line for moved, noted or changed items, then a list
 * of failed subjects.
 */
#include "scheduling/reschedule_texts.h"

#include "platform/vb/failure.h"
#include "platform/vb/numbers.h"
#include "platform/vb/text.h"

namespace scheduling {

namespace {

constexpr char kCrLf[] = "\r\n";

}  // namespace

std::optional<vb::Long> ReadDayCount(std::string_view text) {
  const std::string trimmed = vb::Trim(text);
  if (trimmed.empty() || !vb::IsNumeric(trimmed)) return std::nullopt;
  // The conversion rounds as wanted and refuses a count beyond 32 bits.
  std::optional<vb::Long> count;
  // PassOver swallows a CLng failure, so an out-of-range count leaves count empty.
  vb::PassOver([&] { count = vb::CLng(trimmed); });
  return count;
}

std::string RescheduleSummary(const RescheduleOutcome& outcome) {
  const std::string deleted =
      std::to_string(outcome.deleted) + " appointment item(s) has been deleted.";
  // Direction carries its own trailing space: 3 days forward reads "shifted forward by 3 day(s).",
  // and an empty direction gives "shifted by 3 day(s).".
  const std::string shifted = std::to_string(outcome.updated) +
                              " appointment item(s) has been shifted " + outcome.direction +
                              "by " + std::to_string(outcome.shiftDays) + " day(s).";
  const std::string updated =
      std::to_string(outcome.updated) + " appointment item(s) has been changed.";
  const std::string changed =
      std::to_string(outcome.changed) + " appointment item(s) has been changed.";

  std::string moved;
  // Only one of these lines is kept: a shift first, then given notes, then changes. Both the shift
  // and the notes lines report the updated count.
  if (outcome.shiftDays != 0) {
    moved = shifted;
  } else if (outcome.notesGiven) {
    moved = updated;
  } else if (outcome.changed > 0) {
    moved = changed;
  }
  std::string text;
  if (outcome.deleted > 0) text = deleted;
  if (!moved.empty()) text += (text.empty() ? "" : kCrLf) + moved;

  if (!outcome.failed.empty()) {
    if (!text.empty()) text += std::string(kCrLf) + kCrLf;
    text += "These appointment(s) could not be rescheduled:";
    for (const std::string& subject : outcome.failed) text += kCrLf + subject;
  }
  return text;
}

}  // namespace scheduling
