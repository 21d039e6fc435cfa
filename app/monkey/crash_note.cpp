#include "monkey/crash_note.h"

#include <unistd.h>

#include <csignal>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define BISTRO_DEATH_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BISTRO_DEATH_FROM_SANITIZER 1
#endif
#endif

#ifdef BISTRO_DEATH_FROM_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace bistro {
namespace {

// Written before the crash, read by the handler, which may only call async-signal-safe code.
char note_[512];
volatile long frame_ = 0;

void Write(const char* text) {
  ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
  (void)ignored;
}

void WriteNote() {
  char digits[24];
  char* end = digits + sizeof digits;
  char* at = end;
  *--at = '\0';
  long frame = frame_;
  do {
    *--at = static_cast<char>('0' + frame % 10);
    frame /= 10;
  } while (frame > 0 && at > digits);
  Write("\n");
  Write(note_);
  Write(" (died in frame ");
  Write(at);
  Write(")\n");
}

#ifndef BISTRO_DEATH_FROM_SANITIZER
void OnFatalSignal(int signal) {
  WriteNote();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}
#endif

void Install() {
#ifdef BISTRO_DEATH_FROM_SANITIZER
  // The sanitizer handles the signals itself and reports; its death callback adds the note.
  __sanitizer_set_death_callback(WriteNote);
#else
  for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnFatalSignal);
#endif
}

}  // namespace

void NoteOnCrash(const std::string& note) {
  static const bool installed = (Install(), true);
  (void)installed;
  std::strncpy(note_, note.c_str(), sizeof note_ - 1);
}

void SetCrashFrame(long frame) {
  frame_ = frame;
}

}  // namespace bistro
