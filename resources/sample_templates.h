// The three sample templates that a newly made default templates folder receives, in the order
// they are made. Bodies are plain text, paragraphs parted by an empty line.
#pragma once

#include <array>
#include <string_view>

namespace resources {

struct SampleTemplate {
  std::string_view subject;
  std::string_view body;
};

extern const std::array<SampleTemplate, 3> kSampleTemplates;

}  // namespace resources
