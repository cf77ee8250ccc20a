// The timed loops that more than one program measures on inputs of its own: a mailbox's text
// loaded and saved as the host does at the start and end of a session, and a rowset document
// opened into a recordset. Header only: the programs that use them link what they need.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "bench/bench_conventions.h"
#include "host/mailbox/mailbox_file.h"
#include "platform/ado/recordset.h"
#include "platform/ado/stream.h"

namespace bench {

inline void LoadAndSaveMailbox(benchmark::State& state, const std::string& text) {
  std::size_t saved = 0;
  const PageFaultCounter faults(state);
  for (auto _ : state) {
    const auto outlook = host::LoadMailbox(text);
    saved = host::SaveMailbox(*outlook).size();
  }
  if (saved != text.size()) state.SkipWithError("the mailbox did not save as it loaded");
}

// The number of fields the document opened with.
inline long OpenRowset(benchmark::State& state, const std::string& document) {
  ado::Stream stream;
  stream.Open();
  stream.WriteText(document);
  long fields = 0;
  const PageFaultCounter faults(state);
  for (auto _ : state) {
    stream.SetPosition(0);
    ado::Recordset recordset;
    recordset.Open(stream);
    fields = recordset.Fields().Count();
  }
  return fields;
}

}  // namespace bench
