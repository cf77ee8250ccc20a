/*
 * Holds the custom ribbon XML for each window kind as constant texts: new mail, read mail, post
 * compose and read, meeting request, appointment with and without process buttons, task, and the
 * main explorer window. Every control's behaviour comes from the callback names in its onAction,
 * getSupertip and getEnabled attributes, and the same callback is shared by every button that does
 * the same thing. The inspector documents label their group with the literal text {TITLE}, while
 * the explorer document gives its groups a fixed label. In labels, &amp; is the XML form of the
 * ampersand that marks the access key.
 */
#include "resources/ribbon_documents.h"

namespace resources::ribbon {

// For the new-mail tab TabNewMailMessage. The split button's large face button (id ending SB) and
// the first menu entry run the same click and supertip callbacks. They need different ids because
// ribbon XML requires every id in a document to be unique. The menu adds Save Template and Create
// Template. An Insert m-Field menu offers Full Name, First Name and Date, each with its own click
// callback and no supertip. The Help button here has the id cmdHelp1, while other documents use
// cmdHelp. All of these share the Ribbon_OnLoad load callback.
const std::string_view kMailCompose = R"xml(<customUI xmlns="http://schemas.microsoft.com/office/2006/01/customui" onLoad="Ribbon_OnLoad">
  <ribbon>
    <tabs>
      <tab idMso="TabNewMailMessage">
        <group id="Scribbet" label="{TITLE}">
          <splitButton id="SBtnScribbet" size="large">
            <button id="cmdScribbetSB" label="Scri&amp;bbet" imageMso="MoveToFolder" onAction="cmdScribbet_Click" getSupertip="cmdScribbet_GetSupertip"/>
            <menu id="SMnuScribbet">
              <button id="cmdScribbet" label="Scri&amp;bbet" imageMso="MoveToFolder" onAction="cmdScribbet_Click" getSupertip="cmdScribbet_GetSupertip"/>
              <button id="cmdSaveText" label="Save Te&amp;mplate" imageMso="SendDefault" onAction="cmdSaveText_Click" getSupertip="cmdSaveText_GetSupertip"/>
              <button id="cmdSaveSelText" label="Create &amp;Template" imageMso="SendDefault" onAction="cmdSaveSelText_Click" getSupertip="cmdSaveSelText_GetSupertip"/>
            </menu>
          </splitButton>
          <separator id="s1"/>
          <menu id="InsertMField" label="Insert m-Fiel&amp;d" itemSize="normal">
            <button id="FullName" label="Full Name" onAction="FullName_Click"/>
            <button id="FirstName" label="First Name" onAction="FirstName_Click"/>
            <button id="Date" label="Date" onAction="Date_Click"/>
          </menu>
          <button id="cmdHelp1" label="&amp;Help" imageMso="Help" onAction="cmdHelp_Click" getSupertip="cmdHelp_GetSupertip"/>
        </group>
      </tab>
    </tabs>
  </ribbon>
</customUI>
)xml";

// For the read-message tab TabReadMessage. The split button's face is Save Template
// (cmdSaveTextSB) rather than the main command, and its menu repeats Save Template and adds Create
// Template. A Respond menu offers Reply, Reply To All and Forward using a template, each with its
// own click and supertip callbacks and a built-in reply, reply-all or forward image. The Help
// button, cmdHelp, sits outside the split button, after the separator.
const std::string_view kMailRead = R"xml(<customUI xmlns="http://schemas.microsoft.com/office/2006/01/customui" onLoad="Ribbon_OnLoad">
  <ribbon>
    <tabs>
      <tab idMso="TabReadMessage">
        <group id="Scribbet" label="{TITLE}">
          <splitButton id="SBtnScribbet" size="large">
            <button id="cmdSaveTextSB" label="Save Te&amp;mplate" imageMso="SendDefault" onAction="cmdSaveText_Click" getSupertip="cmdSaveText_GetSupertip"/>
            <menu id="SMnuScribbet">
              <button id="cmdSaveText" label="Save Te&amp;mplate" imageMso="SendDefault" onAction="cmdSaveText_Click" getSupertip="cmdSaveText_GetSupertip"/>
              <button id="cmdSaveSelText" label="Create &amp;Template" imageMso="SendDefault" onAction="cmdSaveSelText_Click" getSupertip="cmdSaveSelText_GetSupertip"/>
            </menu>
          </splitButton>
          <separator id="s1"/>
          <menu id="SMnuRespond" label="Respond">
            <button id="cmdReplyUsingTempl" label="&amp;Reply using Template" imageMso="Reply" onAction="cmdReplyUsingTempl_Click" getSupertip="cmdReplyUsingTempl_GetSupertip"/>
            <button id="cmdReplyToAllUsingTempl" label="Reply To A&amp;ll using Template" imageMso="ReplyAll" onAction="cmdReplyToAllUsingTempl_Click" getSupertip="cmdReplyToAllUsingTempl_GetSupertip"/>
            <button id="cmdForwardUsingTempl" label="For&amp;ward using Template" imageMso="Forward" onAction="cmdForwardUsingTempl_Click" getSupertip="cmdForwardUsingTempl_GetSupertip"/>
          </menu>
          <button id="cmdHelp" label="&amp;Help" imageMso="Help" onAction="cmdHelp_Click" getSupertip="cmdHelp_GetSupertip"/>
        </group>
      </tab>
    </tabs>
  </ribbon>
</customUI>
)xml";

// For composing a post, on the same TabNewMailMessage tab as new mail. The split button keeps the
// main command as its face. Its menu holds the main command again, Create Template and Help.
// Unlike the mail compose document, it has no Save Template, no field menu and no separate Help
// button. Help is reached only from inside the menu.
const std::string_view kPostCompose = R"xml(<customUI xmlns="http://schemas.microsoft.com/office/2006/01/customui" onLoad="Ribbon_OnLoad">
  <ribbon>
    <tabs>
      <tab idMso="TabNewMailMessage">
        <group id="Scribbet" label="{TITLE}">
          <splitButton id="SBtnScribbet" size="large">
            <button id="cmdScribbetSB" label="Scri&amp;bbet" imageMso="MoveToFolder" onAction="cmdScribbet_Click" getSupertip="cmdScribbet_GetSupertip"/>
            <menu id="SMnuScribbet">
              <button id="cmdScribbet" label="Scri&amp;bbet" imageMso="MoveToFolder" onAction="cmdScribbet_Click" getSupertip="cmdScribbet_GetSupertip"/>
              <button id="cmdSaveSelText" label="Create &amp;Template" imageMso="SendDefault" onAction="cmdSaveSelText_Click" getSupertip="cmdSaveSelText_GetSupertip"/>
              <button id="cmdHelp" label="&amp;Help" imageMso="Help" onAction="cmdHelp_Click" getSupertip="cmdHelp_GetSupertip"/>
            </menu>
          </splitButton>
        </group>
      </tab>
    </tabs>
  </ribbon>
</customUI>
)xml";

// For reading a post on TabReadMessage. The face of the split button is Create Template (id ending
// SB), and its menu repeats Create Template and adds Help. This is the only inspector document
// whose menu offers neither the main command nor any reply entries.
const std::string_view kPostRead = R"xml(<customUI xmlns="http://schemas.microsoft.com/office/2006/01/customui" onLoad="Ribbon_OnLoad">
  <ribbon>
    <tabs>
      <tab idMso="TabReadMessage">
        <group id="Scribbet" label="{TITLE}">
          <splitButton id="SBtnScribbet" size="large">
            <button id="cmdSaveSelTextSB" label="Create &amp;Template" imageMso="SendDefault" onAction="cmdSaveSelText_Click" getSupertip="cmdSaveSelText_GetSupertip"/>
            <menu id="SMnuScribbet">
              <button id="cmdSaveSelText" label="Create &amp;Template" imageMso="SendDefault" onAction="cmdSaveSelText_Click" getSupertip="cmdSaveSelText_GetSupertip"/>
              <button id="cmdHelp" label="&amp;Help" imageMso="Help" onAction="cmdHelp_Click" getSupertip="cmdHelp_GetSupertip"/>
            </menu>
          </splitButton>
        </group>
      </tab>
    </tabs>
  </ribbon>
</customUI>
)xml";

// For sending a meeting request, again on TabNewMailMessage. The split button offers only the main
// command, both as its face and in the menu, plus Help. No template or reply entries are defined
// here.
const std::string_view kMeetingRequestSend = R"xml(<customUI xmlns="http://schemas.microsoft.com/office/2006/01/customui" onLoad="Ribbon_OnLoad">
  <ribbon>
    <tabs>
      <tab idMso="TabNewMailMessage">
        <group id="Scribbet" label="{TITLE}">
          <splitButton id="SBtnScribbet" size="large">
            <button id="cmdScribbetSB" label="Scri&amp;bbet" imageMso="MoveToFolder" onAction="cmdScribbet_Click" getSupertip="cmdScribbet_GetSupertip"/>
            <menu id="SMnuScribbet">
              <button id="cmdScribbet" label="Scri&amp;bbet" imageMso="MoveToFolder" onAction="cmdScribbet_Click" getSupertip="cmdScribbet_GetSupertip"/>
              <button id="cmdHelp" label="&amp;Help" imageMso="Help" onAction="cmdHelp_Click" getSupertip="cmdHelp_GetSupertip"/>
            </menu>
          </splitButton>
        </group>
      </tab>
    </tabs>
  </ribbon>
</customUI>
)xml";

// For an appointment with no process buttons, on TabAppointment. It holds the same split button as
// the meeting request document: the main command and Help. kAppointmentWithProcess is this
// document plus the three process buttons after a separator.
const std::string_view kAppointment = R"xml(<customUI xmlns="http://schemas.microsoft.com/office/2006/01/customui" onLoad="Ribbon_OnLoad">
  <ribbon>
    <tabs>
      <tab idMso="TabAppointment">
        <group id="Scribbet" label="{TITLE}">
          <splitButton id="SBtnScribbet" size="large">
            <button id="cmdScribbetSB" label="Scri&amp;bbet" imageMso="MoveToFolder" onAction="cmdScribbet_Click" getSupertip="cmdScribbet_GetSupertip"/>
            <menu id="SMnuScribbet">
              <button id="cmdScribbet" label="Scri&amp;bbet" imageMso="MoveToFolder" onAction="cmdScribbet_Click" getSupertip="cmdScribbet_GetSupertip"/>
              <button id="cmdHelp" label="&amp;Help" imageMso="Help" onAction="cmdHelp_Click" getSupertip="cmdHelp_GetSupertip"/>
            </menu>
          </splitButton>
        </group>
      </tab>
    </tabs>
  </ribbon>
</customUI>
)xml";

// For an appointment on TabAppointment with the process buttons. Create Email, Reschedule and
// Related Items each have a getEnabled callback, so the add-in decides at run time whether each
// button can be pressed. The split button above them matches kAppointment.
const std::string_view kAppointmentWithProcess = R"xml(<customUI xmlns="http://schemas.microsoft.com/office/2006/01/customui" onLoad="Ribbon_OnLoad">
  <ribbon>
    <tabs>
      <tab idMso="TabAppointment">
        <group id="Scribbet" label="{TITLE}">
          <splitButton id="SBtnScribbet" size="large">
            <button id="cmdScribbetSB" label="Scri&amp;bbet" imageMso="MoveToFolder" onAction="cmdScribbet_Click" getSupertip="cmdScribbet_GetSupertip"/>
            <menu id="SMnuScribbet">
              <button id="cmdScribbet" label="Scri&amp;bbet" imageMso="MoveToFolder" onAction="cmdScribbet_Click" getSupertip="cmdScribbet_GetSupertip"/>
              <button id="cmdHelp" label="&amp;Help" imageMso="Help" onAction="cmdHelp_Click" getSupertip="cmdHelp_GetSupertip"/>
            </menu>
          </splitButton>
          <separator id="s1"/>
          <button id="cmdCreateEmail" label="Create Email" imageMso="NewMailMessage" onAction="cmdCreateEmail_Click" getSupertip="cmdCreateEmail_GetSupertip" getEnabled="cmdCreateEmail_GetEnabled"/>
          <button id="cmdReschedule" label="Reschedule" imageMso="ShowSchedulingPage" onAction="cmdReschedule_Click" getSupertip="cmdReschedule_GetSupertip" getEnabled="cmdReschedule_GetEnabled"/>
          <button id="cmdRelatedItems" label="Related Items" imageMso="FindRelatedMenu" onAction="cmdRelatedItems_Click" getSupertip="cmdRelatedItems_GetSupertip" getEnabled="cmdRelatedItems_GetEnabled"/>
        </group>
      </tab>
    </tabs>
  </ribbon>
</customUI>
)xml";

// For a task on TabTask. The split button holds the main command and Help, in the same layout as
// the appointment document.
const std::string_view kTask = R"xml(<customUI xmlns="http://schemas.microsoft.com/office/2006/01/customui" onLoad="Ribbon_OnLoad">
  <ribbon>
    <tabs>
      <tab idMso="TabTask">
        <group id="Scribbet" label="{TITLE}">
          <splitButton id="SBtnScribbet" size="large">
            <button id="cmdScribbetSB" label="Scri&amp;bbet" imageMso="MoveToFolder" onAction="cmdScribbet_Click" getSupertip="cmdScribbet_GetSupertip"/>
            <menu id="SMnuScribbet">
              <button id="cmdScribbet" label="Scri&amp;bbet" imageMso="MoveToFolder" onAction="cmdScribbet_Click" getSupertip="cmdScribbet_GetSupertip"/>
              <button id="cmdHelp" label="&amp;Help" imageMso="Help" onAction="cmdHelp_Click" getSupertip="cmdHelp_GetSupertip"/>
            </menu>
          </splitButton>
        </group>
      </tab>
    </tabs>
  </ribbon>
</customUI>
)xml";

// For the main explorer window. It uses the 2009/07 custom UI namespace and its own load callback,
// ERibbon_OnLoad, instead of the 2006/01 namespace and Ribbon_OnLoad of the inspector documents.
// The same split button is repeated on seven built-in tabs: mail, calendar table view, calendar,
// tasks, contacts, notes and journals. Each copy suffixes its ids and numbers its separators (s11,
// s21 and so on) so that ids stay unique across the document. Every copy points at the same cbbE
// click callbacks, and the large face button runs the same callback as the Templates entry.
const std::string_view kExplorer = R"xml(<customUI xmlns="http://schemas.microsoft.com/office/2009/07/customui" onLoad="ERibbon_OnLoad">
  <ribbon>
    <tabs>
      <tab idMso="TabMail">
        <group id="Scribbet" label="Scribbet">
          <splitButton id="SBtnScribbetE" size="large">
            <button id="cmdScribbetE_Mail" label="Scri&amp;bbet" imageMso="MoveToFolder" onAction="cbbETemplates_Click" getSupertip="cmdScribbet_GetSupertip"/>
            <menu id="cbbEZB" label="Scri&amp;bbet" itemSize="normal">
              <button id="cbbETemplates" label="&amp;Templates" onAction="cbbETemplates_Click"/>
              <button id="cbbECreateTempl" label="Create &amp;Template" onAction="cbbECreateTempl_Click"/>
              <menuSeparator id="s1"/>
              <button id="cbbENewMailUsingTempl" label="&amp;New Email using Template" onAction="cbbENewMailUsingTempl_Click"/>
              <button id="cbbEReplyUsingTempl" label="&amp;Reply using Template" onAction="cbbEReplyUsingTempl_Click"/>
              <button id="cbbEReplyALLUsingTempl" label="Reply To A&amp;ll using Template" onAction="cbbEReplyALLUsingTempl_Click"/>
              <button id="cbbEForwardUsingTempl" label="For&amp;ward using Template" onAction="cbbEForwardUsingTempl_Click"/>
              <menuSeparator id="s2"/>
              <button id="cbbESettings" label="&amp;Settings" onAction="cbbESettings_Click"/>
              <menuSeparator id="s4"/>
              <button id="cbbESupport" label="Support" onAction="cbbESupport_Click"/>
              <button id="cbbEHelp" label="&amp;Help" onAction="cbbEHelp_Click"/>
              <button id="cbbETutorial" label="Tutorial" onAction="cbbETutorial_Click"/>
              <menuSeparator id="s5"/>
              <button id="cbbEAbout_Scribbet" label="&amp;About" onAction="cbbEAbout_Click"/>
            </menu>
          </splitButton>
        </group>
      </tab>
      <tab idMso="TabCalendarTableView">
        <group id="Scribbet_calendar" label="Scribbet">
          <splitButton id="SBtnScribbetE_Calendar" size="large">
            <button id="cmdScribbetE_Calendar" label="Scri&amp;bbet" imageMso="MoveToFolder" onAction="cbbETemplates_Click" getSupertip="cmdScribbet_GetSupertip"/>
            <menu id="cbbEZB_calendar" label="Scri&amp;bbet" itemSize="normal">
              <button id="cbbETemplates_calendar" label="&amp;Templates" onAction="cbbETemplates_Click"/>
              <button id="cbbECreateTempl_calendar" label="Create &amp;Template" onAction="cbbECreateTempl_Click"/>
              <menuSeparator id="s11"/>
              <button id="cbbENewMailUsingTempl_calendar" label="&amp;New Email using Template" onAction="cbbENewMailUsingTempl_Click"/>
              <button id="cbbEReplyUsingTempl_calendar" label="&amp;Reply using Template" onAction="cbbEReplyUsingTempl_Click"/>
              <button id="cbbEReplyALLUsingTempl_calendar" label="Reply To A&amp;ll using Template" onAction="cbbEReplyALLUsingTempl_Click"/>
              <button id="cbbEForwardUsingTempl_calendar" label="For&amp;ward using Template" onAction="cbbEForwardUsingTempl_Click"/>
              <menuSeparator id="s21"/>
              <button id="cbbESettings_calendar" label="&amp;Settings" onAction="cbbESettings_Click"/>
              <menuSeparator id="s41"/>
              <button id="cbbESupport_calendar" label="Support" onAction="cbbESupport_Click"/>
              <button id="cbbEHelp_calendar" label="&amp;Help" onAction="cbbEHelp_Click"/>
              <button id="cbbETutorial_calendar" label="Tutorial" onAction="cbbETutorial_Click"/>
              <menuSeparator id="s51"/>
              <button id="cbbEAbout_Scribbet_calendar" label="&amp;About" onAction="cbbEAbout_Click"/>
            </menu>
          </splitButton>
        </group>
      </tab>
      <tab idMso="TabCalendar">
        <group id="Scribbet_calendar2" label="Scribbet">
          <splitButton id="SBtnScribbetECalendar2" size="large">
            <button id="cmdScribbetE_Calendar2" label="Scri&amp;bbet" imageMso="MoveToFolder" onAction="cbbETemplates_Click" getSupertip="cmdScribbet_GetSupertip"/>
            <menu id="cbbEZB_calendar2" label="Scri&amp;bbet" itemSize="normal">
              <button id="cbbETemplates_calendar2" label="&amp;Templates" onAction="cbbETemplates_Click"/>
              <button id="cbbECreateTempl_calendar2" label="Create &amp;Template" onAction="cbbECreateTempl_Click"/>
              <menuSeparator id="s12"/>
              <button id="cbbENewMailUsingTempl_calendar2" label="&amp;New Email using Template" onAction="cbbENewMailUsingTempl_Click"/>
              <button id="cbbEReplyUsingTempl_calendar2" label="&amp;Reply using Template" onAction="cbbEReplyUsingTempl_Click"/>
              <button id="cbbEReplyALLUsingTempl_calendar2" label="Reply To A&amp;ll using Template" onAction="cbbEReplyALLUsingTempl_Click"/>
              <button id="cbbEForwardUsingTempl_calendar2" label="For&amp;ward using Template" onAction="cbbEForwardUsingTempl_Click"/>
              <menuSeparator id="s22"/>
              <button id="cbbESettings_calendar2" label="&amp;Settings" onAction="cbbESettings_Click"/>
              <menuSeparator id="s42"/>
              <button id="cbbESupport_calendar2" label="Support" onAction="cbbESupport_Click"/>
              <button id="cbbEHelp_calendar2" label="&amp;Help" onAction="cbbEHelp_Click"/>
              <button id="cbbETutorial_calendar2" label="Tutorial" onAction="cbbETutorial_Click"/>
              <menuSeparator id="s52"/>
              <button id="cbbEAbout_Scribbet_calendar2" label="&amp;About" onAction="cbbEAbout_Click"/>
            </menu>
          </splitButton>
        </group>
      </tab>
      <tab idMso="TabTasks">
        <group id="Scribbet_Task" label="Scribbet">
          <splitButton id="SBtnScribbetETask" size="large">
            <button id="cmdScribbetE_Task" label="Scri&amp;bbet" imageMso="MoveToFolder" onAction="cbbETemplates_Click" getSupertip="cmdScribbet_GetSupertip"/>
            <menu id="cbbEZB_Task" label="Scri&amp;bbet" itemSize="normal">
              <button id="cbbETemplates_Task" label="&amp;Templates" onAction="cbbETemplates_Click"/>
              <button id="cbbECreateTempl_Task" label="Create &amp;Template" onAction="cbbECreateTempl_Click"/>
              <menuSeparator id="s13"/>
              <button id="cbbENewMailUsingTempl_Task" label="&amp;New Email using Template" onAction="cbbENewMailUsingTempl_Click"/>
              <button id="cbbEReplyUsingTempl_Task" label="&amp;Reply using Template" onAction="cbbEReplyUsingTempl_Click"/>
              <button id="cbbEReplyALLUsingTempl_Task" label="Reply To A&amp;ll using Template" onAction="cbbEReplyALLUsingTempl_Click"/>
              <button id="cbbEForwardUsingTempl_Task" label="For&amp;ward using Template" onAction="cbbEForwardUsingTempl_Click"/>
              <menuSeparator id="s23"/>
              <button id="cbbESettings_Task" label="&amp;Settings" onAction="cbbESettings_Click"/>
              <menuSeparator id="s43"/>
              <button id="cbbESupport_Task" label="Support" onAction="cbbESupport_Click"/>
              <button id="cbbEHelp_Task" label="&amp;Help" onAction="cbbEHelp_Click"/>
              <button id="cbbETutorial_Task" label="Tutorial" onAction="cbbETutorial_Click"/>
              <menuSeparator id="s53"/>
              <button id="cbbEAbout_Scribbet_Task" label="&amp;About" onAction="cbbEAbout_Click"/>
            </menu>
          </splitButton>
        </group>
      </tab>
      <tab idMso="TabContacts">
        <group id="Scribbet_Contact" label="Scribbet">
          <splitButton id="SBtnScribbetEContacts" size="large">
            <button id="cmdScribbetE_Contacts" label="Scri&amp;bbet" imageMso="MoveToFolder" onAction="cbbETemplates_Click" getSupertip="cmdScribbet_GetSupertip"/>
            <menu id="cbbEZB_Contact" label="Scri&amp;bbet" itemSize="normal">
              <button id="cbbETemplates_Contact" label="&amp;Templates" onAction="cbbETemplates_Click"/>
              <button id="cbbECreateTempl_Contact" label="Create &amp;Template" onAction="cbbECreateTempl_Click"/>
              <menuSeparator id="s14"/>
              <button id="cbbENewMailUsingTempl_Contact" label="&amp;New Email using Template" onAction="cbbENewMailUsingTempl_Click"/>
              <button id="cbbEReplyUsingTempl_Contact" label="&amp;Reply using Template" onAction="cbbEReplyUsingTempl_Click"/>
              <button id="cbbEReplyALLUsingTempl_Contact" label="Reply To A&amp;ll using Template" onAction="cbbEReplyALLUsingTempl_Click"/>
              <button id="cbbEForwardUsingTempl_Contact" label="For&amp;ward using Template" onAction="cbbEForwardUsingTempl_Click"/>
              <menuSeparator id="s24"/>
              <button id="cbbESettings_Contact" label="&amp;Settings" onAction="cbbESettings_Click"/>
              <menuSeparator id="s44"/>
              <button id="cbbESupport_Contact" label="Support" onAction="cbbESupport_Click"/>
              <button id="cbbEHelp_Contact" label="&amp;Help" onAction="cbbEHelp_Click"/>
              <button id="cbbETutorial_Contact" label="Tutorial" onAction="cbbETutorial_Click"/>
              <menuSeparator id="s54"/>
              <button id="cbbEAbout_Scribbet_Contact" label="&amp;About" onAction="cbbEAbout_Click"/>
            </menu>
          </splitButton>
        </group>
      </tab>
      <tab idMso="TabNotes">
        <group id="Scribbet_Notes" label="Scribbet">
          <splitButton id="SBtnScribbetENotes" size="large">
            <button id="cmdScribbetE_Notes" label="Scri&amp;bbet" imageMso="MoveToFolder" onAction="cbbETemplates_Click" getSupertip="cmdScribbet_GetSupertip"/>
            <menu id="cbbEZB_Notes" label="Scri&amp;bbet" itemSize="normal">
              <button id="cbbETemplates_Notes" label="&amp;Templates" onAction="cbbETemplates_Click"/>
              <button id="cbbECreateTempl_Notes" label="Create &amp;Template" onAction="cbbECreateTempl_Click"/>
              <menuSeparator id="s15"/>
              <button id="cbbENewMailUsingTempl_Notes" label="&amp;New Email using Template" onAction="cbbENewMailUsingTempl_Click"/>
              <button id="cbbEReplyUsingTempl_Notes" label="&amp;Reply using Template" onAction="cbbEReplyUsingTempl_Click"/>
              <button id="cbbEReplyALLUsingTempl_Notes" label="Reply To A&amp;ll using Template" onAction="cbbEReplyALLUsingTempl_Click"/>
              <button id="cbbEForwardUsingTempl_Notes" label="For&amp;ward using Template" onAction="cbbEForwardUsingTempl_Click"/>
              <menuSeparator id="s25"/>
              <button id="cbbESettings_Notes" label="&amp;Settings" onAction="cbbESettings_Click"/>
              <menuSeparator id="s45"/>
              <button id="cbbESupport_Notes" label="Support" onAction="cbbESupport_Click"/>
              <button id="cbbEHelp_Notes" label="&amp;Help" onAction="cbbEHelp_Click"/>
              <button id="cbbETutorial_Notes" label="Tutorial" onAction="cbbETutorial_Click"/>
              <menuSeparator id="s55"/>
              <button id="cbbEAbout_Scribbet_Notes" label="&amp;About" onAction="cbbEAbout_Click"/>
            </menu>
          </splitButton>
        </group>
      </tab>
      <tab idMso="TabJournals">
        <group id="Scribbet_Journals" label="Scribbet">
          <splitButton id="SBtnScribbetEJournals" size="large">
            <button id="cmdScribbetE_Journals" label="Scri&amp;bbet" imageMso="MoveToFolder" onAction="cbbETemplates_Click" getSupertip="cmdScribbet_GetSupertip"/>
            <menu id="cbbEZB_Journals" label="Scri&amp;bbet" itemSize="normal">
              <button id="cbbETemplates_Journals" label="&amp;Templates" onAction="cbbETemplates_Click"/>
              <button id="cbbECreateTempl_Journals" label="Create &amp;Template" onAction="cbbECreateTempl_Click"/>
              <menuSeparator id="s16"/>
              <button id="cbbENewMailUsingTempl_Journals" label="&amp;New Email using Template" onAction="cbbENewMailUsingTempl_Click"/>
              <button id="cbbEReplyUsingTempl_Journals" label="&amp;Reply using Template" onAction="cbbEReplyUsingTempl_Click"/>
              <button id="cbbEReplyALLUsingTempl_Journals" label="Reply To A&amp;ll using Template" onAction="cbbEReplyALLUsingTempl_Click"/>
              <button id="cbbEForwardUsingTempl_Journals" label="For&amp;ward using Template" onAction="cbbEForwardUsingTempl_Click"/>
              <menuSeparator id="s26"/>
              <button id="cbbESettings_Journals" label="&amp;Settings" onAction="cbbESettings_Click"/>
              <menuSeparator id="s46"/>
              <button id="cbbESupport_Journals" label="Support" onAction="cbbESupport_Click"/>
              <button id="cbbEHelp_Journals" label="&amp;Help" onAction="cbbEHelp_Click"/>
              <button id="cbbETutorial_Journals" label="Tutorial" onAction="cbbETutorial_Click"/>
              <menuSeparator id="s56"/>
              <button id="cbbEAbout_Scribbet_Journals" label="&amp;About" onAction="cbbEAbout_Click"/>
            </menu>
          </splitButton>
        </group>
      </tab>
    </tabs>
  </ribbon>
</customUI>
)xml";

}  // namespace resources::ribbon
