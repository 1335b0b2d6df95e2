/*
 * Records sounds as text and printer output as bytes, and makes a printer job fail on request.
 * Each job's channel writes into its own entry of the devices object, at once or, when bytes are
 * held, at the next send or close. The armed failure lives in that shared object, so it strikes
 * once, and the object must outlive its channels.
 */
#include "platform/headless/Recorders.h"

#include <cstdio>
#include <utility>

#include "platform/ScreenDevice.h"

namespace duebook {
namespace {

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

void RecordingSpeaker::Tone(double hertz, double ticks) {
  log_.Add("tone " + Number(hertz) + " " + Number(ticks));
}

class CapturedJob : public OutputChannel {
 public:
  CapturedJob(CapturingDevices& devices, std::size_t index) : devices_(devices), index_(index) {}
  void Write(std::string_view bytes) override {
    if (devices_.sendsWhenAsked) {
      held_.append(bytes);
    } else {
      Deliver(bytes);
    }
  }
  void WaitUntilSent() override { Deliver(std::exchange(held_, {})); }
  void Close() override {
    // If this send throws, the job is not counted as closed.
    Deliver(std::exchange(held_, {}));
    ++devices_.closedJobs;
  }

 private:
  void Deliver(std::string_view bytes) {
    if (bytes.empty()) return;
    std::string& job = devices_.printerJobs[index_];
    if (devices_.failing_ && job.size() + bytes.size() > devices_.failAfter_) {
      job.append(bytes.substr(0, devices_.failAfter_ - job.size()));
      devices_.failing_ = false;
      throw PlatformError(devices_.failure_, "injected printer failure");
    }
    job.append(bytes);
    if (devices_.onPrinterWrite) devices_.onPrinterWrite(job);
  }

  CapturingDevices& devices_;
  // An index, because opening another job can reallocate printerJobs and leave a reference to the
  // string dangling.
  std::size_t index_;
  std::string held_;
};

std::unique_ptr<OutputChannel> CapturingDevices::OpenPrinter() {
  if (failing_ && failAfter_ == 0) {
    failing_ = false;
    throw PlatformError(failure_, "injected printer failure");
  }
  printerJobs.emplace_back();
  return std::make_unique<CapturedJob>(*this, printerJobs.size() - 1);
}

std::unique_ptr<OutputChannel> CapturingDevices::OpenScreen() {
  return std::make_unique<ScreenDeviceChannel>(screen_);
}

}  // namespace duebook
