#include "platform/device/driver_registry.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/ascii_case.h"

namespace lw::device {
namespace {

std::vector<std::unique_ptr<Driver>>& Drivers() {
  static std::vector<std::unique_ptr<Driver>> drivers;
  return drivers;
}

std::vector<std::unique_ptr<Driver>>::iterator Find(std::string_view name) {
  auto& drivers = Drivers();
  return std::find_if(drivers.begin(), drivers.end(),
                      [&](const auto& d) { return AsciiEqualIgnoringCase(d->name, name); });
}

std::unique_ptr<DeviceContext> Create(const std::string& driver, const std::string& device,
                                      const std::string& port, bool info_only,
                                      const JobOptions& job) {
  int error_code = 0;
  const Driver* entry = LoadDriver(driver, error_code);
  if (!entry || !entry->create) return nullptr;
  return entry->create(device, port, info_only, job);
}

}  // namespace

std::unique_ptr<Driver> RegisterDriver(Driver driver) {
  auto it = Find(driver.name);
  auto fresh = std::make_unique<Driver>(std::move(driver));
  if (it == Drivers().end()) {
    Drivers().push_back(std::move(fresh));
    return nullptr;
  }
  std::swap(*it, fresh);
  return fresh;
}

void UnregisterDriver(std::string_view name) {
  auto it = Find(name);
  if (it != Drivers().end()) Drivers().erase(it);
}

const Driver* LoadDriver(std::string_view name, int& error_code) {
  auto it = Find(name);
  if (it == Drivers().end()) {
    error_code = kDriverNotFound;
    return nullptr;
  }
  error_code = 0;
  return it->get();
}

std::unique_ptr<DeviceContext> CreateDC(const std::string& driver, const std::string& device,
                                        const std::string& port, const JobOptions& job) {
  return Create(driver, device, port, false, job);
}

std::unique_ptr<DeviceContext> CreateIC(const std::string& driver, const std::string& device,
                                        const std::string& port, const JobOptions& job) {
  return Create(driver, device, port, true, job);
}

ScopedDriver::ScopedDriver(Driver driver) : name_(driver.name) {
  previous_ = RegisterDriver(std::move(driver));
}

ScopedDriver::~ScopedDriver() {
  if (previous_) {
    RegisterDriver(std::move(*previous_));
  } else {
    UnregisterDriver(name_);
  }
}

}  // namespace lw::device
