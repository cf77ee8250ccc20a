// What the process windows' tests share: the process switch on, a process folder at its place
// with processes made through the process object, and the three windows as the add-in keeps
// them. A test queues what the person does in each modal window (driver.Then) and opens the
// list as the Tools entry does.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "addin_fixture.h"
#include "deliverables/configurations.h"
#include "platform/ado/registration.h"
#include "platform/forms/forms.h"
#include "platform/forms/list_view.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/folder.h"
#include "process/clsProcess.h"
#include "process/frmProcEvent.h"
#include "process/frmProcTemplate.h"
#include "process/frmProcTemplateList.h"
#include "process/frmWarnAlterEvents.h"
#include "process/process_event_table.h"
#include "test_build_configuration.h"

namespace process_windows_test {

using process_test::AllDay;
using process_test::Event;
using process_test::Mailing;
using process_test::Marker;

// Over the add-in's test base, or over one that prepares more (the template window's).
template <class Base>
class ProcessWindowsTestOn : public Base {
 protected:
  using Base::desktop;
  using Base::driver;
  using Base::mailbox;
  using Base::outlook;

  ProcessWindowsTestOn() {
    ado::RegisterClasses();
    processFolder = outlook.AddFolder(
        outlook.AddFolder(outlook.AddFolder(mailbox->RootFolder(), "Tessaly Settings"), "Scribbet"),
        "Process");
  }

  // A process e-mail in the process folder with those events, stored as the editor stores
  // them.
  std::shared_ptr<outlook::Item> MakeProcess(const std::string& name,
                                             const std::vector<Event>& events = {},
                                             const std::string& notes = "Notes") {
    clsProcess process;
    std::shared_ptr<outlook::Item> mail = process.ProcessNewMailMake(processFolder, name, notes);
    process.BindProcessEmail(mail);
    EXPECT_TRUE(process.ProcessMailOpen());
    EXPECT_TRUE(AddEvents(process, events));
    return mail;
  }

  // The stored events of a process e-mail, as "number subject" texts in their order.
  std::vector<std::string> StoredEvents(const std::shared_ptr<outlook::Item>& mail) {
    clsProcess process;
    process.BindProcessEmail(mail);
    EXPECT_TRUE(process.ProcessMailOpen());
    std::vector<std::string> events;
    for (vb::Long position = 1; position <= process.Count(); ++position) {
      process.SetAbsolutePosition(std::to_string(position));
      events.push_back(std::to_string(process.lngEventNum) + " " + process.strSubject);
    }
    return events;
  }

  vb::Long ProcessCount() const { return processFolder->Items()->Count(); }

  std::shared_ptr<frmProcTemplateList> list() const { return ProcTemplateListWindow(); }
  std::shared_ptr<frmProcTemplate> editor() const { return ProcTemplateWindow(); }
  std::shared_ptr<frmProcEvent> dialog() const { return ProcEventWindow(); }

  // The event list as "# | Email | Title" lines.
  std::vector<std::string> EventRows() const {
    std::vector<std::string> rows;
    const forms::ListItems& items = editor()->lstViewEvents.ListItems();
    for (int index = 1; index <= items.Count(); ++index) {
      const auto row = items.Item(index);
      rows.push_back(row->Text() + " | " + row->SubItems(1) + " | " + row->SubItems(2));
    }
    return rows;
  }

  // The process names of the list's rows after "<Add New>", without the hidden number.
  std::vector<std::string> ListedNames() const {
    std::vector<std::string> names;
    forms::ListBox& entries = list()->lstSeqTemplates;
    for (int row = 1; row < entries.ListCount(); ++row) {
      const std::string entry = entries.List(row);
      names.push_back(entry.substr(0, entry.find_first_of(' ')));
    }
    return names;
  }

  // What the person does next in the window in front.
  template <class Window>
  void Then(std::function<void(Window&)> action) {
    driver.Then([action](forms::Form& form) { action(dynamic_cast<Window&>(form)); });
  }
  void InList(std::function<void(frmProcTemplateList&)> action) { Then(std::move(action)); }
  void InEditor(std::function<void(frmProcTemplate&)> action) { Then(std::move(action)); }
  void InDialog(std::function<void(frmProcEvent&)> action) { Then(std::move(action)); }

  // The person adds an all-day event of that subject in the event editor.
  void AddEvent(const std::string& subject, const std::string& days = "0") {
    InEditor([](frmProcTemplate& window) { window.cmdAddEvent.UserClick(); });
    InDialog([subject, days](frmProcEvent& window) {
      window.txtSubject.UserType(subject);
      window.Text1.SetText(days);
      window.cmdSave.UserClick();
    });
  }

  static build::Configuration WithProcessSwitch() {
    build::Configuration configuration = build::kScribbet2007;
    configuration.processSwitch = true;
    return configuration;
  }

  ScopedBuildConfiguration processSwitch_{WithProcessSwitch()};
  std::shared_ptr<outlook::memory::Folder> processFolder;
};

using ProcessWindowsTest = ProcessWindowsTestOn<addin_test::AddinTest>;

}  // namespace process_windows_test
