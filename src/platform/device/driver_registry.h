// The registry of printer drivers by name (PDF, CUPS, TEXT): what stands in
// for loading a driver library and calling CreateDC, CreateIC and its
// DEVICEMODE set-up entry.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/device_context.h"
#include "platform/device/job_options.h"

namespace lw::device {

// LoadLibrary's error code for a driver that does not exist.
inline constexpr int kDriverNotFound = 2;

struct Driver {
  std::string name;
  // Makes a device context (info_only false) or an information context for
  // the device and port, for a job that asks `job` of it (an information
  // context answers for the paper the job would print on); none when the
  // device cannot be opened.
  std::function<std::unique_ptr<DeviceContext>(const std::string& device, const std::string& port,
                                               bool info_only, const JobOptions& job)>
      create;
  // The driver's own set-up for the device and port, run with `owner` (an
  // opaque window of the desktop program, or none); empty when the driver
  // has no set-up. Gives 1 when the user saved changes, else 0.
  std::function<int(void* owner, const std::string& device, const std::string& port)> device_mode;
};

// The drivers a program can print with, by name. Each front end owns one,
// filled at start, and passes it to whatever opens a device.
class DriverRegistry {
 public:
  // Adds or replaces the driver of that name; gives the one it replaced.
  std::unique_ptr<Driver> Register(Driver driver);
  // Removes the driver of that name.
  void Unregister(std::string_view name);
  // The driver of that name (compared case-insensitively, as file names of
  // driver libraries were), or none with `error_code` set to kDriverNotFound.
  const Driver* Load(std::string_view name, int& error_code) const;

 private:
  std::vector<std::unique_ptr<Driver>> drivers_;
};

std::unique_ptr<DeviceContext> CreateDC(const DriverRegistry& drivers, const std::string& driver,
                                        const std::string& device, const std::string& port,
                                        const JobOptions& job = {});
std::unique_ptr<DeviceContext> CreateIC(const DriverRegistry& drivers, const std::string& driver,
                                        const std::string& device, const std::string& port,
                                        const JobOptions& job = {});

// Replaces a driver of a registry for the life of a scope (tests), restoring
// the old one.
class ScopedDriver {
 public:
  ScopedDriver(DriverRegistry& drivers, Driver driver);
  ~ScopedDriver();
  ScopedDriver(const ScopedDriver&) = delete;
  ScopedDriver& operator=(const ScopedDriver&) = delete;

 private:
  DriverRegistry& drivers_;
  std::string name_;
  std::unique_ptr<Driver> previous_;
};

}  // namespace lw::device
