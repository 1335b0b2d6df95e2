#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/IdleLoop.h"
#include "platform/OutputDevices.h"
#include "platform/PlatformError.h"
#include "platform/ScreenModel.h"
#include "platform/Speaker.h"

namespace duebook {

// What the speaker and the idle loop did, in order, as text: "tone 200 10", "bell",
// "pause 1000". Nothing sleeps.
class EventLog {
 public:
  void Add(std::string event) {
    if (observer) observer(event);
    events_.push_back(std::move(event));
  }
  const std::vector<std::string>& Events() const { return events_; }

  // Called with each event as it happens: how a test sees a screen that stands only for a
  // pause or a tone.
  std::function<void(const std::string&)> observer;

 private:
  std::vector<std::string> events_;
};

class RecordingSpeaker : public Speaker {
 public:
  explicit RecordingSpeaker(EventLog& log) : log_(log) {}
  void Tone(double hertz, double ticks) override;
  void Bell() override { log_.Add("bell"); }

 private:
  EventLog& log_;
};

class RecordingIdleLoop : public IdleLoop {
 public:
  explicit RecordingIdleLoop(EventLog& log) : log_(log) {}
  void Pause(long counts) override { log_.Add("pause " + std::to_string(counts)); }

 private:
  EventLog& log_;
};

class FixedClock : public Clock {
 public:
  std::string Date() override { return date; }
  std::string Time() override { return time; }
  std::string date = "03-15-1990";
  std::string time = "14:05:09";
};

// The printer as bytes: one entry per job, filled as the job is written. The screen device is
// the real teletype over the screen model.
class CapturingDevices : public OutputDevices {
 public:
  explicit CapturingDevices(ScreenModel& screen) : screen_(screen) {}
  std::unique_ptr<OutputChannel> OpenPrinter() override;
  std::unique_ptr<OutputChannel> OpenScreen() override;

  // The next printer job fails at its opening (or, with afterBytes, once that many bytes of it
  // have been written) with code.
  void FailPrinter(ErrorCode code, std::size_t afterBytes = 0) {
    failure_ = code;
    failAfter_ = afterBytes;
    failing_ = true;
  }

  // Printer jobs keep what is written until the program asks for it to be sent or closes the
  // job, as the real printer holds a job's bytes between pages; a failure set by FailPrinter
  // then comes out where the bytes are sent.
  bool sendsWhenAsked = false;

  std::vector<std::string> printerJobs;
  // Called after every write to a printer job with the job so far: where a test acts from
  // within a run, at its Nth printed line.
  std::function<void(const std::string& job)> onPrinterWrite;
  // How many printer jobs were closed properly.
  int closedJobs = 0;

 private:
  friend class CapturedJob;
  ScreenModel& screen_;
  bool failing_ = false;
  ErrorCode failure_ = ErrorCode::DeviceFault;
  std::size_t failAfter_ = 0;
};

}  // namespace duebook
