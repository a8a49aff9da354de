// One CUPS queue, looked up on its own connection, with what the server
// tells of it (cupsCopyDestInfo): what media, sides and orientations it
// takes, its defaults and its margins. The user's lpoptions are part of
// the destination's options.
#pragma once

#include <cups/cups.h>

#include <string>

#include "platform/device/cups/cups_connection.h"

namespace lw::device::cups {

class CupsQueue {
 public:
  CupsQueue() = default;
  ~CupsQueue();
  CupsQueue(CupsQueue&& other) noexcept;
  CupsQueue& operator=(CupsQueue&& other) noexcept;
  CupsQueue(const CupsQueue&) = delete;
  CupsQueue& operator=(const CupsQueue&) = delete;

  // Connects and looks up the queue `name`; 0 when there is no server or
  // no such queue, or the server does not describe it.
  int Open(const std::string& name);

  bool is_open() const { return info_ != nullptr; }
  // After Open: whether the server answered (the queue may still be missing).
  bool reached_server() const { return reached_server_; }
  // After Open: whether the server listed the queue (it may still have
  // failed to describe it).
  bool listed() const { return listed_; }
  CupsConnection& connection() { return connection_; }
  http_t* http() const { return connection_.get(); }
  cups_dest_t* dest() const { return dest_; }
  cups_dinfo_t* info() const { return info_; }

  // The user's value of `option` (lpoptions), else the queue's default;
  // empty when neither is given.
  std::string ChosenValue(const char* option) const;

 private:
  void Close();

  CupsConnection connection_;
  cups_dest_t* dest_ = nullptr;
  cups_dinfo_t* info_ = nullptr;
  bool reached_server_ = false;
  bool listed_ = false;
};

// Whether the print server answers and lists no queue `name`: the queue was
// removed. A server that cannot be reached says nothing of its queues.
bool QueueGoneFromServer(const std::string& name);

}  // namespace lw::device::cups
