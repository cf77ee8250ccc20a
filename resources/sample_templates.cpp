/*
 * The three sample templates live here as one constant array of subject and body views over string
 * literals, so the text stays valid for the whole run. The order of entries is the order the
 * header promises.
 */
#include "resources/sample_templates.h"

namespace resources {

// Each entry is {subject, body}. Bodies break lines with "\r\n", so the empty line between
// paragraphs is "\r\n\r\n". The bracketed words such as [FirstName], [Date] and [Cost] are plain
// text, and nothing in this file fills them in.
const std::array<SampleTemplate, 3> kSampleTemplates = {{
    {"Follow Up to Phone Call (Sample)",
     "Dear [FirstName]\r\n\r\n"
     "I am writing with regard to our phone conversation on [Date].\r\n\r\n"
     "Should you require further information with regard to any of the ideas discussed, please "
     "contact me at your convenience.\r\n\r\n"
     "[Enter your company name and details in TEMPLATE]"},
    {"Quote (Sample)",
     "Dear [FirstName]\r\n\r\n"
     "Project: [Enter Project Name Here]\r\n\r\n"
     "Thank you for this opportunity to be of service to your organization. Further to our "
     "meeting, please find following our quotation for the above project.\r\n\r\n"
     "The full cost of the project shall be [Cost]. The estimated time frame to complete the "
     "project is [Timeframe].\r\n\r\n"
     "Further details of the project are as follows.\r\n\r\n"
     "[Enter Details Here]\r\n\r\n"
     "We look forward to working with you in the near future.\r\n\r\n"
     "[Enter your company name and details in TEMPLATE]"},
    {"Request for Quote (Sample)",
     "Dear [FirstName]\r\n\r\n"
     "Could you please supply a quotation for the following items.\r\n\r\n"
     "[List items here]\r\n\r\n"
     "Your urgent attention to the above will be greatly appreciated.\r\n\r\n"
     "Yours faithfully\r\n\r\n"
     "[Enter your company name and details in TEMPLATE]"},
}};

}  // namespace resources
