// The hourglass of a print run: from the press of Print until the progress
// window shows, lifted while a dialog of the run (Printer Setup, the font)
// waits for the user.
#pragma once

namespace lw {

class PrintWait {
 public:
  PrintWait();
  ~PrintWait();
  PrintWait(const PrintWait&) = delete;
  PrintWait& operator=(const PrintWait&) = delete;

  // Ends the hourglass for good (the progress window has shown).
  void Stop();

  // Lifts the hourglass for the life of a scope, unless it has stopped.
  class Pause {
   public:
    explicit Pause(PrintWait& wait);
    ~Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

   private:
    PrintWait& wait_;
    bool paused_;
  };

 private:
  bool shown_ = false;
};

}  // namespace lw
