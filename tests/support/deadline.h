#pragma once

// Ends the whole test program, saying why, if it is still alive so many seconds after this was made and it
// has not been destroyed. For work that is at fault when it waits for ever.
class Deadline {
 public:
  Deadline(unsigned seconds, const char* why);
  ~Deadline();
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
};
