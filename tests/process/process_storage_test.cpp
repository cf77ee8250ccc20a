/*
 * Tests how clsProcess keeps a process as ADO rowset XML in the body of an e-mail. The tests cover
 * opening the body into m_RsPROCESS and strPNotes, saving it back, rejecting damaged bodies, and
 * creating the folder chain with a sample process. A mail is bound with BindProcessEmail;
 * ProcessMailOpen then reads it, and ProcessSave writes to it. Saving fails without a bound mail.
 * The row holding the notes is written ahead of the events, and it is not counted among the
 * recordset's rows after opening or saving. The folder tests find each level by exact name through
 * the Outlook folder interface.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "addin_fixture.h"
#include "platform/ado/recordset.h"
#include "platform/ado/registration.h"
#include "platform/outlook/constants.h"
#include "platform/outlook/folder.h"
#include "platform/outlook/items.h"
#include "platform/outlook/memory/folder.h"
#include "process/clsProcess.h"
#include "process/process_seeds.h"

namespace {

using ::testing::HasSubstr;

class ProcessStorageTest : public addin_test::AddinTest {
 protected:
  // The ADO classes are registered before any recordset is opened, and one folder at the root
  // holds the test mails.
  ProcessStorageTest() {
    ado::RegisterClasses();
    folder = outlook.AddFolder(mailbox->RootFolder(), "Process");
  }

  // A process e-mail in the folder with that body, bound to `process`.
  void Bind(const std::string& body, const std::string& subject = "Follow-up") {
    // Each call adds a new mail, so a loop that binds again leaves the earlier mails in the
    // folder.
    auto mail = outlook.AddMail(folder, subject, body);
    process.BindProcessEmail(mail);
  }

  // Reads the body of whichever mail is bound, which is where ProcessSave writes.
  std::string StoredBody() const { return process.BoundProcessEmail()->Body(); }

  // Every row as "name=value;" texts, in the view's order.
  static std::vector<std::string> Rows(ado::Recordset& rs) {
    std::vector<std::string> rows;
    // An empty rowset gives an empty list before any move is tried.
    if (rs.RecordCount() == 0) return rows;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
      std::string row;
      for (vb::Long index = 0; index < rs.Fields().Count(); ++index) {
        const ado::Field field = rs.Fields().Item(index);
        // Null fields print as <null>, so they stay distinct from empty text.
        row += field.Name() + "=" + (field.IsNull() ? "<null>" : field.Text()) + ";";
      }
      rows.push_back(row);
    }
    return rows;
  }

  // The words of the text before the rows, whatever the white space between them.
  static std::vector<std::string> SchemaWords(const std::string& body) {
    std::vector<std::string> words;
    std::string word;
    // Only the text before the <rs:data> marker is the schema. Without the marker, find gives npos
    // and the whole body is used.
    for (const char c : body.substr(0, body.find("<rs:data>"))) {
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        // Any run of blanks, tabs or line breaks separates words, so two schemas compare equal
        // whatever their indentation or line layout.
        if (!word.empty()) words.push_back(std::move(word));
        word.clear();
      } else {
        word += c;
      }
    }
    // The last word has no trailing white space to push it, so it is added here.
    if (!word.empty()) words.push_back(word);
    return words;
  }

  // Joins all message boxes with line breaks, so a single equality or HasSubstr check covers them
  // all.
  std::string Messages() const {
    std::string all;
    for (const std::string& text : Recorded("msgbox")) all += text + "\n";
    return all;
  }

  std::shared_ptr<outlook::memory::Folder> folder;
  clsProcess process;
};

struct SeedCase {
  std::string name;
  std::string body;
  std::string notes;
  // The number of event rows expected after opening.
  vb::Long events;
};

// Each seed must open, save, and reopen to the same notes and rows, with no message.
TEST_F(ProcessStorageTest, BothSeedsOpenAndWriteBackTheSameRowset) {
  const std::vector<SeedCase> cases = {
      {"sample", process_seeds::SampleProcess(), "Sales Process Notes", 1},
      {"new process", process_seeds::NewProcess("Call first"), "Call first", 0},
  };
  for (const SeedCase& seed : cases) {
    SCOPED_TRACE(seed.name);
    Bind(seed.body);
    ASSERT_TRUE(process.ProcessMailOpen());
    EXPECT_EQ(process.strPNotes, seed.notes);
    EXPECT_EQ(process.m_RsPROCESS->RecordCount(), seed.events);
    // The rows are captured before saving, so the reopened process can be compared with them.
    const std::vector<std::string> before = Rows(*process.m_RsPROCESS);

    ASSERT_TRUE(process.ProcessSave(process.m_RsPROCESS));
    EXPECT_EQ(process.m_RsPROCESS->RecordCount(), seed.events);  // the header row went again
    // The schema goes back as it was read, every column attribute included; only the line
    // layout may differ.
    EXPECT_EQ(SchemaWords(StoredBody()), SchemaWords(seed.body));

    // A second clsProcess bound to the same mail proves that the saved body alone carries the
    // notes and rows.
    clsProcess reopened;
    reopened.BindProcessEmail(process.BoundProcessEmail());
    ASSERT_TRUE(reopened.ProcessMailOpen());
    EXPECT_EQ(reopened.strPNotes, seed.notes);
    EXPECT_EQ(Rows(*reopened.m_RsPROCESS), before);
  }
  EXPECT_EQ(Messages(), "");
}

TEST_F(ProcessStorageTest, NotesWithMarkupCharactersAndLineBreaksSurviveSaveAndOpen) {
  // The notes hold an apostrophe, an ampersand, angle brackets, a line break, a tab and non-ASCII
  // bytes, and all must come back unchanged.
  const std::string notes = "O'Brien & Sons <ltd>\r\n\tcaf\xC3\xA9 \xE2\x82\xAC \xE6\x97\xA5";
  Bind(process_seeds::NewProcess(notes));
  ASSERT_TRUE(process.ProcessMailOpen());
  EXPECT_EQ(process.strPNotes, notes);

  // The notes are changed before saving, so the reopened text shows that the save writes the
  // current strPNotes.
  process.strPNotes = notes + " again";
  ASSERT_TRUE(process.ProcessSave(process.m_RsPROCESS));
  clsProcess reopened;
  reopened.BindProcessEmail(process.BoundProcessEmail());
  ASSERT_TRUE(reopened.ProcessMailOpen());
  EXPECT_EQ(reopened.strPNotes, notes + " again");
}

TEST_F(ProcessStorageTest, NoBreakSpacesAreDroppedOnOpening) {
  // The character between the two letters is removed on opening, leaving "ab".
  std::string body = process_seeds::NewProcess("a\xC2\xA0" "b");
  Bind(body);
  ASSERT_TRUE(process.ProcessMailOpen());
  EXPECT_EQ(process.strPNotes, "ab");
}

TEST_F(ProcessStorageTest, SaveWritesTheHeaderRowFirstAndTheEventsByNumber) {
  Bind(process_seeds::SampleProcess());
  ASSERT_TRUE(process.ProcessMailOpen());
  ado::Recordset& rs = *process.m_RsPROCESS;
  // Events 3 and 2 are appended out of order after the sample's event 1, so the order in the body
  // can only come from sorting by number.
  for (const int number : {3, 2}) {
    rs.AddNew();
    rs.Fields()("lngEventNum").SetValue(ado::Variant(number));
    rs.Fields()("strSubject").SetValue(ado::Variant("Event " + std::to_string(number)));
    rs.Update();
  }
  ASSERT_TRUE(process.ProcessSave(process.m_RsPROCESS));

  const std::string body = StoredBody();
  // The position of each text in the body gives the written order: notes, then events 1, 2 and 3.
  const auto header = body.find("Sales Process Notes");
  const auto first = body.find("'Event 1'");
  const auto second = body.find("'Event 2'");
  const auto third = body.find("'Event 3'");
  ASSERT_NE(header, std::string::npos);
  EXPECT_LT(header, first);
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
  // The rowset still holds the three events.
  EXPECT_EQ(rs.RecordCount(), 3);
}

TEST_F(ProcessStorageTest, ACorruptedBodyIsReportedAndChangesNothing) {
  const std::string sample = process_seeds::SampleProcess();
  // Each variant damages the sample in one way: a header row without its notes, an unknown
  // attribute, a number too large for its column, and a DOCTYPE with an entity declaration put in
  // front.
  std::string withoutNotes = sample;
  withoutNotes.replace(withoutNotes.find(" strENotes='Sales Process Notes'"),
                       std::string(" strENotes='Sales Process Notes'").size(), "");
  std::string extraAttribute = sample;
  // 13 is the length of strSubject='', so exactly that text is replaced; likewise 11 for
  // lngDays='0'.
  extraAttribute.replace(extraAttribute.find("strSubject=''"), 13, "strSubject='' strOther='1'");
  std::string outOfRange = sample;
  outOfRange.replace(outOfRange.find("lngDays='0'"), 11, "lngDays='99999999999'");
  std::string doctype = "<!DOCTYPE xml [<!ENTITY e 'x'>]>" + sample;

  const std::vector<std::pair<std::string, std::string>> bodies = {
      {"empty", ""},
      {"truncated", sample.substr(0, sample.size() / 2)},
      {"another XML", "<html><body>Hello</body></html>"},
      {"a DOCTYPE", doctype},
      {"10 MB", std::string(10 * 1024 * 1024, 'x')},
      {"header row without notes", withoutNotes},
      {"an extra attribute", extraAttribute},
      {"a number out of range", outOfRange},
  };
  for (const auto& [name, body] : bodies) {
    SCOPED_TRACE(name);
    // The transcript is cleared for each case, so each case's messages are checked on their own.
    transcript::Current().Clear();
    // Notes set before the open must survive a failed open, showing that a rejected body changes
    // nothing.
    process.strPNotes = "kept";
    Bind(body, "Broken one");
    EXPECT_FALSE(process.ProcessMailOpen());
    EXPECT_EQ(process.strPNotes, "kept");
    // A failed open leaves the mail's body as it was.
    EXPECT_EQ(process.BoundProcessEmail()->Body(), body);
    const std::string messages = Messages();
    EXPECT_THAT(messages, HasSubstr("The selected process (Broken one) appears not to be a "
                                    "process or is corrupted."));
    // The message also names the folder that holds the rejected mail.
    EXPECT_THAT(messages, HasSubstr("The processes are saved at " + folder->FolderPath() + "."));
  }
}

TEST_F(ProcessStorageTest, AnUnboundSaveWritesNothingAndLeavesTheRowsAlone) {
  Bind(process_seeds::SampleProcess());
  ASSERT_TRUE(process.ProcessMailOpen());
  clsProcess unbound;
  // An object with no bound mail refuses to save another object's rowset, and that rowset keeps
  // its row.
  EXPECT_FALSE(unbound.ProcessSave(process.m_RsPROCESS));
  EXPECT_EQ(process.m_RsPROCESS->RecordCount(), 1);
  EXPECT_THAT(Messages(), HasSubstr("Unable to find mail item that is used to save e-mail addresses"));
  // The unbound object cannot open either.
  EXPECT_FALSE(unbound.ProcessMailOpen());
}

class ProcessFolderCreationTest : public ProcessStorageTest {
 protected:
  // Returns the direct child with exactly this name, case-sensitive, or null. A null parent passes
  // through, so a chain of calls yields null at the first missing level.
  std::shared_ptr<outlook::Folder> Child(const std::shared_ptr<outlook::Folder>& parent,
                                         const std::string& name) {
    if (!parent) return nullptr;
    const auto folders = parent->Folders();
    // Outlook folder collections are indexed from 1.
    for (vb::Long index = 1; index <= folders->Count(); ++index) {
      if (folders->Item(index)->Name() == name) return folders->Item(index);
    }
    return nullptr;
  }
  std::shared_ptr<outlook::Folder> ProcessFolder() {
    return Child(Child(Child(mailbox->RootFolder(), "Tessaly Settings"), "Scribbet"), "Process");
  }
};

// The first call makes the chain and one sample mail. A second call, from a new object, must not
// add another sample.
TEST_F(ProcessFolderCreationTest, TheProcessFolderIsMadeOnceWithTheSample) {
  clsProcess first;
  first.CreateScribbetFolder();
  const auto made = ProcessFolder();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->FolderPath(), "\\\\Mailbox - Jane Smith\\Tessaly Settings\\Scribbet\\Process");
  ASSERT_EQ(made->Items()->Count(), 1);
  EXPECT_EQ(made->Items()->Item(1)->Subject(), "Sales Process");

  clsProcess second;
  second.CreateScribbetFolder();
  EXPECT_EQ(ProcessFolder()->Items()->Count(), 1);
  // Once the chain exists, the default folder is found.
  EXPECT_TRUE(second.GetDefaultFolder());

  // The sample that is found is opened to check its content: its notes and one event.
  const auto sample = second.ProcessMailGet();
  ASSERT_NE(sample, nullptr);
  second.BindProcessEmail(sample);
  ASSERT_TRUE(second.ProcessMailOpen());
  EXPECT_EQ(second.strPNotes, "Sales Process Notes");
  ASSERT_EQ(second.m_RsPROCESS->RecordCount(), 1);
  second.m_RsPROCESS->MoveFirst();
  EXPECT_EQ(second.m_RsPROCESS->Fields()("strSubject").Text(), "Event 1");
  EXPECT_EQ(Messages(), "");
}

// What the sample lookup answers, by what the process folder holds (in its order): the first
// mail named exactly "Sales Process", or a new sample when there is none.
struct SampleLookupCase {
  std::string name;
  std::vector<std::pair<outlook::OlObjectClass, std::string>> items;
  int answer;  // the index of the item found; -1 when a new sample is made
};

TEST_F(ProcessFolderCreationTest, TheSampleLookupAnswersOnlyAMailNamedSalesProcess) {
  // Only a mail item whose subject matches exactly counts. Posts and subjects in other letter case
  // lead to a new sample being made.
  const std::vector<SampleLookupCase> cases = {
      {"a mail of that name", {{outlook::olMail, "Sales Process"}}, 0},
      {"after a mail of another name",
       {{outlook::olMail, "Onboarding"}, {outlook::olMail, "Sales Process"}},
       1},
      {"a post of that name is passed over", {{outlook::olPost, "Sales Process"}}, -1},
      {"a post before the mail",
       {{outlook::olPost, "Sales Process"}, {outlook::olMail, "Sales Process"}},
       1},
      {"the name in other letters", {{outlook::olMail, "sales process"}}, -1},
  };
  // The chain is made by hand here, so the lookup finds it without CreateScribbetFolder.
  const auto processFolder = outlook.AddFolder(
      outlook.AddFolder(outlook.AddFolder(mailbox->RootFolder(), "Tessaly Settings"), "Scribbet"),
      "Process");
  for (const SampleLookupCase& test : cases) {
    SCOPED_TRACE(test.name);
    while (processFolder->Items()->Count() > 0) processFolder->Items()->Item(1)->Delete();
    // The folder is emptied at the top of each case, so items from earlier cases, including
    // samples the lookup made, do not count.
    std::vector<std::shared_ptr<outlook::Item>> made;
    for (const auto& [kind, subject] : test.items) {
      made.push_back(outlook.AddItem(processFolder, kind, subject));
    }

    clsProcess lookup;
    const auto found = lookup.ProcessMailGet();

    // Every case ends with a mail named Sales Process, either an existing one or a newly made one.
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Class(), outlook::olMail);
    EXPECT_EQ(found->Subject(), "Sales Process");
    // A non-negative answer must be that very item, with no item added. Otherwise the answer is a
    // new mail not among those made, and the count rises by one.
    if (test.answer >= 0) {
      EXPECT_EQ(found, made[static_cast<std::size_t>(test.answer)]);
      EXPECT_EQ(processFolder->Items()->Count(), static_cast<vb::Long>(made.size()));
    } else {
      EXPECT_EQ(std::find(made.begin(), made.end(), found), made.end());
      EXPECT_EQ(processFolder->Items()->Count(), static_cast<vb::Long>(made.size()) + 1);
    }
  }
  EXPECT_EQ(Messages(), "");
}

TEST_F(ProcessFolderCreationTest, TestProcessEmailMakesTheFolderAndSaysTheSampleExists) {
  clsProcess tester;
  // Afterwards the chain exists and a message says the sample process exists.
  tester.TestProcessEmail();
  EXPECT_NE(ProcessFolder(), nullptr);
  EXPECT_THAT(Messages(), HasSubstr("This process exists"));
}

TEST_F(ProcessFolderCreationTest, WithoutTheFolderTheSampleLookupQuotesTheFolderPath) {
  clsProcess lookup;
  // Without the chain, the lookup returns null and quotes the full expected path instead of making
  // the folder.
  EXPECT_EQ(lookup.ProcessMailGet(), nullptr);
  EXPECT_THAT(Messages(), HasSubstr("Unable to load list from the folder \\\\Mailbox - Jane "
                                    "Smith\\Tessaly Settings\\Scribbet\\Process as the folder "
                                    "could not be found!"));
}

// A failure while the folders are made is told as one sentence with its number.
TEST_F(ProcessFolderCreationTest, AFolderThatCannotBeMadeIsToldAsOneSentence) {
  // Folders.Add on the root is made to fail with error 440, so the first level cannot be created.
  mailbox->RootFolder()->Faults().Inject("Folders.Add", 440, "Cannot create the folder.");
  clsProcess creator;
  creator.CreateScribbetFolder();
  // The failure produces exactly one message with its number and text, and no chain is left to
  // find.
  EXPECT_EQ(Recorded("msgbox"),
            std::vector<std::string>{"[0] Scribbet: Error 440: Cannot create the folder."});
  EXPECT_EQ(ProcessFolder(), nullptr);
}

}  // namespace
