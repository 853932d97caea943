#pragma once

namespace desktop {

// SIGINT and SIGTERM ask a run to stop at the end of its frame, so that it ends as a closed window
// does: through the final save. Installed before SDL starts, which then leaves them alone.
namespace StopSignals {

void install();
bool requested();

}  // namespace StopSignals

}  // namespace desktop
