#pragma once
// Collects the errors logged while it lives, and puts the previous sink back afterwards.
#include <string>
#include <vector>

#include "engine/core/Log.h"

class LogCapture {
 public:
  LogCapture() {
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, const std::string& msg) {
      if (level == engine::LogLevel::Error) errors.push_back(msg);
    });
  }
  ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> errors;

 private:
  engine::Log::Sink previous_;
};
