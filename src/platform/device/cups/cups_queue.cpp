/*
 * Keeps a connection, a copied destination and its description together, and frees them together.
 * Open fills them in that order and drops them all when a step fails, so a non-null info_ means
 * the other two are there. The flags outlast a failed Open, and QueueGoneFromServer reads them to
 * learn how far it got.
 */
#include "platform/device/cups/cups_queue.h"

#include <utility>

#include "platform/device/cups/cups_library.h"

namespace lw::device::cups {

CupsQueue::~CupsQueue() {
  Close();
}

// The source is left with null pointers, so its destructor does not free the same data again.
CupsQueue::CupsQueue(CupsQueue&& other) noexcept
    : connection_(std::move(other.connection_)),
      dest_(std::exchange(other.dest_, nullptr)),
      info_(std::exchange(other.info_, nullptr)),
      reached_server_(other.reached_server_),
      listed_(other.listed_) {}

CupsQueue& CupsQueue::operator=(CupsQueue&& other) noexcept {
  if (this != &other) {
    Close();
    connection_ = std::move(other.connection_);
    dest_ = std::exchange(other.dest_, nullptr);
    info_ = std::exchange(other.info_, nullptr);
    reached_server_ = other.reached_server_;
    listed_ = other.listed_;
  }
  return *this;
}

void CupsQueue::Close() {
  // The null checks also keep Cups() from being called for a queue never opened, when the library
  // may not be loaded.
  if (info_ != nullptr) Cups().cupsFreeDestInfo(info_);
  if (dest_ != nullptr) Cups().cupsFreeDests(1, dest_);
  info_ = nullptr;
  dest_ = nullptr;
  connection_ = CupsConnection();
}

int CupsQueue::Open(const std::string& name) {
  Close();
  reached_server_ = false;
  listed_ = false;
  connection_ = CupsConnection::Open();
  if (!connection_.is_open()) return 0;
  reached_server_ = true;

  // cupsGetNamedDest would go looking on the network for a name the server
  // does not know; the server's own list answers at once.
  cups_dest_t* dests = nullptr;
  int count = Cups().cupsGetDests2(connection_.get(), &dests);
  cups_dest_t* found = Cups().cupsGetDest(name.c_str(), nullptr, count, dests);
  listed_ = found != nullptr;
  // `found` points into the list freed on the next line, so the queue needs its own copy: an array
  // of one, which Close frees with a count of 1.
  if (found != nullptr) Cups().cupsCopyDest(found, 0, &dest_);
  Cups().cupsFreeDests(count, dests);
  if (dest_ == nullptr) {
    connection_ = CupsConnection();
    return 0;
  }
  info_ = Cups().cupsCopyDestInfo(connection_.get(), dest_);
  if (info_ == nullptr) {
    Close();
    return 0;
  }
  return 1;
}

// Needs an open queue, as dest_ is used unchecked. Numeric defaults come back as text, so a
// portrait default reads "3".
std::string CupsQueue::ChosenValue(const char* option) const {
  if (const char* value = Cups().cupsGetOption(option, dest_->num_options, dest_->options))
    return value;
  ipp_attribute_t* fallback = Cups().cupsFindDestDefault(http(), dest_, info_, option);
  if (fallback == nullptr) return {};
  if (Cups().ippGetValueTag(fallback) == IPP_TAG_ENUM ||
      Cups().ippGetValueTag(fallback) == IPP_TAG_INTEGER) {
    return std::to_string(Cups().ippGetInteger(fallback, 0));
  }
  const char* value = Cups().ippGetString(fallback, 0, nullptr);
  return value != nullptr ? value : "";
}

bool QueueGoneFromServer(const std::string& name) {
  CupsQueue queue;
  // Open must stay first in the condition, because it sets both flags.
  return !queue.Open(name) && queue.reached_server() && !queue.listed();
}

}  // namespace lw::device::cups
