/*
 * Sends messages to a replaceable handler kept in one static function object or, when that object
 * is empty, prints them to standard error after converting title and prompt from Windows-1252 to
 * UTF-8.
 */
#include "platform/messages.h"

#include <iostream>
#include <utility>

#include "platform/text_encoding.h"

namespace platform {
namespace {

MessageHandler& CurrentHandler() {
  static MessageHandler handler;
  return handler;
}

// Error messages are prefixed with "[error] "; the line reads title, colon, prompt, so an empty
// title leaves ": " in front of the prompt.
void PrintToStderr(const std::string& prompt, const std::string& title, MessageIcon icon) {
  std::cerr << (icon == MessageIcon::Error ? "[error] " : "") << Windows1252ToUtf8(title) << ": "
            << Windows1252ToUtf8(prompt) << '\n';
}

}  // namespace

MessageHandler SetMessageHandler(MessageHandler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}

void ShowMessage(const std::string& prompt, MessageIcon icon, const std::string& title) {
  if (const auto& handler = CurrentHandler())
    handler(prompt, title, icon);
  else
    PrintToStderr(prompt, title, icon);
}

}  // namespace platform
