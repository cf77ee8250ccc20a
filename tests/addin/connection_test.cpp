#include <memory>
#include <string>

#include "addin/Connect.h"
#include "addin_fixture.h"
#include "engine/quillset_state.h"
#include "engine/template_folders.h"
#include "platform/redemption/prog_ids.h"
#include "shell/settings_catalogue.h"
#include "windows/frmAddFolder.h"
#include "windows/frmPickFolder.h"

namespace {

class ConnectionTest : public addin_test::AddinTest {
 protected:
  // As Outlook finds the add-in before connecting it: nothing set yet.
  ConnectionTest() {
    shell::Data().gOutlookApp = nullptr;
    shell::SetAppTitle("Scribbet Quenlo");
  }

  void Connected() {
    office::CustomArguments custom;
    connect.OnConnection(outlook.App(), office::ext_cm_Startup, nullptr, custom);
  }
  void Disconnected() {
    office::CustomArguments custom;
    connect.OnDisconnection(office::ext_dm_HostShutdown, custom);
  }
  std::shared_ptr<outlook::memory::Folder> Inbox() const {
    return std::dynamic_pointer_cast<outlook::memory::Folder>(
        mailbox->DefaultFolder(outlook::olFolderInbox));
  }

  Connect connect;
};

TEST_F(ConnectionTest, WithAnExplorerSetsUpTheFolderAndTheRedemptionSession) {
  outlook.OpenExplorer(Inbox());

  Connected();

  EXPECT_EQ(shell::AppTitle(), "Scribbet");
  EXPECT_EQ(shell::Data().gOutlookApp, outlook.App());
  EXPECT_NE(Quillset::Data().gTemplateFolder, nullptr);
  EXPECT_EQ(settings::Get(settings::LastFolderName),
            "\\Mailbox - Jane Smith\\Corbell Settings\\Scribbet");
  EXPECT_NE(shell::Data().objRDOSession, nullptr);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(ConnectionTest, WithoutAnExplorerOnlyTakesTitleAndOutlook) {
  // Were the folder looked for, this would fail and show its message.
  outlook.Mailbox()->Faults().Inject("GetFolderFromID", 440);

  Connected();

  EXPECT_EQ(shell::AppTitle(), "Scribbet");
  EXPECT_EQ(shell::Data().gOutlookApp, outlook.App());
  EXPECT_EQ(Quillset::Data().gNameSpace, nullptr);
  EXPECT_EQ(Quillset::Data().gTemplateFolder, nullptr);
  EXPECT_EQ(settings::Get(settings::LastFolderName, "unset"), "unset");
  EXPECT_EQ(shell::Data().objRDOSession, nullptr);
  EXPECT_TRUE(Recorded("msgbox").empty());
}

TEST_F(ConnectionTest, ExplorersThatCannotBeCountedCountAsNone) {
  outlook.OpenExplorer(Inbox());
  outlook.App()->Faults().Inject("Explorers", 440);

  Connected();

  EXPECT_EQ(shell::Data().gOutlookApp, outlook.App());
  EXPECT_EQ(Quillset::Data().gTemplateFolder, nullptr);
  EXPECT_EQ(shell::Data().objRDOSession, nullptr);
}

TEST_F(ConnectionTest, FailingFolderCheckStillOpensTheRedemptionSession) {
  outlook.OpenExplorer(Inbox());
  mailbox->RootFolder()->Faults().Inject("Folders.Add", 440, "Cannot create the folder.");

  Connected();

  EXPECT_EQ(
      Recorded("msgbox"),
      std::vector<std::string>{"[0] Scribbet: 440Cannot create the folder.Folder already exists"});
  EXPECT_NE(shell::Data().objRDOSession, nullptr);
}

TEST_F(ConnectionTest, RedemptionSessionThatCannotBeMadeIsReportedByItsOwnMessage) {
  outlook.OpenExplorer(Inbox());
  redemption->InjectCreationFault(redemption::kRDOSession, 429, "Redemption is missing");

  Connected();

  EXPECT_NE(Quillset::Data().gTemplateFolder, nullptr);
  EXPECT_EQ(shell::Data().objRDOSession, nullptr);
  ASSERT_EQ(Recorded("msgbox").size(), 1u);
  EXPECT_NE(Recorded("msgbox")[0].find("Redemption is missing"), std::string::npos);
}

TEST_F(ConnectionTest, DisconnectionReleasesTheRedemptionSession) {
  outlook.OpenExplorer(Inbox());
  Connected();
  std::weak_ptr<redemption::RDOSession> session = shell::Data().objRDOSession;
  ASSERT_FALSE(session.expired());

  Disconnected();

  EXPECT_EQ(shell::Data().objRDOSession, nullptr);
  EXPECT_TRUE(session.expired());
}

TEST_F(ConnectionTest, DisconnectingDropsTheFolderPickerAndItsPrompt) {
  Connected();
  std::weak_ptr<frmPickFolder> picker = PickFolderWindow();
  std::weak_ptr<frmAddFolder> prompt = AddFolderWindow();

  Disconnected();

  EXPECT_TRUE(picker.expired());
  EXPECT_TRUE(prompt.expired());
}

}  // namespace
