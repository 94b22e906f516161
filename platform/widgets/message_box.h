#pragma once

namespace platform {

// Shows the platform's messages in a modal message box with an OK button. Texts arrive in
// Windows-1252 with CR LF breaks; an empty title gives the application's display name.
void InstallMessageBoxes();

}  // namespace platform
