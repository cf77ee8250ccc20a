// The sample mailbox the host starts on when it is given no mailbox file: Jane Smith's
// Exchange mailbox with a quote, an HTML mail about a meeting and an order confirmation with
// its attachment in the Inbox, her reply in Sent Items, a draft, and a post on the team's board. The text is as SaveMailbox
// writes it, so that a saved sample reads the same.
#include <string>

#include "host/mailbox/mailbox_file.h"

namespace host {

// Returns a reference to one function-local static string. It is built on the first call, whose
// initialization C++ makes safe across threads, and it lasts until the program ends, so every
// caller gets the same text and nothing is copied here. main passes it to LoadMailbox in place of
// opening the mailbox file, and only when that file does not exist yet. The text therefore has to
// stay in the shape the loader reads.
const std::string& SampleMailboxJson() {
  // The raw literal ends only at a closing parenthesis followed by json and a quote, so quotes and
  // backslashes inside are kept as written. Each \r\n in a body reaches the JSON reader as two
  // escape sequences, which JSON turns into a carriage return and a line feed. The string runs
  // from the opening brace to the newline after the closing one. No body may contain that closing
  // sequence, and no two entryIds in the text are alike: they are different endings of one shared
  // prefix.
  static const std::string sample = R"json({
  "formatVersion": 1,
  "outlookVersion": "14.0.0.4760",
  "currentUser": "Jane Smith",
  "addressBook": [
    {
      "name": "Jane Smith",
      "smtp": "jane.smith@example.com"
    },
    {
      "name": "Peter Morris",
      "smtp": "peter.morris@example.com"
    },
    {
      "name": "Ana Lima",
      "smtp": "ana.lima@example.org"
    },
    {
      "name": "John Carter",
      "x500": "/o=Example/ou=First Administrative Group/cn=Recipients/cn=jcarter",
      "proxyAddresses": [
        "SMTP:john.carter@example.com",
        "smtp:j.carter@example.com"
      ]
    }
  ],
  "stores": [
    {
      "kind": "exchange",
      "storeId": "0000000038A1BB1005E5101AA1BB08002B2A56C2000000000001",
      "root": {
        "name": "Mailbox - Jane Smith",
        "entryId": "00000000000000011A2B3C4D5E6F708192A3B4C500000001",
        "folders": [
          {
            "name": "Deleted Items",
            "entryId": "00000000000000011A2B3C4D5E6F708192A3B4C500000002",
            "role": "deleteditems"
          },
          {
            "name": "Inbox",
            "entryId": "00000000000000011A2B3C4D5E6F708192A3B4C500000003",
            "role": "inbox",
            "items": [
              {
                "entryId": "00000000000000011A2B3C4D5E6F708192A3B4C500000101",
                "sender": "Peter Morris",
                "recipients": [
                  {
                    "name": "Jane Smith",
                    "address": "jane.smith@example.com"
                  },
                  {
                    "name": "Ana Lima",
                    "type": "cc",
                    "address": "ana.lima@example.org"
                  }
                ],
                "subject": "Quote for 40 office chairs",
                "sent": true,
                "unread": true,
                "body": "Hello Jane,\r\n\r\nThank you for your enquiry. Our quote for 40 ErgoSeat 300 office chairs in black fabric is EUR 189.00 per chair, EUR 7,560.00 in total, delivery and assembly included.\r\n\r\nThe quote is valid until the end of next month, and delivery takes about three weeks from your order.\r\n\r\nAna, I have copied you in as you asked to see the figures for the budget.\r\n\r\nKind regards,\r\nPeter Morris\r\nSales, Morris Office Supplies",
                "properties": {
                  "0x0040001E": "Jane Smith"
                }
              },
              {
                "entryId": "00000000000000011A2B3C4D5E6F708192A3B4C500000102",
                "sender": "Ana Lima",
                "recipients": [
                  {
                    "name": "Jane Smith",
                    "address": "jane.smith@example.com"
                  }
                ],
                "subject": "Project meeting on Thursday",
                "sent": true,
                "categories": "Office move",
                "htmlBody": "<html><body><p>Hi Jane,</p><p>Could we move our project meeting to <b>Thursday at 10:00</b> in room 2.14? I would like to go through these points:</p><ul><li>Budget for the new office furniture</li><li>Supplier review</li><li>Time plan for the move</li></ul><p>Best wishes,<br>Ana</p></body></html>",
                "properties": {
                  "0x0040001E": "Jane Smith"
                }
              },
              {
                "entryId": "00000000000000011A2B3C4D5E6F708192A3B4C500000103",
                "sender": "John Carter",
                "recipients": [
                  {
                    "name": "Jane Smith",
                    "address": "jane.smith@example.com"
                  }
                ],
                "subject": "Order 4711 confirmation",
                "sent": true,
                "unread": true,
                "body": "Jane,\r\n\r\nPlease find attached the confirmation of order 4711. The chairs will be delivered to the main entrance in week 23; could you let reception know?\r\n\r\nRegards,\r\nJohn",
                "attachments": [
                  {
                    "fileName": "Order 4711.txt",
                    "content": "T1JERVIgQ09ORklSTUFUSU9OIDQ3MTENCg0KQ3VzdG9tZXI6IEphbmUgU21pdGgsIEV4YW1wbGUgTHRkLg0KSXRlbTogRXJnb1NlYXQgMzAwIG9mZmljZSBjaGFpciwgYmxhY2sgZmFicmljDQpRdWFudGl0eTogNDANClVuaXQgcHJpY2U6IEVVUiAxODkuMDANClRvdGFsOiBFVVIgNyw1NjAuMDAgKGRlbGl2ZXJ5IGFuZCBhc3NlbWJseSBpbmNsdWRlZCkNCkRlbGl2ZXJ5OiB3ZWVrIDIzLCBtYWluIGVudHJhbmNlDQo="
                  }
                ],
                "properties": {
                  "0x0040001E": "Jane Smith"
                }
              }
            ]
          },
          {
            "name": "Outbox",
            "entryId": "00000000000000011A2B3C4D5E6F708192A3B4C500000004",
            "role": "outbox"
          },
          {
            "name": "Sent Items",
            "entryId": "00000000000000011A2B3C4D5E6F708192A3B4C500000005",
            "role": "sentmail",
            "items": [
              {
                "entryId": "00000000000000011A2B3C4D5E6F708192A3B4C500000201",
                "sender": "Jane Smith",
                "recipients": [
                  {
                    "name": "Peter Morris",
                    "address": "peter.morris@example.com"
                  }
                ],
                "subject": "RE: Quote for 40 office chairs",
                "sent": true,
                "body": "Hello Peter,\r\n\r\nThank you for the quote. We would like to go ahead; John Carter will send you our order this week.\r\n\r\nBest regards,\r\nJane Smith"
              }
            ]
          },
          {
            "name": "Drafts",
            "entryId": "00000000000000011A2B3C4D5E6F708192A3B4C500000006",
            "role": "drafts",
            "items": [
              {
                "entryId": "00000000000000011A2B3C4D5E6F708192A3B4C500000301",
                "recipients": [
                  {
                    "name": "Ana Lima",
                    "address": "ana.lima@example.org"
                  }
                ],
                "subject": "Agenda for the supplier review",
                "bodyFormat": "html",
                "body": "Ana,\r\n\r\nHere is my draft agenda for the supplier review on the 14th:\r\n\r\n1. Delivery times this year\r\n2. Prices for next year\r\n3. The service contract for the chairs\r\n\r\nAnything to add?\r\n\r\nJane"
              }
            ]
          },
          {
            "name": "Junk E-mail",
            "entryId": "00000000000000011A2B3C4D5E6F708192A3B4C500000007",
            "role": "junk"
          },
          {
            "name": "Calendar",
            "entryId": "00000000000000011A2B3C4D5E6F708192A3B4C500000008",
            "role": "calendar"
          },
          {
            "name": "Contacts",
            "entryId": "00000000000000011A2B3C4D5E6F708192A3B4C500000009",
            "role": "contacts"
          },
          {
            "name": "Journal",
            "entryId": "00000000000000011A2B3C4D5E6F708192A3B4C50000000A",
            "role": "journal"
          },
          {
            "name": "Notes",
            "entryId": "00000000000000011A2B3C4D5E6F708192A3B4C50000000B",
            "role": "notes"
          },
          {
            "name": "Tasks",
            "entryId": "00000000000000011A2B3C4D5E6F708192A3B4C50000000C",
            "role": "tasks"
          },
          {
            "name": "Team Board",
            "entryId": "00000000000000011A2B3C4D5E6F708192A3B4C50000000D",
            "itemType": "post",
            "items": [
              {
                "entryId": "00000000000000011A2B3C4D5E6F708192A3B4C500000401",
                "sender": "Ana Lima",
                "subject": "Parking during the move",
                "body": "From Monday the car park behind the building is closed for the removal vans. Please park in the visitors' spaces at the front until the move is over.\r\n\r\nAna"
              }
            ]
          }
        ]
      }
    }
  ]
}
)json";
  // The text holds one exchange store whose root lists eleven folders with a role and then Team
  // Board, which has no role and an itemType of post. Three address-book entries carry an smtp
  // address, and the fourth carries an x500 address and proxyAddresses instead. Only the Drafts
  // item lacks a sender, and only Inbox and Sent Items items are marked sent. Two of the three
  // Inbox items are unread, and the middle one has htmlBody and categories instead of a plain
  // body. Each Inbox item's properties hold the currentUser value.
  return sample;
}

}  // namespace host
