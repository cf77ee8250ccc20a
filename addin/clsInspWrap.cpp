#include "addin/clsInspWrap.h"

#include <utility>

#include "addin/basOutlInsp.h"

void clsInspWrap::SetInspector(std::shared_ptr<outlook::Inspector> inspector) {
  closeConnection_.Disconnect();
  inspector_ = std::move(inspector);
  if (!inspector_) return;
  std::weak_ptr<clsInspWrap> self = weak_from_this();
  closeConnection_ = inspector_->CloseEvent().Connect([self] {
    // Leaving the collection may drop the last reference: keep the wrapper alive meanwhile.
    if (const std::shared_ptr<clsInspWrap> wrapper = self.lock()) wrapper->Inspector_Close();
  });
}

void clsInspWrap::Inspector_Close() {
  const std::shared_ptr<clsInspWrap> self = shared_from_this();
  basOutlInsp::KillInsp(key_, self);
  closeConnection_.Disconnect();
  inspector_.reset();
  MailItem.reset();
  PostItem.reset();
  AppointmentItem.reset();
  TaskItem.reset();
}
