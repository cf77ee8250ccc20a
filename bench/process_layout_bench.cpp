// Scheduling a process: laying its events out as dated records, and creating one appointment
// per record. Goals: laying out 1,000 events at most 12 times laying out 100 (the pass is
// linear), and creating 1,000 appointments with their link keys at most 3 times the stand-in's
// bare creation and save of 1,000 appointments with the same fields.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_conventions.h"
#include "bench/ratio_reporter.h"
#include "bench/stand_in_outlook.h"
#include "platform/ado/recordset.h"
#include "platform/ado/registration.h"
#include "platform/com/registry.h"
#include "platform/forms/desktop.h"
#include "platform/outlook/item.h"
#include "platform/outlook/memory/builder.h"
#include "platform/outlook/memory/folder.h"
#include "platform/redemption/memory/library.h"
#include "platform/vb/date.h"
#include "platform/vb/date_parse.h"
#include "platform/win/machine.h"
#include "process/appointment_creation.h"
#include "process/clsProcess.h"
#include "process/process_dates.h"
#include "process/process_seeds.h"
#include "shell/instance_state.h"
#include "shell/shell_globals.h"

namespace {

constexpr int kSmall = 100;
constexpr int kLarge = 1'000;
constexpr char kLayoutSmallName[] = "Layout100";
constexpr char kLayoutLargeName[] = "Layout1000";
constexpr char kCreateName[] = "Create1000";
constexpr char kBareCreateName[] = "BareCreate1000";

// A stand-in Outlook with two processes of 100 and 1,000 events of every timing kind, and the
// 1,000 events laid out once for the creation benchmarks.
struct World : bench::StandInOutlook {
  World() {
    folder = outlook.AddFolder(mailbox->RootFolder(), "Process");
    Fill(small, kSmall);
    Fill(large, kLarge);
    laidOut = vb::Array<AppointmentRecord>(1, kLarge);
    if (!modProcess::PreSetAppointmentDates(laidOut, large, "R1", "Header", Start(),
                                            modProcess::kStartAtChosenDate, false)) {
      throw std::runtime_error("the process could not be laid out");
    }
  }

  static vb::Date Start() { return vb::DateSerial(2026, 3, 2) + vb::TimeSerial(9, 0, 0); }

  // Events straight into the process's rowset: mostly an hour after the previous one, every
  // tenth at its own times a day later, every 25th all day; a reminder on every third.
  void Fill(clsProcess& process, int count) {
    process.BindProcessEmail(
        outlook.AddMail(folder, "Process " + std::to_string(count),
                        process_seeds::NewProcess("Notes")));
    process.ProcessMailOpen();
    ado::Recordset& rs = *process.m_RsPROCESS;
    for (int i = 1; i <= count; ++i) {
      const int kind = i % 25 == 0 ? 1 : i % 10 == 0 ? 2 : 3;
      rs.AddNew();
      auto set = [&](const char* name, ado::Variant value) {
        rs.Fields()(name).SetValue(std::move(value));
      };
      set("lngEventNum", i);
      set("strSubject", "Event " + std::to_string(i));
      set("intTime", kind);
      set("lngDays", kind == 3 ? 0 : 1);
      set("lngHrs", kind == 3 ? 1 : 0);
      set("lngMin", 15);
      set("strStartTime", "09:00 AM");
      set("strEndTime", "10:00 AM");
      set("blnReminder", i % 3 == 0);
      set("lngReminderMinutes", "15");
      set("lngReminderHours", "0");
      set("lngReminderDays", "0");
      set("strENotes", "Notes of event " + std::to_string(i));
      set("blnMarkerEvent", false);
      set("blnEmail", i % 5 == 0);
      set("strTemplateStoreID", "00AA");
      set("strTemplateEntryID", "00BB");
      rs.Update();
    }
  }

  // Empties the calendar for the next round of creation; false when the round did not make one
  // appointment per record.
  bool FreshCalendar() {
    const auto calendar = mailbox->DefaultFolder(outlook::olFolderCalendar);
    const bool complete = calendar->Contents().size() == static_cast<std::size_t>(kLarge);
    const std::vector<std::shared_ptr<outlook::memory::Item>> made = calendar->Contents();
    for (const auto& item : made) calendar->Remove(*item);
    return complete;
  }

  Folder folder;
  clsProcess small;
  clsProcess large;
  vb::Array<AppointmentRecord> laidOut;
};

World& TheWorld() {
  static World world;
  return world;
}

void Layout(benchmark::State& state, clsProcess& process, int count) {
  vb::Array<AppointmentRecord> records(1, count);
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    const bool laid = modProcess::PreSetAppointmentDates(
        records, process, "R1", "Header", World::Start(), modProcess::kStartAtChosenDate, false);
    benchmark::DoNotOptimize(laid);
  }
}

void Layout100(benchmark::State& state) { Layout(state, TheWorld().small, kSmall); }
BENCHMARK(Layout100)->Name(kLayoutSmallName)->Unit(benchmark::kMillisecond);

void Layout1000(benchmark::State& state) { Layout(state, TheWorld().large, kLarge); }
BENCHMARK(Layout1000)->Name(kLayoutLargeName)->Unit(benchmark::kMillisecond);

void Create1000(benchmark::State& state) {
  World& world = TheWorld();
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    std::string group;
    // As the wizard's Finish makes them: one run, which looks at the settings file once.
    const win::SettingsStore::OneOperation oneRun(win::CurrentMachine().Settings());
    for (vb::Long i = 1; i <= kLarge; ++i) {
      modProcess::CreateAppointmentItem(world.laidOut(i), group, i);
    }
    state.PauseTiming();
    if (!world.FreshCalendar()) state.SkipWithError("not every appointment was made");
    state.ResumeTiming();
  }
}
BENCHMARK(Create1000)->Name(kCreateName)->Unit(benchmark::kMillisecond);

// The same appointments made with the stand-in's members alone: the fields set once each from
// dates read off the records, the link keys as one text, one save.
void BareCreate1000(benchmark::State& state) {
  World& world = TheWorld();
  const bench::PageFaultCounter faults(state);
  for (auto _ : state) {
    for (vb::Long i = 1; i <= kLarge; ++i) {
      const AppointmentRecord& record = world.laidOut(i);
      const auto item = world.outlook.App()->CreateItem(outlook::olAppointmentItem);
      item->SetSubject(record.strSubject + " (" + record.strID + ")");
      item->SetBody(record.strNotes);
      item->SetCategories("," + record.strID);
      item->SetStart(vb::CDate(record.strStartDate + " " + record.strStartTime));
      if (record.blnAllDayEvent) {
        item->SetAllDayEvent(true);
      } else {
        item->SetEnd(vb::CDate(record.strEndDate + " " + record.strEndTime));
      }
      item->SetReminderSet(record.blnReminder);
      if (record.blnReminder) item->SetReminderMinutesBeforeStart(record.lngReminderMinutes);
      item->SetMileage(",ZBProcessGroup=00G1,,ZBProcessEventNum=" + std::to_string(i) + ",");
      item->Save();
    }
    state.PauseTiming();
    if (!world.FreshCalendar()) state.SkipWithError("not every appointment was made");
    state.ResumeTiming();
  }
}
BENCHMARK(BareCreate1000)->Name(kBareCreateName)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::SteadyMachine();
  bench::RatioReporter reporter;
  if (!bench::RunBenchmarks(argc, argv, reporter)) return 1;
  reporter.PrintGoal("laying out 1,000 events / 100 events",
                     bench::Ratio(reporter.Median(kLayoutLargeName),
                                  reporter.Median(kLayoutSmallName)),
                     12);
  reporter.PrintGoal("creating 1,000 appointments / the stand-in's bare creation",
                     bench::Ratio(reporter.Median(kCreateName), reporter.Median(kBareCreateName)),
                     3);
  return bench::Summary(reporter);
}
