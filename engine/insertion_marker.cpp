#include "engine/insertion_marker.h"

#include <vector>

namespace basGlobals {

namespace {

std::vector<std::size_t> MarkerPositions(std::string_view text) {
  std::vector<std::size_t> positions;
  for (std::size_t at = text.find(kInsertionMarker); at != std::string_view::npos;
       at = text.find(kInsertionMarker, at + kInsertionMarker.size())) {
    positions.push_back(at);
  }
  return positions;
}

}  // namespace

std::string Insert(const std::string& body, std::string_view marker, const std::string& text,
                   std::size_t from) {
  const std::size_t at = body.find(marker, from);
  if (at == std::string::npos) return body;
  std::string result;
  result.reserve(body.size() - marker.size() + text.size());
  result.append(body, 0, at);
  result.append(text);
  result.append(body, at + marker.size());
  return result;
}

std::size_t TypedMarkerPosition(std::string_view before, std::string_view after) {
  const std::vector<std::size_t> old = MarkerPositions(before);
  const std::vector<std::size_t> now = MarkerPositions(after);
  if (now.size() <= old.size()) return std::string_view::npos;
  // The text in front of the typed marker is unchanged, so the markers there keep their
  // places; the first one that moved (or the last one) is the new one.
  for (std::size_t index = 0; index < old.size(); ++index) {
    if (now[index] != old[index]) return now[index];
  }
  return now.back();
}

}  // namespace basGlobals
