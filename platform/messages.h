#pragma once

#include <functional>
#include <string>

namespace platform {

enum class MessageIcon { None, Error };

// A modal message with an OK button. Texts are 8-bit Windows-1252, as the writer keeps them;
// line breaks are CR LF. An empty title means the application's own title.
using MessageHandler =
    std::function<void(const std::string& prompt, const std::string& title, MessageIcon icon)>;

// Replaces the handler and returns the previous one. An empty handler restores the
// default, which prints the message to standard error.
MessageHandler SetMessageHandler(MessageHandler handler);

void ShowMessage(const std::string& prompt, MessageIcon icon, const std::string& title);

}  // namespace platform
