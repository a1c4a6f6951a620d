/*
 * Passes the check's outcome from its thread to the polling owner through done_.
 */
#include "ContentCopyCheck.h"

#include "DataService.h"

ContentCopyCheck::ContentCopyCheck(QString path)
    : path_(std::move(path)), thread_([this] {
          problem_ = DataService::CheckContentCopy(path_, stop_);
          // Set last, since Problem() reads problem_ without a lock once this is true.
          done_ = true;
      })
{
}

ContentCopyCheck::~ContentCopyCheck()
{
    stop_ = true;
    thread_.join();
}
