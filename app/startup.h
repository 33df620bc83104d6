// Start-up: the windows in their fixed order, each global reference set before its window's
// creation handler runs.
#pragma once

namespace startup {

// Installs the engine's message hook, then creates the main window (its creation sets up
// the first game), the Preferences dialog (its creation sets the default levels) and the
// About dialog.
void CreateForms();

// Destroys the windows in the reverse order and clears their references.
void DestroyForms();

}  // namespace startup
