/*
 * Keeps drivers as owned entries in a list and opens device contexts through them. CreateDC and
 * CreateIC share one path: look the driver up by name, then call its create function, differing
 * only in the info_only flag. Register hands back the driver it displaced, which lets ScopedDriver
 * put it back when its scope ends.
 */
#include "platform/device/driver_registry.h"

#include <algorithm>

#include "platform/ascii_case.h"

namespace lw::device {
namespace {

// Whether a registered driver has that name, compared case-insensitively.
auto Named(std::string_view name) {
  // The predicate holds only a view, so the string behind `name` must outlive it.
  return [name](const std::unique_ptr<Driver>& d) { return AsciiEqualIgnoringCase(d->name, name); };
}

std::unique_ptr<DeviceContext> Create(const DriverRegistry& drivers, const std::string& driver,
                                      const std::string& device, const std::string& port,
                                      bool info_only, const JobOptions& job) {
  int error_code = 0;
  const Driver* entry = drivers.Load(driver, error_code);
  // An unknown name and a driver without a create function both end in null; the error code from
  // Load goes no further.
  if (!entry || !entry->create) return nullptr;
  return entry->create(device, port, info_only, job);
}

}  // namespace

std::unique_ptr<Driver> DriverRegistry::Register(Driver driver) {
  auto it = std::find_if(drivers_.begin(), drivers_.end(), Named(driver.name));
  auto fresh = std::make_unique<Driver>(std::move(driver));
  if (it == drivers_.end()) {
    drivers_.push_back(std::move(fresh));
    return nullptr;
  }
  // After the swap `fresh` holds the displaced driver, so a pointer Load gave for it stays good
  // only while the caller keeps the result.
  std::swap(*it, fresh);
  return fresh;
}

void DriverRegistry::Unregister(std::string_view name) {
  std::erase_if(drivers_, Named(name));
}

const Driver* DriverRegistry::Load(std::string_view name, int& error_code) const {
  auto it = std::find_if(drivers_.begin(), drivers_.end(), Named(name));
  if (it == drivers_.end()) {
    error_code = kDriverNotFound;
    return nullptr;
  }
  error_code = 0;
  return it->get();
}

std::unique_ptr<DeviceContext> CreateDC(const DriverRegistry& drivers, const std::string& driver,
                                        const std::string& device, const std::string& port,
                                        const JobOptions& job) {
  return Create(drivers, driver, device, port, false, job);
}

std::unique_ptr<DeviceContext> CreateIC(const DriverRegistry& drivers, const std::string& driver,
                                        const std::string& device, const std::string& port,
                                        const JobOptions& job) {
  return Create(drivers, driver, device, port, true, job);
}

ScopedDriver::ScopedDriver(DriverRegistry& drivers, Driver driver)
    : drivers_(drivers), name_(driver.name) {
  // name_ was copied before this move empties `driver`; the destructor needs it when there was
  // nothing to replace.
  previous_ = drivers_.Register(std::move(driver));
}

ScopedDriver::~ScopedDriver() {
  if (previous_) {
    drivers_.Register(std::move(*previous_));
  } else {
    drivers_.Unregister(name_);
  }
}

}  // namespace lw::device
